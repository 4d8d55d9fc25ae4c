/*
 * Checks the switch of the shared Clock from virtual to real time, and how UnscaledNow runs ahead
 * of the frame's time.
 */
#include "core/Clock.h"

#include <gtest/gtest.h>

#include <thread>

namespace Quorvex {
namespace {

using namespace std::chrono_literals;

TEST(ClockTest, RealTimeDoesNotCatchUpWithWhatPassedOnVirtualTime) {
    Clock::Advance(0.1);
    // Real time that passes before the switch; the first real frame must not include it.
    std::this_thread::sleep_for(100ms);

    // Read before the switch, so `passed` is an upper bound for the clock's own step.
    const auto wallStart = std::chrono::steady_clock::now();
    const double start = Clock::UnscaledTime();
    Clock::UseRealTime();
    Clock::Advance(Clock::FRAME_SECONDS);
    const std::chrono::duration<double> passed = std::chrono::steady_clock::now() - wallStart;
    EXPECT_LE(Clock::UnscaledTime() - start, passed.count());
}

TEST(ClockTest, NowCountsTheRealTimeSinceTheFrameBegan) {
    EXPECT_EQ(Clock::UnscaledNow(), Clock::UnscaledTime()) << "on virtual time";
    Clock::UseRealTime();
    Clock::Advance(Clock::FRAME_SECONDS);
    std::this_thread::sleep_for(50ms);
    EXPECT_GE(Clock::UnscaledNow() - Clock::UnscaledTime(), 0.05);
    // Begins a new frame, so the 50 ms slept before it no longer count.
    Clock::Advance(Clock::FRAME_SECONDS);
    EXPECT_LT(Clock::UnscaledNow() - Clock::UnscaledTime(), 0.05);
}

} // namespace
} // namespace Quorvex
