#pragma once

#include "contracts/models/PlayerInventoryVO.h"
#include "core/Signal.h"

namespace Quorvex {

struct UpdatePlayerInventorySignal : Signal<PlayerInventoryVO> {};
/// A dialog has counted the balances up to these itself, so the top bar takes them without showing the gain again.
struct BalancesShownSignal : Signal<PlayerInventoryVO> {};

} // namespace Quorvex
