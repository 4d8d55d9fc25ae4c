#pragma once

#include "server/World.h"

/// A player in the shapes that the client reads.
namespace Quorvex::Server {

Json MiniProfile(const World& world, const Player& player);
Json Profile(const World& world, const Player& player);
Json ExtendedProfile(const World& world, const Player& player);
Json SearchHit(const World& world, const Player& player);
Json ItemInstance(const Player& player, const std::string& itemId);

/// What anybody may know of the player.
Json PublicInfo(const World& world, const Player& player);
/// The same with the account, balances and inventory.
Json OwnInfo(const World& world, const Player& player);

/// The player data document.
Json PlayerData(World& world, const Player& player);
Json WheelSlots(const std::vector<WheelSlot>& slots);

} // namespace Quorvex::Server
