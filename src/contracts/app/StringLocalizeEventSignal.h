#pragma once

#include "core/Signal.h"

namespace Quorvex {

struct StringLocalizeEventSignal : Signal<> {}; ///< The language changed: set every text again.

} // namespace Quorvex
