/*
 * Checks a two-sided chess clock by advancing virtual time: only the running side loses time, and
 * a pause costs neither side anything.
 */
#include "features/cpu/clock/TimeControl.h"

#include "core/Clock.h"

#include <gmock/gmock.h>

namespace Quorvex::CPU {
namespace {

TEST(TimeControl, CountsOneSideAtATimeAndNotWhilePaused) {
    TimeControl clock;
    int expiries = 0;
    clock.Listen(clock.playerTimerExpiredSignal, [&] { ++expiries; });
    clock.SetTimers(60'000, 60'000);
    clock.StartTimers(true);
    Clock::Advance(10);
    clock.PauseTimers();
    Clock::Advance(30);
    clock.ResumeTimers();
    clock.SwapTimers();
    Clock::Advance(5);
    EXPECT_NEAR(clock.playerRealTimer, 50'000, 20);
    EXPECT_NEAR(clock.opponentRealTimer, 55'000, 20);

    // The player has 50 of the 60 seconds left, so 55 more overrun it: the timer stops at zero and
    // expires once.
    clock.SwapTimers();
    Clock::Advance(55);
    EXPECT_EQ(clock.playerRealTimer, 0);
    EXPECT_EQ(expiries, 1);
    EXPECT_EQ(clock.state, TimeControl::State::STOPPED);
}

} // namespace
} // namespace Quorvex::CPU
