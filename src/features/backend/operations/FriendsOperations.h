/*
 * Declares the friend operations behind calls that answer through a Promise of BackendResult;
 * FillFriends and AddUMessageListeners return nothing, so their callers learn of no outcome. The
 * private handlers split by source: some take the typed Reply of a request, others the data and
 * type of a user message. They share the records, the fetch timestamp and the injected signals of
 * one instance.
 */
#pragma once

#include "contracts/backend/BackendResult.h"
#include "contracts/models/IPlayerModel.h"
#include "contracts/settings/NotificationSignals.h"
#include "contracts/social/FriendSignals.h"
#include "contracts/social/IFacebookService.h"
#include "features/backend/records/FriendRecords.h"
#include "utils/IServerClock.h"

namespace Quorvex {

/// Keeps the player's friends, blocked players and search hits in step with the backend and its pushed messages.
/// An operation that the backend refuses answers FRIENDS_OP_FAILED and changes nothing.
class FriendsOperations : public Owner {
public:
    void FillFriends(const VeltriaSDK::OptionalMap<VeltriaSDK::FriendModel>& friends);
    void AddUMessageListeners();

    Promise<BackendResult> Initialize();
    Promise<BackendResult> Sync();
    Promise<BackendResult> Add(const std::string& friendId);
    Promise<BackendResult> AddFavourite(const std::string& friendId);
    // The sub-operation comes as a pointer, so the type lets a caller pass null, unlike the id
    // beside it.
    Promise<BackendResult> Remove(const std::string& friendId, const FriendsSubOp* subOp);
    Promise<BackendResult> Block(const std::string& friendId);
    Promise<BackendResult> Unblock(const std::string& friendId);
    Promise<BackendResult> Search(const std::string& matchString, int skip);
    // All three parameters are strings, so swapped arguments still compile; keep the order of id,
    // action code and sender name.
    Promise<BackendResult> MatchInvite(const std::string& friendId, const std::string& actionCode,
                                       const std::string& senderName);
    Promise<BackendResult> SendStar(const std::string& friendId);
    Promise<BackendResult> GetOnlineStatusAll();

private:
    using Reply = VeltriaSDK::FriendsOpRequstResult;

    // The template has no body in this header, so a source file can use it only where its
    // definition is visible. The arguments are taken by const reference, and a temporary among
    // them lives only until the calling expression ends.
    template <class Call, class... Arguments>
    Promise<BackendResult> Send(Call call, const Arguments&... arguments);

    bool OnFriendOpSuccess(const Reply& reply);
    void OnAdded(const std::string& friendId, const std::string& friendType);
    void OnUnblocked(const std::string& friendId, const Reply& reply);
    void AddSocialFriends(const Reply& reply);
    void FillSearch(const std::vector<VeltriaSDK::PlayerSearchDataModelDocument>& hits);
    void SetOnline(const std::string& friendId, bool isOnline);

    // The data is optional while OnMatchInvite takes a plain string, so absent data has to be
    // dealt with before that call.
    void OnUserMessageReceived(const VeltriaSDK::OptionalText& data, const std::string& type);
    void OnMatchInvite(const std::string& data);

    std::int64_t fetchFriendsTimestamp = 0;
    FriendRecords friendRecords;
    Inject<VeltriaSDK::Veltria> veltria;
    Inject<IServerClock> serverClock;
    Inject<IPlayerModel> playerModel;
    Inject<IFacebookService> facebookService;
    Inject<RefreshFriendsSignal> refreshFriendsSignal;
    Inject<UpdateFriendOnlineStatusSignal> updateFriendOnlineStatusSignal;
    Inject<NotificationRecievedSignal> notificationRecievedSignal;
};

} // namespace Quorvex
