#pragma once

#include <cstdint>

namespace Quorvex {

/// A snapshot of the player's consumables and currencies.
struct PlayerInventoryVO {
    int safeMoveCount = 0;
    int hintCount = 0;
    int hindsightCount = 0;
    std::int64_t coinCount = 0;
    std::int64_t gemsCount = 0;
    bool allLessonsUnlocked = false;
};

} // namespace Quorvex
