#pragma once

#include "contracts/chess/ChessTypes.h"

#include <cstdint>
#include <limits>

namespace Quorvex {

QUORVEX_ENUM(AiMoveDelay, NONE, CPU, ONLINE_1M, ONLINE_3M, ONLINE_5M, ONLINE_10M, ONLINE_30M, ONLINE_BOT, LESS_10_S,
             LESS_20_S);
QUORVEX_ENUM(AiOverrideStrength, NONE, STUPID, SMART);
QUORVEX_ENUM(AiOverrideResignBehaviour, NONE, ALWAYS, NEVER);
QUORVEX_ENUM(MoveQuality, BLUNDER, MISTAKE, PERFECT, NORMAL);

/// Any text that is not exactly a grade's name gives `NORMAL`.
MoveQuality MoveQualityToEnum(std::string_view text);

/// A request to the computer opponent.
struct AiMoveInputVO {
    ChessColor aiColor = ChessColor::NONE;
    ChessColor playerColor = ChessColor::NONE;
    std::optional<ChessMove> lastPlayerMove;
    ChessGrid squares;
    /// Milliseconds left on the computer's own clock.
    std::int64_t opponentTimer = 0;
    AiMoveDelay aiMoveDelay = AiMoveDelay::NONE;
    int aiMoveNumber = 0;
    bool isHint = false;
    /// From 0 to 1.
    float cpuStrengthPct = 0;
    bool isStrength = false;
    float playerStrengthPct = 0;
    std::string fen;
    /// The moves that led to `fen`, in which the engine looks for repetitions. Without a start it sees `fen` alone.
    GameHistory history;
    /// Whether a player may claim a draw after fifty moves, as in online games; otherwise only the seventy-five-move
    /// rule draws.
    bool mayClaimFiftyMoveDraw = false;
    bool isBot = false;
    bool analyse = false;

    /// The form used in error reports.
    std::string ToString() const;
};

/// One analysed move of an online match.
struct MoveAnalysis {
    ChessMove playerMove;
    ChessMove bestMove;
    MoveQuality moveQuality = MoveQuality::BLUNDER;
    /// 1 for the engine's first choice, 0 for any other move, -1 when the analysis failed.
    float strength = 0;
    bool isPlayerMove = false;
    /// The largest float until the following analyses have settled it.
    float playerAdvantage = std::numeric_limits<float>::max();
    int advantageScore = 0;
    int playerScore = 0;
    int bestScore = 0;
};

/// The tally of the player's own analysed moves in one match.
struct MatchAnalysis {
    int blunders = 0;
    int perfectMoves = 0;
    int mistakes = 0;
};

/// The request to analyse one move of an online match.
struct AnalyseMoveParameters {
    ChessMove chessMove;
    bool isPlayerTurn = false;
    std::string challengeId;
};

} // namespace Quorvex
