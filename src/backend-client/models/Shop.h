#pragma once

#include "backend-client/models/Player.h"

namespace VeltriaSDK {

/// A catalogue item with the store's price and position.
struct ShopItemModel {
    OptionalText customData; ///< JSON text that holds at least "shortCode".
    std::optional<std::uint32_t> displayPosition;
    std::string itemId;
    OptionalMap<std::uint32_t> virtualCurrencyPrices;
    std::optional<BundleModel> bundle;
    std::optional<ConsumableModel> consumable;
    std::string description;
    std::string displayName;
    bool isLimitedEdition = false;
    int initialLimitedEditionCount = 0;
    bool isStackable = false;
    bool isTradable = false;
    std::string itemClass;
    std::string itemImageUrl;
    std::vector<std::string> tags; ///< The first is the item's kind.
};

struct ShopModel {
    OptionalText shopId;
    std::vector<ShopItemModel> shopItems;
    OptionalText catalogVersion;
    std::string description;
    std::string displayName;
    std::optional<PropertyDictionary> metadata;
};

struct PurchaseResultModel {
    Map<ItemInstanceModel> purchasedItems; ///< By item id; of two instances of one item, the last.
};

} // namespace VeltriaSDK
