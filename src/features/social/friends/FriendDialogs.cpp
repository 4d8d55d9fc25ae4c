/*
 * Holds four small dialogs about friends: starting a friendly game, removing a friend, explaining
 * why a long match was refused, and hinting how to find friends. The first three are filled by an
 * update signal, whose payload carries what to show and, for the first two, the callback to run.
 * Their mediators keep that payload until a button is tapped. Each closing button navigates with
 * ESCAPE, and a confirming one then runs the stored callback.
 */
#include "contracts/navigation/OnDemand.h"
#include "contracts/navigation/ScreenMediator.h"
#include "contracts/social/FriendDialogSignals.h"
#include "contracts/social/FriendSignals.h"
#include "platform/scene/Context.h"
#include "utils/IServerClock.h"
#include "widgets/Avatar.h"
#include "widgets/Controls.h"
#include "widgets/DialogView.h"
#include "widgets/OnTap.h"
#include "widgets/Sprites.h"

namespace Quorvex {
namespace {

/// The choice of a friendly game against one player. The server makes no long games, so none is offered.
struct StartGameConfirmationView : DialogView {
    // The activity flag is passed in because it depends on the current server time, while the
    // online flag is read from the profile itself.
    void Fill(const PublicProfile& opponent, bool isActive) {
        opponentAvatar.SetProfile(opponent);
        opponentAvatar.SetOnlineStatus(opponent.isOnline, isActive);
        opponentName.SetText(opponent.name);
        opponentFlag.SetPicture(Sprites::Flag(opponent.countryId));
        opponentRating.SetText(fmt::format("{} {}", Tr("GlobalTable", "globalRating").Text(), opponent.eloScore()));
    }

    Avatar opponentAvatar{this, "opponentAvatar"};
    Label opponentName{this, "opponentName"};
    Label opponentRating{this, "opponentRating"};
    Image opponentFlag{this, "opponentFlag"};
    Button closeButton{this, "closeButton"};
};

// Keeps the latest update in choice, which serves both the presence filter and the game buttons.
class StartGameConfirmationMediator
    : public ScreenMediator<StartGameConfirmationView, NavigatorViewId::START_GAME_DLG> {
    // Pairs each button's node name with the action it starts. The five-minute button carries the
    // plain Challenge code, without a number. A further game length needs a row here and a node of
    // that name in the layout.
    static constexpr std::pair<const char*, ActionCode> FRIENDLY_GAMES[] = {
        {"confirmFriendly1MinGameBtn", ActionCode::Challenge1},
        {"confirmFriendly3MinGameBtn", ActionCode::Challenge3},
        {"confirmFriendly5MinGameBtn", ActionCode::Challenge},
        {"confirmFriendly10MinGameBtn", ActionCode::Challenge10},
        {"confirmFriendly30MinGameBtn", ActionCode::Challenge30},
    };

    void OnRegister() override {
        Listen(updateStartGameDlgSignal, [this](const StartGameDlgVO& update) {
            // Replaced as a whole, so the opponent shown and the callback that starts the game
            // come from the same update.
            choice = update;
            // The update must carry an opponent with a public profile, as both pointers are
            // followed without a check.
            const PublicProfile& opponent = *choice.opponent->publicProfile;
            view.Fill(opponent, opponent.isActive(serverClock->currentTimestamp()));
        });
        // Only of the friend whom the update of the dialog names, with the friend's presence.
        ListenFromNow(updateFriendOnlineStatusSignal, [this](const ProfileVO& profile) {
            // The opponent is null until the first update of the dialog, and presence can change
            // before that, so the pointer is tested first.
            if (choice.opponent && choice.opponent->playerId == profile.playerId)
                view.opponentAvatar.SetOnlineStatus(profile.isOnline, profile.isActive);
        });

        for (const auto& [button, code] : FRIENDLY_GAMES) {
            // The code is captured by value, so each button keeps its own action after the loop
            // has ended.
            OnTap(*this, view.Find(button), [this, code] {
                // The dialog is left before the callback runs, so the ESCAPE goes out ahead of any
                // navigation the callback makes. The other way round, it could close what the
                // callback had just opened.
                Navigate(NavigatorEvent::ESCAPE);
                choice.onFriendlyGame(code);
            });
        }
        OnTap(*this, view.closeButton, [this] { Navigate(NavigatorEvent::ESCAPE); });
    }

    StartGameDlgVO choice;

    Inject<UpdateStartGameDlgSignal> updateStartGameDlgSignal;
    Inject<UpdateFriendOnlineStatusSignal> updateFriendOnlineStatusSignal;
    Inject<IServerClock> serverClock;
};

/// Asks before a player is taken off the list.
struct RemoveFriendDlgView : DialogView {
    Label question{this, "question"};
    Button yesButton{this, "yesButton"};
    Button noButton{this, "noButton"};
};

// Shows the name from the latest removal request and keeps its callback. Answering no leaves
// without calling it.
class RemoveFriendDlgMediator : public ScreenMediator<RemoveFriendDlgView, NavigatorViewId::REMOVE_FRIEND_DLG> {
    void OnRegister() override {
        Listen(updateRemoveFriendDlgSignal, [this](const RemoveFriendDlgVO& removal) {
            view.question.SetText(Tr("DynamicTable", "friendsRemovePlayer", removal.name));
            onConfirmed = removal.onConfirmed;
        });
        OnTap(*this, view.noButton, [this] { Navigate(NavigatorEvent::ESCAPE); });
        OnTap(*this, view.yesButton, [this] {
            // Leaves first and calls back second, for the same reason as the friendly game
            // buttons.
            Navigate(NavigatorEvent::ESCAPE);
            onConfirmed();
        });
    }

    // Empty until the first update. Calling an empty std::function throws, so an update must come
    // before a tap on yes.
    std::function<void()> onConfirmed;

    Inject<UpdateRemoveFriendDlgSignal> updateRemoveFriendDlgSignal;
};

/// Says why a long match was not created.
struct MatchLimitDlgView : DialogView {
    void Explain(CreateLongMatchAbortReason reason) const {
        // Only the player's own limit has a title; with LimitReached, for example, the title is
        // hidden and the message stands alone.
        limitTitle.SetActive(reason == CreateLongMatchAbortReason::SelfLimitReached);
        limitMessage.SetText(Tr("FriendsTable", MessageKey(reason)));
    }

    // Reasons without a case of their own fall to the "blocked" text, so a newly added reason
    // shows that text until it gets a case.
    static const char* MessageKey(CreateLongMatchAbortReason reason) {
        using enum CreateLongMatchAbortReason;
        switch (reason) {
        case CreateFailed: return "friendsCreateMatchFailPlayerWaitingText";
        case LimitReached: return "friendsLimitReachedMessage";
        case SelfLimitReached: return "friendsCreateMatchFailLimitPremium";
        case Pending: return "friendsCreateMatchFailPendingInvitesText";
        default: return "friendsCreateMatchFailBlockedText";
        }
    }

    Node limitTitle{this, "limitTitle"};
    Label limitMessage{this, "limitMessage"};
    Button okButton{this, "okButton"};
    Button closeButton{this, "closeButton"};
};

class MatchLimitDlgMediator
    : public ScreenMediator<MatchLimitDlgView, NavigatorViewId::CREATE_MATCH_LIMIT_REACHED_DIALOG> {
    void OnRegister() override {
        Listen(updateMatchLimitDlgSignal, [this](CreateLongMatchAbortReason reason) { view.Explain(reason); });
        // Both buttons do the same, as there is nothing to decide here.
        for (const Button& button : {view.okButton, view.closeButton})
            OnTap(*this, button, [this] { Navigate(NavigatorEvent::ESCAPE); });
    }

    Inject<UpdateMatchLimitDlgSignal> updateMatchLimitDlgSignal;
};

/// Tells a first-time visitor the three ways to find friends.
struct FindFriendDlgView : DialogView {
    Button okButton{this, "okButton"};
};

// Needs no update signal, since its text never depends on data.
struct FindFriendDlgMediator : ScreenMediator<FindFriendDlgView, NavigatorViewId::FIND_YOUR_FRIEND_DLG> {

    void OnRegister() override {
        OnTap(*this, view.okButton, [this] { Navigate(NavigatorEvent::ESCAPE); });
    }
};

} // namespace

void BindFriendDialogs(Context& context) {
    // The three dialogs filled by an update signal name that signal here; the last one takes no
    // data and names none.
    context.AddViewOnDemand<StartGameConfirmationView, StartGameConfirmationMediator>(
        Layer::Dialogs, {&Context::WakeOn<UpdateStartGameDlgSignal>});
    context.AddViewOnDemand<RemoveFriendDlgView, RemoveFriendDlgMediator>(
        Layer::Dialogs, {&Context::WakeOn<UpdateRemoveFriendDlgSignal>});
    context.AddViewOnDemand<MatchLimitDlgView, MatchLimitDlgMediator>(Layer::Dialogs,
                                                                      {&Context::WakeOn<UpdateMatchLimitDlgSignal>});
    context.AddViewOnDemand<FindFriendDlgView, FindFriendDlgMediator>(Layer::Dialogs);
}

} // namespace Quorvex
