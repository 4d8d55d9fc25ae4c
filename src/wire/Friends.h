#pragma once

#include <string_view>

/// A player's records of others, as the friends lists hold them, and what the limit on friends counts of them.
namespace Quorvex::Wire::Friends {

/// How the player came to hold the record.
inline constexpr char Community[] = "COMMUNITY"; ///< An opponent met in a match, and nothing more.
inline constexpr char Social[] = "SOCIAL";       ///< A friend of the social network.
inline constexpr char Favourite[] = "FAVOURITE"; ///< A player whom the player added as a friend.

/// Whether a record counts toward the limit on friends: every friend who is not blocked, whatever matches the two
/// have on or have just ended. An opponent met in a match is no friend, and the blocked have a list of their own.
constexpr bool CountsTowardLimit(std::string_view type, bool blocked) {
    return !blocked && type != Community;
}

/// Whether a player whose other records count `countedOthers` toward the limit may hold one more friend: the one who
/// is added is not among them, whether the record is new or was an opponent's until now.
constexpr bool HasRoom(int countedOthers, int limit) {
    return countedOthers < limit;
}

} // namespace Quorvex::Wire::Friends
