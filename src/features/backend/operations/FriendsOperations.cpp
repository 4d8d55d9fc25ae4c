/*
 * Friend requests go out from here, and their replies and the server's pushes are folded into the
 * friend maps of playerModel. The requests go through Send, and OnFriendOpSuccess chooses the
 * change by the op named in the reply, not by the method that asked. Pushes come in through
 * OnUserMessageReceived once AddUMessageListeners has been called, and a sync push simply issues
 * another request. fetchFriendsTimestamp is shared by the full load, Initialize and the status
 * poll, so that a poll does not follow closely on any of them.
 */
#include "features/backend/operations/FriendsOperations.h"

#include "backend-client/json/Records.h"
#include "backend-client/models/PushMessages.h"
#include "core/Log.h"
#include "features/backend/Request.h"
#include "wire/Hub.h"

#include <nlohmann/json.hpp>

namespace Quorvex {
namespace {

using VeltriaSDK::PlayerModule;
namespace DataType = Quorvex::Wire::Hub::DataType;

constexpr std::int64_t STATUS_POLL_INTERVAL_MS = 300'000;

// A player who is not in the source map, as after a repeated reply, is left alone. The entry is
// copied before it is removed, since afterwards there would be nothing to read.
void Move(const std::string& playerId, FriendMap& from, FriendMap& to) {
    if (!from.ContainsKey(playerId)) return;
    to.Set(playerId, from[playerId]);
    from.Remove(playerId);
}

} // namespace

// Call is deduced, so one body serves server methods with different parameters; the arguments
// follow the two callbacks. The template is defined in this source file and is meant for the calls
// made here.
template <class Call, class... Arguments>
Promise<BackendResult> FriendsOperations::Send(Call call, const Arguments&... arguments) {
    const Request request(*this, BackendResult::FRIENDS_OP_FAILED);
    (veltria->Player.*call)(request.OnSuccess([this](const Reply& reply) { return OnFriendOpSuccess(reply); }),
                            request.OnFailure(), arguments...);
    return request.promise;
}

// Replaces the whole list, so a reply without friends empties it. It counts as a fresh fetch and
// postpones the next status poll.
void FriendsOperations::FillFriends(const VeltriaSDK::OptionalMap<VeltriaSDK::FriendModel>& friends) {
    fetchFriendsTimestamp = serverClock->currentTimestamp();
    playerModel->friends = friends ? friendRecords.LoadFriends(*friends) : FriendMap{};
}

void FriendsOperations::AddUMessageListeners() {
    Listen(veltria->Events.OnUserMessageReceivedEvent, &FriendsOperations::OnUserMessageReceived);
}

Promise<BackendResult> FriendsOperations::Initialize() {
    // Noted when the request is sent, not when it succeeds, so the next poll waits five minutes
    // from here either way.
    fetchFriendsTimestamp = serverClock->currentTimestamp();
    return Send(&PlayerModule::InitializeFriends);
}

Promise<BackendResult> FriendsOperations::Sync() {
    return Send(&PlayerModule::SyncFriends);
}

Promise<BackendResult> FriendsOperations::Add(const std::string& friendId) {
    return Send(&PlayerModule::AddCommunityFriend, friendId, std::string());
}

Promise<BackendResult> FriendsOperations::AddFavourite(const std::string& friendId) {
    return Send(&PlayerModule::AddFavouriteFriend, friendId);
}

Promise<BackendResult> FriendsOperations::Remove(const std::string& friendId, const FriendsSubOp* subOp) {
    // subOp may be null, and an empty Json is sent in its place.
    return Send(&PlayerModule::RemoveFriend, friendId, subOp ? Json(subOp->ToJson()) : Json());
}

Promise<BackendResult> FriendsOperations::Block(const std::string& friendId) {
    return Send(&PlayerModule::BlockFriend, friendId);
}

Promise<BackendResult> FriendsOperations::Unblock(const std::string& friendId) {
    return Send(&PlayerModule::UnblockFriend, friendId);
}

Promise<BackendResult> FriendsOperations::Search(const std::string& matchString, int skip) {
    return Send(&PlayerModule::SearchFriends, matchString, skip);
}

Promise<BackendResult> FriendsOperations::MatchInvite(const std::string& friendId, const std::string& actionCode,
                                                      const std::string& senderName) {
    return Send(&PlayerModule::SendFriendlyGameInvite, friendId, actionCode, senderName);
}

Promise<BackendResult> FriendsOperations::SendStar(const std::string& friendId) {
    return Send(&PlayerModule::SendStar, friendId);
}

Promise<BackendResult> FriendsOperations::GetOnlineStatusAll() {
    const std::int64_t now = serverClock->currentTimestamp();
    // After a fetch at 1000000, calls are answered with CANCELED up to 1299999, and the one at
    // 1300000 goes out. An empty list has nobody to ask about and leaves the timestamp as it is.
    if (now - fetchFriendsTimestamp < STATUS_POLL_INTERVAL_MS || playerModel->friends.IsEmpty())
        return Promise<BackendResult>::Resolved(BackendResult::CANCELED);

    fetchFriendsTimestamp = now;
    // With a Facebook login the poll is a full sync, which can also bring in new friends.
    return facebookService->isLoggedIn() ? Sync() : Send(&PlayerModule::GetFriendOnlineStatusAll);
}

// A refused reply changes nothing and yields false. An op without a branch here, or one whose data
// is absent, still counts as a success.
bool FriendsOperations::OnFriendOpSuccess(const Reply& reply) {
    if (!reply.status) return false;

    const std::string friendId = reply.friendId.value_or("");
    if (reply.op == "add" || reply.op == "addFavourite") {
        OnAdded(friendId, reply.friendType.value_or(""));
        // The server pushes only changes of presence, so somebody who is online already would look away.
        if (reply.op == "addFavourite") Send(&PlayerModule::GetFriendOnlineStatusAll);
    } else if (reply.op == "block") {
        Move(friendId, playerModel->friends, playerModel->blocked);
    } else if (reply.op == "unblock") {
        OnUnblocked(friendId, reply);
    } else if (reply.op == "initialize" || reply.op == "sync") {
        AddSocialFriends(reply);
    } else if (reply.op == "friendsStatus" && reply.friendsOnlineData) {
        for (const auto& [playerId, isOnline] : *reply.friendsOnlineData)
            SetOnline(playerId, isOnline);
    } else if (reply.op == "search" && reply.searchList) {
        FillSearch(*reply.searchList);
    }
    return true;
}

void FriendsOperations::OnAdded(const std::string& friendId, const std::string& friendType) {
    FriendMap& friends = playerModel->friends;
    // The reply has no full record for an added player, so it is taken from friendCache. If the
    // player is in neither map, no entry is made, which is why the next line checks again before
    // indexing.
    if (!friends.ContainsKey(friendId) && playerModel->friendCache.ContainsKey(friendId))
        friends.Add(friendId, playerModel->friendCache[friendId]);
    if (friends.ContainsKey(friendId)) friends[friendId]->friendType = friendType;

    refreshFriendsSignal->Dispatch();
}

void FriendsOperations::OnUnblocked(const std::string& friendId, const Reply& reply) {
    Move(friendId, playerModel->blocked, playerModel->friends);
    // Null when the player was in neither map; there is then no record to update.
    const FriendPtr unblocked = playerModel->friends.GetOr(friendId, nullptr);
    if (!unblocked) return;

    // A player blocked in an earlier session is known only by name; the reply brings the type and flags that the
    // lists sort by, and the rating, country and picture that the row shows.
    const VeltriaSDK::FriendData data{.friendType = reply.friendType.value_or(unblocked->friendType),
                                      .lastMatchTimestamp = unblocked->lastMatchTimestamp,
                                      .flagMask = static_cast<int>(reply.flagMask.value_or(unblocked->flagMask))};
    // front() on an empty vector is undefined, so both lists are checked first. The id is compared
    // so that another player's profile cannot end up in this record.
    const bool listed = reply.friends && reply.friendsProfilesEx && !reply.friends->empty() &&
                        !reply.friendsProfilesEx->empty() && reply.friends->front().playerId == friendId;
    if (listed) {
        // The record is overwritten in place instead of being replaced in the map, so the entry
        // that was just moved keeps its identity.
        const VeltriaSDK::FriendModel model(reply.friends->front(), data, reply.friendsProfilesEx->front());
        *unblocked = *friendRecords.LoadFriend(friendId, model);
    } else {
        unblocked->friendType = data.friendType;
        unblocked->flagMask = data.flagMask;
    }
}

void FriendsOperations::AddSocialFriends(const Reply& reply) {
    if (!reply.friends || !reply.friendsProfilesEx) return;

    const int countBefore = playerModel->friends.Count();
    const VeltriaSDK::FriendData social{.friendType = Friend::FRIEND_TYPE_SOCIAL};
    // Friends and profiles are paired by index, and the shorter list sets the limit: five friends
    // with three profiles give three records.
    for (std::size_t i = 0; i < std::min(reply.friends->size(), reply.friendsProfilesEx->size()); ++i) {
        const VeltriaSDK::FriendModel model((*reply.friends)[i], social, (*reply.friendsProfilesEx)[i]);
        // Somebody already on the list keeps the present record and friend type; a sync does not
        // turn a favourite into a social friend.
        if (!playerModel->friends.ContainsKey(model.playerId))
            playerModel->friends.Add(model.playerId, friendRecords.LoadFriend(model.playerId, model));
    }
    // The lists are refreshed only if somebody was added, so a sync that brings nothing new causes
    // no redraw.
    if (playerModel->friends.Count() > countBefore) refreshFriendsSignal->Dispatch();
}

void FriendsOperations::FillSearch(const std::vector<VeltriaSDK::PlayerSearchDataModelDocument>& hits) {
    // Cleared before the loop, so a search without hits leaves an empty result and not the
    // previous one.
    playerModel->search.Clear();
    for (const auto& hit : hits) {
        const FriendPtr found = friendRecords.LoadFriend(hit._id, VeltriaSDK::FriendModel(hit));
        // A hit says neither whether the two are friends already nor whether the player is online: of a friend the
        // list knows both, and the pushes keep its presence.
        const FriendPtr known = playerModel->friends.GetOr(hit._id, nullptr);
        found->friendType = known ? known->friendType : Friend::FRIEND_TYPE_COMMUNITY;
        if (known) found->publicProfile->isOnline = known->publicProfile->isOnline;
        playerModel->search.Set(hit._id, found);
    }
}

// Serves single pushes as well as the friendsStatus reply, where it runs once per entry: a reply
// about twenty listed friends dispatches twenty cards. A player who is not on the list is logged
// and skipped.
void FriendsOperations::SetOnline(const std::string& friendId, bool isOnline) {
    if (!playerModel->friends.ContainsKey(friendId)) {
        Log::Info("OnScriptMessage::ONLINE_STATUS_FRIEND_MESSAGE friend not in list");
        return;
    }

    PublicProfile& profile = *playerModel->friends[friendId]->publicProfile;
    profile.isOnline = isOnline;

    // The card copies the profile's values, so listeners get the state as of this change without a
    // reference into the model.
    ProfileVO card;
    card.playerId = profile.playerId;
    card.playerPic = profile.profilePicture;
    card.playerName = profile.name;
    card.eloScore = profile.eloScore();
    card.countryId = profile.countryId;
    card.avatarId = profile.avatarId;
    card.avatarColorId = profile.avatarBgColorId;
    card.isOnline = isOnline;
    card.isActive = profile.isActive(serverClock->currentTimestamp());
    updateFriendOnlineStatusSignal->Dispatch(card);
}

// A sync push needs no data, while the other two types are ignored without it. The catch also
// covers OnMatchInvite, so a malformed message is logged and dropped and does not disturb later
// ones.
void FriendsOperations::OnUserMessageReceived(const VeltriaSDK::OptionalText& data, const std::string& type) {
    try {
        if (type == DataType::FriendsSync) {
            Sync();
        } else if (type == DataType::MatchInvite && data) {
            OnMatchInvite(*data);
        } else if (type == DataType::OnlineStatus && data) {
            const auto status = VeltriaSDK::FromJsonText<VeltriaSDK::OnlineStatusNotifyMessageData>(*data);
            SetOnline(status.playerId, status.isOnline);
        }
    } catch (const VeltriaSDK::MalformedJson& error) {
        Log::Error("Dropped a pushed {}: {}", type, error.what());
    }
}

void FriendsOperations::OnMatchInvite(const std::string& data) {
    const auto invite = VeltriaSDK::FromJsonText<VeltriaSDK::MatchInviteMessageData>(data);
    // The sender's profile is optional. Without it the avatar and picture fields fall back to
    // UNDEFINED below, and the invitation is still shown with its title and body.
    const auto sender = invite.senderMiniProfile.value_or(VeltriaSDK::MiniProfileData{});
    Log::Info("OnUserMessageReceived() => data: {}", data);

    notificationRecievedSignal->Dispatch({
        .title = invite.title,
        .body = invite.body,
        .senderPlayerId = invite.senderPlayerId,
        .matchGroup = "", // Anything but UNDEFINED marks a challenge; the room is named after the two players.
        .avatarId = sender.avatarId.value_or(NotificationVO::UNDEFINED),
        .avaterBgColorId = sender.avatarBgColor.value_or(NotificationVO::UNDEFINED),
        .profilePicURL = sender.uploadPicId.value_or(NotificationVO::UNDEFINED),
        .fbId = "",
        .timeSent = invite.creationTimestamp,
        .actionCode = invite.actionCode,
        .league = sender.league,
    });
}

} // namespace Quorvex
