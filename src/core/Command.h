#pragma once

#include "core/Injector.h"
#include "core/Routine.h"

namespace Quorvex {

/// The work behind a signal: a new object for every dispatch, with an `Execute` that takes the payload (or nothing).
///
///     struct ClaimRewardCommand : Command {
///         Inject<IVLBackendService> backendService;
///
///         Routine Execute(std::string rewardType) {
///             if (co_await backendService->ClaimReward(rewardType) == BackendResult::SUCCESS) ...
///         }
///     };
///
/// A command stays alive for as long as it waits for anything (a promise, a routine, a delay, a signal).
class Command : public Owner {
protected:
    /// Gives up everything that the command still waits for, which ends it.
    void Release() { CancelAll(); }
};

} // namespace Quorvex
