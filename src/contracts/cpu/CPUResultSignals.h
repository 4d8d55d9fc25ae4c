#pragma once

#include "core/Signal.h"

namespace Quorvex {

struct PlayCPUAnimationSignal : Signal<> {};
struct SaveStatsSignal : Signal<int> {}; ///< Result, as in SaveGameSignal.

} // namespace Quorvex
