/*
 * Carries a match from the stakes to the settlement. `StartMatch` seats the requesting player
 * first and the bot or the other person second, takes the bets and saves. `EndMatch` decides
 * whether follow-up rewards are due, settles each side in turn and closes the match, while a match
 * that is called off returns the bets. A match is loaded from its stored document, changed in
 * memory and written back whole, so a change lasts only once it is saved, whereas players are
 * changed in place. An empty room name marks a match against a bot throughout.
 */
#include "server/game/Matches.h"

#include "core/Log.h"
#include "core/Random.h"
#include "server/game/Friends.h"
#include "server/game/Progress.h"
#include "server/game/Referee.h"
#include "server/game/Tournaments.h"
#include "server/support/CallError.h"
#include "server/support/Record.h"
#include "server/support/Time.h"
#include "wire/Bots.h"
#include "wire/Endings.h"
#include "wire/Hub.h"
#include "wire/Rooms.h"

namespace Quorvex::Server {

// The fields with which `SaveMatch` writes a match and `FindMatch` reads it back, contestants
// included.
QUORVEX_STORED_RECORD(Contestant, playerId, isBot, betValue, isEventMatch, powerMode, tournamentId, eloScore,
                      playerColor, used)
QUORVEX_STORED_RECORD(Match, id, room, startedAt, isRanked, isSpeedChess, duration, botSeed, sides, ended, winnerId,
                      followUps, bonusRewards, endData)

namespace {

// Serves two endings: a match that was called off, which has no winner, and a bot match that the
// player left, which the bot wins.
const std::string Abandoned{Wire::Endings::Abandon};
constexpr int HighestBotElo = 3500;
constexpr std::int64_t ShortestGameMs = MinuteMs;
constexpr std::int64_t LongestGameMs = 30 * MinuteMs;

// The id and the rating come from the server's own player. The rest is what the client claims, and
// the bet and power mode are checked or cut down later.
Contestant ReadTerms(const Player& player, const Fields& terms) {
    return {.playerId = player.id,
            .betValue = terms.Integer("betValue"),
            .isEventMatch = terms.Flag("isEventMatch"),
            .powerMode = terms.Flag("powerMode"),
            .tournamentId = terms.Text("tournamentId"),
            .eloScore = player.info.eloScore,
            .playerColor = terms.Text("playerColor")};
}

// A bet of 0 is a game without a stake and passes. Either list of steps will do, whatever the
// speed of the game.
bool IsOnBetTable(const Economy& economy, std::int64_t bet) {
    const auto onTable = [bet](const std::vector<std::int64_t>& steps) {
        return std::ranges::find(steps, bet) != steps.end();
    };
    return bet == 0 || onTable(economy.BettingIncrements) || onTable(economy.BlitzBettingIncrements);
}

/// The client draws the bot's rating near the player's; it counts only as near as the rules allow.
void SeatBot(World& world, Match& match, const std::string& botId, const Fields& terms, std::int64_t duration) {
    const Contestant& player = match.sides.front();
    if (botId != "bot" + player.playerId) throw Refusal("That is not your bot");
    if (!IsOnBetTable(world.config.economy, player.betValue)) throw Refusal("That bet is not on the table");

    match.isSpeedChess = world.rooms.SoughtSpeedChess(player.playerId);
    // The length is the client's claim: two hours become thirty minutes, and a missing or tiny
    // value becomes one minute.
    match.duration = std::clamp(duration, ShortestGameMs, LongestGameMs);
    match.botSeed = static_cast<std::uint32_t>(Random::Value() * 0x1p32);
    const Rules& rules = world.config.rules;
    const int lowest = std::max(player.eloScore - rules.botEloSpread, rules.minimumElo);
    // The outer `max` keeps the range from turning over, which `std::clamp` does not allow. With a
    // spread of 200, a player at 3800 gives a lowest of 3600 and, without it, a highest of 3500;
    // with it both are 3600, and so is the bot.
    const int highest = std::max(std::min(player.eloScore + rules.botEloSpread, HighestBotElo), lowest);
    const auto elo = std::clamp<std::int64_t>(terms.Integer("eloScore"), lowest, highest);
    // This may move the contestants, so `player`, which refers to the first of them, must not be
    // used afterwards.
    match.sides.push_back({.playerId = botId,
                           .isBot = true,
                           .eloScore = static_cast<int>(elo),
                           .playerColor = terms.Text("playerColor")});
}

/// The opponent's terms are the ones that the opponent sent into the room, whatever the request says they are.
void SeatHuman(World& world, Match& match, const std::string& opponentId) {
    const Room* room = world.rooms.RoomOf(match.sides.front().playerId);
    if (!room || !room->HasSeat(opponentId)) throw Refusal("The opponent is not in your room");

    match.room = room->name;
    // The request can make a match unranked, but cannot make it ranked in a room that is not
    // rated.
    match.isRanked = match.isRanked && room->IsRated();
    match.isSpeedChess = room->settings.speedChess;
    // A room without a duration gives 0, for which `WasPlayed` grants no follow-ups.
    match.duration = DurationOf(*room).value_or(0);
    const std::string record = room->LastContent(opponentId, Wire::Rooms::UPDATE_PLAYER_PROPERTIES);
    const Json terms = record.empty() ? Json::object() : ParseObject(record);
    match.sides.push_back(ReadTerms(world.players.Get(opponentId), Fields(terms)));
}

/// Power mode counts when it was bought with gems or a video, or while the player has it free.
bool TakePowerMode(const World& world, Player& player) {
    // The order matters to the player: free time uses nothing up, so it comes before a bought
    // power mode, and that before an item from the stock.
    if (world.now < player.economy.freePowerPlayExipryTimestamp) return true;
    if (player.entitlements.powerModes > 0) {
        player.entitlements.powerModes -= 1;
        return true;
    }
    return player.Spend(Wire::Item::PowerMode, 1);
}

void TakeBet(World& world, const Match& match, Contestant& side) {
    Player& player = world.players.Get(side.playerId);
    // Must come before `lastMatchId` is overwritten, since that is how the unfinished bot match is
    // found.
    ForfeitBotMatch(world, player);
    // `side` belongs to the match, so a power mode that was claimed but not covered is cleared
    // there too and earns nothing at the end.
    side.powerMode = side.powerMode && TakePowerMode(world, player);
    if (!player.Spend(Coins, side.betValue)) throw Refusal("A player cannot afford the bet");
    // `ForfeitBotMatch` and a repeated `StartMatch` find the match again through this id.
    player.lastMatchId = match.id;
    if (match.isRanked) EnterTournament(world, player, side.tournamentId);
}

/// The sums are the client's, single precision included, since it works out its own balance. Between two people the
/// pot is the two stakes, to which the house adds nothing.
void PayOut(const World& world, Match& match, Player& player, const Contestant& side, Outcome outcome) {
    // The stake was taken at the start, so a loss needs no further charge. A draw has the factor 1
    // and returns the stake.
    if (outcome == Outcome::Loss) return;

    const float factor = outcome == Outcome::Win ? world.config.game.Common.matchCoinsMultiplyer : 1.0f;
    auto payout = static_cast<std::int64_t>(factor * static_cast<float>(side.betValue));
    // With stakes of 100 each and a factor of 2.5, the win comes to 250 but pays the 200 in the
    // pot. Against a bot there is no such cap.
    if (!match.room.empty()) payout = std::min(payout, side.betValue + match.Opponent(side).betValue);
    player.Grant({{Coins, payout}});
    player.info.earnings = std::min(MaxAmount, player.info.earnings + payout);
}

void CountGame(Outcome outcome, int& won, int& lost, int& drawn) {
    won += outcome == Outcome::Win;
    lost += outcome == Outcome::Loss;
    drawn += outcome == Outcome::Draw;
}

// Updates the player's own row; the opponent's is updated when that side is concluded. Without a
// row, or with a blocked one, the result is null and the tallies stay as they are.
Json RecordFriendship(World& world, const Player& player, const std::string& opponentId, Outcome outcome) {
    auto friendship = FindFriendship(world, player.id, opponentId);
    if (!friendship || friendship->blocked) return nullptr;

    CountGame(outcome, friendship->won, friendship->lost, friendship->drawn);
    friendship->lastMatch = world.now;
    friendship->flagMask |= Friendship::RecentlyPlayed;
    SaveFriendship(world, *friendship);
    return FriendData(*friendship);
}

/// A `ChallengeEndPlayerModel` in which nothing was won or lost.
Json StandingOf(const Player& player) {
    // Read from the player as they stand now, so it has to be called after the changes that it
    // should show.
    const PlayerInfo& info = player.info;
    return {{"eloChange", 0},
            {"eloScore", info.eloScore},
            {"totalGamesWon", info.gamesWon},
            {"totalGamesLost", info.gamesLost},
            {"totalGamesDrawn", info.gamesDrawn},
            {"trophies", info.trophies},
            {"league", info.league},
            {"dailyStarsReceived", info.dailyStarsReceived},
            {"lifeTimeStarsReceivedLevel", info.lifeTimeStarsReceivedLevel},
            {"dailyEventData", player.events}};
}

/// A bot's rating moves as that of a player who is past the placement games.
Player StandIn(const World& world, const Contestant& bot) {
    Player player{.id = bot.playerId};
    player.info.eloScore = bot.eloScore;
    player.info.eloCompletedPlacementGames = world.config.rules.placementGames;
    return player;
}

// The game is counted even when it is unranked; the rating and the placement games move only in a
// ranked one.
int Rate(const World& world, Match& match, const Contestant& side, PlayerInfo& info, Outcome outcome) {
    CountGame(outcome, info.gamesWon, info.gamesLost, info.gamesDrawn);
    if (!match.isRanked) return 0;

    const Rules& rules = world.config.rules;
    // The opponent's rating is the one noted at the start of the match. The sides are concluded
    // one after the other, so the opponent's current rating may already include this game's
    // change.
    const int change = EloChange(rules, info, match.Opponent(side).eloScore, outcome);
    info.eloScore += change;
    // Stops at the number of placement games, the value that `StandIn` gives a bot.
    info.eloCompletedPlacementGames = std::min(info.eloCompletedPlacementGames + 1, rules.placementGames);
    return change;
}

Json Conclude(World& world, Match& match, const Contestant& side, Outcome outcome) {
    Player bot = StandIn(world, side);
    // A bot is rated on a temporary player, so that its result appears in the end data but changes
    // no stored player.
    Player& player = side.isBot ? bot : world.players.Get(side.playerId);
    BeginDay(world, player);
    Json changes = {{"eloChange", Rate(world, match, side, player.info, outcome)}};

    if (!side.isBot) {
        PayOut(world, match, player, side, outcome);
        // Feeding the piggy bank takes both a stake and a game with follow-ups. Otherwise the
        // client is told 0.
        changes["piggyBankReward"] = side.betValue > 0 && match.followUps ? FeedPiggyBank(world, player) : 0;
        changes["friendData"] = RecordFriendship(world, player, match.Opponent(side).playerId, outcome);
        // A ranked game counts either for the daily event or for trophies and the tournament, not
        // for both. A loss or a draw reaches the event even without follow-ups.
        if (match.isRanked && side.isEventMatch) {
            // The event's rungs pay coins, so a win climbs one only in a game that was played.
            if (outcome != Outcome::Win || match.followUps) AdvanceDailyEvent(player, outcome);
        } else if (match.isRanked) {
            // The trophies are awarded first, as an argument, and the result is what the
            // tournament scores.
            ScoreMatch(world, player, side.tournamentId, AwardTrophies(world, player, outcome, side.powerMode));
        }
    }
    // Taken after the payments and the rating, so it shows the final figures. The update then
    // replaces the "eloChange" of 0 with the real one and adds the keys that only a finished game
    // has.
    Json standing = StandingOf(player);
    standing.update(changes);
    return standing;
}

Goods BonusChests(const Config& config, std::int64_t bet) {
    const CommonSettings& settings = config.game.Common;
    // Without a bet, as after a draw, the first step of the bet table stands in, so that list must
    // not be empty.
    const auto stake = static_cast<double>(bet > 0 ? bet : config.economy.BettingIncrements.front());
    Goods chests;
    for (const auto& [kind, shares] : settings.bonusCoinsRewards) {
        // A stake of 200 at a ratio of 0.5 makes a pot of 100, of which a share of 30 is 30 coins.
        // A chest holds at least 1, however small its share. The chests of a kind are numbered
        // from 1.
        const double pot = stake * (kind == "RV" ? settings.bonusCoinsRVRatio : settings.bonusCoinsFreeRatio);
        for (std::size_t i = 0; i < shares.size(); ++i) {
            chests[BonusChestPrefix + kind + std::to_string(i + 1)] =
                std::max(1LL, std::llround(pot * shares[i] / 100));
        }
    }
    return chests;
}

/// Whether the server saw the match played: enough moves by each side, and time on the server's own clock from the
/// start to the end, which no script can hurry: a side's whole clock between two people, and the bot's shortest
/// thought for each of its moves against a bot. Where the server does not check a bot's moves, it lives in the
/// player's own process and would guard against nothing.
bool WasPlayed(const World& world, const Match& match, const std::array<int, 2>& movesMade) {
    // `movesMade` follows the order of the sides, so against a bot its second number is the bot's.
    const bool againstBot = match.room.empty();
    if (againstBot && !world.checks.CanCheck()) return true;

    const int least = world.config.rules.followUpMoves;
    const bool moved = std::ranges::all_of(movesMade, [least](int moves) { return moves >= least; });
    const auto botThought = static_cast<std::int64_t>(Wire::Bots::ShortestThinkSeconds() * SecondMs);
    // If the shortest thought were 2 seconds, a bot's 20 moves would need 40 seconds. Between
    // people, the moves do not enter into the time.
    const std::int64_t needed = againstBot ? movesMade[1] * botThought : match.duration;
    const std::int64_t lasted = world.now - match.startedAt;
    if (moved && match.duration > 0 && lasted >= needed) return true;
    Log::Info("Match {} pays no follow-ups: {} and {} moves in {} s, where {} s were due", match.id, movesMade[0],
              movesMade[1], lasted / SecondMs, needed / SecondMs);
    return false;
}

/// Whether the two people of a match may have another game's follow-ups within a day; if so, it counts. A bot is
/// no pair.
bool TakePairGame(World& world, const Match& match) {
    if (match.room.empty()) return true;
    std::array<std::vector<std::int64_t>*, 2> games{};
    for (std::size_t i = 0; i < games.size(); ++i) {
        auto& byOpponent = world.players.Get(match.sides.at(i).playerId).entitlements.followUpGames;
        // Clears the games of the past day's end for every opponent, not just this one, so that
        // the lists do not grow without bound.
        for (auto& [opponentId, ended] : byOpponent)
            std::erase_if(ended, [&](std::int64_t at) { return at <= world.now - DayMs; });
        std::erase_if(byOpponent, [](const auto& entry) { return entry.second.empty(); });
        // Creates an empty list for a new opponent, so it has to follow the removal of empty
        // lists. The pointer is used below, once both players have been looked at.
        games.at(i) = &byOpponent[match.sides.at(1 - i).playerId];
    }
    // Either list at the limit is enough to refuse, and nothing is added to the other then. With a
    // limit of 3, the fourth game within a day pays none.
    if (std::ssize(*games[0]) >= world.config.rules.followUpGamesPerPair ||
        std::ssize(*games[1]) >= world.config.rules.followUpGamesPerPair) {
        Log::Info("Match {} pays no follow-ups: the two have had a day's", match.id);
        return false;
    }
    for (auto* list : games)
        list->push_back(world.now);
    return true;
}

/// Whoever has left the room would not otherwise learn what became of the bet.
void TellThoseWhoLeft(World& world, const Match& match) {
    // The balances are read here, so both sides must have been settled or refunded before.
    for (const Contestant& side : match.sides) {
        const Room* room = world.rooms.RoomOf(side.playerId);
        if (room && room->name == match.room) continue;

        const Player& player = world.players.Get(side.playerId);
        world.Push(player.id, Wire::Hub::DataType::MatchSettled,
                   {{"challengeId", match.id},
                    {"coins", player.coins},
                    {"eloScore", player.info.eloScore},
                    {"trophies", player.info.trophies},
                    {"totalGamesWon", player.info.gamesWon},
                    {"totalGamesLost", player.info.gamesLost},
                    {"totalGamesDrawn", player.info.gamesDrawn}});
    }
}

void Close(World& world, Match& match, const std::string& reason, const Json& playersData,
           const std::optional<std::array<std::int64_t, 2>>& clocks = std::nullopt) {
    // Null after a draw or a match called off, for which the chests, if due, are reckoned from a
    // bet of 0.
    const Contestant* winner = match.Side(match.winnerId);
    match.ended = true;
    match.bonusRewards = match.followUps ? BonusChests(world.config, winner ? winner->betValue : 0) : Goods{};
    Json endData = {{"gameEndReason", reason},
                    {"winnerId", match.winnerId},
                    {"winnerBonusRewards", match.bonusRewards},
                    {"followUps", match.followUps},
                    {"playersData", playersData}};
    // Without clocks the key is left out. With them, the two values go by the order of the sides
    // and are stored under the player ids.
    if (clocks) {
        Json& left = endData[std::string(Wire::Endings::ClocksKey)] = Json::object();
        for (std::size_t side = 0; side < match.sides.size(); ++side)
            left[match.sides.at(side).playerId] = clocks->at(side);
    }
    // Has to be set before the save, which writes it as part of the match.
    match.endData = ToText(endData);
    SaveMatch(world, match);
    if (!match.room.empty()) TellThoseWhoLeft(world, match);
}

// Returns the bets and leaves ratings and tallies alone. Both callers pick matches in rooms, where
// each side is a real player and not a bot.
void CallOff(World& world, Match& match) {
    Json playersData;
    for (const Contestant& side : match.sides) {
        Player& player = world.players.Get(side.playerId);
        player.Grant({{Coins, side.betValue}});
        playersData[player.id] = StandingOf(player);
    }
    Close(world, match, Abandoned, playersData);
}

} // namespace

// The pointer leads into `sides` and holds while that list is unchanged. An id that is not in the
// match gives null.
Contestant* Match::Side(const std::string& playerId) {
    const auto found = std::ranges::find(sides, playerId, &Contestant::playerId);
    return found == sides.end() ? nullptr : &*found;
}

// Compares ids rather than addresses, so a copy of a contestant works as well.
Contestant& Match::Opponent(const Contestant& side) {
    return sides.front().playerId == side.playerId ? sides.back() : sides.front();
}

// True the first time that a side uses `what`, false from then on. The note is made in memory, so
// the caller has to save the match.
bool Match::UseOnce(Contestant& side, const std::string& what) {
    if (std::ranges::find(side.used, what) != side.used.end()) return false;
    side.used.push_back(what);
    return true;
}

std::optional<Match> FindMatch(World& world, const std::string& id) {
    const auto document = world.database.Text("SELECT document FROM matches WHERE id = ?", id);
    return document ? std::optional(Json::parse(*document).get<Match>()) : std::nullopt;
}

// The room must have a name, since matches against bots are stored under an empty one.
std::optional<Match> OpenMatchIn(World& world, const std::string& room) {
    const auto id = world.database.Text("SELECT id FROM matches WHERE room = ? AND NOT ended", room);
    return id ? FindMatch(world, *id) : std::nullopt;
}

void SaveMatch(World& world, const Match& match) {
    // The room, the end and the start stand beside the document so that queries can filter on them
    // without reading it.
    world.database.Run("REPLACE INTO matches VALUES (?, ?, ?, ?, ?)", match.id, match.room,
                       static_cast<int>(match.ended), match.startedAt, ToText(match));
    if (!match.room.empty()) {
        // Waits for the commit, so that a change which is rolled back does not show in
        // `openMatches`. The name and the state are copied because the match may be gone by then.
        world.AfterCommit([&world, room = match.room, open = !match.ended] { world.openMatches.Set(room, open); });
    }
}

Match StartMatch(World& world, Player& player, const Fields& request) {
    const Json& playersData = request.Object("playersData");
    if (playersData.size() != 2 || !playersData.contains(player.id)) throw Refusal("A match is you and one other");

    const Fields terms(playersData);
    Match match{.id = Random::UniqueId(), .startedAt = world.now, .isRanked = request.Flag("isRanked")};
    // The requesting player takes the first seat. Seating the opponent relies on it, and so does
    // `ForfeitBotMatch`, which takes the last side for the bot.
    match.sides.push_back(ReadTerms(player, Fields(terms.Object(player.id))));

    const auto first = playersData.begin();
    // There are exactly two keys, so the opponent is the first one unless that is the player, and
    // then the second.
    const std::string opponentId = (first.key() == player.id ? std::next(first) : first).key();
    if (const Fields opponent(terms.Object(opponentId)); opponent.Flag("isBot")) {
        if (!world.throttles.botGames.Take(player.id, world.now)) throw Refusal("Enough games against bots for now");
        SeatBot(world, match, opponentId, opponent, request.Integer("matchDuration"));
    } else {
        // Offers of 500 and 200 make a match at 200 for both.
        SeatHuman(world, match, opponentId);
        // Each stakes the room's bet: the smaller of the two that were offered, which each of them has agreed to.
        const std::int64_t stake = std::min(match.sides.front().betValue, match.sides.back().betValue);
        if (!IsOnBetTable(world.config.economy, stake)) throw Refusal("That bet is not on the table");
        for (Contestant& side : match.sides)
            side.betValue = stake;
        // The master's role may have passed on while the first request was under way.
        const auto earlier = FindMatch(world, player.lastMatchId);
        // A repeated request gets the open match back and does not reach the bets, so nobody pays
        // twice. A match in this room that has ended, or one that is open without being the
        // player's last, is refused below.
        if (earlier && earlier->room == match.room && !earlier->ended) return *earlier;
        if ((earlier && earlier->room == match.room) || OpenMatchIn(world, match.room)) {
            throw Refusal("A room holds one match");
        }
    }

    for (Contestant& side : match.sides) {
        if (!side.isBot) TakeBet(world, match, side);
    }
    // Comes after the bets, which may have cleared a side's power mode.
    SaveMatch(world, match);
    return match;
}

// The match must still be open, since each call pays and counts the game. An empty `winnerId`
// means a draw.
void EndMatch(World& world, Match& match, const std::string& reason, const std::string& winnerId,
              std::array<int, 2> movesMade, const std::optional<std::array<std::int64_t, 2>>& clocks) {
    match.winnerId = winnerId;
    // `Conclude` and `Close` read this, so it is set first. A game that was not really played
    // stops at the first check and does not use up one of the pair's games for the day.
    match.followUps = WasPlayed(world, match, movesMade) && TakePairGame(world, match);
    Json playersData;
    for (const Contestant& side : match.sides) {
        const Outcome decided = side.playerId == winnerId ? Outcome::Win : Outcome::Loss;
        playersData[side.playerId] = Conclude(world, match, side, winnerId.empty() ? Outcome::Draw : decided);
    }
    Close(world, match, reason, playersData, clocks);
}

void SettleRoom(World& world, const Room& room) {
    auto match = OpenMatchIn(world, room.name);
    if (!match) return;

    for (const Contestant& side : match->sides) {
        const std::string content = room.LastContent(side.playerId, Wire::Rooms::RESIGN);
        if (content.empty()) continue;

        const Json resignation = ParseObject(content);
        // The loser is the player whom the resignation names. A name that is not in the match is
        // passed over, and the other side's record is tried.
        if (const Contestant* loser = match->Side(Fields(resignation).Text("playerId"))) {
            return EndMatch(world, *match, std::string(Wire::Endings::Resignation), match->Opponent(*loser).playerId,
                            MovesMade(world, *match, room));
        }
    }
    // Nobody has resigned, so there is no loser and each side gets the bet back.
    CallOff(world, *match);
}

// Matches against bots are left open here; `ForfeitBotMatch` ends such a match when its player
// stakes on another.
void CallOffMatchesInRooms(World& world) {
    for (const std::string& id : world.database.Texts("SELECT id FROM matches WHERE room != '' AND NOT ended")) {
        Match match = FindMatch(world, id).value();
        CallOff(world, match);
    }
}

// Does nothing if the last match is unknown, over or in a room. Otherwise the bot wins, and the
// player's stake, taken at the start, is lost.
void ForfeitBotMatch(World& world, const Player& player) {
    auto match = FindMatch(world, player.lastMatchId);
    if (match && !match->ended && match->room.empty()) EndMatch(world, *match, Abandoned, match->sides.back().playerId);
}

} // namespace Quorvex::Server
