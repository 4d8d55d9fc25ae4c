#pragma once

#include <cstdint>
#include <span>

/// How the game's bot plays, which the game follows and the server checks a bot's game against.
namespace Quorvex::Wire::Bots {

/// The bot resigns only when it is this far behind in material (a pawn 1, a knight or bishop 3, a rook 5, a queen 9).
inline constexpr int ResignDeficit = 11;
/// With less than this on the player's clock, the bot hopes for a win on time instead.
inline constexpr std::int64_t PlayerTimeToResignMs = 60'000;
/// With less than this on its clock, the computer may pick its worst candidate in haste.
inline constexpr std::int64_t PanicMs = 10'000;
/// The bot never accepts a draw that a player offers.
inline constexpr bool AcceptsDraws = false;

/// The levels of the game against the computer run from 1 to this, and a level plays at the strength
/// `level / ComputerLevels`.
inline constexpr int ComputerLevels = 10;

/// The playing strength, from 0 to 1, of a bot that meets a player of this rating.
float DifficultyFor(int playerElo);

/// The shortest and the longest think time, in seconds.
struct Range {
    float min = 0;
    float max = 0;
};

/// Think times by the computer's move number.
struct Table {
    float shortest;
    std::span<const float> longest;

    /// Move numbers beyond the table use its last row.
    Range operator[](int moveNumber) const;
};

/// The bot's think times in an online match; `TimeControls::All` says which table each time control uses.
extern const Table M_1;
extern const Table M_3;
extern const Table M_5;
extern const Table M_10;
extern const Table M_30;
/// In a one-minute match the bot thinks this much longer than the table says.
inline constexpr float ONE_MINUTE_PACE = 1.5f;
/// With less than 10 or 20 seconds on its clock, the bot hurries; with less than 30 it thinks as the computer does.
inline constexpr Range LAST_10_S{1.0f, 1.5f};
inline constexpr Range LAST_20_S{2.0f, 2.5f};
inline constexpr float M_CPU = 1.0f;

/// The least that any of these lets the bot think before a move: what a real game must have taken it each move.
float ShortestThinkSeconds();

/// How the bot paces its moves while its clock is not short: a table and a factor on its times.
struct Pace {
    const Table* table;
    float factor = 1;
};
/// The bot's pace in an online match of this many minutes a side, or in one asked for as a bot's. Minutes that are no
/// time control throw `std::out_of_range`.
Pace PaceOf(int minutes, bool isBotRequest);

/// With less than 10, 20 or 30 seconds on its clock, the bot hurries (`LAST_10_S`, `LAST_20_S`, `M_CPU`): which of
/// them a clock of `clockMs` is below, or 0.
int ShortClockSeconds(std::int64_t clockMs);

/// What the bot's think time before its move of this number (from 1) is drawn from, with its factor applied, when its
/// clock shows `clockMs`, the time earned left out: the last seconds hurry it, except in a match asked for as a bot's.
Range ThinkRange(int minutes, bool isBotRequest, std::int64_t clockMs, int moveNumber);

/// The bot's think time before its move of this number in a match against a bot, drawn from `range` by the seed that
/// the server gives as the match starts, so that the server can work out the bot's clock move by move.
float ThinkSeconds(std::uint32_t seed, int moveNumber, Range range);

} // namespace Quorvex::Wire::Bots
