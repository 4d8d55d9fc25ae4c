#pragma once

#include "contracts/analytics/IAnalyticsService.h"
#include "contracts/match/FindMatchAction.h"
#include "contracts/models/IChatModel.h"
#include "contracts/models/IPlayerModel.h"
#include "features/lobby/classic/LobbyView.h"
#include "utils/IServerClock.h"
#include "widgets/friends/FriendStripsPresenter.h"

namespace Quorvex {

/// The lower half of the classic lobby: running and recent matches, and the community.
class LobbyStrips : public Owner {
public:
    explicit LobbyStrips(LobbyView& view) : view(view) {}

    /// Lists the players who are known already, and follows the changes from then on.
    void Register();

private:
    void ListenToLists();
    void ListenToButtons();
    void AddFriends(const FriendMap& players, FriendCategory category);
    void SortFriends();
    void SortCommunity();
    void OnRemove(const FriendBar* bar);

    LobbyView& view;
    FriendStripsPresenter presenter{view.strips};
    NavigatorLink navigator;

    Inject<FindMatchAction> findMatchAction;
    Inject<IAnalyticsService> analyticsService;
    Inject<IChatModel> chatModel;
    Inject<IPlayerModel> playerModel;
    Inject<IServerClock> serverClock;

    Inject<AddFriendsSignal> addFriendsSignal;
    Inject<ClearCommunitySignal> clearCommunitySignal;
    Inject<ClearFriendSignal> clearFriendSignal;
    Inject<ClearFriendsSignal> clearFriendsSignal;
    Inject<FriendBarBusySignal> friendBarBusySignal;
    Inject<SortCommunitySignal> sortCommunitySignal;
    Inject<SortFriendsSignal> sortFriendsSignal;
    Inject<TapLongMatchSignal> tapLongMatchSignal;
    Inject<UpdateFriendBarStatusSignal> updateFriendBarStatusSignal;
};

} // namespace Quorvex
