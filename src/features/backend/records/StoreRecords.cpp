/*
 * Translates the backend's catalogue into store items and groups them by kind for the store model.
 * Each item's custom data is JSON text that may give it a short code, and that code, not the
 * catalogue id, becomes its key. ShortCodeOf applies the same rule to a single id, so the player's
 * inventory and the store agree on names.
 */
#include "features/backend/records/StoreRecords.h"

#include "backend-client/json/PropertyDictionary.h"

#include <algorithm>

namespace Quorvex {
namespace {

using VeltriaSDK::PropertyDictionary;

// Absent and empty texts both give an empty dictionary without reaching the parser, so the lookups
// that follow return their defaults.
PropertyDictionary CustomDataOf(const VeltriaSDK::ShopItemModel& item) {
    if (!item.customData || item.customData->empty()) return {};
    return PropertyDictionary::DeserializeJson(*item.customData);
}

std::uint32_t AmountOf(const VeltriaSDK::OptionalMap<std::uint32_t>& amounts, const char* currency) {
    return amounts ? amounts->GetOr(currency, 0) : 0;
}

} // namespace

// Missing custom values have defaults: the item id for the key, 0 for the maximum quantity and -1
// for the skin index. The first tag decides the kind, which is empty for an untagged item.
StoreItemPtr ParseStoreItem(const VeltriaSDK::ShopItemModel& shopItem) {
    const PropertyDictionary customData = CustomDataOf(shopItem);

    auto item = std::make_shared<StoreItem>();
    item->key = customData.GetString("shortCode", shopItem.itemId);
    item->kind = shopItem.tags.empty() ? "" : shopItem.tags.front();
    item->maxQuantity = customData.GetInt("maxQuantity", 0);
    item->skinIndex = customData.GetInt("skinIndex", -1);
    item->displayName = shopItem.displayName;
    item->description = shopItem.description;
    item->customData = shopItem.customData.value_or("");
    item->currency3Cost = static_cast<int>(AmountOf(shopItem.virtualCurrencyPrices, Currency::GEMS));
    // Prices look for coins under COIN_PRICE, but the bundle's payout below uses COINS; with the
    // codes swapped, the amounts would come out as 0 wherever only the proper code is listed.
    item->currency4Cost = AmountOf(shopItem.virtualCurrencyPrices, Currency::COIN_PRICE);

    if (const auto& bundle = shopItem.bundle) {
        for (const std::string& itemId : bundle->bundledItems.value_or(std::vector<std::string>{}))
            item->bundledItems[itemId] = 1;
        item->currency3Payout = static_cast<int>(AmountOf(bundle->bundledVirtualCurrencies, Currency::GEMS));
        item->currency4Payout = AmountOf(bundle->bundledVirtualCurrencies, Currency::COINS);
    }
    return item;
}

// Falls back to the id in two cases: the catalogue lacks the item, or its custom data has no short
// code. An item "x1" whose data says "hint" for shortCode yields "hint". Each call searches the
// list from the start.
std::string ShortCodeOf(const VeltriaSDK::ShopModel& shop, const std::string& itemId) {
    const auto item = std::ranges::find(shop.shopItems, itemId, &VeltriaSDK::ShopItemModel::itemId);
    return item == shop.shopItems.end() ? itemId : CustomDataOf(*item).GetString("shortCode", itemId);
}

void FillStoreSettings(IStoreSettingsModel& store, const VeltriaSDK::ShopModel& shop,
                       const std::string& videoLessonsBaseURL) {
    // Items of one kind may be scattered over the catalogue, so they are collected here first and
    // each kind is added to the store once, complete.
    OrderedDictionary<std::string, StoreItemMap> kinds;
    for (const auto& shopItem : shop.shopItems) {
        const StoreItemPtr item = ParseStoreItem(shopItem);
        // The parts are joined without a separator, so the base must bring its own: "videos/" and
        // the key "fork" give "videos/fork.mp4".
        if (item->kind == StoreItemKind::VIDEO_LESSON) item->videoUrl = videoLessonsBaseURL + item->key + ".mp4";
        if (!kinds.ContainsKey(item->kind)) kinds.Add(item->kind, {});
        kinds[item->kind].Set(item->key, item);
    }

    store.Clear();
    for (const auto& [kind, items] : kinds)
        store.Add(kind, items);
}

} // namespace Quorvex
