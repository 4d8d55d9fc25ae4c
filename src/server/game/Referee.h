#pragma once

#include "server/game/Matches.h"

namespace Quorvex::Server {

/// Each side's time in the room's match, by the time control that its lobby or a friend's challenge names; nothing,
/// with a line in the log, for a room that names none.
std::optional<std::int64_t> DurationOf(const Room& room);

/// What the referee makes of a reported end: whether the game bears it out, and the moves that each side, in the order
/// of `Match::sides`, has made on the board as the server saw them, worked out from the same replay of the game.
struct Judgement {
    bool isBorneOut = false;
    std::array<int, 2> movesMade{};
    /// Each side's time left, in the same order, where an event that is no move ended the game in the room: as it
    /// stood when the server took that event (`Wire::Endings::ClocksKey`).
    std::optional<std::array<std::int64_t, 2>> clocks;
};

/// Whether the events of the match's room bear out the result that a player reports. An empty `winnerId` is a draw.
///
/// A player is believed who reports their own loss, or whose opponent has left an undecided game, since the rest of
/// that is played against a bot on the device. A server that was given no rules of chess believes every report. The
/// moves made are those of the match's room while one of the two is in it, counted as `MovesMade` counts them.
Judgement JudgeEnd(World& world, Match& match, const std::string& reporterId, const std::string& winnerId);

/// Whether the moves of a match against a bot, "e2e4" or "e7e8q" from the usual start, end the way that the player
/// reports, at a pace that the bot's think times and the clocks allow, with every move of the bot one that its level
/// could have chosen, and a resignation or an agreed draw only where the bot would give one. The player's own loss is
/// believed. A server that was given no rules of chess believes every report, and one given no computer player
/// believes the bot's moves. Logs why a report is not borne out. May throw `SlowChecks::Postponed`. The moves made are
/// those of the reported game as far as it is one of chess.
Judgement JudgeEndAgainstBot(World& world, const Match& match, const std::string& reason, const std::string& winnerId,
                             const Json& moves);

/// Whether the moves of a game against the computer that the server opened end as the player reports, at the
/// computer's pace, with every move of the computer one that the game's level could have chosen. Unlike a bot's game,
/// every end pays, so the player's loss needs the moves as well. Believes every report where `JudgeEndAgainstBot`
/// does. Logs why a report is not borne out. May throw `SlowChecks::Postponed`.
bool IsBorneOutAgainstComputer(World& world, const std::string& playerId, const ComputerGame& game,
                               const std::string& reason, bool playerWins, const Json& moves);

/// The end of a game against a bot or the computer costs the engine's time. While a player's refused ends
/// (`limits.refusedEndsPerHour`) are used up, this throws a `CallError` 429 as any request limit does, so that forged
/// ends cost their own account and not the referee.
void LimitRefusedEnds(const World& world, const std::string& playerId);
/// Counts an end that is not borne out against the player, and throws the `Refusal`.
[[noreturn]] void RefuseEnd(World& world, const std::string& playerId, const std::string& why);

/// The moves that each side of a match between two people, in the order of `Match::sides`, has made on the board as
/// the server saw them: those of the room's events that an honest client plays.
std::array<int, 2> MovesMade(World& world, const Match& match, const Room& room);

} // namespace Quorvex::Server
