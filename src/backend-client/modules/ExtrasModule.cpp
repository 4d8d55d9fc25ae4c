/*
 * Sends account requests that are described on the spot by a type and a function name, instead of
 * taken from the shared Calls table. The methods keep no state: each builds a JSON body, passes
 * the callbacks on and, where the reply needs shaping, names a reader that turns the result into
 * the caller's type.
 */
#include "backend-client/modules/ExtrasModule.h"

#include "backend-client/api/RequestContainer.h"

#include <nlohmann/json.hpp>

namespace VeltriaSDK {

void ExtrasModule::SearchPlayerByName(Success<std::string> success, Failure failure, const std::string& playerName) {
    requests.Send(Call{.type = "SearchPlayerByNameRequest", .function = "SearchPlayerByName"}.Direct(),
                  {{"name", playerName}}, success, failure, ResultOrDefault<std::string>);
}

// Bytes is a vector of int, so the picture travels as a JSON array of numbers: two bytes 255 and 0
// are sent as [255,0].
void ExtrasModule::UploadPicture(Success<bool> success, Failure failure, const std::string& key, const Bytes& picture,
                                 const std::string& contentType) {
    requests.Send(Call{.type = "UploadPictureRequest", .function = "UploadPicture"}.Direct(),
                  {{"key", key}, {"contentType", contentType}, {"content", picture}}, success, failure,
                  ResultOrDefault<bool>);
}

void ExtrasModule::DownloadPicture(Success<Bytes> success, Failure failure, const std::string& key) {
    requests.Send(Call{.type = "DownloadPictureRequest", .function = "DownloadPicture"}.Direct(), {{"key", key}},
                  success, failure, ResultOrDefault<Bytes>);
}

void ExtrasModule::GetPlayerStatistics(Success<StatisticsModel> success, Failure failure) {
    // The reply is read as a whole player info record, of which the statistics alone are kept. The
    // request has no parameters, and Json::object() makes its body {} where a default Json would
    // be null.
    requests.Send(
        Call{"GetPlayerStatisticsRequest", "GetStatistics"}.Direct(), Json::object(), success, failure,
        [](const Json& result) { return StatisticsModel::From(FromJson<CombinedPlayerInfo>(result).statistics); });
}

void ExtrasModule::GetUserInventory(Success<InventoryModel> success, Failure failure) {
    requests.Send(Call{"GetUserInventoryRequest", "GetInventory"}.Direct(), Json::object(), success, failure,
                  [](const Json& result) {
                      // Items and currency amounts are separate members of the reply and are
                      // joined into one model here. The currencies are read as optional, the items
                      // are not.
                      return InventoryModel::From(MemberOf<std::vector<ItemInstanceRecord>>(result, "inventory"),
                                                  MemberOf<OptionalMap<int>>(result, "currencies"));
                  });
}

void ExtrasModule::ConsumeItem(Success<ConsumeItemResultModel> success, Failure failure,
                               const std::string& itemInstanceId, int consumeCount) {
    requests.Send(Call{"ConsumeItemRequest", "ConsumeItem"}.Direct(),
                  {{"itemInstanceId", itemInstanceId}, {"consumeCount", consumeCount}}, success, failure);
}

void ExtrasModule::GetFriendProfiles(const std::vector<std::string>& entityIds) {
    // Created as an array so that an empty id list is sent as [] and not as null.
    Json entities = Json::array();
    for (const std::string& id : entityIds)
        entities.push_back({{"id", id}, {"type", "title_player_account"}});
    // Both callbacks are empty, so a caller learns neither of success nor of failure. The type is
    // spelled out because empty braces give the compiler nothing to deduce it from.
    requests.Send<bool>({"GetFriendProfilesRequest", "GetProfiles"}, {{"entities", entities}}, {}, {}, Done);
}

void ExtrasModule::UpdateAvatar(Success<bool> success, Failure failure) {
    requests.Send(Call{"UpdateAvatarRequest", "SetAvatarUrl"}.Direct(), {{"avatarUrl", ""}}, success, failure, Done);
}

// The settings text is sent as one JSON string and is not parsed here, so its quotes are escaped
// inside the body and malformed text is not noticed.
void ExtrasModule::UpdatePlayerCustomSettings(Success<bool> success, Failure failure, const std::string& jsonObj) {
    requests.Send(Call{"UpdatePlayerCustomSettingsRequest", "SetObject"}.Direct(),
                  {{"name", "playerCustomSettings"}, {"content", jsonObj}}, success, failure, Done);
}

void ExtrasModule::UpdatePublicPlayerData(Success<bool> success, Failure failure, const Map<std::string>& data,
                                          PlayerDataPermission permission,
                                          const std::vector<std::string>& keysToRemove) {
    // Public is the one value that is tested for; any other permission is sent as "Private",
    // including one added to the enum later.
    Json body = {{"permission", permission == PlayerDataPermission::Public ? "Public" : "Private"},
                 {"keysToRemove", keysToRemove}};
    // Indexing with "data" creates the member, which the codec then fills in place.
    RecordCodec::Write(body["data"], data);
    requests.Send({"UpdatePublicPlayerDataRequest", "SetData"}, body, success, failure, Done);
}

} // namespace VeltriaSDK
