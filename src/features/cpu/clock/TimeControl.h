#pragma once

#include "core/Owner.h"

#include <cstdint>
#include <optional>

namespace Quorvex::CPU {

/// A chess clock that runs on the device's time. Times are milliseconds.
class TimeControl : public Owner {
public:
    enum class State { UNINITIALIZED = -1, STOPPED, PLAYER_TIMER_RUNNING, OPPONENT_TIMER_RUNNING };

    void SetTimers(std::int64_t player, std::int64_t opponent);
    void Reset();
    void StartTimers(bool isPlayerTurn);
    void SwapTimers() { StartTimers(!isPlayerSide); }
    void StopTimers();
    void PauseTimers();
    void ResumeTimers();

    State state = State::UNINITIALIZED;
    std::int64_t playerRealTimer = 0;
    std::int64_t opponentRealTimer = 0;

    /// Every frame while that side's time runs.
    Signal<> playerTickSignal;
    Signal<> opponentTickSignal;
    Signal<> playerTimerExpiredSignal;
    Signal<> opponentTimerExpiredSignal;

private:
    void Tick();
    std::int64_t& RunningTimer() { return isPlayerSide ? playerRealTimer : opponentRealTimer; }

    bool isPlayerSide = true;
    /// When the running side's time will be up.
    std::int64_t deadline = 0;
    std::optional<std::int64_t> pauseTime;
};

} // namespace Quorvex::CPU
