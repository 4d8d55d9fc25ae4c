#pragma once

#include "contracts/match/LongMatchSignals.h"
#include "contracts/match/MatchSignals.h"
#include "contracts/models/ISettingsModel.h"
#include "contracts/multiplayer/MultiplayerSignals.h"
#include "contracts/navigation/NavigatorLink.h"
#include "contracts/social/ChatSignals.h"
#include "contracts/social/FriendDialogSignals.h"
#include "contracts/social/FriendSignals.h"
#include "contracts/social/PictureSignals.h"
#include "contracts/social/ProfileDialogSignals.h"
#include "widgets/friends/FriendStrips.h"

namespace Quorvex {

/// What every screen with friend bars does alike: it keeps the bars up to date, answers their buttons and opens their
/// dialogs. A member of the screen's mediator, which decides who is listed and how a game is started.
class FriendStripsPresenter : public Owner {
public:
    explicit FriendStripsPresenter(FriendStrips& strips) : strips(strips) {}

    void Register();

    /// Places the active and the recently completed matches, and returns the remaining friends, hidden. Real friends
    /// count among the recently completed only with `includeFriends`; otherwise only mere opponents do.
    FriendBars SortMatches(bool includeFriends);
    void AskToRemove(const FriendBar& bar);
    void RemoveRecentlyPlayed(std::vector<std::string> playerIds);
    /// Asks for an unranked long match, or waits with it until the player has been added to the list.
    void CreateGame(const std::string& playerId);

    Signal<std::string, bool> playButtonClickedSignal; ///< A long match: player id, ranked.
    Signal<std::string, ActionCode> quickMatchFriendButtonClickedSignal;
    Signal<FriendBar*> addFriendClicked;
    Signal<FriendBar*> removeClicked;

    /// Whose start-game dialog was opened last.
    std::string actionFriendId;
    /// The player for whom `CreateGame` waits.
    std::string startGameFriendId;

private:
    void WireButtons(FriendBar* bar);
    void PlayButtonClicked(const FriendBar& bar);
    void OnStatus(const LongPlayStatusVO& status);
    void OnBusy(const std::string& playerId, bool busy, CreateLongMatchAbortReason reason);
    void PlaceRecentlyCompleted(FriendBars recent);

    FriendStrips& strips;
    NavigatorLink navigator;
    Inject<ISettingsModel> settingsModel;

    Inject<AddUnreadMessagesToBarSignal> addUnreadMessagesToBarSignal;
    Inject<ClearUnreadMessagesFromBarSignal> clearUnreadMessagesFromBarSignal;
    Inject<FriendBarBusySignal> friendBarBusySignal;
    Inject<NewFriendAddedSignal> newFriendAddedSignal;
    Inject<UpdateEloScoresSignal> updateEloScoresSignal;
    Inject<UpdateFriendBarStatusSignal> updateFriendBarStatusSignal;
    Inject<UpdateFriendOnlineStatusSignal> updateFriendOnlineStatusSignal;
    Inject<UpdateFriendPicSignal> updateFriendPicSignal;

    Inject<AcceptSignal> acceptSignal;
    Inject<CloseStripSignal> closeStripSignal;
    Inject<DeclineSignal> declineSignal;
    Inject<LoadChatSignal> loadChatSignal;
    Inject<Multiplayer::ResignSignal> resignSignal;
    Inject<RemoveCommunityFriendSignal> removeCommunityFriendSignal;
    Inject<RemoveRecentlyPlayedSignal> removeRecentlyPlayedSignal;
    Inject<ShowProfileDialogSignal> showProfileDialogSignal;
    Inject<UpdateMatchLimitDlgSignal> updateMatchLimitDlgSignal;
    Inject<UpdatePlayerNotificationCountSignal> updatePlayerNotificationCountSignal;
    Inject<UpdateRemoveFriendDlgSignal> updateRemoveFriendDlgSignal;
    Inject<UpdateStartGameDlgSignal> updateStartGameDlgSignal;
};

} // namespace Quorvex
