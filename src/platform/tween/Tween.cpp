/*
 * Runs tweens and sequences as tasks on the clock, behind handles that hold them weakly. Tick adds
 * the frame's time and Play shows the state at that time through Seek, which either applies an
 * eased progress or moves the steps of a sequence. A tween put into a sequence stops ticking by
 * itself and is moved by the sequence from then on. Delay, loops and the like have to be set on a
 * tween before it is added, because its length is read at that moment.
 */
#include "platform/tween/Tween.h"

#include "core/Geometry.h"
#include "core/Log.h"
#include "platform/Application.h"

namespace Quorvex {

namespace Detail {

/// A tween, or a sequence when it has steps in place of `begin`.
class TweenTask final : public Task {
public:
    struct Step {
        float at;
        std::shared_ptr<TweenTask> tween;
        std::function<void()> action;
        bool done = false;
    };

    static std::shared_ptr<TweenTask> Launch(Owner& owner) {
        auto task = std::make_shared<TweenTask>();
        task->owner = &owner;
        owner.Own(task);
        Clock::Schedule(Clock::Phase::Tweens, task);
        std::erase_if(all, [](const auto& each) { return each.expired(); });
        all.push_back(task);
        return task;
    }

    void Tick() override {
        // Nothing plays in the frame of the launch, so settings chained onto a new tween are in
        // place before it first shows anything.
        if (nested || Clock::Frame() == launchFrame) return;
        double next = elapsed + Clock::DeltaTime();
        // A loop without end is decoration: while the player is idle it finishes its lap and rests at its start.
        if (loops == Tween::FOREVER && restsWhenIdle && duration > 0 && Application::IsIdle()) {
            // A Yoyo loop is back at its start only after two laps. With a duration of 2 and no
            // delay the period is 4, so a loop that goes idle at 5 runs on to 8 and stops there.
            const double period = loopType == LoopType::Yoyo ? 2.0 * duration : duration;
            const double lapEnd = delay + std::ceil((elapsed - delay) / period) * period;
            if (elapsed >= lapEnd) return;
            next = std::min(next, lapEnd);
        }
        elapsed = next;
        Play(elapsed);
    }

    // Completing plays the end state and reports it; an endless loop has no end and is just
    // cancelled.
    void Kill(bool complete) {
        if (complete && IsActive() && loops != Tween::FOREVER) Play(Length());
        Cancel();
    }

    // A delay of 0.5 and three laps of 2 seconds give 6.5. An endless loop counts as one lap.
    float Length() const { return delay + duration * static_cast<float>(std::max(loops, 1)); }

    void Add(Step step) {
        if (step.tween) step.tween->nested = true;
        duration = std::max(duration, step.at + (step.tween ? step.tween->Length() : 0));
        // upper_bound puts a step behind those with the same time, so they run in the order in
        // which they were added.
        steps.insert(std::ranges::upper_bound(steps, step.at, {}, &Step::at), std::move(step));
    }

    static inline std::vector<std::weak_ptr<TweenTask>> all;

    const Owner* owner = nullptr;
    Tween::Begin begin;
    float duration = 0;
    float delay = 0;
    // Where the latest appended step starts, which is where Join puts its tween.
    float lastAppendedAt = 0;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    Ease ease = Ease::OutQuad;
    bool nested = false;
    bool restsWhenIdle = true;
    std::function<void()> onUpdate;
    std::function<void()> onComplete;
    Promise<> completed;

private:
    /// Plays from the top: a tween that throws is over.
    void Play(double time) {
        try {
            if (Seek(time)) Complete();
        } catch (...) {
            Cancel();
            throw;
        }
    }

    /// Shows the state at that time since its start, and tells whether that is its end.
    bool Seek(double time) {
        if (!Clock::Reached(time, delay)) return false;
        time = std::max(time - delay, 0.0);
        // The end belongs to the last lap. With three laps of 2 seconds, time 6 would divide to
        // lap 3 at 0; it is shown as lap 2 at 2 instead.
        const bool ended = loops != Tween::FOREVER && Clock::Reached(time + delay, Length());
        const int lap = ended || duration <= 0 ? std::max(loops, 1) - 1 : static_cast<int>(time / duration);
        const float inLap = ended ? duration : static_cast<float>(time - lap * double{duration});

        if (begin) {
            // Called once, when the delay is over, so a start value that it reads is the one of
            // that moment. Later laps reuse the result.
            if (!apply) apply = begin();
            const float progress = duration > 0 ? inLap / duration : 1;
            apply(Evaluate(ease, IsBackwards(lap) ? 1 - progress : progress));
        } else {
            SeekSteps(lap, inLap);
        }
        if (onUpdate && IsActive()) onUpdate();
        return ended;
    }

    void SeekSteps(int lap, float inLap) {
        if (lap != currentLap) {
            // A frame may jump over the end of a lap; the steps still due in a forward lap are run
            // before their marks are cleared.
            if (!IsBackwards(currentLap)) RunSteps(duration);
            currentLap = lap;
            Rewind();
        }
        if (!IsBackwards(lap)) return RunSteps(inLap);
        // A backward lap moves tweens and runs no callbacks. In a sequence of 3 seconds, 1 second
        // into the lap shows time 2. Later steps go first, so where two set the same thing the
        // earlier one has the last word. A tween not yet reached at that time is held at its
        // start, since a Seek within its delay would show nothing.
        for (const auto& step : steps | std::views::reverse)
            if (step.tween && step.tween->IsActive() && duration - inLap <= step.at + step.tween->Length())
                step.tween->Seek(std::max(duration - inLap - step.at, step.tween->delay));
    }

    void RunSteps(float time) {
        // An index and copies are used because a callback may insert steps and so move the
        // vector's storage. A callback that kills the sequence ends the loop.
        for (std::size_t i = 0; i < steps.size() && IsActive(); ++i) {
            if (steps[i].done || !Clock::Reached(time, steps[i].at - STEP_TOLERANCE)) continue;
            if (const auto tween = steps[i].tween) {
                // At the end of the sequence a tween gets its full length, so rounding cannot
                // leave it just short.
                const float local = time >= duration ? tween->Length() : std::max(time - steps[i].at, 0.f);
                if (!tween->IsActive() || !tween->Seek(local + STEP_TOLERANCE)) continue;
                steps[i].done = true;
                // Reported but not cancelled, as the next lap of the sequence has to play it
                // again.
                tween->Report();
            } else {
                // Marked before the call, so a callback that completes the sequence is not run a
                // second time.
                steps[i].done = true;
                std::function(steps[i].action)();
            }
        }
    }

    // Clears the marks only; what is shown changes with the next Seek.
    void Rewind() {
        for (auto& step : steps) {
            step.done = false;
            if (step.tween) step.tween->Rewind();
        }
    }

    bool IsBackwards(int lap) const { return loopType == LoopType::Yoyo && lap % 2 == 1; }

    void Complete() {
        // A callback run by Seek may have killed the tween already, and then nothing is reported.
        if (!IsActive()) return;
        // Cancelled first, so that onComplete finds the tween over and cannot complete it again.
        Cancel();
        Report();
    }

    void Report() {
        if (onComplete) onComplete();
        completed.Dispatch();
    }

    // Nested tweens do not tick, so they would not end by themselves.
    void OnCancel() override {
        for (const auto& step : steps)
            if (step.tween) step.tween->Cancel();
    }

    /// Step times are sums of floats.
    static constexpr float STEP_TOLERANCE = 1e-5f;

    const std::int64_t launchFrame = Clock::Frame();
    // A double, because a float that grows in an endless loop would in time round away the small
    // steps of the frames.
    double elapsed = 0;
    int currentLap = 0;
    std::function<void(float)> apply;
    std::vector<Step> steps;
};

} // namespace Detail

namespace {

using Detail::TweenTask;

// Goes through a copy, since a completion callback may launch tweens, which changes `all`. Those
// new ones are not killed.
void KillWhere(bool complete, const std::function<bool(const TweenTask&)>& isMeant) {
    for (const auto& each : std::vector(TweenTask::all))
        if (const auto task = each.lock(); task && isMeant(*task)) Log::Catching([&] { task->Kill(complete); });
}

} // namespace

Tween Tween::Start(Owner& owner, float seconds, Begin begin) {
    const auto task = TweenTask::Launch(owner);
    task->duration = std::max(seconds, 0.f);
    task->begin = std::move(begin);
    Tween tween;
    tween.task = task;
    return tween;
}

Tween Tween::To(Owner& owner, float from, float to, float seconds, std::function<void(float)> set) {
    return Start(owner, seconds, [=] { return [=](float t) { set(Lerp(from, to, t)); }; });
}

// Like the other setters, does nothing once the tween is gone.
Tween Tween::Ease(Quorvex::Ease ease) const {
    if (const auto live = task.lock()) live->ease = ease;
    return *this;
}

Tween Tween::Delay(float seconds) const {
    if (const auto live = task.lock()) live->delay = seconds;
    return *this;
}

Tween Tween::Loops(int count, LoopType type) const {
    if (const auto live = task.lock()) {
        live->loops = count;
        live->loopType = type;
    }
    return *this;
}

Tween Tween::EvenWhenIdle() const {
    if (const auto live = task.lock()) live->restsWhenIdle = false;
    return *this;
}

Tween Tween::OnUpdate(std::function<void()> action) const {
    if (const auto live = task.lock()) live->onUpdate = std::move(action);
    return *this;
}

Tween Tween::OnComplete(std::function<void()> action) const {
    if (const auto live = task.lock()) live->onComplete = std::move(action);
    return *this;
}

bool Tween::IsActive() const {
    return TaskHandle(task).IsActive();
}

void Tween::Kill(bool complete) const {
    if (const auto live = task.lock()) live->Kill(complete);
}

// Nested tweens are left to their sequence, which completes or cancels them with itself.
void Tween::KillAll(bool complete) {
    KillWhere(complete, [](const TweenTask& task) { return !task.nested; });
}

// Includes nested tweens, as the sequence around them may belong to another owner.
void Tween::KillAllOf(const Owner& owner, bool complete) {
    KillWhere(complete, [&](const TweenTask& task) { return task.owner == &owner; });
}

Promise<> Tween::Completed() const {
    const auto live = task.lock();
    return live ? live->completed : Promise<>();
}

Sequence::Sequence(Owner& owner) {
    task = TweenTask::Launch(owner);
}

// Appending tweens of 1 and 2 seconds starts the second at 1; a tween of 3 seconds joined next
// also starts at 1 and stretches the sequence to 4.
Sequence Sequence::Append(const Tween& tween) const {
    if (const auto live = task.lock()) live->lastAppendedAt = live->duration;
    return Join(tween);
}

Sequence Sequence::Join(const Tween& tween) const {
    const auto live = task.lock();
    return live ? Insert(live->lastAppendedAt, tween) : *this;
}

Sequence Sequence::Insert(float atSeconds, const Tween& tween) const {
    if (const auto live = task.lock(), child = tween.task.lock(); live && child) live->Add({atSeconds, child});
    return *this;
}

Sequence Sequence::AppendInterval(float seconds) const {
    // The gap counts as the latest appended step: after 2 seconds, an interval of 0.5 makes the
    // duration 2.5, and a Join then starts at 2.
    if (const auto live = task.lock()) live->lastAppendedAt = std::exchange(live->duration, live->duration + seconds);
    return *this;
}

Sequence Sequence::AppendCallback(std::function<void()> action) const {
    const auto live = task.lock();
    // A callback takes no time, so a tween appended next starts at the same moment, after the
    // callback.
    return live ? InsertCallback(live->lastAppendedAt = live->duration, std::move(action)) : *this;
}

Sequence Sequence::InsertCallback(float atSeconds, std::function<void()> action) const {
    if (const auto live = task.lock()) live->Add({atSeconds, nullptr, std::move(action)});
    return *this;
}

} // namespace Quorvex
