#pragma once

#include "contracts/navigation/NavigatorViewId.h"
#include "core/Signal.h"

namespace Quorvex {

struct ResumeMatchSignal : Signal<NavigatorViewId> {}; ///< The view that was showing.

} // namespace Quorvex
