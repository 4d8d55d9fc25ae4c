#pragma once

#include "core/Clock.h"
#include "core/Owner.h"

#include <coroutine>
#include <functional>

namespace Quorvex::Detail {

/// A running coroutine as a task of its owner.
class CoroutineTask final : public Task {
public:
    /// Called from `await_suspend`, as its last step: a coroutine that was stopped while it ran ends here.
    void Suspend();
    void SuspendUntil(Clock::Phase phase, std::function<bool()> isReady);
    void Resume();

private:
    friend class CoroutineFrame;

    void OnCancel() override;

    std::coroutine_handle<> frame;
    bool running = true;
};

/// What the promise types of `Routine` and `Promise` share.
class CoroutineFrame {
public:
    explicit CoroutineFrame(Owner& owner);
    CoroutineFrame(const CoroutineFrame&) = delete;
    ~CoroutineFrame();

    std::suspend_never initial_suspend() noexcept { return {}; }
    std::suspend_never final_suspend() noexcept { return {}; }
    void unhandled_exception() noexcept;

    const std::shared_ptr<CoroutineTask> task;

protected:
    void Attach(std::coroutine_handle<> frame) { task->frame = frame; }
};

template <class Parameter>
inline constexpr bool MAY_DANGLE =
    std::is_rvalue_reference_v<Parameter> ||
    (std::is_reference_v<Parameter> && std::is_const_v<std::remove_reference_t<Parameter>>);

template <class Frame, class... Parameters>
struct CoroutineTraits {
    static_assert(
        !(MAY_DANGLE<Parameters> || ...),
        "A coroutine outlives its call: take parameters by value, and make it a non-const member of an Owner");
    using promise_type = Frame;
};

} // namespace Quorvex::Detail
