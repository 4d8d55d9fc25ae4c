#pragma once

#include "core/Enum.h"
#include "core/Signal.h"

#include <string>

namespace Quorvex {

/// A request to watch one video towards an item.
struct InventoryVideoVO {
    std::string itemKey;
    std::string itemPointsKey;
    bool isPopup = false; ///< Asked from the spot-inventory dialog.
};

/// SUCCESS added one point; ITEM_UNLOCKED completed the item.
QUORVEX_ENUM(InventoryVideoResult, NOT_AVAILABLE, SUCCESS, ITEM_UNLOCKED);

struct ShowInventoryRewardedVideoSignal : Signal<InventoryVideoVO> {};
struct InventoryVideoResultSignal : Signal<InventoryVideoResult, std::string> {}; ///< Outcome, item key.

} // namespace Quorvex
