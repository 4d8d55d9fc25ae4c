/*
 * Fills the friends screen and the search results from the lists in the player model. The commands
 * do not return anything: they send signals in an order that screens can follow, first the
 * players, then their pictures and bars, and sorting at the end. A search takes two steps, as
 * `SearchFriendCommand` waits for the backend and then signals success or failure, which
 * `UpdateSearchResultsCommand` turns into a list.
 */
#include "contracts/backend/IVLBackendService.h"
#include "contracts/models/IChatModel.h"
#include "contracts/models/IPicsModel.h"
#include "contracts/models/IPlayerModel.h"
#include "contracts/models/IPreferencesModel.h"
#include "contracts/navigation/NavigatorSignals.h"
#include "contracts/social/ChatSignals.h"
#include "contracts/social/FriendSignals.h"
#include "contracts/social/IFacebookService.h"
#include "contracts/social/ISignInWithAppleService.h"
#include "core/Command.h"
#include "core/Log.h"

// These commands walk copies of the player's lists, because a screen that hears of one player may remove others.
namespace Quorvex {
namespace {

/// Opens the friends screen.
struct LoadFriendsCommand : Command {
    Inject<IPlayerModel> playerModel;
    Inject<IPreferencesModel> preferencesModel;
    Inject<IFacebookService> facebookService;
    Inject<ISignInWithAppleService> signInWithAppleService;
    Inject<NavigatorEventSignal> navigatorEventSignal;
    Inject<ShowFriendsHelpSignal> showFriendsHelpSignal;
    Inject<FriendsShowConnectFacebookSignal> friendsShowConnectFacebookSignal;
    Inject<UpdateFriendBarSignal> updateFriendBarSignal;

    void Execute() {
        navigatorEventSignal->Dispatch(NavigatorEvent::SHOW_FRIENDS);
        // The exchange marks the screen as visited and returns the old value in one step, so the
        // help shows only while the flag was still false.
        if (!std::exchange(preferencesModel->isFriendScreenVisited, true)) showFriendsHelpSignal->Dispatch();
        // The invitation to connect is shown only if the player is signed in with neither Facebook
        // nor Apple. Either one sends false, which hides it.
        friendsShowConnectFacebookSignal->Dispatch(!facebookService->isLoggedIn() &&
                                                   !signInWithAppleService->IsSignedIn());
        for (const auto& [id, record] : FriendMap(playerModel->friends))
            updateFriendBarSignal->Dispatch(record, id);
    }
};

/// Has the screens build their lists of friends anew.
struct RefreshFriendsCommand : Command {
    Inject<IPlayerModel> playerModel;
    Inject<IPicsModel> picsModel;
    Inject<IChatModel> chatModel;
    Inject<ClearFriendsSignal> clearFriendsSignal;
    Inject<AddFriendsSignal> addFriendsSignal;
    Inject<GetSocialPicsSignal> getSocialPicsSignal;
    Inject<UpdateFriendBarSignal> updateFriendBarSignal;
    Inject<AddUnreadMessagesToBarSignal> addUnreadMessagesToBarSignal;
    Inject<SortFriendsSignal> sortFriendsSignal;

    void Execute() {
        Log::Info("Refreshing friends");
        // The old lists go first, or the friends added below would join those already there.
        clearFriendsSignal->Dispatch();

        const FriendMap friends = playerModel->friends;
        // The map is a copy but its records are shared, so the pictures set here also reach the
        // player model. They are in place before the friends are announced.
        for (const auto& [id, picture] : picsModel->GetFriendPics(friends.Keys()))
            friends[id]->publicProfile->profilePicture = picture;
        addFriendsSignal->Dispatch(friends, FriendCategory::FRIEND);
        // Sent after the friends are added, because cached pictures are answered at once and need
        // an entry to go to.
        getSocialPicsSignal->Dispatch(friends);

        for (const auto& [id, record] : friends) {
            updateFriendBarSignal->Dispatch(record, id);
            // Friends without an entry are skipped, as `at` needs the key to exist.
            if (chatModel->hasUnreadMessages.contains(id))
                addUnreadMessagesToBarSignal->Dispatch(id, chatModel->hasUnreadMessages.at(id));
        }
        // Sorting comes last, when the bars and unread messages it may depend on are up to date.
        sortFriendsSignal->Dispatch();
    }
};

struct SearchFriendCommand : Command {
    Inject<IVLBackendService> backendService;
    Inject<UpdateSearchResultsSignal> updateSearchResultsSignal;

    Routine Execute(std::string matchString, int skip) {
        // The answer is only a status. The players found are read from `playerModel->search` by
        // the next command.
        const BackendResult result = co_await backendService->FriendsOpSearch(matchString, skip);
        updateSearchResultsSignal->Dispatch(result == BackendResult::SUCCESS);
    }
};

struct UpdateSearchResultsCommand : Command {
    Inject<IPlayerModel> playerModel;
    Inject<AddFriendsSignal> addFriendsSignal;
    Inject<GetSocialPicsSignal> getSocialPicsSignal;
    Inject<UpdateFriendBarSignal> updateFriendBarSignal;
    Inject<SortSearchedSignal> sortSearchedSignal;

    void Execute(bool isSuccess) {
        if (isSuccess) {
            const FriendMap found = playerModel->search;
            addFriendsSignal->Dispatch(found, FriendCategory::SEARCHED);
            getSocialPicsSignal->Dispatch(found);
            for (const auto& [id, record] : found)
                updateFriendBarSignal->Dispatch(record, id);
        }
        // Sent after a failure too, with false, so that the screen learns that the search is over.
        sortSearchedSignal->Dispatch(isSuccess);
    }
};

} // namespace

void BindFriendLists(Injector& injector) {
    injector.BindCommand<LoadFriendsSignal, LoadFriendsCommand>();
    injector.BindCommand<RefreshFriendsSignal, RefreshFriendsCommand>();
    injector.BindCommand<SearchFriendSignal, SearchFriendCommand>();
    injector.BindCommand<UpdateSearchResultsSignal, UpdateSearchResultsCommand>();
}

} // namespace Quorvex
