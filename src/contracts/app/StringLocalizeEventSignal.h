#pragma once

#include "core/Signal.h"

namespace Quorvex {

/// The language changed: set every text again. Momentary, since a view made later is made in the new language.
struct StringLocalizeEventSignal : Signal<>, Momentary {};

} // namespace Quorvex
