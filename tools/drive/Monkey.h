#pragma once

#include "drive/Driver.h"

#include <set>

namespace Quorvex {

/// Makes that many random taps, legal moves, keys, pauses, outages and waits, and returns the views that it saw.
/// Throws at a dead end: when for 120 s nothing has changed the view or the position.
std::set<NavigatorViewId> RunMonkey(Driver& driver, int steps);

} // namespace Quorvex
