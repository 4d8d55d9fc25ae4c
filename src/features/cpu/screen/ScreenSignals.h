#pragma once

#include "core/Signal.h"

#include <string>

// What passes between the game screen and its dialogs.
namespace Quorvex::CPU {

struct SaveAndExitSignal : Signal<> {};
struct PowerModeGrantedSignal : Signal<> {};
struct UpdateResultSummarySignal : Signal<std::string> {}; ///< Who won and why, in one line.

} // namespace Quorvex::CPU
