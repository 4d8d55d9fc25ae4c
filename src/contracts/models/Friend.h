#pragma once

#include "contracts/models/PublicProfile.h"
#include "core/Enum.h"
#include "utils/OrderedDictionary.h"

#include <vector>

namespace Quorvex {

/// Another player as the friends lists hold them.
struct Friend {
    static constexpr char FRIEND_TYPE_SOCIAL[] = "SOCIAL";
    static constexpr char FRIEND_TYPE_COMMUNITY[] = "COMMUNITY";
    static constexpr char FRIEND_TYPE_FAVOURITE[] = "FAVOURITE";
    static constexpr std::int64_t RECENTLY_PLAYED_FLAG = 1;

    std::string playerId;
    std::string friendType;

    // The signed-in player's record against this friend
    int gamesWon = 0;
    int gamesLost = 0;
    int gamesDrawn = 0;
    std::int64_t lastMatchTimestamp = 0; ///< 0 when they never played.

    std::int64_t flagMask = 0; ///< The backend's flags; the client only ever clears RECENTLY_PLAYED_FLAG.
    PublicProfilePtr publicProfile = std::make_shared<PublicProfile>();
};

using FriendPtr = std::shared_ptr<Friend>;
using FriendMap = OrderedDictionary<std::string, FriendPtr>;

/// Whether a friend is one of the friends' screen's play-a-friend group, the friends that the friends limit counts:
/// opponents met in matches are not. The friends' screen also leaves out the friends whose bars it places among the
/// matches on and those recently completed (`FriendStripsPresenter::SortMatches`), which only its bars know.
inline bool IsInPlayAFriendGroup(const Friend& record) {
    return record.friendType != Friend::FRIEND_TYPE_COMMUNITY;
}

/// The section that a list of players belongs to.
QUORVEX_ENUM(FriendCategory, FRIEND, COMMUNITY, SEARCHED);

/// The sub-operation of a request that removes friends.
struct FriendsSubOp {
    struct SubOpType {
        static constexpr char REMOVE[] = "remove";
        static constexpr char REMOVE_RECENT[] = "removeRecent";
    };

    std::vector<std::string> friendIds;
    std::string subOp;

    std::string ToJson() const;
};

/// Asks for a player to be added to the friends.
struct NewFriendParams {
    std::string friendId;
    bool isFavourite = false; ///< The player asked for it, as opposed to an opponent added at the start of a match.
};

} // namespace Quorvex
