/*
 * Runs tournaments as repeating timed windows and keeps each entrant's score as a row in the
 * `entries` table, which all the functions here share. Entering a window assigns the player to a
 * group, rated matches add to the stored score, and places are worked out afresh from the group's
 * rows whenever a rank, prize or leaderboard is wanted. Nothing here runs on a timer: a window
 * that has ended is paid when `UpdateTournaments` is next called for the player. Windows, pacer
 * scores and payouts are all judged by `world.now`.
 */
#include "server/game/Tournaments.h"

#include "server/game/Inbox.h"
#include "server/game/Profiles.h"
#include "server/support/Crypto.h"
#include "server/support/Time.h"
#include "wire/Items.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <cmath>

namespace Quorvex::Server {
namespace {

// Caps the rows read per player. As paid rows sort last, the oldest paid windows are the first to
// drop out, and `FindEntry` then no longer finds them.
constexpr int MostEntriesConsidered = 50;

/// A player's place in one window of a tournament. The entrants of a window compete in groups.
struct Entry {
    // Refers to the config's own tournament, so an entry must not outlive the config; `ScoreMatch`
    // also compares the address.
    const Tournament& tournament;
    std::int64_t startTime = 0;
    int group = 0;
    int score = 0;
    int matches = 0;
    // Means settled, and is also set for an entry that played no match and so won nothing.
    bool paid = false;

    // The start is written in seconds: short code "abc", start 1200000 ms and group 2 give
    // "abc_1200_2".
    std::string Id() const { return fmt::format("{}_{}_{}", tournament.shortCode, startTime / SecondMs, group); }
    std::int64_t EndTime() const { return startTime + tournament.durationMinutes * MinuteMs; }
};

// One row of a group's ranking, either a player or a pacer. For a pacer, `pacer` is its index in
// the settings and `playerId` is made up, so it must not be looked up among the players.
struct Standing {
    std::string playerId;
    int score = 0;
    std::optional<std::size_t> pacer;
};

/// The start of the window that is running, if one is.
std::optional<std::int64_t> RunningWindow(const Tournament& tournament, std::int64_t now) {
    // With a duration of 60 minutes and a wait of 30, windows start every 90. At 200 minutes after
    // the first start, 200 % 90 = 20, so the running window began at 180; at 250 the remainder is
    // 70, which falls in the wait. The check on `startTime` is needed because the remainder is
    // negative before the first start and would pass as less than the duration.
    const std::int64_t duration = tournament.durationMinutes * MinuteMs;
    const std::int64_t elapsed = (now - tournament.startTime) % (duration + tournament.waitTimeMinutes * MinuteMs);
    return now >= tournament.startTime && elapsed < duration ? std::optional(now - elapsed) : std::nullopt;
}

/// Those still to be paid, then the latest.
std::vector<Entry> EntriesOf(World& world, const Player& player) {
    std::vector<Entry> entries;
    auto rows = world.database.Query("SELECT short_code, start_time, group_number, score, matches, paid FROM entries "
                                     "WHERE player_id = ? ORDER BY paid, start_time DESC LIMIT ?",
                                     player.id, MostEntriesConsidered);
    while (rows.executeStep()) {
        const auto number = [&](int column) { return rows.getColumn(column).getInt(); };
        // Rows whose tournament the config no longer finds are skipped, though they still count
        // towards the limit.
        if (const Tournament* tournament = world.config.FindTournament(rows.getColumn(0).getString())) {
            entries.push_back(
                {*tournament, rows.getColumn(1).getInt64(), number(2), number(3), number(4), number(5) != 0});
        }
    }
    return entries;
}

// A window's id names one entry exactly, while a short code fits every window of its tournament.
// The order of `EntriesOf` settles that: the latest unpaid window wins, or the latest paid one if
// none is unpaid.
std::optional<Entry> FindEntry(World& world, const Player& player, const std::string& tournamentId) {
    for (const Entry& entry : EntriesOf(world, player)) {
        if (entry.Id() == tournamentId || entry.tournament.shortCode == tournamentId) return entry;
    }
    return std::nullopt;
}

/// Returns the start of the window.
std::optional<std::int64_t> Enter(World& world, const Player& player, const Tournament& tournament) {
    const auto start = RunningWindow(tournament, world.now);
    if (start) {
        // Groups fill in order of entry, by integer division: with a group size of 10, the 23rd
        // entrant finds 22 rows and gets group 22 / 10 = 2. The `NOT EXISTS` makes a second entry
        // into the same window do nothing, so callers may enter a player again at any time without
        // changing group or score.
        world.database.Run(
            "INSERT INTO entries (short_code, start_time, player_id, group_number) "
            "SELECT ?1, ?2, ?3, (SELECT count(*) FROM entries WHERE short_code = ?1 AND start_time = ?2) / ?4 "
            "WHERE NOT EXISTS (SELECT 1 FROM entries WHERE short_code = ?1 AND start_time = ?2 AND player_id = ?3)",
            tournament.shortCode, *start, player.id, world.config.tournaments.groupSize);
    }
    return start;
}

/// A pacer's score grows evenly to a total that depends only on the window, so it needs no storage.
int PacerScore(const World& world, const Entry& entry, const std::string& name) {
    constexpr int HexDigits = 4;
    // The first four hex digits of the hash become a number from 0 to 1, and squaring it makes
    // high totals rare. For a top score of 1000, digits "8000" give about 0.5, so a total of 250,
    // of which 125 is reached halfway through the window. The clamp holds the score at its total
    // once the window has ended.
    const double luck = std::stoi(Crypto::Hash(entry.Id() + name).substr(0, HexDigits), nullptr, 16) / 65535.0;
    const double elapsed = static_cast<double>(world.now - entry.startTime) / (entry.EndTime() - entry.startTime);
    return static_cast<int>(entry.tournament.pacerTopScore * luck * luck * std::clamp(elapsed, 0.0, 1.0));
}

/// Best first; of equal scores the earlier entrant leads. Pacers take the places that no player has.
std::vector<Standing> Standings(World& world, const Entry& entry) {
    // Rows are read by `rowid`, the order of entry, and pacers are added after them. The stable
    // sort keeps that order among equals, so a pacer never leads a player with the same score.
    std::vector<Standing> standings;
    auto rows = world.database.Query("SELECT player_id, score FROM entries "
                                     "WHERE short_code = ? AND start_time = ? AND group_number = ? ORDER BY rowid",
                                     entry.tournament.shortCode, entry.startTime, entry.group);
    while (rows.executeStep())
        standings.push_back({rows.getColumn(0).getString(), rows.getColumn(1).getInt()});

    const TournamentSettings& settings = world.config.tournaments;
    for (std::size_t i = 0; i < settings.pacers.size() && std::ssize(standings) < settings.groupSize; ++i) {
        standings.push_back({fmt::format("botPacer{}", i), PacerScore(world, entry, settings.pacers[i].name), i});
    }
    std::ranges::stable_sort(standings, std::greater(), &Standing::score);
    return standings;
}

// Counts from 1. The entry must be the player's own, since a player missing from the group would
// get the place after the last.
int RankOf(World& world, const Entry& entry, const Player& player) {
    const auto standings = Standings(world, entry);
    return static_cast<int>(std::ranges::find(standings, player.id, &Standing::playerId) - standings.begin()) + 1;
}

// Only trophies and gems grow. With a growth of 0.25 per league, league 2 multiplies by 1.5, so 10
// trophies become 15 and 5 gems become 8, as halves round up. League 0 keeps the configured
// amounts.
Prize ForLeague(const World& world, Prize prize, int league) {
    const double growth = 1 + league * world.config.tournaments.prizeGrowthPerLeague;
    prize.trophies = static_cast<int>(std::lround(prize.trophies * growth));
    prize.gems = static_cast<int>(std::lround(prize.gems * growth));
    return prize;
}

// Member by member, since a list of pairs makes each pair an array before it makes the object; the live
// tournaments describe a prize for every league.
Json Describe(const Prize& prize) {
    Json::object_t members;
    members.reserve(7);
    members.emplace("minRank", prize.minRank);
    members.emplace("maxRank", prize.maxRank);
    members.emplace("trophies", prize.trophies);
    members.emplace("chestType", prize.chestType);
    members.emplace("gems", prize.gems);
    members.emplace("hints", prize.hints);
    members.emplace("ratingBoosters", prize.ratingBoosters);
    return Json(std::move(members));
}

// Keys are league indexes as text, "0" upwards. An empty list of prizes is written as null, as is
// the whole result when there are no leagues.
Json PrizesByLeague(const World& world, const Tournament& tournament) {
    Json::object_t byLeague;
    byLeague.reserve(world.config.leagues.size());
    for (int league = 0; league < std::ssize(world.config.leagues); ++league) {
        Json::array_t prizes;
        prizes.reserve(tournament.prizes.size());
        for (const Prize& prize : tournament.prizes)
            prizes.push_back(Describe(ForLeague(world, prize, league)));
        byLeague.emplace(std::to_string(league), prizes.empty() ? Json() : Json(std::move(prizes)));
    }
    return byLeague.empty() ? Json() : Json(std::move(byLeague));
}

// Uses the league that the player is in at payout, not at entry. The message is posted even when
// no prize band covers the rank, so the player still learns their place. Does not mark the entry
// as paid; the caller must.
void PostPrize(World& world, Player& player, const Entry& entry) {
    const int rank = RankOf(world, entry, player);
    const auto& prizes = entry.tournament.prizes;
    const auto band =
        std::ranges::find_if(prizes, [&](const Prize& each) { return rank >= each.minRank && rank <= each.maxRank; });
    const Prize prize = band == prizes.end() ? Prize{} : ForLeague(world, *band, player.info.league);

    Goods reward = {{Gems, prize.gems},
                    {Trophies2, prize.trophies},
                    {Wire::Item::Hint, prize.hints},
                    {Wire::Item::RatingBooster, prize.ratingBoosters}};
    // Leaves in the reward only goods that are really given.
    std::erase_if(reward, [](const auto& part) { return part.second <= 0; });
    Post(world, player,
         {.type = MessageType::TournamentEnd,
          .heading = entry.tournament.name,
          .body = fmt::format("You finished in place {}.", rank),
          .reward = reward,
          .trophies = prize.trophies,
          .rank = rank,
          .chestType = prize.chestType,
          .tournamentType = entry.tournament.type,
          .tournamentId = entry.Id(),
          .league = world.config.LeagueAt(player.info.league).name});
}

Json Describe(World& world, const Standing& standing) {
    Json row = {{"playerId", standing.playerId}, {"score", standing.score}};
    // Declared out here because `player` below may refer to it until the end of the function.
    Player pacer;
    if (standing.pacer) {
        const Config& config = world.config;
        const std::size_t i = *standing.pacer;
        pacer = {.name = config.tournaments.pacers[i].name,
                 .country = config.tournaments.pacers[i].country,
                 .avatarId = config.rules.avatars[i % config.rules.avatars.size()],
                 .avatarBgColor = config.game.AvatarBgColors[i % config.game.AvatarBgColors.size()]};
    }
    const Player& player = standing.pacer ? pacer : world.players.Get(standing.playerId);
    row.update({{"displayName", player.name},
                {"country", player.country},
                {"fbId", player.info.fbId},
                {"playerMiniProfile", MiniProfile(world, player)}});
    return row;
}

// `startTime` is in milliseconds but `duration` is in minutes.
Json Heading(const Entry& entry) {
    return {{"shortCode", entry.tournament.shortCode},
            {"name", entry.tournament.name},
            {"type", entry.tournament.type},
            {"startTime", entry.startTime},
            {"duration", entry.tournament.durationMinutes},
            {"score", entry.score}};
}

} // namespace

// The entries are read into a list beforehand, so marking them as paid does not disturb the loop.
void UpdateTournaments(World& world, Player& player) {
    for (const Entry& entry : EntriesOf(world, player)) {
        if (entry.paid || world.now < entry.EndTime()) continue;

        // A place in the championship is given, not earned, so it takes a match to win anything.
        if (entry.matches > 0) PostPrize(world, player, entry);
        // Marked only after the prize is posted: if posting throws, the entry stays unpaid and is
        // taken up again by the next call. Without this mark each call would pay the prize again.
        world.database.Run("UPDATE entries SET paid = 1 WHERE short_code = ? AND start_time = ? AND player_id = ?",
                           entry.tournament.shortCode, entry.startTime, player.id);
    }
    Enter(world, player, world.config.tournaments.championship);
}

// Does nothing for an unknown id, or while the tournament is between two windows.
void EnterTournament(World& world, const Player& player, const std::string& tournamentId) {
    if (const Tournament* tournament = world.config.FindTournament(tournamentId)) Enter(world, player, *tournament);
}

void ScoreMatch(World& world, Player& player, const std::string& tournamentId, int points) {
    const auto score = [&](const Tournament& tournament, std::int64_t startTime) {
        world.database.Run("UPDATE entries SET score = score + ?, matches = matches + 1 "
                           "WHERE short_code = ? AND start_time = ? AND player_id = ?",
                           points, tournament.shortCode, startTime, player.id);
    };
    // Entering first makes sure that there is a row to update, since the `UPDATE` would silently
    // change nothing without one. Between windows the match does not count for the championship.
    const Tournament& championship = world.config.tournaments.championship;
    if (const auto start = Enter(world, player, championship)) score(championship, *start);

    // A match that outlasts its window still counts, until that window has been paid.
    const auto entry = FindEntry(world, player, tournamentId);
    // The championship was scored above, so a `tournamentId` that names it must not add the points
    // twice.
    if (entry && !entry->paid && &entry->tournament != &championship) score(entry->tournament, entry->startTime);
}

Json LiveTournaments(const World& world) {
    Json live = Json::object();
    for (const Tournament& tournament : world.config.tournaments.arena) {
        live[tournament.shortCode] = {{"shortCode", tournament.shortCode},
                                      {"active", true},
                                      {"repeat", true},
                                      {"name", tournament.name},
                                      {"type", tournament.type},
                                      {"grandPrize", Describe(tournament.prizes.front())},
                                      {"rewards", PrizesByLeague(world, tournament)},
                                      {"startTime", tournament.startTime},
                                      {"durationMinutes", tournament.durationMinutes},
                                      {"waitTimeMinutes", tournament.waitTimeMinutes},
                                      {"maxPlayers", world.config.tournaments.groupSize}};
    }
    return live;
}

// Includes windows that have ended but are not yet paid. Keys are window ids, so two windows of
// one tournament can stand side by side.
Json ActiveTournaments(World& world, const Player& player) {
    Json active = Json::object();
    for (const Entry& entry : EntriesOf(world, player)) {
        if (entry.paid) continue;

        Json& tournament = active[entry.Id()] = Heading(entry);
        tournament["rank"] = RankOf(world, entry, player);
        tournament["matchesPlayedCount"] = entry.matches;
    }
    return active;
}

// Also works for paid windows, and gives nothing for a window that the player never entered. Rows
// come best first and carry no rank of their own, so their order is the ranking.
std::optional<Json> TournamentLeaderboard(World& world, const Player& player, const std::string& tournamentId) {
    const auto entry = FindEntry(world, player, tournamentId);
    if (!entry) return std::nullopt;

    Json rows = Json::array();
    for (const Standing& standing : Standings(world, *entry))
        rows.push_back(Describe(world, standing));
    Json data = Heading(*entry);
    data["concluded"] = world.now >= entry->EndTime();
    data["rewards"] = PrizesByLeague(world, entry->tournament);
    return Json{{"tournamentId", entry->Id()}, {"leaderboardEntries", rows}, {"tournamentData", data}};
}

} // namespace Quorvex::Server
