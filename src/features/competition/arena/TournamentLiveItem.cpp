/*
 * Fills the row of a running tournament and computes its countdown. Both UpdateItem overloads
 * store the deadline and the grand prize before they call Fill, which reads them back for the
 * chest, the trophies and the first countdown. Later ticks go through UpdateTime and redraw only
 * the countdown.
 */
#include "features/competition/arena/TournamentLiveItem.h"

#include "utils/TimeUtil.h"
#include "widgets/Sprites.h"

namespace Quorvex {
namespace {

/// The prize of rank 1 has grown with the player's league. An entry has its prizes once its ranking was fetched.
TournamentReward GrandPrizeOf(const TournamentData& tournament) {
    const auto first = tournament.rewardsDict.find(1);
    // Falls back to the general grand prize, and to an empty reward when there is none either.
    return first != tournament.rewardsDict.end() ? first->second : tournament.grandPrize.value_or(TournamentReward{});
}

std::int64_t SecondsLeft(std::int64_t deadlineUTCSeconds, int secondsShort) {
    // With a deadline of 1000 and a clock at 940,500 ms, 60 seconds are left, or 59 when
    // secondsShort is 1.
    return deadlineUTCSeconds - TimeUtil::unixTimestampMilliseconds() / 1000 - secondsShort;
}

} // namespace

LocalizedText TournamentCountdown(std::int64_t deadlineUTCSeconds, int secondsShort) {
    return TimeUtil::FormatTimeLeft(
        TimeSpan::FromSeconds(static_cast<double>(SecondsLeft(deadlineUTCSeconds, secondsShort))));
}

bool CountdownIsOver(std::int64_t deadlineUTCSeconds, int secondsShort) {
    return SecondsLeft(deadlineUTCSeconds, secondsShort) <= 0;
}

void TournamentLiveItem::UpdateItem(const LiveTournamentData& tournament) {
    deadline = tournament.concludeTimeUTCSeconds;
    grandPrize = GrandPrizeOf(tournament);
    // Rank 0 stands for a player who has not joined.
    Fill(ServerText(tournament.shortCode, tournament.name), tournament.concluded ? "closed" : "open", 0);
}

void TournamentLiveItem::UpdateItem(const JoinedTournamentData& tournament, bool isOver) {
    // A deadline of 0 lies in the past, so the countdown of an ended tournament counts as over at
    // once.
    deadline = isOver ? 0 : tournament.endTimeUTCSeconds;
    grandPrize = GrandPrizeOf(tournament);
    Fill(ServerText(tournament.shortCode, tournament.name), isOver ? "ended" : "joined", tournament.rank);
}

void TournamentLiveItem::Fill(const LocalizedText& title, const std::string& phase, int rank) {
    Set("title", title);
    Set("phase", phase);
    Set("rank", rank);
    Set("chest", Sprites::Chest(grandPrize.chestType));
    Set("trophies", grandPrize.trophies);
    ShowCountdown(0);
}

void TournamentLiveItem::ShowCountdown(int secondsShort) const {
    countdown.SetText(TournamentCountdown(deadline, secondsShort));
    Set("counting", !CountdownIsOver(deadline, secondsShort));
}

} // namespace Quorvex
