#pragma once

#include "core/Signal.h"

/// Whether the device has a network.
namespace Quorvex::Reachability {

bool IsReachable();

/// Switching off also fails the requests in flight and cuts every open socket.
void SetReachable(bool reachable);

/// Dispatched with the new state at each change.
Signal<bool>& Changed();

} // namespace Quorvex::Reachability
