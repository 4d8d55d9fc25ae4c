#pragma once

#include "contracts/models/TournamentData.h"
#include "platform/scene/View.h"

namespace Quorvex {

/// The time to a deadline on the device's clock, "0s" once it has passed. A running countdown is `secondsShort` behind.
LocalizedText TournamentCountdown(std::int64_t deadlineUTCSeconds, int secondsShort = 0);
/// Whether such a countdown has run out: its clock then makes way, as a time that has passed means nothing.
bool CountdownIsOver(std::int64_t deadlineUTCSeconds, int secondsShort = 0);

/// A running tournament with its grand prize and countdown, and the player's rank in it.
class TournamentLiveItem : public View {
public:
    using View::View;

    void UpdateItem(const LiveTournamentData& tournament);
    void UpdateItem(const JoinedTournamentData& tournament, bool isOver);
    void UpdateTime() const { ShowCountdown(1); }

    Button openButton{this, "openButton"};
    Button prizeButton{this, "prizeButton"};
    TournamentReward grandPrize;

private:
    void Fill(const LocalizedText& title, const std::string& phase, int rank);
    void ShowCountdown(int secondsShort) const;

    Label countdown{this, "countdown"};
    std::int64_t deadline = 0;
};

} // namespace Quorvex
