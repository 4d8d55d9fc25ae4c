#include "contracts/app/SystemScreenSignals.h"
#include "contracts/backend/BackendSignals.h"
#include "contracts/backend/IVLBackendService.h"
#include "contracts/models/IMatchInfoModel.h"
#include "contracts/models/IPicsModel.h"
#include "contracts/models/IPlayerModel.h"
#include "contracts/social/FriendSignals.h"
#include "core/Command.h"

// Adding, blocking and unblocking leave the lists to the backend service, which changes them before it answers.
// Removals are made here and at once, and stand whatever the backend says.
namespace Quorvex {
namespace {

/// Adds a player as a favourite, or the opponent of the match as someone recently played.
class NewFriendCommand : public Command {
public:
    void Execute(const NewFriendParams& params) {
        const std::string& id = params.friendId;
        if (params.isFavourite) {
            Announce(id, backendService->FriendsOpAddFavourite(id));
        } else if (matchInfoModel->activeMatch && !playerModel->friends.ContainsKey(id)) {
            CacheOpponent(id);
            Announce(id, backendService->FriendsOpAdd(id));
        }
    }

private:
    void CacheOpponent(const std::string& id) {
        if (playerModel->friendCache.ContainsKey(id)) return;
        playerModel->friendCache.Add(id, std::make_shared<Friend>(Friend{
                                             .playerId = id,
                                             .friendType = Friend::FRIEND_TYPE_COMMUNITY,
                                             .publicProfile = matchInfoModel->activeMatch->opponentPublicProfile,
                                         }));
    }

    Routine Announce(std::string id, Promise<BackendResult> request) {
        const BackendResult result = co_await request;
        if (result == BackendResult::SUCCESS || result == BackendResult::CANCELED)
            newFriendAddedSignal->Dispatch(id);
        else
            backendErrorSignal->Dispatch(result);
    }

    Inject<IVLBackendService> backendService;
    Inject<IPlayerModel> playerModel;
    Inject<IMatchInfoModel> matchInfoModel;
    Inject<NewFriendAddedSignal> newFriendAddedSignal;
    Inject<BackendErrorSignal> backendErrorSignal;
};

/// What the two ways of removing players share.
struct RemovalCommand : Command {
    Inject<IVLBackendService> backendService;
    Inject<IPlayerModel> playerModel;
    Inject<IPicsModel> picsModel;
    Inject<ClearFriendSignal> clearFriendSignal;

    void Forget(const std::string& id) {
        picsModel->DeleteFriendPic(id);
        clearFriendSignal->Dispatch(id);
        playerModel->friends.Remove(id);
    }
};

/// Removes a friend of any type.
struct RemoveCommunityFriendCommand : RemovalCommand {
    Inject<SortFriendsSignal> sortFriendsSignal;
    Inject<SortSearchedSignal> sortSearchedSignal;

    void Execute(const std::string& id) {
        backendService->FriendsOpRemove(id);
        Forget(id);
        sortFriendsSignal->Dispatch();
        sortSearchedSignal->Dispatch(true);
    }
};

/// Takes players off the recently played list. Those who are friends for another reason stay friends.
struct RemoveRecentlyPlayedCommand : RemovalCommand {
    void Execute(const std::string& playerId, const FriendsSubOp& subOp) {
        for (const std::string& id : subOp.friendIds) {
            const FriendPtr record = playerModel->friends.GetOr(id, nullptr);
            if (!record) continue;
            if (record->friendType == Friend::FRIEND_TYPE_COMMUNITY)
                Forget(id);
            else
                record->flagMask &= ~Friend::RECENTLY_PLAYED_FLAG;
        }
        backendService->FriendsOpRemove(playerId, &subOp);
    }
};

struct BlockFriendCommand : Command {
    Inject<IVLBackendService> backendService;
    Inject<ShowGenericProcessingSignal> showGenericProcessingSignal;
    Inject<ClearFriendSignal> clearFriendSignal;
    Inject<SortFriendsSignal> sortFriendsSignal;

    Routine Execute(std::string id) {
        showGenericProcessingSignal->Dispatch(true);
        if (co_await backendService->FriendsOpBlock(id) == BackendResult::SUCCESS) {
            clearFriendSignal->Dispatch(id);
            sortFriendsSignal->Dispatch();
        }
        showGenericProcessingSignal->Dispatch(false);
    }
};

struct UnblockFriendCommand : Command {
    Inject<IVLBackendService> backendService;
    Inject<ManageBlockedFriendsSignal> manageBlockedFriendsSignal;
    Inject<RefreshFriendsSignal> refreshFriendsSignal;
    Inject<ResetUnblockButtonSignal> resetUnblockButtonSignal;

    Routine Execute(std::string id) {
        if (co_await backendService->FriendsOpUnblock(id) != BackendResult::SUCCESS)
            co_return resetUnblockButtonSignal->Dispatch(id);
        manageBlockedFriendsSignal->Dispatch("", false);
        refreshFriendsSignal->Dispatch();
    }
};

} // namespace

void BindFriendOperations(Injector& injector) {
    injector.BindCommand<NewFriendSignal, NewFriendCommand>();
    injector.BindCommand<RemoveCommunityFriendSignal, RemoveCommunityFriendCommand>();
    injector.BindCommand<RemoveRecentlyPlayedSignal, RemoveRecentlyPlayedCommand>();
    injector.BindCommand<BlockFriendSignal, BlockFriendCommand>();
    injector.BindCommand<UnblockFriendSignal, UnblockFriendCommand>();
}

} // namespace Quorvex
