/*
 * Answers the calls about friends: FriendsOp looks up the asked "op" in a table and runs the
 * function behind it. A friendship is a record of one player about another, so the two sides may
 * differ, and a block is a mark on the blocker's record. Adding, blocking and unblocking change
 * such a record and pass it through Store, which saves it and enforces the limits. Search,
 * invitations and the online status also look at the other side's blocks, without telling the
 * player about them.
 */
#include "server/calls/Handlers.h"
#include "server/game/Friends.h"
#include "server/game/Matches.h"
#include "server/game/Profiles.h"
#include "server/game/Progress.h"
#include "server/support/CallError.h"
#include "server/support/Text.h"
#include "wire/Hub.h"

#include <nlohmann/json.hpp>

namespace Quorvex::Server::Handlers {
namespace {

constexpr int MostBlocked = 500;

const Player& OtherPlayer(Call& call, const char* key) {
    const Player* other = call.world.players.Find(call.args.Text(key));
    // The comparison is by address, so it relies on the lookup and the call sharing one object for
    // each player. It keeps players from befriending, blocking or inviting themselves.
    if (!other || other == &call.player) throw Refusal("There is no such player");
    return *other;
}

/// The record of the player that "friendId" names; a new one, which is not stored yet, if there is none.
Friendship FriendshipWith(Call& call) {
    const std::string& friendId = OtherPlayer(call, "friendId").id;
    return FindFriendship(call.world, call.player.id, friendId).value_or(Friendship{call.player.id, friendId});
}

Json Store(Call& call, const Friendship& friendship) {
    SaveFriendship(call.world, friendship);
    // The record is saved before it is counted, so the count includes it: the 500th blocked player
    // passes and the 501st is refused. As the refusal comes after the save, it relies on the
    // transaction around the call to undo that. Unblocking takes the second branch, so a full list
    // of friends can refuse it.
    const bool full = friendship.blocked
                          ? call.world.database.Count("SELECT count(*) FROM friends WHERE player_id = ? AND blocked",
                                                      call.player.id) > MostBlocked
                          : Wire::Friends::CountsTowardLimit(friendship.type, false) &&
                                !HasRoomForFriend(call.world, call.player.id, friendship.friendId);
    if (full) throw Refusal("The list is full");
    return {{"friendId", friendship.friendId}, {"friendType", friendship.type}, {"flagMask", friendship.flagMask}};
}

/// A new friend is news to the other player, so nobody may flood another's lists.
void CountAdd(Call& call) {
    if (!call.world.throttles.friendAdds.Take(call.player.id, call.world.now)) {
        throw Refusal("Too many new friends at once. Try again in a minute");
    }
}

Json Add(Call& call) {
    CountAdd(call);
    const Friendship friendship = FriendshipWith(call);
    if (friendship.blocked) throw Refusal("You have blocked that player");
    return Store(call, friendship);
}

Json AddFavourite(Call& call) {
    CountAdd(call);
    Friendship friendship = FriendshipWith(call);
    if (friendship.blocked) throw Refusal("You have blocked that player");
    // Only the Community type is raised; a record of any other type keeps it, and the reply tells
    // the client which type holds.
    if (friendship.type == FriendType::Community) friendship.type = FriendType::Favourite;
    return Store(call, friendship);
}

Json Block(Call& call) {
    Friendship friendship = FriendshipWith(call);
    friendship.blocked = true;
    return Store(call, friendship);
}

/// The player may have been blocked in an earlier session, when the game knew no more than the name.
Json Unblock(Call& call) {
    Friendship friendship = FriendshipWith(call);
    // The exchange clears the mark and returns what it was, so the test and the change are one
    // step. The record is clear before Store picks which limit applies.
    if (!std::exchange(friendship.blocked, false)) throw Refusal("You have not blocked that player");
    Json reply = Store(call, friendship);
    reply.update(FriendListed(call.world, friendship));
    return reply;
}

/// Somebody who is only listed as a recent opponent goes; a friend stays, but is no longer recent.
void RemoveOne(Call& call, const std::string& friendId, bool onlyRecent) {
    auto friendship = FindFriendship(call.world, call.player.id, friendId);
    // Deleting a blocked player's record would lift the block with it, so removal leaves it alone;
    // only Unblock clears the mark. An unknown id is passed over silently.
    if (!friendship || friendship->blocked) return;

    // With "removeRecent", a Favourite loses only the flag, while a Community record is deleted.
    // Without it, both are deleted.
    if (onlyRecent && friendship->type != FriendType::Community) {
        friendship->flagMask &= ~Friendship::RecentlyPlayed;
        SaveFriendship(call.world, *friendship);
    } else {
        DeleteFriendship(call.world, *friendship);
    }
}

Json Remove(Call& call) {
    const std::string friendId = call.args.Text("friendId");
    const std::string subOpText = call.args.Text("opJson", Fields::LongText);
    const Json subOp = subOpText.empty() ? Json::object() : ParseObject(subOpText);
    const bool onlyRecent = Fields(subOp).Text("subOp") == "removeRecent";

    RemoveOne(call, friendId, onlyRecent);
    for (const Json& id : Fields(subOp).List("friendIds")) {
        if (id.is_string()) RemoveOne(call, id.get<std::string>(), onlyRecent);
    }
    return {{"friendId", friendId}};
}

/// A text that more names hold than this is too common to be paged through in the order of names.
constexpr int MostSearched = 1000;
/// The fewest letters that the index of names finds anywhere in a name; a shorter text finds the start of one.
constexpr std::size_t ShortestInside = 3;

Json Search(Call& call) {
    const std::string text = ToLower(call.args.Text("friendId"));
    const std::int64_t skip = call.args.Integer("skip");
    // The text is one quoted phrase of the index, so that none of it is read as an operator.
    std::string phrase = "\"";
    // A quote inside a quoted phrase is written twice: a"b becomes "a""b".
    for (const char c : text)
        phrase += c == '"' ? std::string("\"\"") : std::string(1, c);
    phrase += '"';
    // An empty text finds nobody. A tag must match in full. A text of one or two letters finds
    // names that start with it, as a range from the text up to the text followed by the highest
    // code point; from three letters on, the index finds it inside names too. Each of these two
    // inner searches stops at 1000 rows, before blocked pairs are dropped and the rest is sorted.
    // In the order, a full match of the name comes first, since false sorts before true, and the
    // id breaks ties so that pages do not overlap.
    const auto ids = call.world.database.Texts(
        "SELECT id FROM players WHERE ?1 != '' AND id != ?2 AND (lower(tag) = ?1 OR "
        "    (length(?1) < ?6 AND rowid IN (SELECT rowid FROM players "
        "        WHERE lower(name) >= ?1 AND lower(name) < ?1 || char(1114111) LIMIT ?7)) OR "
        "    (length(?1) >= ?6 AND rowid IN (SELECT rowid FROM player_names WHERE player_names MATCH ?5 LIMIT ?7))) "
        "AND NOT EXISTS (SELECT 1 FROM friends WHERE blocked AND "
        "                (player_id = id AND friend_id = ?2 OR player_id = ?2 AND friend_id = id)) "
        "ORDER BY lower(name) != ?1, name, id LIMIT ?3 OFFSET ?4",
        text, call.player.id, call.world.config.game.Friends.searchPageMax, skip, phrase,
        static_cast<std::int64_t>(ShortestInside), MostSearched);

    Json hits = Json::array();
    for (const std::string& id : ids)
        hits.push_back(SearchHit(call.world, call.world.players.Get(id)));
    return {{"skip", skip}, {"searchList", hits}};
}

/// A blocked sender is not told so.
Json MatchInvite(Call& call) {
    const Player& opponent = OtherPlayer(call, "opponentId");
    const std::string actionCode = call.args.Text("actionCode");
    if (!IsPlainName(actionCode)) throw Refusal("There is no such kind of game");
    // The throttle is asked before the block is looked up, so a blocked sender meets the same
    // limit and gets the same reply as anybody else.
    if (!call.world.throttles.invites.Take(call.player.id, call.world.now)) {
        throw Refusal("Too many invitations. Try again in a minute");
    }

    if (!HasBlocked(call.world, opponent.id, call.player.id)) {
        call.world.Push(opponent.id, Wire::Hub::DataType::MatchInvite,
                        {{"title", call.player.name},
                         {"body", "wants to play chess with you!"},
                         {"senderPlayerId", call.player.id},
                         {"senderMiniProfile", MiniProfile(call.world, call.player)},
                         {"creationTimestamp", call.world.now},
                         {"actionCode", actionCode}});
    }
    return {{"friendId", opponent.id}};
}

Json List(Call& call) {
    return FriendLists(call.world, call.player.id);
}

Json SendStar(Call& call) {
    auto match = FindMatch(call.world, call.player.lastMatchId);
    Contestant* own = match ? match->Side(call.player.id) : nullptr;
    // UseOnce comes last because it marks the star as used: a call that names the wrong opponent
    // must not spend it. The match is saved right after, so that the mark lasts.
    if (!own || match->Opponent(*own).playerId != call.args.Text("friendId") || !Match::UseOnce(*own, "star")) {
        throw Refusal("An opponent gets one star a match");
    }
    SaveMatch(call.world, *match);

    const Contestant& opponent = match->Opponent(*own);
    call.player.info.lifeTimeStarsSent += 1;
    if (!opponent.isBot) ReceiveStar(call.world, call.world.players.Get(opponent.playerId));
    return {{"friendId", opponent.playerId}};
}

Json FriendsStatus(Call& call) {
    Json online = Json::object();
    for (const Friendship& friendship : FriendshipsOf(call.world, call.player.id)) {
        const std::string& id = friendship.friendId;
        // Players whom the caller has blocked are left out of the reply. A friend who has blocked
        // the caller is in it, but shown as offline.
        if (!friendship.blocked)
            online[id] = call.world.hub.IsOnline(id) && !HasBlocked(call.world, id, call.player.id);
    }
    return {{"friendsOnlineData", online}};
}

} // namespace

Json FriendsOp(Call& call) {
    static const Operations operations = {{"add", Add},
                                          {"addFavourite", AddFavourite},
                                          {"block", Block},
                                          {"unblock", Unblock},
                                          {"remove", Remove},
                                          {"search", Search},
                                          {"initialize", List},
                                          {"sync", List},
                                          {"matchinvite", MatchInvite},
                                          {"sendStar", SendStar},
                                          {"friendsStatus", FriendsStatus}};
    return RunOperation(operations, call);
}

} // namespace Quorvex::Server::Handlers
