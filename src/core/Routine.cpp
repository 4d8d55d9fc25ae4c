/*
 * Builds the waits that a routine passes to `co_await`; the timed ones poll a clock, and the rest
 * hand a phase and a condition straight to `FrameWait`.
 */
#include "core/Routine.h"

namespace Quorvex {

namespace {

FrameWait Elapsed(double (*now)(), double seconds) {
    return {Clock::Phase::Routines, [now, due = now() + seconds, frame = Clock::Frame()] {
                // Even a wait of 0 seconds needs a later frame number, and `NextFrame` relies on
                // that.
                return Clock::Frame() > frame && Clock::Reached(now(), due);
            }};
}

} // namespace

FrameWait Seconds(double seconds) {
    return Elapsed(&Clock::Time, seconds);
}

FrameWait RealSeconds(double seconds) {
    return Elapsed(&Clock::UnscaledTime, seconds);
}

FrameWait NextFrame() {
    return RealSeconds(0);
}

FrameWait EndOfFrame() {
    return {Clock::Phase::EndOfFrame, [] { return true; }};
}

FrameWait Until(std::function<bool()> condition) {
    return {Clock::Phase::Routines, std::move(condition), true};
}

} // namespace Quorvex
