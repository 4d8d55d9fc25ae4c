#pragma once

#include "ai-plugin/MoveGeneration.h"

#include <memory>

namespace Quorvex::Ai {

/// Whether the mover comes out behind when both sides go on capturing on the move's target square.
bool LosesMaterial(const Position& position, Move move);

/// How well each quiet move has done so far, wherever it was played.
class History {
public:
    static constexpr int LIMIT = 16'384;

    int Of(Color color, Move move) const { return Of(color, move.from, move.to); }
    int Of(Color color, int from, int to) const { return scores[color][from][to]; }
    /// Scores approach `LIMIT` without passing it.
    void Reward(Color color, Move move, int bonus) {
        int& score = scores[color][move.from][move.to];
        score += bonus - score * std::abs(bonus) / LIMIT;
    }

private:
    int scores[2][SQUARE_COUNT][SQUARE_COUNT] = {};
};

/// How well each quiet move has done right after one given move, by the piece that moves and its target: a reply to
/// the opponent's last move, or a follow-up to one's own.
class ContinuationHistory {
public:
    /// The scores of the moves that follow one piece's move to one square.
    using Table = std::array<std::array<std::int16_t, SQUARE_COUNT>, 2 * KIND_COUNT>;

    /// A moved piece and its colour in one number.
    static int Piece(Color color, Kind kind) { return color * KIND_COUNT + kind; }

    Table& After(int piece, int to) { return (*tables)[piece][to]; }

    static int Of(const Table* table, int piece, Move move) { return table ? (*table)[piece][move.to] : 0; }
    static void Reward(Table* table, int piece, Move move, int bonus) {
        if (!table) return;
        std::int16_t& score = (*table)[piece][move.to];
        score = static_cast<std::int16_t>(score + bonus - score * std::abs(bonus) / History::LIMIT);
    }

private:
    std::unique_ptr<std::array<std::array<Table, SQUARE_COUNT>, 2 * KIND_COUNT>> tables =
        std::make_unique<std::array<std::array<Table, SQUARE_COUNT>, 2 * KIND_COUNT>>();
};

/// The tables of the moves that led to a position: the opponent's last move, and the mover's own before it. Either
/// may be missing, at the root or after a passed turn.
using Continuations = std::array<const ContinuationHistory::Table*, 2>;

/// The two quiet moves that last refuted a move at one distance from the root.
using Killers = std::array<Move, 2>;

/// Hands out a position's moves, the most promising first: the table's move, sound captures, killers, quiet moves
/// by history, losing captures. A `Tactical` picker leaves the losing captures out.
class MovePicker {
public:
    /// `counter` is the quiet move that last refuted the opponent's last move, tried right after the killers.
    MovePicker(const Position& position, MoveScope scope, Move tableMove, const Killers& killers,
               const History& history, const Continuations& continuations = {}, Move counter = {});

    std::optional<Move> Next();
    /// Drops the quiet moves not yet handed out.
    void SkipQuietMoves();

private:
    void Remove(int index);

    const Position& position;
    const MoveScope scope;
    MoveList list;
    /// Past the moves, `PADDING` ranks below any move's, so that the best is looked for a whole vector at a time.
    static constexpr int PADDING = 8;
    std::array<int, MoveList::CAPACITY + PADDING> ranks;
    /// Where the table's move waits to be handed out first, if it is among the moves.
    int tableMoveIndex = -1;
};

} // namespace Quorvex::Ai
