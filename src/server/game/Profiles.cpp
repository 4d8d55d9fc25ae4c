/*
 * Turns a stored player into the JSON that clients read, from a small avatar summary up to the
 * whole player data document. Larger shapes are built from smaller ones: `OwnInfo` starts from
 * `PublicInfo`, which holds `Profile`, which takes its avatar values from `MiniProfile`, so a
 * change to a smaller shape also shows in those above it. The player is taken as const throughout,
 * and what depends on time, such as a ban or the event glow, is worked out against `world.now` at
 * each call.
 */
#include "server/game/Profiles.h"

#include "server/game/Friends.h"
#include "server/game/Tournaments.h"
#include "wire/Calls.h"

#include <nlohmann/json.hpp>

namespace Quorvex::Server {
namespace {

Json Statistics(const Player& player) {
    return {{"score", player.info.earnings}};
}

// The avatar and its background colour are listed like items, with their current value as the key.
Json ActiveInventory(const Player& player) {
    const auto item = [](const char* kind, const std::string& key) { return Json{{"key", key}, {"kind", kind}}; };
    return {item(ItemKind::Skin, player.activeSkinId), item("Avatar", player.avatarId),
            item("AvatarBgColor", player.avatarBgColor)};
}

// `ExtendedProfile` and `SearchHit` both start from this object and add their own keys to it.
Json Record(const Player& player) {
    const PlayerInfo& info = player.info;
    return {{"created", info.created},
            {"eloScore", info.eloScore},
            {"earnings", info.earnings},
            {"gamesWon", info.gamesWon},
            {"gamesLost", info.gamesLost},
            {"gamesDrawn", info.gamesDrawn},
            {"lifeTimeStarsReceivedLevel", info.lifeTimeStarsReceivedLevel}};
}

// Each tree goes out as its stored text, not as nested JSON. One that the player does not have is
// sent as the text "{}", so there is an entry for each name asked for.
Json Trees(const Player& player, std::initializer_list<const char*> names, const char* permission) {
    Json trees = Json::object();
    for (const char* name : names) {
        const auto tree = player.trees.find(name);
        trees[name] = {{"value", tree == player.trees.end() ? "{}" : tree->second}, {"permission", permission}};
    }
    return trees;
}

// `cpuStats` is stored as JSON text. Empty text is sent as null, and text that does not parse
// makes `Json::parse` throw, which stops the whole of `PlayerData`.
Json Challenge(const World& world, const Player& player) {
    const auto& puzzles = world.config.puzzles;
    // The index may run past the list and wraps round: with 3 puzzles, index 7 gives puzzle 1. The
    // list must hold at least one puzzle, or the remainder would divide by zero. The index itself
    // is sent unwrapped.
    const Puzzle& puzzle = puzzles[player.puzzleIndex % puzzles.size()];
    return {{"currentChallengeId", ""},
            {"activeChallenges", Json::object()},
            {"pendingChallenges", Json::object()},
            {"cpuStats", player.cpuStats.empty() ? Json() : Json::parse(player.cpuStats)},
            {"puzzle", {{"fen", puzzle.fen}, {"moves", puzzle.moves}, {"description", puzzle.description}}},
            {"puzzleIndex", player.puzzleIndex}};
}

} // namespace

Json MiniProfile(const World& world, const Player& player) {
    return {{"avatarId", player.avatarId},
            {"avatarBgColor", player.avatarBgColor},
            {"uploadPicId", player.info.uploadedPicId},
            {"eventGlow", world.now < player.glowUntil ? 1 : 0},
            {"league", player.info.league}};
}

Json Profile(const World& world, const Player& player) {
    Json numbered;
    // The size before each insertion is the next key, so the values become "0", "1" and so on; a
    // null `Json` has size 0. The names are lost and a value is known only by its place, so adding
    // or renaming a field in `MiniProfile` can shift the numbers.
    for (const Json& value : MiniProfile(world, player))
        numbered[std::to_string(numbered.size())] = value;

    Json profile = {{"displayName", player.name},
                    {"avatarUrl", ToText(numbered)},
                    {"created", player.info.created},
                    {"lastLogin", player.lastLogin},
                    {"locations", Json::array({player.country})},
                    {"statistics", Statistics(player)}};
    // The key is left out unless the ban is still running.
    if (player.bannedUntil > world.now) profile["bannedUntil"] = player.bannedUntil;
    return profile;
}

Json ExtendedProfile(const World& world, const Player& player) {
    Json profile = Record(player);
    profile["isOnline"] = world.hub.IsOnline(player.id);
    // `trophies` carries `trophies2` in this shape, whereas `SearchHit` sends both counts under
    // their own names.
    profile["trophies"] = player.info.trophies2;
    profile["activeSkinId"] = player.activeSkinId;
    return profile;
}

Json SearchHit(const World& world, const Player& player) {
    Json profile = Record(player);
    // `update` overwrites keys that are already there, so a name repeated from `Record` would
    // replace its value.
    profile.update({{"playerMiniProfile", MiniProfile(world, player)},
                    {"displayName", player.name},
                    {"location", player.country},
                    {"fbId", player.info.fbId},
                    {"lastLogin", player.lastLogin},
                    {"trophies", player.info.trophies},
                    {"trophies2", player.info.trophies2},
                    {"totalEarnings", player.info.earnings},
                    {"activeInventory", ActiveInventory(player)}});
    return {{"_id", player.id},
            {"_model", {{"activeTimeStamp", player.lastLogin}, {"tag", player.info.tag}, {"publicProfile", profile}}}};
}

Json ItemInstance(const Player& player, const std::string& itemId) {
    // The instance id is derived: player "p1" with item "hat" gives "p1-hat" each time. An item
    // therefore has one instance for a player, and the number held is in `remainingUses`.
    return {{"itemId", itemId}, {"itemInstanceId", player.id + "-" + itemId}, {"remainingUses", player.Amount(itemId)}};
}

Json PublicInfo(const World& world, const Player& player) {
    return {{"account",
             {{"playerId", player.id},
              {"entityId", player.id},
              {"entityType", "title_player_account"},
              {"lastLogin", player.lastLogin}}},
            {"profile", Profile(world, player)},
            {"statistics", Statistics(player)},
            {"data", Trees(player, {"PublicProfileEx", "ActiveInventory"}, "Public")}};
}

Json OwnInfo(const World& world, const Player& player) {
    Json info = PublicInfo(world, player);
    // `PublicInfo` has no Facebook entry; it is added here, and only when an id is stored.
    if (!player.info.fbId.empty()) {
        info["account"]["facebook"] = {{"id", player.info.fbId}, {"fullName", player.facebookName}};
    }
    info["readOnlyData"] = Trees(player, {"coldData", "hotData"}, "Private");
    info["currencies"] = {{Wire::Currency::Coins, player.coins}, {Wire::Currency::Gems, player.gems}};
    // Made an array first, so that an empty inventory is sent as [] and not as null.
    info["inventory"] = Json::array();
    for (const auto& [itemId, count] : player.inventory)
        info["inventory"].push_back(ItemInstance(player, itemId));
    return info;
}

Json WheelSlots(const std::vector<WheelSlot>& slots) {
    Json list = Json::array();
    for (const WheelSlot& slot : slots) {
        list.push_back({{"type", slot.type},
                        {"value", slot.value},
                        {"probability", slot.probability},
                        {"color", slot.color},
                        {"label", slot.label}});
    }
    return list;
}

Json PlayerData(World& world, const Player& player) {
    Json info = player.info;
    // `totalGamesCount` is not stored but summed here: 3 won, 2 lost and 1 drawn give 6.
    info.update({{"isOnline", true},
                 {"activeInventory", ActiveInventory(player)},
                 {"totalGamesCount", player.info.gamesWon + player.info.gamesLost + player.info.gamesDrawn},
                 {"isSearchRegistered", true}});

    const Economy& settings = world.config.economy;
    // The shop and wheel settings are merged into a copy of the player's economy, so they follow
    // the configuration at each call.
    Json economy = player.economy;
    economy.update({{"shopRvMaxReward", settings.ShopRVRewards.max},
                    {"freeSpinRewards", WheelSlots(settings.spinWheel.freeRewards)},
                    {"fortuneSpinRewards", WheelSlots(settings.spinWheel.fortuneRewards)}});

    // Both are objects from the start, so a player without friends or blocks gets {} rather than
    // null.
    Json friends = Json::object();
    Json blocked = Json::object();
    for (const Friendship& friendship : FriendshipsOf(world, player.id)) {
        // A friendship lands in just one of the two maps, and a blocked one gives away no more
        // than the name.
        if (friendship.blocked) {
            blocked[friendship.friendId] = world.players.Get(friendship.friendId).name;
        } else {
            friends[friendship.friendId] = FriendData(friendship);
        }
    }

    return {{"meta", {{"isInitialized", true}, {"clientVersion", player.clientVersion}}},
            {"info", info},
            {"economy", economy},
            {"events", player.events},
            {"tournament", {{"activeTournaments", ActiveTournaments(world, player)}}},
            {"challenge", Challenge(world, player)},
            {"friends", {{"friends", friends}}},
            {"blocked", {{"blocked", blocked}}}};
}

} // namespace Quorvex::Server
