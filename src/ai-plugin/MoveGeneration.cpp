/*
 * Fills move lists through the header's sink templates, adding to what a list already holds. The
 * generators leave the mover's king unchecked, so LegalMoves and HasLegalMove test each candidate
 * with IsLegal, while a caller of GenerateQuietChecks has that left to do.
 */
#include "ai-plugin/MoveGeneration.h"

namespace Quorvex::Ai {

void GenerateMoves(const Position& position, MoveScope scope, MoveList& list) {
    Detail::ListSink sink{list};
    Detail::GenerateMovesInto(position, scope, sink);
}

void GenerateQuietChecks(const Position& position, MoveList& list) {
    const Color us = position.side;
    const int forward = ForwardStep(us);
    const int king = position.KingSquare(Other(us));
    const Bitboard occupied = position.Occupied();
    // Not yet narrowed to checks, since a double step may cross a square that gives none.
    const Bitboard steps = Forward(us, position.Pieces(us, Pawn)) & ~occupied;
    // The squares from which a pawn of ours would attack the king.
    const Bitboard pawnChecks = PawnAttacksFrom(Other(us), king);
    Detail::ListSink sink{list};
    // Promotions are not quiet, so the last rank is masked out.
    Detail::AddPawnMoves(us, steps & ~RelativeRankMask(us, 7) & pawnChecks, forward, MoveScope::All, sink);
    // Only a pawn from its starting rank lands on rank index 2 after one step: e2 passes an empty
    // e3 to e4, checking a king on d5.
    Detail::AddPawnMoves(us, Forward(us, steps & RelativeRankMask(us, 2)) & ~occupied & pawnChecks, 2 * forward,
                         MoveScope::All, sink);
    // Castling is not tried, even where the rook would give check.
    for (const Kind kind : {Knight, Bishop, Rook, Queen}) {
        for (Bitboard pieces = position.Pieces(us, kind); pieces;) {
            const int from = PopFirst(pieces);
            // A piece reaches the king from where the king would reach it, once the piece has left its square.
            const Bitboard checks = Attacks(kind, king, occupied ^ Bit(from));
            for (Bitboard targets = Attacks(kind, from, occupied) & ~occupied & checks; targets;)
                list.Add(from, PopFirst(targets));
        }
    }
}

std::vector<Move> LegalMoves(const Position& position) {
    MoveList list;
    GenerateMoves(position, MoveScope::All, list);
    std::vector<Move> legal;
    for (const Move move : list)
        if (position.IsLegal(move)) legal.push_back(move);
    return legal;
}

bool HasLegalMove(const Position& position) {
    MoveList list;
    GenerateMoves(position, MoveScope::All, list);
    // Stops at the first legal move, though all candidates are generated by then.
    return std::ranges::any_of(list, [&](Move move) { return position.IsLegal(move); });
}

} // namespace Quorvex::Ai
