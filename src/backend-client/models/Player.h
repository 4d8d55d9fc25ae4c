#pragma once

#include "backend-client/models/AccountRecords.h"
#include "backend-client/models/PlayerData.h"

namespace VeltriaSDK {

/// What every failed request reports.
struct ErrorModel {
    std::string error;
    int errorCode = 0;
    VELTRIA_FIELDS(error, errorCode)
};

struct DeviceInfoModel {
    std::string deviceId;
};

struct FacebookInfoModel {
    std::string facebookId;
    std::string fullName;
};

struct AccountInfoModel {
    std::optional<bool> newlyCreated;
    std::string playerId;
    OptionalText entityId;
    OptionalText entityType;
    std::optional<DeviceInfoModel> androidDeviceInfo;
    std::optional<DeviceInfoModel> iosDeviceInfo;
    std::optional<FacebookInfoModel> facebookInfo;
};

/// A player as others see them.
struct PublicProfileModel : MiniProfileData {
    Quorvex::DateTime created;
    Quorvex::DateTime lastLogin;
    std::string avatarUrl;
    std::string displayName;
    std::optional<Quorvex::DateTime> bannedUntil;
    std::vector<std::string> locations;
    Map<PropertyDictionary> dataDict;
    OptionalText fbId;
    bool isOnline = false;
    int eloScore = 0;
    int trophies = 0;
    int earnings = 0;
    int totalGamesWon = 0;
    int totalGamesLost = 0;
    int totalGamesDrawn = 0;
    int lifeTimeStarsReceivedLevel = 0;
    std::int64_t totalEarnings = 0;
    OptionalText activeSkinId;

    /// Takes the name, dates, last location and mini profile. An avatar address that is no mini profile is ignored.
    void Apply(const ProfileRecord& profile);
};

struct StatisticsModel {
    OptionalMap<int> statistics; ///< Absent rather than empty.

    static StatisticsModel From(const OptionalMap<int>& values);
};

enum class PlayerDataPermission { Private, Public };

struct DataRecordModel {
    Quorvex::DateTime lastUpdated;
    std::optional<PlayerDataPermission> permission;
    OptionalText value;
};

/// One owned item.
struct ItemInstanceModel {
    std::string itemId;
    std::string itemInstanceId;
    std::string displayName;
    std::optional<Quorvex::DateTime> expirationDate;
    std::optional<Quorvex::DateTime> purchaseDate;
    std::optional<int> remainingUses;
    OptionalText unitCurrency;
    std::optional<int> usesChangedBy;
    OptionalText bundleParent;
    OptionalList<std::string> bundleContents;

    static ItemInstanceModel From(const ItemInstanceRecord& item);
};

struct InventoryModel {
    Map<ItemInstanceModel> itemInstanceModel; ///< By short code, or by item id where there is none.
    OptionalMap<int> virtualCurrency;

    static InventoryModel From(const std::vector<ItemInstanceRecord>& items, OptionalMap<int> currencies);
};

struct ConsumeItemResultModel {
    std::string itemInstanceId;
    int remainingUses = 0;
    VELTRIA_FIELDS(itemInstanceId, remainingUses)
};

/// A player's account. The signed-in player's lives in the title context.
struct PlayerModel {
    AccountInfoModel accountInfo;
    PublicProfileModel publicProfile;
    std::optional<InventoryModel> inventory;
    std::optional<StatisticsModel> statistics;
    std::optional<PlayerDataModel> playerData;
    Map<PropertyDictionary> dataDict; ///< "coldData" and "hotData".
    OptionalMap<DataRecordModel> userData;
    OptionalMap<DataRecordModel> userReadOnlyData;

    /// Merges in the parts that `result` has; the others stay as they are.
    void PlayerModelProcessData(const CombinedPlayerInfo& result, bool newlyCreated);

    const std::string& PlayerId() const { return accountInfo.playerId; }
    bool NewlyCreated() const { return accountInfo.newlyCreated.value(); }
    OptionalText FacebookId() const;
    OptionalText FacebookFullName() const;
    /// The country code, or an empty text.
    std::string Location() const;
    /// The friend records of the player data; empty without them.
    Map<FriendData> FriendsStats() const;
};

struct LeaderboardEntryModel {
    int position = 0;
    int statisticValue = 0;
    std::string playerId;
    PublicProfileModel publicProfile;
    std::optional<StatisticsModel> statistics;
};

struct LeaderboardModel {
    std::vector<LeaderboardEntryModel> entries;
};

} // namespace VeltriaSDK
