/*
 * Fills the rows of upcoming tournaments and keeps the countdowns of both kinds of row moving.
 * `UpdateItem` stores the start time in the row, so the loop in `RunCountdowns` can redraw the
 * text about once a second without the tournament's data.
 */
#include "features/competition/arena/TournamentsView.h"

namespace Quorvex {

void TournamentUpcomingItem::UpdateItem(const LiveTournamentData& tournament, bool notified) {
    startTime = tournament.currentStartTimeUTCSeconds;
    Set("title", ServerText(tournament.shortCode, tournament.name));
    Set("notified", notified);
    ShowCountdown(0);
    // An earlier confirmation may still be fading when the row is filled again. Left running, it
    // would go on changing the alpha that the next line sets.
    notificationEnabled.KillTweens();
    notificationEnabled.SetAlpha(0);
}

void TournamentUpcomingItem::ShowCountdown(int secondsShort) const {
    countdown.SetText(TournamentCountdown(startTime, secondsShort));
    // In the second of its start the tournament is still listed here, until the schedule's next tick opens it.
    Set("counting", !CountdownIsOver(startTime, secondsShort));
}

void TournamentUpcomingItem::ConfirmNotification() const {
    Set("notified", true);
    const NodeTweens text = notificationEnabled.Tween();
    // The text reaches an alpha of 0.75 after half a second, stays there until 2.3 seconds from
    // the start, and is gone at 3.3.
    text.Sequence().Append(text.Fade(0.75f, 0.5f)).Insert(2.3f, text.Fade(0, 1));
}

void TournamentsView::Clear() {
    liveItems.Clear();
    upcomingItems.Clear();
}

void TournamentsView::PlaceUpcomingHeader(bool show) const {
    upcomingHeader.BringToFront();
    upcomingHeader.SetActive(show);
}

Routine TournamentsView::RunCountdowns() {
    while (true) {
        co_await RealSeconds(1);
        for (const TournamentLiveItem& item : liveItems.Rows())
            item.UpdateTime();
        for (const TournamentUpcomingItem& item : upcomingItems.Rows())
            item.UpdateTime();
    }
}

} // namespace Quorvex
