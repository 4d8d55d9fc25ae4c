/*
 * Answers the calls by which a client loads its player's state and changes its own settings.
 * GetMetaData opens a session: it first brings the player up to date through WelcomeBack, then
 * gathers everything the client starts with into one reply. The other calls read or change one
 * thing on the player's record. Choices are checked against the catalogue and the rules, while the
 * data trees are stored as the client sends them, checked for size alone.
 */
#include "server/calls/Files.h"
#include "server/calls/Handlers.h"
#include "server/game/Friends.h"
#include "server/game/Inbox.h"
#include "server/game/Matches.h"
#include "server/game/Profiles.h"
#include "server/game/Progress.h"
#include "server/game/Tournaments.h"
#include "server/support/CallError.h"
#include "server/support/Text.h"
#include "server/support/Time.h"
#include "wire/Text.h"

#include <nlohmann/json.hpp>

#include <sstream>

namespace Quorvex::Server::Handlers {
namespace {

constexpr int FurthestTimeZone = 14;

/// The numbers of a dotted version, which compare as the versions do.
std::array<int, 3> VersionNumbers(const std::string& version) {
    // Each pass reads a number and skips the dot after it, and parts that are not there stay 0.
    // "1.10" gives {1, 10, 0}, which is above "1.9.5" as {1, 9, 5}, where a comparison of the
    // texts would say the opposite.
    std::array<int, 3> numbers{};
    std::istringstream text(version);
    for (int& number : numbers)
        (text >> number).ignore();
    return numbers;
}

void StoreTrees(Call& call, std::initializer_list<const char*> names) {
    for (const char* name : names) {
        if (!call.args.Has(name)) continue;

        // The limit is measured on the text written out anew, which is what is stored, not on the
        // client's own spacing. A tree replaces the earlier one of its name as a whole; nothing is
        // merged.
        const std::string tree = ToText(call.args.Object(name));
        if (tree.size() > Fields::LongText) throw TooLarge("The data is too large");
        call.player.trees[name] = tree;
    }
}

/// The client opens every set to every player, so the catalogue is all that a choice is checked against.
void ChooseSkin(Call& call) {
    const CatalogueItem* skin = call.world.config.FindItem(call.args.Text("activeSkinId"));
    if (!skin || skin->kind != ItemKind::Skin) throw Refusal("There is no such chess set");
    call.player.activeSkinId = skin->id;
}

void ChooseMood(Call& call) {
    const Rules& rules = call.world.config.rules;
    PlayerInfo& info = call.player.info;
    const int mood = static_cast<int>(call.args.Integer("selectedEmojiId"));
    const bool premium = call.world.now < info.selectedEmojiExpiryTimestamp;
    // The limits are inclusive: with five free moods, mood 5 is open to all and mood 6 needs the
    // premium time. That time ends at the very millisecond of the expiry, which WelcomeBack tests
    // the other way round, so the two must change together.
    if (mood > (premium ? rules.moodCount : rules.freeMoods)) throw Refusal("That mood is locked");
    info.selectedEmojiId = mood;
}

/// Brings up to date whatever has fallen due while the player was away.
void WelcomeBack(World& world, Player& player, const Fields& app) {
    player.clientVersion = app.Text("clientVersion");
    player.timeZone = static_cast<int>(app.Integer("timeZone", -FurthestTimeZone, FurthestTimeZone));
    // A game whose end the device still holds, since the report did not reach us, is not one walked away from; the
    // next bot game forfeits it all the same if the report never comes.
    if (!app.Flag("isResume") && app.Text("pendingChallengeId") != player.lastMatchId) ForfeitBotMatch(world, player);
    BeginDay(world, player);
    EmptyPiggyBank(world, player);
    UpdateTournaments(world, player);

    PlayerInfo& info = player.info;
    // A free mood outlasts the premium time; only one that the player could no longer choose is
    // reset.
    if (info.selectedEmojiId > world.config.rules.freeMoods && world.now >= info.selectedEmojiExpiryTimestamp) {
        info.selectedEmojiId = 0;
    }
}

} // namespace

Json GetMetaData(Call& call) {
    World& world = call.world;
    Player& player = call.player;
    const std::string parameters = call.args.Text("parameters", Fields::LongText);
    const Json app = parameters.empty() ? Json::object() : ParseObject(parameters);
    // Must run before the reply is put together, since it changes the player, including the
    // clientVersion that is compared below.
    WelcomeBack(world, player, Fields(app));

    const std::string& oldestVersion = world.config.game.Meta.minimumClientVersion;
    const auto inbox = InboxOf(world, player);
    // Counting a day of a crowd's players and games takes a while, and the figures need not be exact to the second.
    if (world.now >= world.today.countedAt + MinuteMs) {
        const std::int64_t dayAgo = world.now - DayMs;
        // The figures are shared by all players, so one sign-in a minute pays for the counting.
        // The day is the last 24 hours, not the calendar day.
        world.today = {.countedAt = world.now,
                       .games = world.database.Count("SELECT count(*) FROM matches WHERE started_at > ?", dayAgo),
                       .players = world.database.Count("SELECT count(*) FROM players WHERE last_login > ?", dayAgo)};
    }
    Json reply = {
        {"appVersionValid", VersionNumbers(player.clientVersion) >= VersionNumbers(oldestVersion)},
        {"playerDataModel", PlayerData(world, player)},
        {"playerCombinedInfoResultPayload", OwnInfo(world, player)},
        {"liveTournaments", LiveTournaments(world)},
        {"inbox", ById(inbox)},
        {"inboxCount", CountDue(world, inbox)},
        {"contentData", ListBundles(world)},
        {"todayGamesCount", world.today.games},
        {"todayActivePlayersCount", world.today.players},
    };
    // The friend lists are merged into the top level of the reply and would replace any key of the
    // same name.
    reply.update(FriendLists(world, player.id));
    return reply;
}

Json GetPlayerInfo(Call& call) {
    const std::string id = call.args.Text("playerId");
    // An empty id means the caller, who gets the full record; for others it is only the public
    // one.
    if (id.empty() || id == call.player.id) return OwnInfo(call.world, call.player);
    return PublicInfo(call.world, call.world.players.Get(id));
}

Json SetDisplayName(Call& call) {
    const std::string name = CleanName(call.args.Text("displayName"));
    if (Wire::Text::CountWords(name, call.world.config.rules.profanity) > 0)
        throw Refusal("Please choose another name");
    // The name is kept in two places that must stay equal. The reply carries the cleaned name,
    // which may differ from what was typed.
    call.player.name = call.player.info.editedName = name;
    return {{"displayName", name}};
}

Json RegisterPush(Call& call) {
    call.player.pushToken = call.args.Text("token", Fields::LongText);
    return Json::object();
}

Json GetTime(Call& call) {
    return {{"time", call.world.now}};
}

Json UpdateActiveInventory(Call& call) {
    if (call.args.Has("activeSkinId")) ChooseSkin(call);
    if (call.args.Has("selectedEmojiId")) ChooseMood(call);

    const Economy::Wheel& wheel = call.world.config.economy.spinWheel;
    return {{"status", true},
            {"freeSpinRewards", WheelSlots(wheel.freeRewards)},
            {"fortuneSpinRewards", WheelSlots(wheel.fortuneRewards)}};
}

Json UpdateVideoProgress(Call& call) {
    const CatalogueItem* lesson = call.world.config.FindItem(call.args.Text("videoId"));
    const double progress = call.args.Number("progress");
    // Bad input gets a plain false here, not a Refusal, and changes nothing. Both 0 and 1 are
    // valid, and a later report may lower the progress: 0.2 after 0.9 is stored as 0.2.
    if (!lesson || lesson->kind != ItemKind::VideoLesson || progress < 0 || progress > 1) return false;

    call.player.info.videosProgress[lesson->id] = progress;
    call.player.economy.lastWatchedVideoId = lesson->id;
    return true;
}

Json UpdatePlayerData(Call& call) {
    // Only the trees named here are read from the arguments, so a client cannot add others. A call
    // with neither still returns true.
    StoreTrees(call, {"coldData", "hotData"});
    return true;
}

Json UpdatePublicData(Call& call) {
    StoreTrees(call, {"PublicProfileEx", "ActiveInventory"});
    return true;
}

} // namespace Quorvex::Server::Handlers
