#pragma once

#include <memory>

namespace Quorvex {

struct StoreItem;

/// How both game screens set up their special-hint button.
struct SpecialHintVO {
    std::shared_ptr<StoreItem> specialHintStoreItem;
    bool isAvailable = false; ///< The game's allowance of hints is not used up.
    int hintsAllowedPerGame = 0;
    bool isPlayerTurn = false;
    int hintCount = 0;
    int powerModeHints = 0;
    int advantageThreshold = 0;
};

} // namespace Quorvex
