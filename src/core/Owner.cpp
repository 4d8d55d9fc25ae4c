/*
 * Keeps the tasks that an Owner starts in one list, so that they can be ended together. The Add
 * calls put the raw callback they take over into a smart pointer, register it with a signal or the
 * clock, and store it through Own. A task's key, made from its source and handler, lets later
 * calls find or cancel it.
 */
#include "core/Owner.h"

#include "core/Clock.h"

#include <algorithm>

namespace Quorvex {

namespace {

constexpr std::tuple<> NO_PAYLOAD;

class DelayedCall final : public Task {
public:
    DelayedCall(double seconds, std::unique_ptr<Callback> callback)
        : due(Clock::UnscaledTime() + seconds), callback(std::move(callback)) {
        // The parameter of the same name has been moved from by now, so the key must come from the
        // member.
        key = this->callback->key;
    }

    void Tick() override {
        // A delay of 0 is due at once, so the frame test alone holds it back until a later frame.
        if (Clock::Frame() == queuedFrame || !Clock::Reached(Clock::UnscaledTime(), due)) return;
        // Cancelled before the call, so that a handler that throws does not leave it due again.
        Cancel();
        callback->Call(&NO_PAYLOAD);
    }

private:
    const std::int64_t queuedFrame = Clock::Frame();
    const double due;
    const std::unique_ptr<Callback> callback;
};

class Ticker final : public Task {
public:
    Ticker(std::unique_ptr<Callback> callback, bool wholeSeconds)
        : callback(std::move(callback)), wholeSeconds(wholeSeconds) {
        key = this->callback->key;
    }

    void Tick() override {
        if (!wholeSeconds || Clock::IsNewSecond()) callback->Call(&NO_PAYLOAD);
    }

private:
    const std::unique_ptr<Callback> callback;
    const bool wholeSeconds;
};

} // namespace

TaskHandle Owner::Own(std::shared_ptr<Task> task) {
    // Ended tasks are swept out only when the vector is full, which spares a scan on each call.
    // With 8 of 8 places taken and 3 tasks ended, 5 remain and the new one fits without growth.
    if (tasks.size() == tasks.capacity()) std::erase_if(tasks, [](const auto& old) { return !old->IsActive(); });
    return TaskHandle(tasks.emplace_back(std::move(task)));
}

void Owner::CancelAll() {
    // Ending a routine runs the destructors of its locals, which may give this owner more tasks.
    while (!tasks.empty())
        for (const auto& task : std::exchange(tasks, {}))
            task->Cancel();
}

bool Owner::HasPendingWork() const {
    return std::ranges::any_of(tasks, &Task::IsActive);
}

TaskHandle Owner::AddListener(SignalBase& signal, Callback* callback, bool once, bool checked) {
    std::shared_ptr<Callback> listener(callback);
    // The same member function on the same signal gets the existing task's handle, and the new
    // callback is freed on return. The first call's choice of once therefore stands.
    if (const auto twin = FindTwin(listener->key)) return TaskHandle(twin);
    if (onListen && checked) onListen(signal);
    (once ? signal.onceListeners : signal.listeners).push_back(listener);
    return Own(std::move(listener));
}

TaskHandle Owner::AddForerunner(SignalBase& signal, Callback* callback) {
    std::shared_ptr<Callback> forerunner(callback);
    signal.forerunners.push_back(forerunner);
    return Own(std::move(forerunner));
}

// No twin is looked for, so two delays of the same member function both run.
TaskHandle Owner::AddDelay(double seconds, Callback* callback) {
    const auto call = std::make_shared<DelayedCall>(seconds, std::unique_ptr<Callback>(callback));
    Clock::Schedule(Clock::Phase::Delays, call);
    return Own(call);
}

TaskHandle Owner::AddTicker(Callback* callback, bool wholeSeconds) {
    const auto ticker = std::make_shared<Ticker>(std::unique_ptr<Callback>(callback), wholeSeconds);
    if (const auto twin = FindTwin(ticker->key)) return TaskHandle(twin);
    Clock::Schedule(Clock::Phase::Update, ticker);
    return Own(ticker);
}

std::shared_ptr<Task> Owner::FindTwin(const Task::Key& key) const {
    if (!key.HasMethod()) return nullptr;
    const auto twin =
        std::ranges::find_if(tasks, [&](const auto& task) { return task->IsActive() && task->key == key; });
    return twin == tasks.end() ? nullptr : *twin;
}

void Owner::CancelKey(const Task::Key& key) {
    // Walks a copy, since cancelling may give this owner new tasks and so reallocate the list.
    for (const auto& task : std::vector(tasks))
        if (task->key == key) task->Cancel();
}

void Owner::CancelSource(const void* source) {
    for (const auto& task : std::vector(tasks))
        if (task->key.source == source) task->Cancel();
}

TaskHandle Owner::Lifetime() {
    // Guards share one empty task as their sign of life. After CancelAll a new one is made, so
    // older guards stay silent while later ones work.
    if (!lifetime.IsActive()) lifetime = Own(std::make_shared<Task>());
    return lifetime;
}

} // namespace Quorvex
