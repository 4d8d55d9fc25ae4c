#pragma once

#include "core/Enum.h"
#include "core/Signal.h"

namespace Quorvex {

QUORVEX_ENUM(ErrorEventSeverity, Debug, Info, Warning, Error, Critical);

/// Reports a failure to the game-analytics service as an error event.
struct ErrorEventSignal : Signal<ErrorEventSeverity, std::string> {};

} // namespace Quorvex
