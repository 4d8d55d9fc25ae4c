#pragma once

#include "backend-client/models/Player.h"
#include "backend-client/models/Shop.h"
#include "contracts/models/IPlayerModel.h"

namespace Quorvex {

/// Copies the signed-in player's account, progress and goods. The shop gives the owned items their short codes.
void FillPlayer(IPlayerModel& player, const VeltriaSDK::PlayerModel& account, const VeltriaSDK::ShopModel& shop);

} // namespace Quorvex
