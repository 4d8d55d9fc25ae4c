#pragma once

#include "contracts/models/PlayerInventoryVO.h"
#include "core/Signal.h"

namespace Quorvex {

struct UpdatePlayerInventorySignal : Signal<PlayerInventoryVO> {};

} // namespace Quorvex
