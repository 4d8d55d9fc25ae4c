#pragma once

#include "core/Enum.h"
#include "core/Signal.h"

namespace Quorvex {

/// What the device tells the application; ESCAPED is the back key.
QUORVEX_ENUM(AppEvent, PAUSED, RESUMED, QUIT, ESCAPED);

struct StartSignal : Signal<> {};
struct RestartSignal : Signal<> {};
struct AppEventSignal : Signal<AppEvent> {};
/// The same event, passed on before the shell acts on it. An event is acted on as it comes, so a view made later has
/// missed nothing.
struct GameAppEventSignal : Signal<AppEvent>, Momentary {};

} // namespace Quorvex
