#pragma once

#include "contracts/models/IPlayerModel.h"

namespace Quorvex {

/// The keys of the two currencies in a map of rewards; any other key is an inventory item.
namespace GoodsKey {
inline constexpr char COINS[] = "coins";
inline constexpr char GEMS[] = "gems";
} // namespace GoodsKey

/// Adds a signed amount of coins, gems or an item.
inline void AddGoods(IPlayerModel& player, const std::string& key, int amount) {
    if (key == GoodsKey::COINS) {
        player.coins += amount;
    } else if (key == GoodsKey::GEMS) {
        player.gems += amount;
    } else {
        player.UpdateGoodsInventory(key, amount);
    }
}

} // namespace Quorvex
