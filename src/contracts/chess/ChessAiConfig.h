#pragma once

/// The tuning of the computer opponent.
namespace Quorvex::ChessAiConfig {

inline constexpr char ENGINE_CONTEMPT[] = "100";
/// A hint or a grade tells the player what a move is worth, and a draw is worth nothing to either side: the
/// computer's wish to win is its own.
inline constexpr char ENGINE_APPRAISAL_CONTEMPT[] = "0";
inline constexpr char ENGINE_PONDER[] = "false";
inline constexpr char ENGINE_MULTIPV[] = "10";
inline constexpr char ENGINE_SKILL_LEVEL[] = "19";
inline constexpr char ENGINE_ANALYSIS_MULTIPV[] = "20";
inline constexpr int ENGINE_MIN_SEARCH_DEPTH = 0;
inline constexpr int ENGINE_MAX_SEARCH_DEPTH = 12;
inline constexpr int ENGINE_ANALYSIS_SEARCH_DEPTH = 12;

inline constexpr int OPENING_MOVES_COUNT = 3;
inline constexpr int OPENING_MOVES_SELECT_COUNT = 3;
inline constexpr float OPENING_MOVE_PROPER_CHANCE = 0.5f;
inline constexpr int DIFFICULTY_VARIANCE = 1;
inline constexpr int TEN_SECOND_PANIC_CHANCE = 70;
inline constexpr int PIECE_EXCHANCE_CHANCE = 50;
inline constexpr int END_GAME_PIECE_COUNT = 4;
inline constexpr int ROOK_RESTRICTION_MOVE_COUNT = 10;

inline constexpr int KING_VALUE = 1000;
inline constexpr int QUEEN_VALUE = 100;
inline constexpr int ROOK_VALUE = 75;
inline constexpr int BISHOP_VALUE = 50;
inline constexpr int KNIGHT_VALUE = 50;
inline constexpr int PAWN_VALUE = 25;

} // namespace Quorvex::ChessAiConfig
