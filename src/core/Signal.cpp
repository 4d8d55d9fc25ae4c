/*
 * Delivers a payload to the callbacks of a signal, group by group, and cancels its listeners when
 * asked to. Callbacks are shared tasks whose active flag is tested right before the call, so one
 * cancelled in mid-dispatch stays silent.
 */
#include "core/Signal.h"

#include <algorithm>

namespace Quorvex {

void SignalBase::RemoveAllListeners() {
    // Each list is emptied before its callbacks are cancelled, so a cancellation that touches the
    // list cannot disturb the loop. The bound command is left alone.
    for (auto* list : {&listeners, &onceListeners, &forerunners})
        for (const auto& listener : std::exchange(*list, {}))
            listener->Cancel();
}

bool SignalBase::Heard() const {
    const auto active = [](const auto& callback) { return callback->IsActive(); };
    return std::ranges::any_of(forerunners, active) || std::ranges::any_of(listeners, active) ||
           std::ranges::any_of(onceListeners, active) || (command && command->IsActive());
}

void SignalBase::Raise(const void* payload) {
    if (!forerunners.empty()) {
        std::erase_if(forerunners, [](const auto& forerunner) { return !forerunner->IsActive(); });
        for (const auto& forerunner : std::vector(forerunners))
            if (forerunner->IsActive()) forerunner->Call(payload);
    }
    // The members are still used here, so a forerunner must not destroy the signal.
    sent = true;
    for (auto* list : {&listeners, &onceListeners})
        std::erase_if(*list, [](const auto& listener) { return !listener->IsActive(); });

    // Handlers may subscribe, unsubscribe and even destroy this signal: from here on only the copies are used.
    const auto regular = listeners;
    const auto once = onceListeners;
    const auto boundCommand = command;

    for (const auto& listener : regular)
        if (listener->IsActive()) listener->Call(payload);
    for (const auto& listener : once) {
        if (!listener->IsActive()) continue;
        // Cancelled before the call, so a handler that dispatches the same signal again is not run
        // twice.
        listener->Cancel();
        listener->Call(payload);
    }
    if (boundCommand && boundCommand->IsActive()) boundCommand->Call(payload);
}

} // namespace Quorvex
