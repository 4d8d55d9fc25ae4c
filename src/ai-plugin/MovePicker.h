#pragma once

#include "ai-plugin/MoveGeneration.h"

namespace Quorvex::Ai {

/// Whether the mover comes out behind when both sides go on capturing on the move's target square.
bool LosesMaterial(const Position& position, Move move);

/// How well each quiet move has done so far, wherever it was played.
class History {
public:
    static constexpr int LIMIT = 16'384;

    int Of(Color color, Move move) const { return scores[color][move.from][move.to]; }
    /// Scores approach `LIMIT` without passing it.
    void Reward(Color color, Move move, int bonus) {
        int& score = scores[color][move.from][move.to];
        score += bonus - score * std::abs(bonus) / LIMIT;
    }

private:
    int scores[2][SQUARE_COUNT][SQUARE_COUNT] = {};
};

/// The two quiet moves that last refuted a move at one distance from the root.
using Killers = std::array<Move, 2>;

/// Hands out a position's moves, the most promising first: the table's move, sound captures, killers, quiet moves
/// by history, losing captures. A `Tactical` picker leaves the losing captures out.
class MovePicker {
public:
    MovePicker(const Position& position, MoveScope scope, Move tableMove, const Killers& killers,
               const History& history);

    std::optional<Move> Next();
    /// Drops the quiet moves not yet handed out.
    void SkipQuietMoves();

private:
    void Remove(int index);

    const Position& position;
    const MoveScope scope;
    MoveList list;
    std::array<int, MoveList::CAPACITY> ranks;
};

} // namespace Quorvex::Ai
