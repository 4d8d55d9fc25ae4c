/*
 * Connects the profile dialog to the rest of the game: signals fill the view, and its buttons
 * become navigation, signals or the two friend routines. `Fill` sets `viewedId`, which the buttons
 * read when tapped. Adding and removing then carry their own copy of the id through a pause, and
 * compare it with `viewedId` before they touch the view again.
 */
#include "contracts/models/IPlayerModel.h"
#include "contracts/models/ISettingsModel.h"
#include "contracts/models/ITournamentsModel.h"
#include "contracts/navigation/OnDemand.h"
#include "contracts/navigation/ScreenMediator.h"
#include "contracts/social/ChatSignals.h"
#include "contracts/social/FriendSignals.h"
#include "contracts/social/PictureSignals.h"
#include "contracts/social/ProfileDialogSignals.h"
#include "core/Log.h"
#include "features/social/profile-dialog/ProfileDialogView.h"
#include "platform/scene/Context.h"
#include "widgets/OnTap.h"

namespace Quorvex {
namespace {

// A fixed pause, not a wait for the backend: the signals that do the work are sent after it.
constexpr double THINKING_SECONDS = 2;

class ProfileDialogMediator : public ScreenMediator<ProfileDialogView, NavigatorViewId::PROFILE_DLG> {
    void OnRegister() override {
        confirmDialog = MakeView<BlockConfirmDialog>(view);
        limitDialog = MakeView<FriendLimitDialog>(view);

        OnTap(*this, view.closeButton, [this] { Navigate(NavigatorEvent::ESCAPE); });
        OnTap(*this, view.chatButton, [this] { loadChatSignal->Dispatch(viewedId, false); });
        OnTap(*this, view.addFriendButton, [this] { AddFriend(viewedId); });
        OnTap(*this, view.removeFriendButton, [this] { RemoveFriend(viewedId); });
        OnTap(*this, view.blockButton, [this] { confirmDialog->Show(); });
        OnTap(*this, confirmDialog->noButton, [this] { confirmDialog->Hide(); });
        OnTap(*this, confirmDialog->yesButton, [this] {
            Navigate(NavigatorEvent::ESCAPE);
            blockFriendSignal->Dispatch(viewedId);
        });
        OnTap(*this, limitDialog->okButton, [this] { limitDialog->Hide(); });

        Listen(updateProfileDialogSignal, &ProfileDialogMediator::Fill);
        // Pictures arrive for many players, and only the one on show concerns this view.
        Listen(updateFriendPicSignal, [this](const std::string& playerId, const Picture& picture) {
            if (playerId == viewedId) view.opponentAvatar.SetPicture(picture);
        });
    }

    void OnHide() override {
        // Hidden with the profile, so that a question about one player is not still open when the
        // next is shown.
        confirmDialog->HideAtOnce();
        view.Hide();
    }

    void Fill(const ProfileDialogVO& vo) {
        // Set before the view is filled, so that taps and pictures from here on belong to the new
        // player.
        viewedId = vo.playerId;
        limitDialog->HideAtOnce();
        confirmDialog->Set("title", Tr("DynamicTable", "friendsBlockPlayer", vo.oppProfileName));
        view.Fill(vo, tournamentsModel->GetLeagueSprites(std::to_string(vo.league)));
    }

    // Adding and removing go through even when the dialog has meanwhile closed, or shows somebody else.
    Routine AddFriend(std::string id) {
        // Checked before the pause, so a full list brings up the limit dialog at once and leaves
        // the button as it was.
        if (!playerModel->HasRoomForFriend(id, settingsModel->maxFriendsCount)) {
            limitDialog->Show();
            co_return;
        }
        // Looked up before the pause, since the search results may be replaced during it. It is
        // null for a player who was not found by searching, and the cache is then left alone.
        const FriendPtr found = playerModel->search.GetOr(id, nullptr);
        view.ShowThinking();
        co_await Seconds(THINKING_SECONDS);

        if (found && !playerModel->friendCache.ContainsKey(id)) playerModel->friendCache.Add(id, found);
        newFriendSignal->Dispatch({.friendId = id, .isFavourite = true});
        cancelSearchResultSignal->Dispatch();
        // If another player is shown by now, `Fill` has already ended the thinking state through
        // `ShowFriendState`, and this result must not alter their buttons.
        if (id == viewedId) view.ShowFriendState(true);
    }

    Routine RemoveFriend(std::string id) {
        view.ShowThinking();
        co_await Seconds(THINKING_SECONDS);

        // Asked after the pause, because the friendship may have ended in the meantime.
        if (playerModel->friends.ContainsKey(id)) {
            // Escape acts on whatever is in front, so it is sent only while this dialog is current
            // and still shows the removed player.
            if (id == viewedId && IsCurrent()) Navigate(NavigatorEvent::ESCAPE);
            removeCommunityFriendSignal->Dispatch(id);
        } else {
            Log::Info("not your friend ::: {}", id);
        }
        if (id == viewedId) view.ShowFriendState(false);
    }

    Inject<IPlayerModel> playerModel;
    Inject<ISettingsModel> settingsModel;
    Inject<ITournamentsModel> tournamentsModel;
    Inject<UpdateProfileDialogSignal> updateProfileDialogSignal;
    Inject<UpdateFriendPicSignal> updateFriendPicSignal;
    Inject<LoadChatSignal> loadChatSignal;
    Inject<NewFriendSignal> newFriendSignal;
    Inject<CancelSearchResultSignal> cancelSearchResultSignal;
    Inject<RemoveCommunityFriendSignal> removeCommunityFriendSignal;
    Inject<BlockFriendSignal> blockFriendSignal;

    ViewPtr<BlockConfirmDialog> confirmDialog;
    ViewPtr<FriendLimitDialog> limitDialog;
    std::string viewedId;
};

} // namespace

void BindProfileDialog(Context& context) {
    // The dialog is made on demand, and the signal that wakes it is the same one that `Fill`
    // listens to.
    context.AddViewOnDemand<ProfileDialogView, ProfileDialogMediator>(Layer::Dialogs,
                                                                      {&Context::WakeOn<UpdateProfileDialogSignal>});
}

} // namespace Quorvex
