#pragma once

#include "ai-plugin/Position.h"

#include <vector>

namespace Quorvex::Ai {

/// The moves of one position, without allocation.
struct MoveList {
    /// More than fifteen queens and a king can have.
    static constexpr int CAPACITY = 448;

    std::array<Move, CAPACITY> moves;
    int size = 0;

    void Add(int from, int to, Kind promotion = Pawn) {
        moves[size++] = {static_cast<std::uint8_t>(from), static_cast<std::uint8_t>(to), promotion};
    }
    const Move* begin() const { return moves.data(); }
    const Move* end() const { return moves.data() + size; }
};

/// `Tactical` moves are captures and promotions to a queen.
enum class MoveScope { All, Tactical };

/// Appends moves that may still leave the mover in check, which `Position::Play` finds out.
void GenerateMoves(const Position& position, MoveScope scope, MoveList& list);

/// The quiet moves of every piece but the king whose piece attacks the enemy king from its target, in the order
/// `GenerateMoves` gives them.
void GenerateQuietChecks(const Position& position, MoveList& list);

std::vector<Move> LegalMoves(const Position& position);
/// Whether the side to move has any move at all, found without listing them.
bool HasLegalMove(const Position& position);

} // namespace Quorvex::Ai
