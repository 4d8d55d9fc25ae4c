#pragma once

#include "backend-client/models/Shop.h"
#include "contracts/models/IStoreSettingsModel.h"
#include "wire/Calls.h"

namespace Quorvex {

/// The backend's currency codes.
namespace Currency {
inline constexpr auto& COINS = Quorvex::Wire::Currency::Coins;
inline constexpr auto& GEMS = Quorvex::Wire::Currency::Gems;
inline constexpr char COIN_PRICE[] = "CM"; ///< The catalogue lists coin prices under a code of their own.
} // namespace Currency

StoreItemPtr ParseStoreItem(const VeltriaSDK::ShopItemModel& shopItem);

/// The name by which the game knows a catalogue item; the id itself when the catalogue gives no other.
std::string ShortCodeOf(const VeltriaSDK::ShopModel& shop, const std::string& itemId);

/// Replaces the store's contents with the catalogue.
void FillStoreSettings(IStoreSettingsModel& store, const VeltriaSDK::ShopModel& shop,
                       const std::string& videoLessonsBaseURL);

} // namespace Quorvex
