#pragma once

#include "chess/ChessAiPlugin.h"
#include "contracts/chess/AiRecords.h"

#include <array>
#include <vector>

namespace Quorvex {

/// What a request to the computer opponent is answered with.
struct AiAnswer {
    FileRank from;
    FileRank to;
    std::optional<std::string> text;
};

/// The engine's candidates for one position, best first, and how a player's move compares with them.
class RankedMoves {
public:
    /// The least drops below the best score that make a move a mistake, and a blunder.
    static constexpr int MISTAKE_RELATIVE_SCORE = 120;
    static constexpr int BLUNDER_RELATIVE_SCORE = 900;
    static constexpr std::array<int, 2> GRADE_DROPS{MISTAKE_RELATIVE_SCORE, BLUNDER_RELATIVE_SCORE};

    std::vector<ChessMove> moves;
    /// One for each move.
    std::vector<int> scores;

    /// Whether the engine found no legal move: the game is over, by mate or stalemate.
    bool isGameOver = false;

    /// Throws if the lines are malformed.
    explicit RankedMoves(const AiResults& results);

    /// The promotion letter counts only if the move has one.
    std::optional<int> GetMoveIndex(const ChessMove& move) const;
    /// From 0.1 to 1; 0 when there are no candidates.
    float GetMoveStrength(const ChessMove& playerMove) const;
    AiAnswer GetMoveAnalysis(const ChessMove& playerMove) const;

private:
    float CalculateMoveStrength(int index) const;
};

} // namespace Quorvex
