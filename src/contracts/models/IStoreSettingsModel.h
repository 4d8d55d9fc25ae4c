#pragma once

#include "contracts/models/StoreItem.h"
#include "utils/OrderedDictionary.h"

#include <vector>

namespace Quorvex {

using StoreItemMap = OrderedDictionary<std::string, StoreItemPtr>;

/// The store's catalogue, by short code and by kind, both in catalogue order.
class IStoreSettingsModel {
public:
    virtual ~IStoreSettingsModel() = default;

    std::map<std::string, std::vector<StoreItemPtr>> lists;
    StoreItemMap items;

    /// Adds the items of one kind. Throws when the kind or one of the short codes is already there.
    virtual void Add(const std::string& kind, const StoreItemMap& kindItems) = 0;
    /// Empties the catalogue, so that it can be filled again.
    virtual void Clear() = 0;
    virtual StoreItemPtr GetItemBySkinIndex(int skinIndex) const = 0;
    /// The first coin pack that pays this much, if any. Throws when the catalogue has no coin packs.
    virtual StoreItemPtr GetItemByCoinsValue(std::int64_t coins) const = 0;
};

} // namespace Quorvex
