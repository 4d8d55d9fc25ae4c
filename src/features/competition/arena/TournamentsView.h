#pragma once

#include "features/competition/arena/TournamentLiveItem.h"
#include "widgets/ScrollList.h"

namespace Quorvex {

/// A tournament whose next window has not started, with the offer of a reminder.
class TournamentUpcomingItem : public View {
public:
    void UpdateItem(const LiveTournamentData& tournament, bool notified);
    void UpdateTime() const { ShowCountdown(1); }
    void ConfirmNotification() const;

    Button notifyButton{this, "notifyButton"};

private:
    void ShowCountdown(int secondsShort) const;

    Label countdown{this, "countdown"};
    Node notificationEnabled{this, "notificationEnabled"};
    std::int64_t startTime = 0;
};

/// The arena: the running tournaments, then the upcoming ones under their heading.
class TournamentsView : public View {
public:
    void Clear();
    /// Call it between the last live item and the first upcoming one.
    void PlaceUpcomingHeader(bool show) const;

    // Two kinds of row in one list.
    ScrollList<TournamentLiveItem> liveItems{this, "tournaments"};
    ScrollList<TournamentUpcomingItem> upcomingItems{this, "tournaments"};

private:
    void OnEnable() override { RunCountdowns(); }
    Routine RunCountdowns();

    Node upcomingHeader{this, "upcomingHeader"};
};

} // namespace Quorvex
