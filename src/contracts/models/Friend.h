#pragma once

#include "contracts/models/PublicProfile.h"
#include "core/Enum.h"
#include "utils/OrderedDictionary.h"
#include "wire/Friends.h"

#include <vector>

namespace Quorvex {

/// Another player as the friends lists hold them.
struct Friend {
    static constexpr const auto& FRIEND_TYPE_SOCIAL = Wire::Friends::Social;
    static constexpr const auto& FRIEND_TYPE_COMMUNITY = Wire::Friends::Community;
    static constexpr const auto& FRIEND_TYPE_FAVOURITE = Wire::Friends::Favourite;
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

/// Whether a friend without a match on belongs to the friends' screen's play-a-friend group: opponents met in matches
/// do not, and are listed while the match is recent.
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
