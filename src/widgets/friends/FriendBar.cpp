/*
 * Shows one friend's row and picks its buttons and texts from the state of the long match with
 * that friend. `Init` fills in the profile and a fresh status, and `UpdateStatus` replaces the
 * status later. Both go through `ShowStatusArea`, which hides the optional elements and then
 * switches on those of the current state. `UpdateTimer` only writes the timer's text; whether it
 * is visible is settled by the status area.
 */
#include "widgets/friends/FriendBar.h"

#include "platform/scene/RichText.h"
#include "utils/FormatUtil.h"
#include "utils/TimeUtil.h"
#include "widgets/Colors.h"
#include "widgets/Sprites.h"

namespace Quorvex {
namespace {

using enum LongPlayStatus;

// Enables as well as shows, because `DisableOptionalElements` changes only visibility and an
// element may have been left disabled.
void Offer(std::initializer_list<Node> elements) {
    for (const Node& element : elements) {
        element.SetActive(true);
        element.SetEnabled(true);
    }
}

// Uses the largest whole unit: 26 hours reads as 1 day and 90 minutes as 1 hour. Below an hour it
// gives minutes, at least 1, so an action 20 seconds old, or one stamped slightly ahead of this
// clock, also reads as 1.
Node::Value AgeText(std::int64_t since) {
    const TimeSpan age = TimeSpan::FromMilliseconds(static_cast<double>(TimeUtil::unixTimestampMilliseconds() - since));
    if (age.Days() > 0) return TimeUtil::FormatUnit(age.Days(), "days");
    if (age.Hours() > 0) return TimeUtil::FormatUnit(age.Hours(), "hours");
    return Tr("DynamicTable", "friendsGameMode", std::max(1, age.Minutes()));
}

// Escaped because `UpdateTimer` wraps the result in colour markup.
std::string StripClock(std::int64_t milliseconds) {
    return RichText::Escape(TimeUtil::FormatStripClock(TimeSpan::FromMilliseconds(static_cast<double>(milliseconds))));
}

} // namespace

void FriendBar::Init(FriendPtr record, FriendCategory listedAs, bool seenRecently) {
    // Stored first, since the lines below read the record through this member. Its public profile
    // must not be null.
    friendInfo = std::move(record);
    category = listedAs;
    // Only these three fields are carried over; a match that the row showed before is forgotten
    // until `UpdateStatus` brings its state.
    status = {.playerId = Id(), .flagMask = friendInfo->flagMask, .lastMatchTimestamp = friendInfo->lastMatchTimestamp};

    const PublicProfile& profile = *friendInfo->publicProfile;
    SetName(Id());
    profileNameText.SetText(profile.name);
    eloScoreText.SetText(FormatUtil::WithThousandsSeparators(profile.eloScore()));
    flag.SetPicture(Sprites::Flag(profile.countryId));
    avatar.SetProfile(profile);
    ShowPresence(profile.isOnline, seenRecently);

    unreadChat.SetActive(false);
    addFriendBtn.SetActive(friendInfo->friendType == Friend::FRIEND_TYPE_COMMUNITY);
    addFriendBtn.SetEnabled(true);
    UpdatePlayButtonStatus(false);
    ShowStatusArea();
}

void FriendBar::UpdateStatus(const LongPlayStatusVO& newStatus) {
    status = newStatus;
    // Shows or hides the timer for the new state before its text is written.
    ShowStatusArea();
    UpdateTimer();
}

void FriendBar::UpdatePlayButtonStatus(bool isInRecentlyCompleted) {
    isRecentlyCompleted = isInRecentlyCompleted;
    playArrow.SetText(isRecentlyCompleted ? Tr("FriendsTable", "friendsStripBtnRematch")
                                          : Tr("GlobalTable", "btnPlay"));
}

void FriendBar::ShowPresence(bool online, bool active) {
    isOnline = online;
    isActive = active;
    avatar.SetOnlineStatus(online, active);
}

void FriendBar::ShowUnreadMessages(int count) const {
    unreadChat.SetActive(true);
    unreadChatCountText.SetText(std::to_string(count));
    // The greeting and the unread count replace each other: `ShowGreeting` hides the count in
    // turn, so the later call wins.
    newMatchGreeting.SetActive(false);
}

void FriendBar::ShowBusy(bool busy, CreateLongMatchAbortReason reason) const {
    using enum CreateLongMatchAbortReason;
    thinking.SetActive(busy);
    // The play arrow comes back only for a reason other than `Unassigned` and `CreateFailed`; with
    // those two it stays hidden, whether busy or not.
    playArrow.SetActive(reason != Unassigned && reason != CreateFailed);
    playArrowButton.SetActive(false);
}

bool FriendBar::HasMatch() const {
    // A cancelled game counts as a match in any state, even `DEFAULT`. Otherwise `DEFAULT` and
    // `OFFER_DRAW` are the states without one.
    return status.isGameCanceled || (status.longPlayStatus != DEFAULT && status.longPlayStatus != OFFER_DRAW);
}

bool FriendBar::NeedsAttention() const {
    const LongPlayStatus state = status.longPlayStatus;
    // Beyond the player's own turn, this covers a new challenge and the three results. `DECLINED`
    // does not count by itself.
    return status.isPlayerTurn || state == NEW_CHALLENGE || state == PLAYER_WON || state == OPPONENT_WON ||
           state == DRAW;
}

void FriendBar::DisableOptionalElements() const {
    // The unread count and the add button are left out, so they survive a change of status. An
    // element added to a state below must be listed here, or it stays visible in the next state.
    for (const Node& element : std::initializer_list<Node>{
             stripButton, statusText, notNowBtn, acceptBtn, cancelBtn, thinking, playArrow, playArrowButton, timerText,
             okBtn, removeFriendBtn, newMatchGreeting, rankedIcon, friendlyIcon, viewBtn, drawOffer})
        element.SetActive(false);
}

void FriendBar::ShowStatusArea() const {
    DisableOptionalElements();
    switch (status.longPlayStatus) {
    // Only a row listed under friends can be removed, and only while no match is under way.
    case DEFAULT: removeFriendBtn.SetActive(category == FriendCategory::FRIEND); return Offer({stripButton, playArrow});
    case NEW_CHALLENGE:
        ShowGreeting("friendsStripLetsPlayMessage");
        return Offer({notNowBtn, acceptBtn, timerText, status.isRanked ? rankedIcon : friendlyIcon});
    case WAITING_FOR_ACCEPT:
        // The wording follows the turn flag, while the buttons are the same in both cases.
        ShowStatusText(status.isPlayerTurn ? "friendsStripGameStatusYourMove" : "friendsStripGameStatusWaiting");
        return Offer({cancelBtn, timerText, stripButton});
    case DECLINED:
        ShowStatusText("friendsStripGameStatusDeclined");
        ShowGreeting("friendsStripNotNowMessage");
        return Offer({okBtn});
    case PLAYER_TURN: return ShowTurn("friendsStripGameStatusYourMove");
    case OPPONENT_TURN: return ShowTurn("friendsStripGameStatusTheirMove");
    case PLAYER_WON:
        return ShowResult(status.isGameCanceled ? "friendsStripGameStatusCancelled" : "friendsStripGameStatusWon");
    case OPPONENT_WON:
        return ShowResult(status.isGameCanceled ? "friendsStripGameStatusCancelled" : "friendsStripGameStatusLost");
    case DRAW: return ShowResult("friendsStripGameStatusDraw");
    // Leaves everything hidden. An offer made during a turn comes through `offerDraw` and is shown
    // by `ShowTurn`.
    case OFFER_DRAW: return;
    }
}

void FriendBar::ShowStatusText(const char* key) const {
    statusText.SetText(Tr("FriendsTable", key));
    statusText.SetActive(true);
}

void FriendBar::ShowGreeting(const char* key) const {
    newMatchGreeting.SetText(Tr("FriendsTable", key));
    newMatchGreeting.SetActive(true);
    unreadChat.SetActive(false);
}

void FriendBar::ShowTurn(const char* key) const {
    ShowStatusText(key);
    // Set directly, since it depends on the flag, while the elements passed to `Offer` belong to
    // every turn.
    drawOffer.SetActive(status.offerDraw);
    Offer({stripButton, playArrowButton, timerText});
}

void FriendBar::ShowResult(const char* key) const {
    ShowStatusText(key);
    // Goes by the cancel flag alone, so a cancelled game gets `okBtn` whichever result is stored.
    Offer({status.isGameCanceled ? okBtn : viewBtn});
}

void FriendBar::UpdateTimer() const {
    const auto bright = [](const std::string& text) { return Colors::GetColorString(text, Colors::WHITE); };
    const auto dim = [](const std::string& text) { return Colors::GetColorString(text, Colors::WHITE_150); };
    const std::string own = StripClock(status.playerTimer);
    const std::string theirs = StripClock(status.opponentTimer);

    switch (status.longPlayStatus) {
    case NEW_CHALLENGE:
    // Shows how long ago the last action was, as no clock is shown in these two states.
    case WAITING_FOR_ACCEPT: return timerText.Set("text", AgeText(status.lastActionTime));
    // The player's clock is first in both turn states; the bright one belongs to the side to move,
    // and the separator is dimmed with the other.
    case PLAYER_TURN: return timerText.SetText(bright(own) + dim(" | " + theirs));
    case OPPONENT_TURN: return timerText.SetText(dim(own + " | ") + bright(theirs));
    default: return; // The other states show no timer.
    }
}

} // namespace Quorvex
