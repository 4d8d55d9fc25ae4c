#pragma once

#include "backend-client/api/Callbacks.h"

namespace VeltriaSDK {

/// The requests that the game makes no use of. A server need not offer them; ours answers "not found".
class ExtrasModule {
public:
    using Bytes = std::vector<int>;

    explicit ExtrasModule(RequestContainer& requests) : requests(requests) {}

    void SearchPlayerByName(Success<std::string> success, Failure failure, const std::string& playerName);
    void UploadPicture(Success<bool> success, Failure failure, const std::string& key, const Bytes& picture,
                       const std::string& contentType = "binary/octet-stream");
    void DownloadPicture(Success<Bytes> success, Failure failure, const std::string& key);

    void GetPlayerStatistics(Success<StatisticsModel> success, Failure failure);
    void GetUserInventory(Success<InventoryModel> success, Failure failure);
    void ConsumeItem(Success<ConsumeItemResultModel> success, Failure failure, const std::string& itemInstanceId,
                     int consumeCount);
    /// The reply is only logged.
    void GetFriendProfiles(const std::vector<std::string>& entityIds);
    /// Empties the account's avatar address.
    void UpdateAvatar(Success<bool> success, Failure failure);
    void UpdatePlayerCustomSettings(Success<bool> success, Failure failure, const std::string& jsonObj);
    void UpdatePublicPlayerData(Success<bool> success, Failure failure, const Map<std::string>& data,
                                PlayerDataPermission permission, const std::vector<std::string>& keysToRemove);

private:
    RequestContainer& requests;
};

} // namespace VeltriaSDK
