/*
 * Counts down one side's time at a time, by comparing the device's clock with a deadline instead
 * of adding up frame times, so slow frames cause no drift. SetTimers loads both times, StartTimers
 * turns the running side's time into a deadline, and Tick writes what remains back on each frame.
 * A pause leaves the state alone and moves the deadline on resuming.
 */
#include "features/cpu/clock/TimeControl.h"

#include "core/Clock.h"
#include "core/Log.h"

namespace Quorvex::CPU {

void TimeControl::SetTimers(std::int64_t player, std::int64_t opponent) {
    StopTicking(&TimeControl::Tick);
    playerRealTimer = player;
    opponentRealTimer = opponent;
    state = State::STOPPED;
}

void TimeControl::Reset() {
    SetTimers(0, 0);
    // Has to follow SetTimers, which leaves the state at STOPPED.
    state = State::UNINITIALIZED;
}

void TimeControl::StartTimers(bool isPlayerTurn) {
    isPlayerSide = isPlayerTurn;
    state = isPlayerTurn ? State::PLAYER_TIMER_RUNNING : State::OPPONENT_TIMER_RUNNING;
    // During a pause the deadline counts from the pause's start, because ResumeTimers adds the
    // whole pause. Paused at 10000 with 60000 left, the deadline is 70000; resuming at 15000 makes
    // it 75000, which again leaves 60000.
    deadline = pauseTime.value_or(Clock::UtcMilliseconds()) + RunningTimer();
    EveryFrame(&TimeControl::Tick);
}

void TimeControl::StopTimers() {
    if (state == State::UNINITIALIZED) return Log::Warning("Timers must be set first! ********** ");
    state = State::STOPPED;
    StopTicking(&TimeControl::Tick);
}

void TimeControl::PauseTimers() {
    // A second pause keeps the first start time, so no paused time is lost.
    if (!pauseTime) pauseTime = Clock::UtcMilliseconds();
}

void TimeControl::ResumeTimers() {
    if (pauseTime) deadline += Clock::UtcMilliseconds() - *pauseTime;
    pauseTime.reset();
}

void TimeControl::Tick() {
    if (pauseTime) return;
    // Kept in a local because a tick listener may swap the sides before the expiry signal is
    // chosen.
    const bool isPlayer = isPlayerSide;
    const std::int64_t remaining = std::max<std::int64_t>(0, deadline - Clock::UtcMilliseconds());
    RunningTimer() = remaining;
    (isPlayer ? playerTickSignal : opponentTickSignal).Dispatch();
    if (remaining > 0) return;
    (isPlayer ? playerTimerExpiredSignal : opponentTimerExpiredSignal).Dispatch();
    StopTimers();
}

} // namespace Quorvex::CPU
