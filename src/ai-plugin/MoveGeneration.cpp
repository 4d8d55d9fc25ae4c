#include "ai-plugin/MoveGeneration.h"

namespace Quorvex::Ai {
namespace {

/// Adds a pawn's move to each target from `offset` squares before it.
void AddPawnMoves(Color us, Bitboard targets, int offset, MoveScope scope, MoveList& list) {
    while (targets) {
        const int to = PopFirst(targets);
        if (!(Bit(to) & RelativeRankMask(us, 7))) {
            list.Add(to - offset, to);
            continue;
        }
        list.Add(to - offset, to, Queen);
        if (scope == MoveScope::All)
            for (const Kind kind : {Knight, Rook, Bishop})
                list.Add(to - offset, to, kind);
    }
}

void GeneratePawnMoves(const Position& position, MoveScope scope, MoveList& list) {
    const Color us = position.side;
    const int forward = ForwardStep(us);
    const Bitboard advanced = Forward(us, position.Pieces(us, Pawn));
    const Bitboard empty = ~position.Occupied();
    Bitboard prey = position.Pieces(Other(us));
    if (position.enPassant != Position::NO_SQUARE) prey |= Bit(position.enPassant);

    AddPawnMoves(us, (advanced & ~FILE_A) >> 1 & prey, forward - 1, scope, list);
    AddPawnMoves(us, (advanced & ~FILE_H) << 1 & prey, forward + 1, scope, list);
    const Bitboard steps = advanced & empty;
    if (scope == MoveScope::Tactical) return AddPawnMoves(us, steps & RelativeRankMask(us, 7), forward, scope, list);
    AddPawnMoves(us, steps, forward, scope, list);
    AddPawnMoves(us, Forward(us, steps & RelativeRankMask(us, 2)) & empty, 2 * forward, scope, list);
}

void GenerateCastling(const Position& position, MoveList& list) {
    const Color them = Other(position.side);
    for (const Castling& way : CASTLINGS) {
        if (way.color != position.side || !(position.castlingRights >> (&way - CASTLINGS) & 1)) continue;
        const bool isWayClear = RookAttacks(way.rook, position.Occupied()) & Bit(way.king);
        if (isWayClear && !position.IsAttacked(way.king, them) && !position.IsAttacked(way.rookTo, them))
            list.Add(way.king, way.kingTo);
    }
}

/// One kind at a time, so that each finds its attacks without asking what it is.
template <Kind Piece>
void AddPieceMoves(const Position& position, Bitboard allowed, MoveList& list) {
    for (Bitboard pieces = position.Pieces(position.side, Piece); pieces;) {
        const int from = PopFirst(pieces);
        for (Bitboard targets = Attacks(Piece, from, position.Occupied()) & allowed; targets;)
            list.Add(from, PopFirst(targets));
    }
}

} // namespace

void GenerateMoves(const Position& position, MoveScope scope, MoveList& list) {
    const Color us = position.side;
    const Bitboard allowed = scope == MoveScope::All ? ~position.Pieces(us) : position.Pieces(Other(us));
    GeneratePawnMoves(position, scope, list);
    AddPieceMoves<Knight>(position, allowed, list);
    AddPieceMoves<Bishop>(position, allowed, list);
    AddPieceMoves<Rook>(position, allowed, list);
    AddPieceMoves<Queen>(position, allowed, list);
    AddPieceMoves<King>(position, allowed, list);
    if (scope == MoveScope::All && position.castlingRights) GenerateCastling(position, list);
}

void GenerateQuietChecks(const Position& position, MoveList& list) {
    const Color us = position.side;
    const int forward = ForwardStep(us);
    const int king = position.KingSquare(Other(us));
    const Bitboard occupied = position.Occupied();
    const Bitboard steps = Forward(us, position.Pieces(us, Pawn)) & ~occupied;
    // The squares from which a pawn of ours would attack the king.
    const Bitboard pawnChecks = PawnAttacksFrom(Other(us), king);
    AddPawnMoves(us, steps & ~RelativeRankMask(us, 7) & pawnChecks, forward, MoveScope::All, list);
    AddPawnMoves(us, Forward(us, steps & RelativeRankMask(us, 2)) & ~occupied & pawnChecks, 2 * forward, MoveScope::All,
                 list);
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
        if (Position(position).Play(move)) legal.push_back(move);
    return legal;
}

bool HasLegalMove(const Position& position) {
    MoveList list;
    GenerateMoves(position, MoveScope::All, list);
    return std::ranges::any_of(list, [&](Move move) { return Position(position).Play(move); });
}

} // namespace Quorvex::Ai
