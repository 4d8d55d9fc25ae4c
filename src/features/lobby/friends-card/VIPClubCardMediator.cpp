/*
 * Shows how many friends are online on a lobby card and, on a tap, challenges one of them to a
 * five-minute game. The mediator holds its own list of friend records, filled from the player's
 * model at registration; one signal then replaces the list and another changes a friend's online
 * flag. The label and the play button go through the same filter over that list, so the number
 * shown is the number of friends a tap can choose from. With nobody online, the tap opens the
 * invite dialog instead.
 */
#include "contracts/match/FindMatchAction.h"
#include "contracts/models/Friend.h"
#include "contracts/models/IPlayerModel.h"
#include "contracts/models/ProfileVO.h"
#include "contracts/navigation/NavigatorSignals.h"
#include "contracts/navigation/OnDemand.h"
#include "contracts/social/FriendSignals.h"
#include "core/Promise.h"
#include "core/Random.h"
#include "platform/scene/Context.h"
#include "platform/scene/Mediator.h"
#include "platform/scene/View.h"
#include "widgets/Controls.h"
#include "widgets/OnTap.h"
#include "wire/TimeControls.h"

#include <fmt/format.h>

#include <vector>

namespace Quorvex {
namespace {

// Preparation is due 200 ms before the view is made (400 - 200), which spreads the work over two
// moments. Raised above the next value, it would no longer run ahead of anything.
constexpr int FRIENDS_CARD_BEGUN_AFTER_LOBBY_MS = 200;
constexpr int FRIENDS_CARD_MADE_AFTER_LOBBY_MS = 400;

/// Challenges a friend who is online, or invites one.
struct VIPClubCardView : View {
    Label onlineMembers{this, "onlineMembers"};
    Button playButton{this, "playButton"};
    Button infoButton{this, "infoButton"};
    Button shareButton{this, "shareButton"};
    Button viewFriendsButton{this, "viewFriendsButton"};
    Tooltip infoNote{this, "infoNote"};
};

class VIPClubCardMediator : public Mediator<VIPClubCardView> {
    void OnRegister() override {
        OnTap(*this, view.playButton, &VIPClubCardMediator::OnPlay);
        OnTap(*this, view.infoButton, [this] { view.infoNote.Show(); });
        OnTap(*this, view.shareButton, [this] { navigatorEventSignal->Dispatch(NavigatorEvent::SHOW_INVITE_DLG); });
        OnTap(*this, view.viewFriendsButton, [this] { navigatorEventSignal->Dispatch(NavigatorEvent::SHOW_FRIENDS); });

        // Made after the lobby shows, it takes the friends from the player's model, which also keeps whether each
        // is online, and then each change of them.
        allFriends = playerModel->friends.Values();
        ListenFromNow(addFriendsSignal, [this](const FriendMap& friends, FriendCategory category) {
            // Updates for the other categories would otherwise replace the friends in the list.
            if (category != FriendCategory::FRIEND) return;
            // The list is replaced, not merged, so a friend missing from the new map drops out of
            // the count.
            allFriends = friends.Values();
            ShowOnlineCount();
        });
        ListenFromNow(updateFriendOnlineStatusSignal, [this](const ProfileVO& profile) {
            // An id that matches no record changes nothing, and the count is simply shown again.
            for (const FriendPtr& record : allFriends) {
                if (record->publicProfile->playerId == profile.playerId)
                    record->publicProfile->isOnline = profile.isOnline;
            }
            ShowOnlineCount();
        });
        ShowOnlineCount();
    }

    // Computed afresh on each call, so a tap on play sees the latest flags and not those of the
    // last label update.
    std::vector<std::string> OnlineFriendIds() const {
        std::vector<std::string> ids;
        for (const FriendPtr& record : allFriends) {
            if (record->publicProfile->isOnline) ids.push_back(record->publicProfile->playerId);
        }
        return ids;
    }

    void ShowOnlineCount() {
        view.onlineMembers.SetText(Tr("DynamicTable", "lobbyMembersOnline", OnlineFriendIds().size()));
    }

    void OnPlay() {
        const std::vector<std::string> online = OnlineFriendIds();
        // The random pick below needs at least one entry, so the empty case is split off first.
        if (online.empty())
            navigatorEventSignal->Dispatch(NavigatorEvent::SHOW_INVITE_DLG);
        else
            findMatchAction->Challenge(false, Random::Pick(online),
                                       std::string(Wire::TimeControls::OfMinutes(5).challengeCode));
    }

    Inject<AddFriendsSignal> addFriendsSignal;
    Inject<UpdateFriendOnlineStatusSignal> updateFriendOnlineStatusSignal;
    Inject<NavigatorEventSignal> navigatorEventSignal;
    Inject<FindMatchAction> findMatchAction;
    Inject<IPlayerModel> playerModel;

    std::vector<FriendPtr> allFriends;
};

} // namespace

void BindVIPClubCard(Context& context) {
    // Beyond the carousel's edges at every start, so made while the lobby idles, before a swipe can bring it in.
    context.AddViewOnDemand<VIPClubCardView, VIPClubCardMediator>(
        "friendsCardPlace", {&AWhileAndFramesAfterShown<NavigatorViewId::LOBBY, FRIENDS_CARD_MADE_AFTER_LOBBY_MS>});
    context.PrepareAt<VIPClubCardView>({&AWhileAfterShown<NavigatorViewId::LOBBY, FRIENDS_CARD_BEGUN_AFTER_LOBBY_MS>});
}

} // namespace Quorvex
