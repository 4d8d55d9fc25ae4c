#pragma once

#include "core/Promise.h"

namespace Quorvex {

/// Work that waits across frames: a member coroutine of an `Owner` (or a function whose first parameter is one).
///
/// Calling it runs its first step. It ends with its owner, and a view's routines also end when the view is hidden.
/// One that is stopped while it runs goes on to its next wait. What it throws is logged. The returned value is only
/// a handle and may be dropped.
class Routine : public TaskHandle {
public:
    Routine() = default;
    Routine(std::weak_ptr<Task> task, Promise<> finished)
        : TaskHandle(std::move(task)), finished(std::move(finished)) {}

    /// Answered when the routine has run to its end, not when it is stopped.
    Promise<> finished;

private:
    struct ChildAwaiter {
        decltype(finished.operator co_await()) finish;
        TaskHandle child;

        ~ChildAwaiter() { child.Stop(); }
        bool await_ready() const { return finish.await_ready(); }
        void await_suspend(auto frame) { finish.await_suspend(frame); }
        void await_resume() const {}
    };

public:
    /// `co_await Step()` runs another routine as a part of this one: it is stopped when this one is.
    ChildAwaiter operator co_await() && { return {finished.operator co_await(), *this}; }
};

/// A wait for `co_await`.
struct FrameWait {
    Clock::Phase phase;
    std::function<bool()> isOver;
    bool mayBeOverAtOnce = false;

    bool await_ready() const { return mayBeOverAtOnce && isOver(); }
    void await_suspend(auto frame) { frame.promise().task->SuspendUntil(phase, std::move(isOver)); }
    void await_resume() const {}
};

[[nodiscard]] FrameWait Seconds(double seconds);
/// Ignores `Clock::timeScale`.
[[nodiscard]] FrameWait RealSeconds(double seconds);
[[nodiscard]] FrameWait NextFrame();
[[nodiscard]] FrameWait EndOfFrame();
/// Does not wait when the condition already holds.
[[nodiscard]] FrameWait Until(std::function<bool()> condition);

namespace Detail {

struct RoutineFrame : CoroutineFrame, Answering<> {
    explicit RoutineFrame(Owner& owner, auto&...) : CoroutineFrame(owner) {}

    Routine get_return_object() {
        Attach(std::coroutine_handle<RoutineFrame>::from_promise(*this));
        return {task, promise};
    }
};

} // namespace Detail

} // namespace Quorvex

template <class... Parameters>
struct std::coroutine_traits<Quorvex::Routine, Parameters...>
    : Quorvex::Detail::CoroutineTraits<Quorvex::Detail::RoutineFrame, Parameters...> {};
