/*
 * Connects the bars of a `FriendStrips` to the signals of the application, in both directions.
 * Incoming updates look up the player's bar by id and are dropped if there is none. Button taps
 * become signals or open a dialog, whose callback carries the choice on. `SortMatches` hides all
 * bars of category `FRIEND`, places those with active and recent matches again and leaves the rest
 * to the caller. `CreateGame` and the handler of `newFriendAddedSignal` share `startGameFriendId`,
 * which holds a game back until its player is listed.
 */
#include "widgets/friends/FriendStripsPresenter.h"

#include "utils/FormatUtil.h"
#include "utils/TimeUtil.h"
#include "widgets/OnTap.h"

namespace Quorvex {
namespace {

// 48 hours are 172,800,000 ms, which still fits the `int` in which the product is computed.
constexpr std::int64_t RECENTLY_COMPLETED_THRESHOLD_MS = 48 * 3'600'000;

// All three must hold: the record carries the flag, no long match is under way by the status, and
// the last match ended up less than 48 hours ago by this device's clock. A match exactly 48 hours
// old no longer counts.
bool WasPlayedRecently(const FriendBar& bar) {
    return (bar.friendInfo->flagMask & Friend::RECENTLY_PLAYED_FLAG) != 0 &&
           bar.status.longPlayStatus == LongPlayStatus::DEFAULT &&
           bar.status.lastMatchTimestamp > TimeUtil::unixTimestampMilliseconds() - RECENTLY_COMPLETED_THRESHOLD_MS;
}

} // namespace

void FriendStripsPresenter::Register() {
    Listen(strips.barCreated, &FriendStripsPresenter::WireButtons);
    // The screen is made at its first showing, and builds its bars from the friends' records, which keep all of
    // this; it asks for each bar's status again.
    ListenFromNow(updateFriendBarStatusSignal, &FriendStripsPresenter::OnStatus);
    ListenFromNow(friendBarBusySignal, &FriendStripsPresenter::OnBusy);
    // Second half of `CreateGame`: once the awaited player is announced, the call is repeated. If
    // the bar exists by then, the game is requested; if not, the wait simply goes on.
    ListenFromNow(newFriendAddedSignal, [this](const std::string& id) {
        if (id == startGameFriendId) CreateGame(id);
    });
    ListenFromNow(updateFriendPicSignal, [this](const std::string& id, const Picture& picture) {
        if (const FriendBar* bar = strips.BarOf(id)) bar->avatar.SetPicture(picture);
    });
    ListenFromNow(updateEloScoresSignal, [this](const EloVO& scores) {
        if (const FriendBar* bar = strips.BarOf(scores.opponentId.value_or("")))
            bar->eloScoreText.SetText(FormatUtil::WithThousandsSeparators(scores.opponentEloScore));
    });
    ListenFromNow(updateFriendOnlineStatusSignal, [this](const ProfileVO& profile) {
        if (FriendBar* bar = strips.BarOf(profile.playerId)) bar->ShowPresence(profile.isOnline, profile.isActive);
    });
    ListenFromNow(addUnreadMessagesToBarSignal, [this](const std::string& id, int count) {
        if (const FriendBar* bar = strips.BarOf(id)) bar->ShowUnreadMessages(count);
    });
    ListenFromNow(clearUnreadMessagesFromBarSignal, [this](const std::string& id) {
        if (const FriendBar* bar = strips.BarOf(id)) bar->unreadChat.SetActive(false);
    });
}

FriendBars FriendStripsPresenter::SortMatches(bool includeFriends) {
    FriendBars active, recent, others;
    int attentionCount = 0;
    // This pass visits only bars of category `FRIEND`; bars of other categories are neither hidden
    // nor counted.
    for (FriendBar* bar : strips.BarsOf(FriendCategory::FRIEND)) {
        const bool qualifies = includeFriends || bar->friendInfo->friendType == Friend::FRIEND_TYPE_COMMUNITY;
        bar->UpdatePlayButtonStatus(!bar->HasMatch() && qualifies && WasPlayedRecently(*bar));
        // Each bar is hidden first, and placing it shows it again. The bars in `others`, and those
        // cut from the recent section, therefore stay hidden.
        bar->Hide();
        (bar->HasMatch() ? active : bar->isRecentlyCompleted ? recent : others).push_back(bar);
        if (bar->NeedsAttention()) ++attentionCount;
    }

    // The count covers every bar visited above, including recent ones that are cut off below.
    strips.notificationTag.SetActive(attentionCount > 0);
    strips.notificationTag.SetText(std::to_string(attentionCount));
    updatePlayerNotificationCountSignal->Dispatch(attentionCount);

    // Latest action first. The sort is stable, so bars with equal times keep the order in which
    // `BarsOf` returned them.
    std::ranges::stable_sort(active, std::greater{}, [](const FriendBar* bar) { return bar->status.lastActionTime; });
    FriendStrips::PlaceSection(strips.sectionActiveMatches, active);
    PlaceRecentlyCompleted(std::move(recent));
    return others;
}

void FriendStripsPresenter::PlaceRecentlyCompleted(FriendBars recent) {
    std::ranges::stable_sort(recent, std::greater{},
                             [](const FriendBar* bar) { return bar->status.lastMatchTimestamp; });
    // The setting is held between 0 and the number of bars, so `resize` below can only shrink the
    // list. With a setting of 3 and five bars, the limit is 3 and the bars at indexes 3 and 4 are
    // removed; a negative setting removes all five.
    const std::size_t limit =
        std::clamp<std::ptrdiff_t>(settingsModel->maxRecentlyCompletedMatchCount, 0, std::ssize(recent));
    std::vector<std::string> tooOld;
    // The ids must be collected before `resize` drops the pointers. As the list runs from newest
    // to oldest, these are the oldest matches.
    for (std::size_t i = limit; i < recent.size(); ++i)
        tooOld.push_back(recent[i]->Id());
    recent.resize(limit);

    FriendStrips::PlaceSection(strips.sectionRecentlyCompletedMatches, recent);
    if (!tooOld.empty()) RemoveRecentlyPlayed(std::move(tooOld));
}

void FriendStripsPresenter::RemoveRecentlyPlayed(std::vector<std::string> playerIds) {
    removeRecentlyPlayedSignal->Dispatch("", {std::move(playerIds), FriendsSubOp::SubOpType::REMOVE_RECENT});
}

// Removes nothing by itself: the removal is sent from the dialog's callback. That callback holds a
// copy of the id, because the bar may belong to another player by the time it runs.
void FriendStripsPresenter::AskToRemove(const FriendBar& bar) {
    updateRemoveFriendDlgSignal->Dispatch(
        {bar.Name(), Guard([this, id = bar.Id()] { removeCommunityFriendSignal->Dispatch(id); })});
    navigator.Navigate(NavigatorEvent::SHOW_REMOVE_FRIEND_DLG);
}

void FriendStripsPresenter::CreateGame(const std::string& playerId) {
    const std::string id = playerId; // It may be `startGameFriendId` itself.
    const bool isListed = strips.BarOf(id) != nullptr;
    // Only one player can wait, so a second unlisted player replaces the first. For a listed
    // player the wait is ended before the game is requested, and a later announcement does not
    // request it twice.
    startGameFriendId = isListed ? "" : id;
    if (isListed) playButtonClickedSignal.Dispatch(id, false);
}

// Runs once for a bar that will serve many players. The handlers therefore capture the bar and
// read its id and status at the tap, never while wiring.
void FriendStripsPresenter::WireButtons(FriendBar* bar) {
    for (const Button& button : {bar->stripButton, bar->playArrow, bar->playArrowButton, bar->viewBtn})
        OnTap(*this, button, [this, bar] { PlayButtonClicked(*bar); });

    // The button is disabled before the answer goes out, so a second tap cannot send it again.
    // Nothing in this class enables it afterwards. The signal is captured by reference and has to
    // live as long as the handler.
    const auto answerOnce = [this, bar](const Button& button, Signal<std::string>& answer) {
        OnTap(*this, button, [bar, button, &answer] {
            button.SetEnabled(false);
            answer.Dispatch(bar->Id());
        });
    };
    answerOnce(bar->acceptBtn, *acceptSignal);
    answerOnce(bar->notNowBtn, *declineSignal);
    answerOnce(bar->cancelBtn, *resignSignal);
    answerOnce(bar->okBtn, *closeStripSignal);

    OnTap(*this, bar->viewProfileButton,
          [this, bar] { showProfileDialogSignal->Dispatch(bar->Id(), bar->status.longPlayStatus); });
    OnTap(*this, bar->addFriendBtn, [this, bar] { addFriendClicked.Dispatch(bar); });
    OnTap(*this, bar->removeFriendBtn, [this, bar] { removeClicked.Dispatch(bar); });
    OnTap(*this, bar->unreadChat, [this, bar] { loadChatSignal->Dispatch(bar->Id(), false); });
}

void FriendStripsPresenter::PlayButtonClicked(const FriendBar& bar) {
    const std::string id = bar.Id();
    // A match that is already under way in some form needs no start dialog; it goes on with its
    // own ranked flag.
    if (bar.status.longPlayStatus != LongPlayStatus::DEFAULT)
        return playButtonClickedSignal.Dispatch(id, bar.status.isRanked);

    actionFriendId = id;
    updateStartGameDlgSignal->Dispatch(
        {.opponent = bar.friendInfo, .onFriendlyGame = Guard([this, id](ActionCode code) {
                                         // Choosing a quick game gives up any long match that
                                         // `CreateGame` still holds back, for whichever player.
                                         startGameFriendId.clear();
                                         quickMatchFriendButtonClickedSignal.Dispatch(id, code);
                                     })});
    navigator.Navigate(NavigatorEvent::SHOW_START_GAME_DLG);
}

void FriendStripsPresenter::OnStatus(const LongPlayStatusVO& status) {
    FriendBar* bar = strips.BarOf(status.playerId);
    if (!bar) return;
    // The record is updated along with the bar because `WasPlayedRecently` takes the flag from the
    // record but the time from the bar's status. The bar does not move to another section until
    // `SortMatches` runs again.
    bar->friendInfo->flagMask = status.flagMask;
    bar->friendInfo->lastMatchTimestamp = status.lastMatchTimestamp;
    bar->UpdateStatus(status);
}

void FriendStripsPresenter::OnBusy(const std::string& playerId, bool busy, CreateLongMatchAbortReason reason) {
    const FriendBar* bar = strips.BarOf(playerId);
    if (!bar) return;
    bar->ShowBusy(busy, reason);
    // `Unassigned` stands for a plain change of the busy state. Any other reason also opens the
    // limit dialog, though only for a player with a bar.
    if (reason == CreateLongMatchAbortReason::Unassigned) return;
    updateMatchLimitDlgSignal->Dispatch(reason);
    navigator.Navigate(NavigatorEvent::CREATE_MATCH_LIMIT_REACHED_DIALOG);
}

} // namespace Quorvex
