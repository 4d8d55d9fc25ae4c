/*
 * Converts the backend's account, profile, data and item records into the player's models.
 * PlayerModelProcessData drives the work: a part present in the combined reply goes through its
 * converter, and an absent one leaves the model as it was. Read-only data has to be stored before
 * the "coldData" and "hotData" trees, which are parsed out of it.
 */
#include "backend-client/models/Player.h"

#include <limits>

namespace VeltriaSDK {
namespace {

AccountInfoModel ToAccountInfo(const AccountRecord& account, bool newlyCreated) {
    AccountInfoModel info;
    info.newlyCreated = newlyCreated;
    info.playerId = account.playerId;
    info.entityId = account.entityId;
    info.entityType = account.entityType;
    if (account.androidDeviceId) info.androidDeviceInfo = {*account.androidDeviceId};
    if (account.iosDeviceId) info.iosDeviceInfo = {*account.iosDeviceId};
    if (account.facebook) info.facebookInfo = {account.facebook->id, account.facebook->fullName};
    return info;
}

Map<DataRecordModel> ToDataRecords(const Map<DataRecord>& records) {
    Map<DataRecordModel> models;
    for (const auto& [key, record] : records) {
        std::optional<PlayerDataPermission> permission;
        // Any other text, or none, leaves the permission empty instead of defaulting to one of the
        // two.
        if (record.permission == "Private") permission = PlayerDataPermission::Private;
        if (record.permission == "Public") permission = PlayerDataPermission::Public;
        models.Add(key, {record.lastUpdated, permission, record.value});
    }
    return models;
}

} // namespace

void PublicProfileModel::Apply(const ProfileRecord& profile) {
    avatarUrl = profile.avatarUrl;
    bannedUntil = profile.bannedUntil;
    displayName = profile.displayName;
    created = profile.created.value_or(Quorvex::DateTime::MinValue());
    lastLogin = profile.lastLogin.value_or(Quorvex::DateTime::MinValue());
    // Only the last entry is kept: {"DE", "US"} becomes {"US"}, and a last entry without a value
    // becomes an empty text. With no entries the earlier location stays.
    if (!profile.locations.empty()) locations = {profile.locations.back().value_or("")};
    // The avatar address can itself be the mini profile's JSON text. When parsing throws, the
    // assignment never runs, so the earlier mini profile values remain.
    try {
        static_cast<MiniProfileData&>(*this) = FromJsonText<PlayerMiniProfileData>(avatarUrl);
    } catch (const MalformedJson&) {
        // One odd avatar must not cost the player a whole leaderboard or friends list.
    }
}

StatisticsModel StatisticsModel::From(const OptionalMap<int>& values) {
    return {values && !values->IsEmpty() ? values : std::nullopt};
}

ItemInstanceModel ItemInstanceModel::From(const ItemInstanceRecord& item) {
    return {item.itemId,        item.itemInstanceId, item.displayName,       item.expiration,   item.purchaseDate,
            item.remainingUses, item.unitCurrency,   item.usesIncrementedBy, item.bundleParent, item.bundleContents};
}

InventoryModel InventoryModel::From(const std::vector<ItemInstanceRecord>& items, OptionalMap<int> currencies) {
    InventoryModel inventory{{}, std::move(currencies)};
    for (const ItemInstanceRecord& item : items) {
        const std::string key = item.customData ? item.customData->GetOr("shortCode", item.itemId) : item.itemId;
        ItemInstanceModel* stack = inventory.itemInstanceModel.TryGetValue(key);
        if (!stack) {
            inventory.itemInstanceModel.Add(key, ItemInstanceModel::From(item));
        } else if (stack->remainingUses && *stack->remainingUses < std::numeric_limits<int>::max()) {
            // Each further record under a key adds one use, whatever its own count: records with
            // 3, 5 and 2 uses give 3 + 1 + 1 = 5. A first record without a count stays without
            // one, and the limit check prevents signed overflow.
            ++*stack->remainingUses;
        }
    }
    return inventory;
}

void PlayerModel::PlayerModelProcessData(const CombinedPlayerInfo& result, bool newlyCreated) {
    if (result.statistics) statistics = StatisticsModel::From(result.statistics);
    if (result.account) accountInfo = ToAccountInfo(*result.account, newlyCreated);
    if (result.profile) {
        publicProfile.Apply(*result.profile);
        const bool hasLastLogin = result.account && result.account->lastLogin;
        // Replaces the date that Apply has just set, so it must come after that call. Without an
        // account date the current time is used, even when the profile had one.
        publicProfile.lastLogin = hasLastLogin ? *result.account->lastLogin : Quorvex::DateTime::Now();
    }
    if (result.data) userData = ToDataRecords(*result.data);
    if (result.readOnlyData) userReadOnlyData = ToDataRecords(*result.readOnlyData);
    for (const char* tree : {"coldData", "hotData"}) {
        const DataRecordModel* record = userReadOnlyData ? userReadOnlyData->TryGetValue(tree) : nullptr;
        // A tree already in dataDict is kept, so a later merge does not parse it again.
        if (record && record->value && !dataDict.ContainsKey(tree)) {
            dataDict.Add(tree, PropertyDictionary::DeserializeJson(*record->value));
        }
    }
    // Currencies are taken only together with an inventory; a reply that has them alone leaves the
    // model's balances unchanged.
    if (result.inventory) inventory = InventoryModel::From(*result.inventory, result.currencies);
}

OptionalText PlayerModel::FacebookId() const {
    return accountInfo.facebookInfo ? OptionalText(accountInfo.facebookInfo->facebookId) : std::nullopt;
}

OptionalText PlayerModel::FacebookFullName() const {
    return accountInfo.facebookInfo ? OptionalText(accountInfo.facebookInfo->fullName) : std::nullopt;
}

std::string PlayerModel::Location() const {
    return publicProfile.locations.empty() ? std::string() : publicProfile.locations.front();
}

Map<FriendData> PlayerModel::FriendsStats() const {
    // The result is a copy, so edits to it do not reach the player data.
    if (!playerData || !playerData->friends) return {};
    return playerData->friends->friends.value_or(Map<FriendData>());
}

} // namespace VeltriaSDK
