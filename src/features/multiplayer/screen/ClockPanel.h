#pragma once

#include "contracts/chess/ChessRecords.h"
#include "contracts/settings/IAudioService.h"
#include "platform/scene/View.h"

namespace Quorvex::Multiplayer {

/// One side's clock. It shows the times that it is given, in milliseconds, and does not run by itself.
class GameClock : public View {
public:
    static constexpr std::int64_t EMERGENCY_THRESHOLD = 10'000;

    using View::View;

    void SetTime(std::int64_t time);
    void SetRunning(bool running) const { Set("running", running); }
    void Flash(bool enable);
    void ShowTimeIncrement(int seconds);
    std::int64_t Time() const { return remaining; }

private:
    Routine Blink();

    Label clockText{this, "clockText"};
    Label timeIncrement{this, "timeIncrement"};
    std::int64_t remaining = 0;
    TaskHandle hideIncrement;
};

/// Counts down to a resignation that others carry out.
class AutoResignNotice : public View {
public:
    using View::View;

    void Start(int seconds);
    void HideAfter(double seconds);

private:
    Routine CountDown(int seconds);
    Routine Linger(double seconds);
};

/// Both clocks, and the notices about an idle player and a silent opponent.
class ClockPanel : public View {
public:
    explicit ClockPanel(View* screen);

    void InitTimers(const InitTimerVO& vo);
    void SetTurn(bool isPlayerTurn);
    void TickPlayerTimer(std::int64_t time);
    void FlashClocks(bool enable);
    /// The game is over, or another is sought.
    void HideNotices();

    GameClock player;
    GameClock opponent;
    AutoResignNotice playerAutoResign;
    AutoResignNotice opponentConnectionMonitor;

private:
    Inject<IAudioService> audioService;
    std::int64_t prevPlayerTimer = 0;
};

} // namespace Quorvex::Multiplayer
