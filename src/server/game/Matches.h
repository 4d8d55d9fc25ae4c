#pragma once

#include "server/World.h"

#include <optional>

namespace Quorvex::Server {

/// Begins the reward type of each chest that a winner may open.
inline constexpr char BonusChestPrefix[] = "bonusCoins";

/// One side of a match. A bot has no account, so nothing is taken from it or paid to it.
struct Contestant {
    std::string playerId;
    bool isBot = false;
    std::int64_t betValue = 0;
    bool isEventMatch = false;
    bool powerMode = false;
    std::string tournamentId;
    int eloScore = 0;
    std::string playerColor;       ///< "white" or "black", as the start request gives it.
    std::vector<std::string> used; ///< What this side may do once for a match, and has done.
};

struct Match {
    Contestant* Side(const std::string& playerId);
    Contestant& Opponent(const Contestant& side);
    /// Notes something that a side may do once. Returns false when it was done before.
    static bool UseOnce(Contestant& side, const std::string& what);

    std::string id;
    std::string room; ///< Empty against a bot.
    std::int64_t startedAt = 0;
    bool isRanked = false;
    bool isSpeedChess = false;
    std::int64_t duration = 0;     ///< Of each side's clock; 0 in a room that names no time control.
    std::uint32_t botSeed = 0;     ///< Of the bot's think times (`Wire::Bots::ThinkSeconds`), against a bot.
    std::vector<Contestant> sides; ///< Two.

    bool ended = false;
    std::string winnerId;
    /// Whether the house pays what it pays around the match beside the pot, such as its bonus chests and the bet's
    /// return: only for a match that the server saw played.
    bool followUps = false;
    Goods bonusRewards;
    std::string endData; ///< JSON text, repeated to whoever reports the end again.
};

std::optional<Match> FindMatch(World& world, const std::string& id);
std::optional<Match> OpenMatchIn(World& world, const std::string& room);
void SaveMatch(World& world, const Match& match);

/// Registers the match that a player's `ChallengeStartRequestModel` describes, and takes the bets. Throws `Refusal`.
Match StartMatch(World& world, Player& player, const Fields& request);

/// Pays, rates and records a match that has not ended. An empty `winnerId` is a draw. `movesMade` is what each side,
/// in the order of `Match::sides`, played on the board as the server saw it, and `clocks` each side's time left where
/// the referee fixed it (`Judgement`, `MovesMade`).
void EndMatch(World& world, Match& match, const std::string& reason, const std::string& winnerId,
              std::array<int, 2> movesMade = {},
              const std::optional<std::array<std::int64_t, 2>>& clocks = std::nullopt);

/// Ends what nobody reported before the room closed: a resignation counts, and otherwise the bets go back.
void SettleRoom(World& world, const Room& room);
/// Rooms do not survive a restart; the bets of their matches go back.
void CallOffMatchesInRooms(World& world);
/// A match against a bot that the player has walked away from is lost.
void ForfeitBotMatch(World& world, const Player& player);

} // namespace Quorvex::Server
