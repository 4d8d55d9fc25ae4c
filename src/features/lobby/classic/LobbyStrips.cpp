/*
 * Keeps the lobby's match and community strips in step with the player's lists. Registering
 * connects the signals first, then adds the known players, marks unread messages and sorts.
 * Sorting places the matches through the presenter and then the community beneath them, so a
 * change to the friends runs both. The presenter also holds the friend whose action is under way,
 * which decides whether a status update may close the start dialog.
 */
#include "features/lobby/classic/LobbyStrips.h"

#include "widgets/OnTap.h"

namespace Quorvex {

void LobbyStrips::Register() {
    presenter.Register();
    ListenToLists();
    ListenToButtons();

    AddFriends(playerModel->friends, FriendCategory::FRIEND);
    AddFriends(playerModel->community, FriendCategory::COMMUNITY);
    // Needs the bars that the two calls above have made; a sender without a bar is passed over.
    for (const auto& [id, count] : chatModel->hasUnreadMessages)
        if (const FriendBar* bar = view.strips.BarOf(id)) bar->ShowUnreadMessages(count);
    SortFriends();
}

void LobbyStrips::ListenToLists() {
    Listen(addFriendsSignal, &LobbyStrips::AddFriends);
    Listen(sortFriendsSignal, &LobbyStrips::SortFriends);
    Listen(sortCommunitySignal, &LobbyStrips::SortCommunity);
    Listen(clearFriendSignal, [this](const std::string& id) { view.strips.ClearFriend(id); });
    Listen(clearFriendsSignal, [this] {
        view.strips.ClearType(FriendCategory::FRIEND);
        view.strips.ClearType(FriendCategory::COMMUNITY);
    });
    Listen(clearCommunitySignal, [this] {
        view.strips.ClearType(FriendCategory::COMMUNITY);
        // Places the empty section at once with the waiting text, until new players are added and
        // sorted.
        view.PlaceCommunity({}, true);
    });
    Listen(friendBarBusySignal,
           [this](const std::string&, bool busy, CreateLongMatchAbortReason) { view.uiBlocker.SetActive(busy); });
    Listen(updateFriendBarStatusSignal, [this](const LongPlayStatusVO& status) {
        // Only an answer for the friend whose dialog is open may close it. Without the check of
        // the current view, ESCAPE would act on whatever else is in front.
        if (status.playerId == presenter.actionFriendId && navigator.IsCurrent(NavigatorViewId::START_GAME_DLG))
            navigator.Navigate(NavigatorEvent::ESCAPE);
    });
}

void LobbyStrips::ListenToButtons() {
    Listen(presenter.removeClicked, &LobbyStrips::OnRemove);
    Listen(presenter.playButtonClickedSignal,
           [this](const std::string& id, bool isRanked) { tapLongMatchSignal->Dispatch(id, isRanked); });
    Listen(presenter.quickMatchFriendButtonClickedSignal, [this](const std::string& id, ActionCode code) {
        view.ShowProcessing(true);
        findMatchAction->Challenge(false, id, std::string(ToString(code)));
    });
    // A match from this button has no chosen friend, so the one left from an earlier action is
    // cleared.
    OnTap(*this, view.classicMatchBtn, [this] { presenter.actionFriendId.clear(); });
    OnTap(*this, view.defaultInvite, [this] { navigator.Navigate(NavigatorEvent::SHOW_INVITE_DLG); });
    OnTap(*this, view.refreshCommunityButton, [this] { analyticsService->Event(AnalyticsEventId::refresh_community); });
}

void LobbyStrips::AddFriends(const FriendMap& players, FriendCategory category) {
    // Search results reach this listener through the same signal but have no section here.
    if (category == FriendCategory::SEARCHED) return;
    view.strips.AddFriends(players, category, serverClock->currentTimestamp());
    // Friends are added on the friends screen only.
    for (const FriendBar* bar : view.strips.BarsOf(category))
        bar->addFriendBtn.SetActive(false);
}

void LobbyStrips::SortFriends() {
    presenter.SortMatches(true);
    SortCommunity();
}

void LobbyStrips::SortCommunity() {
    FriendBars community = view.strips.BarsOf(FriendCategory::COMMUNITY);
    FriendStrips::SortByPresence(community, false);
    view.PlaceCommunity(community, false);
}

void LobbyStrips::OnRemove(const FriendBar* bar) {
    if (bar->isRecentlyCompleted) {
        // The flag is cleared before the sort signal goes out, so that the sort no longer sees the
        // match as recent. The friend stays; only the other branch asks about removing one.
        bar->friendInfo->flagMask &= ~Friend::RECENTLY_PLAYED_FLAG;
        presenter.RemoveRecentlyPlayed({bar->Id()});
        sortFriendsSignal->Dispatch();
    } else {
        presenter.AskToRemove(*bar);
    }
    analyticsService->Event(AnalyticsEventId::remove_strip_clicked, AnalyticsContext::recently_played);
}

} // namespace Quorvex
