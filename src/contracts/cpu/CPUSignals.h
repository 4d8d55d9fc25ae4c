#pragma once

#include "core/Signal.h"

namespace Quorvex::CPU {

struct LoadGameSignal : Signal<> {};
struct StartCPUGameSignal : Signal<bool> {}; ///< Power mode.
struct SaveGameSignal : Signal<bool, int> {
}; ///< Record the result, result (0 not won, 1 won with help, 2 won unaided).
struct StartOnboardingSignal : Signal<> {};
struct OnboardingNextStepSignal : Signal<> {};

} // namespace Quorvex::CPU
