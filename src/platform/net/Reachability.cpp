/*
 * Keeps one process-wide flag, initially reachable, and dispatches only when it flips.
 */
#include "platform/net/Reachability.h"

namespace Quorvex::Reachability {
namespace {

bool isReachable = true;

} // namespace

bool IsReachable() {
    return isReachable;
}

void SetReachable(bool reachable) {
    // The flag changes first, so handlers that ask IsReachable get the new state.
    if (std::exchange(isReachable, reachable) != reachable) Changed().Dispatch(reachable);
}

Signal<bool>& Changed() {
    static Signal<bool> changed;
    return changed;
}

} // namespace Quorvex::Reachability
