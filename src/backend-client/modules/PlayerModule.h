#pragma once

#include "backend-client/api/Callbacks.h"
#include "backend-client/models/Results.h"
#include "backend-client/models/TitleContext.h"

namespace VeltriaSDK {

/// Operations on the signed-in player's account and friends.
class PlayerModule {
public:
    using InventorySuccess = Success<UpdateActiveInventoryResult>;
    using FriendsSuccess = Success<FriendsOpRequstResult>;

    PlayerModule(RequestContainer& requests, TitleContextModel& titleContext)
        : requests(requests), titleContext(titleContext) {}

    /// An empty id is the signed-in player's.
    void GetPlayer(Success<PlayerModel> success, Failure failure, const std::string& playerId);
    void SetPlayerDisplayName(Success<std::string> success, Failure failure, const std::string& name);
    void UpdateActiveInventory(InventorySuccess success, Failure failure, const std::string& activeSkinId);
    void UpdateSelectedEmoji(InventorySuccess success, Failure failure, int emojiId);
    void FetchSpinWheelRewards(InventorySuccess success, Failure failure);
    void UpdateVideoProgress(Success<bool> success, Failure failure, const std::string& videoId, float progress);
    /// A negative amount is subtracted. A grant names its reason, whose keys go beside the amount.
    void AddVirtualCurrency(Success<AddVirtualCurrencyResult> success, Failure failure, const std::string& currency,
                            int amount, const Json& reason);
    /// With an empty token nothing is sent and neither callback runs.
    void RegisterPushNotifications(Success<bool> success, Failure failure, const std::string& token);

    // Each key of `data` goes into the player's tree that has it, and the changed trees are sent whole.
    void UpdatePrivateData(Success<bool> success, Failure failure, const Json& data);
    void UpdatePublicData(Success<bool> success, Failure failure, const Json& data);

    void AddCommunityFriend(FriendsSuccess success, Failure failure, const std::string& friendId,
                            const std::string& entityId);
    void AddFavouriteFriend(FriendsSuccess success, Failure failure, const std::string& friendId);
    void SearchFriends(FriendsSuccess success, Failure failure, const std::string& searchText, int skip);
    void RemoveFriend(FriendsSuccess success, Failure failure, const std::string& friendId, const Json& opJson);
    void BlockFriend(FriendsSuccess success, Failure failure, const std::string& friendId);
    void UnblockFriend(FriendsSuccess success, Failure failure, const std::string& friendId);
    void SendFriendlyGameInvite(FriendsSuccess success, Failure failure, const std::string& friendId,
                                const std::string& actionCode, const std::string& senderName);
    void InitializeFriends(FriendsSuccess success, Failure failure);
    void SyncFriends(FriendsSuccess success, Failure failure);
    void SendStar(FriendsSuccess success, Failure failure, const std::string& friendId);
    void GetFriendOnlineStatusAll(FriendsSuccess success, Failure failure);

private:
    void InventoryOp(const InventorySuccess& success, const Failure& failure, const Json& attributes);
    void FriendsOp(const FriendsSuccess& success, const Failure& failure, const Json& attributes);

    RequestContainer& requests;
    TitleContextModel& titleContext;
};

} // namespace VeltriaSDK
