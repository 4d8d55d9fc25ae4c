#pragma once

#include "core/Enum.h"

namespace Quorvex {

/// The time control of an online match.
QUORVEX_ENUM(GameTimeMode, Default, OneMin, ThreeMin, FiveMin, TenMin, ThirtyMin, Long);

} // namespace Quorvex
