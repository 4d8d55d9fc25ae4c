#pragma once

#include "core/Signal.h"

namespace Quorvex {

/// Open the demonstrations of the coach and of the move meter.
struct ShowCoachTrainingDailogueSignal : Signal<> {};
struct ShowStrengthTrainingDailogueSignal : Signal<> {};

} // namespace Quorvex
