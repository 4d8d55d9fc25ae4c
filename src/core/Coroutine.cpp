/*
 * Ties a coroutine's frame to a task: cancelling the task destroys the frame, and the end of the
 * frame cancels the task. A frame may be destroyed only while suspended, so a cancel that comes
 * while it runs waits for `Suspend`.
 */
#include "core/Coroutine.h"

#include "core/Log.h"

namespace Quorvex::Detail {

namespace {

/// Resumes a coroutine in the first frame in which its condition holds.
class Wait final : public Task {
public:
    Wait(std::shared_ptr<CoroutineTask> waiting, std::function<bool()> isReady)
        : waiting(std::move(waiting)), isReady(std::move(isReady)) {}

    void Tick() override {
        if (waiting->IsActive() && !Ask()) return;
        Cancel();
        waiting->Resume();
    }

private:
    bool Ask() {
        try {
            return isReady();
        } catch (...) {
            // The exception leaves `Tick` before its own `Cancel`, so this wait ends on its next
            // tick, when it finds the coroutine inactive.
            waiting->Cancel();
            throw;
        }
    }

    const std::shared_ptr<CoroutineTask> waiting;
    const std::function<bool()> isReady;
};

} // namespace

void CoroutineTask::Suspend() {
    running = false;
    if (!IsActive()) OnCancel();
}

void CoroutineTask::SuspendUntil(Clock::Phase phase, std::function<bool()> isReady) {
    const auto self = std::static_pointer_cast<CoroutineTask>(shared_from_this());
    if (IsActive()) Clock::Schedule(phase, std::make_shared<Wait>(self, std::move(isReady)));
    Suspend();
}

void CoroutineTask::Resume() {
    if (!IsActive()) return;
    running = true;
    frame.resume();
}

void CoroutineTask::OnCancel() {
    // The handle is emptied first, because destroying the frame runs `~CoroutineFrame`, which
    // calls `Cancel` on this task again.
    if (!running && frame) std::exchange(frame, {}).destroy();
}

CoroutineFrame::CoroutineFrame(Owner& owner) : task(std::make_shared<CoroutineTask>()) {
    task->key.source = &Owner::routineSource;
    owner.Own(task);
}

CoroutineFrame::~CoroutineFrame() {
    task->frame = {};
    task->Cancel();
}

void CoroutineFrame::unhandled_exception() noexcept {
    Log::CurrentException();
}

} // namespace Quorvex::Detail
