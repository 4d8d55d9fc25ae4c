#pragma once

#include "server/World.h"
#include "wire/Friends.h"

#include <optional>

namespace Quorvex::Server {

namespace FriendType {
inline constexpr const auto& Community = Wire::Friends::Community;
inline constexpr const auto& Social = Wire::Friends::Social;
inline constexpr const auto& Favourite = Wire::Friends::Favourite;
} // namespace FriendType

/// One player's record of another. The other need not have one of them.
struct Friendship {
    static constexpr int RecentlyPlayed = 1; ///< A bit of `flagMask`.

    std::string playerId;
    std::string friendId;
    std::string type = FriendType::Community;
    bool blocked = false;
    int flagMask = 0;
    std::int64_t lastMatch = 0;
    int won = 0;
    int lost = 0;
    int drawn = 0;
};

std::vector<Friendship> FriendshipsOf(World& world, const std::string& playerId);
std::optional<Friendship> FindFriendship(World& world, const std::string& playerId, const std::string& friendId);
void SaveFriendship(World& world, const Friendship& friendship);
void DeleteFriendship(World& world, const Friendship& friendship);
bool HasBlocked(World& world, const std::string& playerId, const std::string& otherId);
/// Whether the player has room for `friendId` as a friend within the limit on friends, as the game reckons it too.
bool HasRoomForFriend(World& world, const std::string& playerId, const std::string& friendId);

/// Makes the player and the latest players with a Facebook login friends of one another, since the local identity
/// provider has no circles of its own.
void JoinSocialCircle(World& world, const Player& player);

/// Tells everyone who has the player as a friend.
void AnnouncePresence(World& world, const std::string& playerId, bool online);

Json FriendData(const Friendship& friendship);
/// The keys "friends" and "friendsProfilesEx" of a reply: every friend that the player has not blocked.
Json FriendLists(World& world, const std::string& playerId);
/// The same keys with the one friend of `friendship`, so that a reply can carry what the friend's row shows.
Json FriendListed(World& world, const Friendship& friendship);

} // namespace Quorvex::Server
