/*
 * Locks the weak pointer before each use, so an expired task reads as inactive and stopping it
 * does nothing.
 */
#include "core/Task.h"

namespace Quorvex {

bool TaskHandle::IsActive() const {
    const auto locked = task.lock();
    return locked && locked->IsActive();
}

void TaskHandle::Stop() const {
    if (const auto locked = task.lock()) locked->Cancel();
}

} // namespace Quorvex
