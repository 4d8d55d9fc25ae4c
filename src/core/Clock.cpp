/*
 * Keeps one set of frame times for the whole program and runs the scheduled tasks. `Advance`
 * repeats `Step` until the span has passed; `Step` updates the times first and then ticks the
 * phases in order, so tasks see the times of their own frame. Virtual time first waits for
 * outstanding holds with frames of zero length, while real time sleeps and measures the wall
 * clock. Only the count of holds is atomic, so a hold may end on another thread while the frames
 * stay on one.
 */
#include "core/Clock.h"

#include "core/Log.h"
#include "core/Task.h"

#include <array>
#include <atomic>
#include <chrono>
#include <cmath>
#include <optional>
#include <thread>
#include <vector>

namespace Quorvex {

namespace {

using namespace std::chrono_literals;
using WallClock = std::chrono::steady_clock;

/// Work that holds the clock for longer than this is stuck, and the game's own time-outs must get their turn.
constexpr auto LONGEST_HOLD = 10s;

struct State {
    double time = 0;
    double unscaledTime = 0;
    float deltaTime = 0;
    float unscaledDeltaTime = 0;
    std::int64_t frame = 0;
    bool newSecond = false;
    std::optional<std::int64_t> virtualEpoch;
    std::atomic<int> holds = 0;
    std::optional<WallClock::time_point> heldSince;
    WallClock::time_point lastRealFrame = WallClock::now();
    WallClock::time_point frameBegan = WallClock::now();
    // One list per phase. `EndOfFrame` sets the size, so it must stay the last enumerator.
    std::array<std::vector<std::shared_ptr<Task>>, static_cast<int>(Clock::Phase::EndOfFrame) + 1> phases;
} state;

void Run(std::vector<std::shared_ptr<Task>>& tasks, bool newestFirst) {
    // Tasks added meanwhile land beyond `count` and wait for the next frame.
    const auto count = tasks.size();
    for (std::size_t i = 0; i < count; ++i) {
        // The pointer is copied because the task may schedule another into this same list, which
        // can move the list's storage during the tick.
        const auto task = tasks[newestFirst ? count - 1 - i : i];
        if (task->IsActive()) Log::Catching([&] { task->Tick(); });
    }

    // Dropping a task can run destructors that schedule more, so the list must be whole by then.
    std::vector<std::shared_ptr<Task>> ended;
    // `ended` shares ownership of the removed tasks until the erase is done. The added pointer is
    // not null, so the whole condition is true for an inactive task.
    std::erase_if(tasks, [&](const auto& task) { return !task->IsActive() && ended.emplace_back(task); });
}

void WaitWhileHeld() {
    while (state.holds > 0) {
        if (!state.heldSince) state.heldSince = WallClock::now();
        // Returning here leaves `heldSince` set, so later calls return at once too and time keeps
        // moving until the holds are gone.
        if (WallClock::now() - *state.heldSince > LONGEST_HOLD) return;
        std::this_thread::sleep_for(200us);
        Clock::Step(0);
    }
    state.heldSince.reset();
}

} // namespace

double Clock::Time() {
    return state.time;
}

double Clock::UnscaledTime() {
    return state.unscaledTime;
}

double Clock::UnscaledNow() {
    if (IsVirtual()) return state.unscaledTime;
    return state.unscaledTime + std::chrono::duration<double>(WallClock::now() - state.frameBegan).count();
}

float Clock::DeltaTime() {
    return state.deltaTime;
}

float Clock::UnscaledDeltaTime() {
    return state.unscaledDeltaTime;
}

std::int64_t Clock::Frame() {
    return state.frame;
}

bool Clock::IsNewSecond() {
    return state.newSecond;
}

std::int64_t Clock::UtcMilliseconds() {
    if (state.virtualEpoch) return *state.virtualEpoch + std::llround(state.unscaledTime * 1000);
    return std::chrono::system_clock::now().time_since_epoch() / 1ms;
}

void Clock::Schedule(Phase phase, std::shared_ptr<Task> task) {
    state.phases[static_cast<int>(phase)].push_back(std::move(task));
}

void Clock::Step(double seconds) {
    // Looks for the next whole second after the old time: from 1.99 that is 2, so a step of 0.02
    // sets the flag. The small addition stops a sum such as 1.9999999, which already counted as 2,
    // from announcing it twice.
    state.newSecond = Reached(state.unscaledTime + seconds, std::floor(state.unscaledTime + 1e-6) + 1);
    state.unscaledTime += seconds;
    state.frameBegan = WallClock::now();
    state.time += seconds * timeScale;
    state.unscaledDeltaTime = static_cast<float>(seconds);
    state.deltaTime = static_cast<float>(seconds * timeScale);
    ++state.frame;

    for (std::size_t phase = 0; phase < state.phases.size(); ++phase)
        Run(state.phases[phase], static_cast<Phase>(phase) == Phase::Delays);
}

void Clock::UseVirtualTime(std::int64_t utcMilliseconds) {
    // Takes off the time already run, so the clock reads the given value now: after 5 seconds,
    // 100000 is stored as 95000.
    state.virtualEpoch = utcMilliseconds - std::llround(state.unscaledTime * 1000);
}

void Clock::UseRealTime() {
    state.virtualEpoch.reset();
    // Otherwise the first real frame would include all the time spent on virtual time.
    state.lastRealFrame = WallClock::now();
}

bool Clock::IsVirtual() {
    return state.virtualEpoch.has_value();
}

void Clock::Advance(double seconds, double frameSeconds) {
    const double end = state.unscaledTime + seconds;
    // At least one frame runs, even for a span of zero.
    do {
        if (IsVirtual()) {
            WaitWhileHeld();
            Step(std::min(frameSeconds, end - state.unscaledTime));
        } else {
            std::this_thread::sleep_until(state.lastRealFrame + std::chrono::duration<double>(frameSeconds));
            const auto before = std::exchange(state.lastRealFrame, WallClock::now());
            Step(std::chrono::duration<double>(state.lastRealFrame - before).count());
        }
    } while (!Reached(state.unscaledTime, end));
}

Clock::Hold::Hold() {
    ++state.holds;
}

Clock::Hold::~Hold() {
    --state.holds;
}

} // namespace Quorvex
