/*
 * Describes account replies as plain structs whose VELTRIA_FIELDS line doubles as the list of JSON
 * keys. A member's name is therefore its key: renaming it changes what is read, and a member left
 * off the list compiles but is not read. A plain member keeps its default when the key is missing
 * or null, while an optional one stays absent. One value of the wrong type fails the whole read.
 */
#pragma once

#include "backend-client/json/PropertyDictionary.h"
#include "utils/DateTime.h"

namespace VeltriaSDK {

// The replies of the account calls as they travel (docs/protocol.md). The models factory turns them into models.

struct FacebookRecord {
    std::string id;
    std::string fullName;
    VELTRIA_FIELDS(id, fullName)
};

struct AccountRecord {
    std::string playerId;
    OptionalText entityId;
    OptionalText entityType;
    std::optional<Quorvex::DateTime> lastLogin;
    OptionalText androidDeviceId;
    OptionalText iosDeviceId;
    // A missing or null key leaves this absent, while {} gives a record with empty texts.
    std::optional<FacebookRecord> facebook;
    VELTRIA_FIELDS(playerId, entityId, entityType, lastLogin, androidDeviceId, iosDeviceId, facebook)
};

struct ProfileRecord {
    std::string displayName;
    std::string avatarUrl;
    std::optional<Quorvex::DateTime> created;
    std::optional<Quorvex::DateTime> lastLogin;
    std::optional<Quorvex::DateTime> bannedUntil;
    // A null element keeps its place as an absent text; in a list of plain strings it would throw.
    std::vector<OptionalText> locations;
    OptionalMap<int> statistics;
    VELTRIA_FIELDS(displayName, avatarUrl, created, lastLogin, bannedUntil, locations, statistics)
};

struct DataRecord {
    OptionalText value;
    // This is not optional, so a missing date leaves the default value and nothing marks it as
    // missing.
    Quorvex::DateTime lastUpdated;
    OptionalText permission;
    VELTRIA_FIELDS(value, lastUpdated, permission)
};

struct ItemInstanceRecord {
    std::string itemId;
    std::string itemInstanceId;
    std::string displayName;
    std::optional<Quorvex::DateTime> expiration;
    std::optional<Quorvex::DateTime> purchaseDate;
    // Absent differs from 0: without the key there is no count, while a 0 on the wire is a count
    // of zero.
    std::optional<int> remainingUses;
    OptionalText unitCurrency;
    std::optional<int> usesIncrementedBy;
    OptionalText bundleParent;
    OptionalList<std::string> bundleContents;
    OptionalMap<std::string> customData;
    VELTRIA_FIELDS(itemId, itemInstanceId, displayName, expiration, purchaseDate, remainingUses, unitCurrency,
                   usesIncrementedBy, bundleParent, bundleContents, customData)
};

/// Everything that the backend knows of a player, as far as it was asked for.
struct CombinedPlayerInfo {
    std::optional<AccountRecord> account;
    std::optional<ProfileRecord> profile;
    OptionalMap<int> statistics;
    OptionalMap<DataRecord> data;
    OptionalMap<DataRecord> readOnlyData;
    // An empty inventory arrives as [] and is present; absent means that the key was missing or
    // null.
    OptionalList<ItemInstanceRecord> inventory;
    OptionalMap<int> currencies;
    OptionalMap<std::string> titleData;
    VELTRIA_FIELDS(account, profile, statistics, data, readOnlyData, inventory, currencies, titleData)
};

struct LoginRecord {
    std::string playerId;
    std::string sessionTicket;
    bool newlyCreated = false;
    // Without its key this is still a struct, with each part absent, so test the parts and not the
    // whole.
    CombinedPlayerInfo info;
    VELTRIA_FIELDS(playerId, sessionTicket, newlyCreated, info)
};

struct FriendEntry {
    std::string playerId;
    std::string displayName;
    OptionalText facebookId;
    std::vector<std::string> tags;
    // Optional here, unlike in LeaderboardRecord, where a missing profile reads as one with empty
    // names.
    std::optional<ProfileRecord> profile;
    VELTRIA_FIELDS(playerId, displayName, facebookId, tags, profile)
};

struct LeaderboardRecord {
    std::string playerId;
    int position = 0;
    int value = 0;
    ProfileRecord profile;
    VELTRIA_FIELDS(playerId, position, value, profile)
};

struct BundleModel {
    OptionalList<std::string> bundledItems;
    OptionalList<std::string> bundledResultTables;
    // The amounts are unsigned 32-bit: -1 and 4294967296 are both out of range and throw.
    OptionalMap<std::uint32_t> bundledVirtualCurrencies;
    VELTRIA_FIELDS(bundledItems, bundledResultTables, bundledVirtualCurrencies)
};

struct ConsumableModel {
    std::optional<std::uint32_t> usageCount;
    std::optional<std::uint32_t> usagePeriod;
    OptionalText usagePeriodGroup;
    VELTRIA_FIELDS(usageCount, usagePeriod, usagePeriodGroup)
};

struct CatalogItemRecord {
    std::string itemId;
    OptionalText catalogVersion;
    std::string displayName;
    std::string description;
    std::string itemClass;
    std::string itemImageUrl;
    std::vector<std::string> tags;
    // Kept as the text that arrives, without parsing any JSON inside it; an object in its place
    // throws.
    OptionalText customData;
    OptionalMap<std::uint32_t> prices;
    bool isStackable = false;
    bool isTradable = false;
    bool isLimitedEdition = false;
    int initialLimitedEditionCount = 0;
    std::optional<BundleModel> bundle;
    std::optional<ConsumableModel> consumable;
    VELTRIA_FIELDS(itemId, catalogVersion, displayName, description, itemClass, itemImageUrl, tags, customData, prices,
                   isStackable, isTradable, isLimitedEdition, initialLimitedEditionCount, bundle, consumable)
};

struct StoreItemRecord {
    std::string itemId;
    OptionalMap<std::uint32_t> prices;
    OptionalText customData;
    std::optional<std::uint32_t> displayPosition;
    VELTRIA_FIELDS(itemId, prices, customData, displayPosition)
};

struct StoreMarketingRecord {
    std::string displayName;
    std::string description;
    // Anything but an object or null throws: a list here gives "marketing: metadata: expected an
    // object" when a StoreRecord is read.
    std::optional<PropertyDictionary> metadata;
    VELTRIA_FIELDS(displayName, description, metadata)
};

struct StoreRecord {
    std::string storeId;
    OptionalText catalogVersion;
    StoreMarketingRecord marketing;
    std::vector<StoreItemRecord> items;
    VELTRIA_FIELDS(storeId, catalogVersion, marketing, items)
};

} // namespace VeltriaSDK
