/*
 * Keeps what each player has on record about another, one direction to a row, and turns the rows
 * into reply lists and pushes. What one player's row says holds nothing about the other's, so a
 * question such as who has blocked whom takes a second lookup with the ids swapped. Both lookups
 * go through the same row reader, and a change is written back as a whole `Friendship`, tallies
 * included. The limit on friends is reckoned from the rows each time.
 */
#include "server/game/Friends.h"

#include "server/game/Profiles.h"
#include "wire/Hub.h"

#include <nlohmann/json.hpp>

namespace Quorvex::Server {
namespace {

// Columns are read by name here, so their order in the table does not matter, while
// `SaveFriendship` writes by position and depends on it. No rows give an empty list.
std::vector<Friendship> ReadAll(Database::Rows rows) {
    std::vector<Friendship> friendships;
    while (rows.executeStep()) {
        const auto number = [&](const char* column) { return rows.getColumn(column).getInt(); };
        const auto text = [&](const char* column) { return rows.getColumn(column).getString(); };
        friendships.push_back({text("player_id"), text("friend_id"), text("type"), number("blocked") != 0,
                               number("flag_mask"), rows.getColumn("last_match").getInt64(), number("won"),
                               number("lost"), number("drawn")});
    }
    return friendships;
}

// Adds one direction. A row that exists stays as it is, whatever its type, so a block or the
// counted games are not overwritten by a fresh record.
void AddSocialFriend(World& world, const std::string& playerId, const std::string& friendId) {
    if (HasRoomForFriend(world, playerId, friendId) && !FindFriendship(world, playerId, friendId) &&
        !HasBlocked(world, friendId, playerId)) {
        SaveFriendship(world, {playerId, friendId, FriendType::Social});
    }
}

} // namespace

std::vector<Friendship> FriendshipsOf(World& world, const std::string& playerId) {
    return ReadAll(world.database.Query("SELECT * FROM friends WHERE player_id = ? ORDER BY rowid", playerId));
}

std::optional<Friendship> FindFriendship(World& world, const std::string& playerId, const std::string& friendId) {
    const auto found = ReadAll(
        world.database.Query("SELECT * FROM friends WHERE player_id = ? AND friend_id = ?", playerId, friendId));
    return found.empty() ? std::nullopt : std::optional(found.front());
}

// The nine values go in the order of the table's columns. A new field needs its place here and in
// `ReadAll`, or it is lost between a save and the next read.
void SaveFriendship(World& world, const Friendship& friendship) {
    world.database.Run("REPLACE INTO friends VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)", friendship.playerId,
                       friendship.friendId, friendship.type, static_cast<int>(friendship.blocked), friendship.flagMask,
                       friendship.lastMatch, friendship.won, friendship.lost, friendship.drawn);
}

void DeleteFriendship(World& world, const Friendship& friendship) {
    world.database.Run("DELETE FROM friends WHERE player_id = ? AND friend_id = ?", friendship.playerId,
                       friendship.friendId);
}

// Asks whether `playerId` has blocked `otherId`, not the reverse. Without a row there is no block.
bool HasBlocked(World& world, const std::string& playerId, const std::string& otherId) {
    const auto friendship = FindFriendship(world, playerId, otherId);
    return friendship && friendship->blocked;
}

bool HasRoomForFriend(World& world, const std::string& playerId, const std::string& friendId) {
    const auto friendships = FriendshipsOf(world, playerId);
    // The friend in question is left out of the count, so that a player whose list is full can
    // still change the record of someone who is already on it.
    const auto counted = std::ranges::count_if(friendships, [&](const Friendship& friendship) {
        return friendship.friendId != friendId && Wire::Friends::CountsTowardLimit(friendship.type, friendship.blocked);
    });
    return Wire::Friends::HasRoom(static_cast<int>(counted), world.config.game.Common.premium.maxFriendsCount);
}

void JoinSocialCircle(World& world, const Player& player) {
    const auto members = world.database.Texts(
        "SELECT id FROM logins JOIN players ON id = player_id WHERE provider = 'facebook' AND id != ? "
        "ORDER BY last_login DESC LIMIT ?",
        player.id, world.config.rules.socialCircleSize);
    // The two directions are tried separately, so one may be added while the other fails for want
    // of room. Both players are told to sync either way.
    for (const std::string& member : members) {
        AddSocialFriend(world, player.id, member);
        AddSocialFriend(world, member, player.id);
        world.Push(member, Wire::Hub::DataType::FriendsSync, Json::object());
    }
    if (!members.empty()) world.Push(player.id, Wire::Hub::DataType::FriendsSync, Json::object());
}

// A block on either side keeps the news back: the query drops followers who have blocked the
// player, and the loop drops those whom the player has blocked.
void AnnouncePresence(World& world, const std::string& playerId, bool online) {
    for (const auto& follower :
         world.database.Texts("SELECT player_id FROM friends WHERE friend_id = ? AND NOT blocked", playerId)) {
        if (!HasBlocked(world, playerId, follower)) {
            world.Push(follower, Wire::Hub::DataType::OnlineStatus, {{"playerId", playerId}, {"isOnline", online}});
        }
    }
}

Json FriendData(const Friendship& friendship) {
    return {{"friendType", friendship.type},   {"lastMatchTimestamp", friendship.lastMatch},
            {"flagMask", friendship.flagMask}, {"gamesWon", friendship.won},
            {"gamesLost", friendship.lost},    {"gamesDrawn", friendship.drawn}};
}

namespace {

// Appends to both arrays of `lists`, which the caller has to have created.
void AddListed(World& world, const Friendship& friendship, Json& lists) {
    const Player& other = world.players.Get(friendship.friendId);
    lists["friends"].push_back({{"playerId", other.id},
                                {"displayName", other.name},
                                {"facebookId", other.info.fbId.empty() ? Json() : Json(other.info.fbId)},
                                {"tags", {"UNBLOCKED", "", friendship.type}},
                                {"profile", Profile(world, other)}});
    // `emplace_back` returns a reference to the new element, so the change below reaches the list
    // itself.
    Json& profile = lists["friendsProfilesEx"].emplace_back(ExtendedProfile(world, other));
    // Someone who has blocked the player shows as offline, in keeping with `AnnouncePresence`,
    // which sends the player nothing about them.
    if (HasBlocked(world, other.id, friendship.playerId)) profile["isOnline"] = false;
}

} // namespace

Json FriendLists(World& world, const std::string& playerId) {
    Json lists = {{"friends", Json::array()}, {"friendsProfilesEx", Json::array()}};
    for (const Friendship& friendship : FriendshipsOf(world, playerId)) {
        if (!friendship.blocked) AddListed(world, friendship, lists);
    }
    return lists;
}

// Does not look at `blocked`, unlike `FriendLists`: the friend is listed in either case.
Json FriendListed(World& world, const Friendship& friendship) {
    Json lists = {{"friends", Json::array()}, {"friendsProfilesEx", Json::array()}};
    AddListed(world, friendship, lists);
    return lists;
}

} // namespace Quorvex::Server
