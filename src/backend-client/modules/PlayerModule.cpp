/*
 * Sends requests about the player's profile, data, currency, inventory and friends. Inventory and
 * friend methods differ in their attributes alone and go through InventoryOp and FriendsOp, which
 * wrap them for one shared call each. The two data updates first write the new values into the
 * title context's trees and then send each changed tree whole. GetPlayer passes its result to the
 * caller without storing it in the title context.
 */
#include "backend-client/modules/PlayerModule.h"

#include "backend-client/api/Calls.h"
#include "backend-client/models/ModelsFactory.h"

#include <nlohmann/json.hpp>

namespace VeltriaSDK {
namespace {

// Stores each value in the first of the named trees that has its key, and returns the trees that changed.
Json SplitOver(Map<PropertyDictionary>& trees, std::initializer_list<const char*> names, const Json& data) {
    // Starts as an object, so that data matching no tree gives {} and not null.
    Json changed = Json::object();
    for (const auto& item : data.items()) {
        // The order of the names decides where a key goes: one that both trees have is stored in
        // the first and leaves the second alone.
        for (const char* name : names) {
            PropertyDictionary* tree = trees.TryGetValue(name);
            // A tree that is missing or lacks the key is passed over. Keys are never created here,
            // so one that no tree has appears in neither the trees nor the result.
            if (!tree || !tree->ContainsKey(item.key())) continue;
            tree->Set(item.key(), item.value());
            // The snapshot is of the whole tree and replaces the one from an earlier key. If
            // hotData holds a, b and c, and data sets a and b, the result has one hotData entry
            // with both new values and the old c.
            changed[name] = tree->AsJson();
            break;
        }
    }
    return changed;
}

} // namespace

void PlayerModule::GetPlayer(Success<PlayerModel> success, Failure failure, const std::string& playerId) {
    // An empty id stands for the signed-in player. Without one, the id is sent empty.
    const std::string id = playerId.empty() && titleContext.player ? titleContext.player->PlayerId() : playerId;
    requests.Send(Calls::GetPlayer, {{"playerId", id}, {"parts", Calls::PlayerInfoParts}}, success, failure,
                  [](const Json& result) { return ModelsFactory::CreatePlayer(FromJson<CombinedPlayerInfo>(result)); });
}

void PlayerModule::SetPlayerDisplayName(Success<std::string> success, Failure failure, const std::string& name) {
    // The caller gets the name from the reply, not the one passed in.
    requests.Send(Calls::UpdatePlayerDisplayName, {{"displayName", name}}, success, failure,
                  ResultMember<std::string>("displayName"));
}

void PlayerModule::UpdateActiveInventory(InventorySuccess success, Failure failure, const std::string& activeSkinId) {
    InventoryOp(success, failure, {{"activeSkinId", activeSkinId}});
}

void PlayerModule::UpdateSelectedEmoji(InventorySuccess success, Failure failure, int emojiId) {
    InventoryOp(success, failure, {{"selectedEmojiId", emojiId}});
}

void PlayerModule::FetchSpinWheelRewards(InventorySuccess success, Failure failure) {
    InventoryOp(success, failure, {{"updateSpinWheelRewards", ""}});
}

void PlayerModule::UpdateVideoProgress(Success<bool> success, Failure failure, const std::string& videoId,
                                       float progress) {
    requests.Send(Calls::UpdateVideoProgress, FunctionParameter({{"videoId", videoId}, {"progress", progress}}),
                  success, failure, ResultOrDefault<bool>);
}

void PlayerModule::AddVirtualCurrency(Success<AddVirtualCurrencyResult> success, Failure failure,
                                      const std::string& currency, int amount, const Json& reason) {
    // Widened before the sign is dropped, because the lowest int has no positive counterpart in an
    // int: -2147483648 becomes 2147483648 here.
    Json body = {{"currency", currency}, {"amount", std::abs(std::int64_t{amount})}};
    // update() throws on anything but an object, so other reasons are left out. Its members land
    // beside currency and amount and would replace them if they had the same names.
    if (reason.is_object()) body.update(reason);
    // The sign picks the call and the body carries the size: -30 subtracts 30, 30 adds 30, and 0
    // goes out as an addition.
    requests.Send(amount >= 0 ? Calls::AddCurrency : Calls::SubtractCurrency, body, success, failure);
}

void PlayerModule::RegisterPushNotifications(Success<bool> success, Failure failure, const std::string& token) {
    // With an empty token nothing is sent and neither callback runs, so a caller must not wait for
    // one.
    if (token.empty()) return;
    const Json body = {{"token", token},
                       {"sendConfirmation", false},
                       {"confirmationMessage", "Push notifications registered successfully"}};
    requests.Send(Calls::RegisterPushNotifications, body, success, failure, Done);
}

void PlayerModule::UpdatePrivateData(Success<bool> success, Failure failure, const Json& data) {
    // Needs a player in the title context; value() throws std::bad_optional_access without one.
    // The trees change here, before the request is sent, so the game reads the new values without
    // waiting for the reply.
    const Json trees = SplitOver(titleContext.player.value().dataDict, {"coldData", "hotData"}, data);
    requests.Send(Calls::UpdatePlayerData, {{"data", trees}, {"permission", nullptr}, {"keysToRemove", Json::array()}},
                  success, failure, Done);
}

void PlayerModule::UpdatePublicData(Success<bool> success, Failure failure, const Json& data) {
    // Works as UpdatePrivateData does, including the need for a player, but on the trees of the
    // public profile. The changed trees are themselves the function's parameter, with no "data"
    // member around them.
    const Json trees =
        SplitOver(titleContext.player.value().publicProfile.dataDict, {"PublicProfileEx", "ActiveInventory"}, data);
    requests.Send(Calls::UpdatePublicData, FunctionParameter(trees), success, failure, Done);
}

// Besides the friend's id this sends an entityId, which AddFavouriteFriend does not.
void PlayerModule::AddCommunityFriend(FriendsSuccess success, Failure failure, const std::string& friendId,
                                      const std::string& entityId) {
    FriendsOp(success, failure,
              {{"op", "add"},
               {"friendState", Tags::UNBLOCKED_FRIEND},
               {"friendType", FriendTypes::COMMUNITY},
               {"friendId", friendId},
               {"entityId", entityId}});
}

void PlayerModule::AddFavouriteFriend(FriendsSuccess success, Failure failure, const std::string& friendId) {
    FriendsOp(success, failure,
              {{"op", "addFavourite"},
               {"friendState", Tags::UNBLOCKED_FRIEND},
               {"friendType", FriendTypes::FAVOURITE},
               {"friendId", friendId}});
}

void PlayerModule::SearchFriends(FriendsSuccess success, Failure failure, const std::string& searchText, int skip) {
    // The search text travels under "friendId", the key that other operations use for an actual
    // id.
    FriendsOp(success, failure, {{"op", "search"}, {"skip", skip}, {"friendId", searchText}});
}

void PlayerModule::RemoveFriend(FriendsSuccess success, Failure failure, const std::string& friendId,
                                const Json& opJson) {
    // opJson is nested as it is given, not turned into text.
    FriendsOp(success, failure, {{"op", "remove"}, {"friendId", friendId}, {"opJson", opJson}});
}

void PlayerModule::BlockFriend(FriendsSuccess success, Failure failure, const std::string& friendId) {
    // Blocking and unblocking differ in both the op and the friendState tag, so the two have to be
    // changed together.
    FriendsOp(success, failure, {{"op", "block"}, {"friendState", Tags::BLOCKED_FRIEND}, {"friendId", friendId}});
}

void PlayerModule::UnblockFriend(FriendsSuccess success, Failure failure, const std::string& friendId) {
    FriendsOp(success, failure, {{"op", "unblock"}, {"friendState", Tags::UNBLOCKED_FRIEND}, {"friendId", friendId}});
}

void PlayerModule::SendFriendlyGameInvite(FriendsSuccess success, Failure failure, const std::string& friendId,
                                          const std::string& actionCode, const std::string& senderName) {
    // The invited friend goes under "opponentId" here, not under "friendId" as in the other
    // operations.
    FriendsOp(success, failure,
              {{"op", "matchinvite"},
               {"opponentId", friendId},
               {"actionCode", actionCode},
               {"challengerDisplayName", senderName}});
}

void PlayerModule::InitializeFriends(FriendsSuccess success, Failure failure) {
    FriendsOp(success, failure, {{"op", "initialize"}});
}

void PlayerModule::SyncFriends(FriendsSuccess success, Failure failure) {
    FriendsOp(success, failure, {{"op", "sync"}});
}

void PlayerModule::SendStar(FriendsSuccess success, Failure failure, const std::string& friendId) {
    FriendsOp(success, failure, {{"op", "sendStar"}, {"friendId", friendId}});
}

void PlayerModule::GetFriendOnlineStatusAll(FriendsSuccess success, Failure failure) {
    FriendsOp(success, failure, {{"op", "friendsStatus"}});
}

// No reader is passed, so the result is decoded straight into the type that the success callback
// takes.
void PlayerModule::InventoryOp(const InventorySuccess& success, const Failure& failure, const Json& attributes) {
    requests.Send(Calls::UpdateActiveInventory, FunctionParameter(attributes), success, failure);
}

// The "op" in the attributes selects the operation, so each caller has to supply one.
void PlayerModule::FriendsOp(const FriendsSuccess& success, const Failure& failure, const Json& attributes) {
    requests.Send(Calls::FriendsOp, FunctionParameter(attributes), success, failure);
}

} // namespace VeltriaSDK
