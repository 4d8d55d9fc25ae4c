#pragma once

#include "contracts/models/Friend.h"
#include "contracts/models/ProfileVO.h"
#include "contracts/social/LongPlayStatus.h"
#include "core/Signal.h"

#include <string>

namespace Quorvex {

// Lists
struct LoadFriendsSignal : Signal<> {};
struct RefreshFriendsSignal : Signal<> {};
struct AddFriendsSignal : Signal<FriendMap, FriendCategory> {};
struct ClearFriendsSignal : Signal<> {};
struct ClearCommunitySignal : Signal<> {};
struct ClearFriendSignal : Signal<std::string> {}; ///< Player id.
struct SortFriendsSignal : Signal<> {};
struct SortCommunitySignal : Signal<> {};
struct GetSocialPicsSignal : Signal<FriendMap> {};
struct ShowFriendsHelpSignal : Signal<> {};
struct FriendsShowConnectFacebookSignal : Signal<bool> {};

// Search
struct SearchFriendSignal : Signal<std::string, int> {}; ///< Text to match, results to skip.
struct UpdateSearchResultsSignal : Signal<bool> {};      ///< The search succeeded.
struct SortSearchedSignal : Signal<bool> {};             ///< The search succeeded.
struct CancelSearchResultSignal : Signal<> {};

// Operations; a text is the other player's id
struct NewFriendSignal : Signal<NewFriendParams> {};
struct NewFriendAddedSignal : Signal<std::string> {};
struct RemoveCommunityFriendSignal : Signal<std::string> {};
struct RemoveRecentlyPlayedSignal : Signal<std::string, FriendsSubOp> {
}; ///< No id when the operation lists the players.
struct BlockFriendSignal : Signal<std::string> {};
struct UnblockFriendSignal : Signal<std::string> {};
struct ResetUnblockButtonSignal : Signal<std::string> {};
struct ManageBlockedFriendsSignal : Signal<std::string, bool> {}; ///< Search filter, fetch from the server.
struct UpdateManageBlockedFriendsViewSignal : Signal<FriendMap> {};

// Bars
struct UpdateFriendOnlineStatusSignal : Signal<ProfileVO> {};
struct UpdateFriendBarSignal : Signal<FriendPtr, std::string> {}; ///< Record, player id.
struct UpdateFriendBarStatusSignal : Signal<LongPlayStatusVO> {};
struct FriendBarBusySignal : Signal<std::string, bool, CreateLongMatchAbortReason> {}; ///< Player id, busy.
struct UpdatePlayerNotificationCountSignal : Signal<int> {};

} // namespace Quorvex
