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

namespace Detail {

// The generation itself, for whatever takes the moves in: `sink.Add<MOVED>(from, to, promotion)` for each, with the
// kind of the moving piece known where the move is made. `GenerateMoves` fills a list with them, and the move picker
// ranks each as it comes.

/// Adds a pawn's move to each target from `offset` squares before it.
template <typename Sink>
[[gnu::always_inline]] inline void AddPawnMoves(Color us, Bitboard targets, int offset, MoveScope scope, Sink& sink) {
    while (targets) {
        const int to = PopFirst(targets);
        if (!(Bit(to) & RelativeRankMask(us, 7))) {
            sink.template Add<Pawn>(to - offset, to, Pawn);
            continue;
        }
        sink.template Add<Pawn>(to - offset, to, Queen);
        if (scope == MoveScope::All)
            for (const Kind kind : {Knight, Rook, Bishop})
                sink.template Add<Pawn>(to - offset, to, kind);
    }
}

template <typename Sink>
[[gnu::always_inline]] inline void GeneratePawnMoves(const Position& position, MoveScope scope, Sink& sink) {
    const Color us = position.side;
    const int forward = ForwardStep(us);
    const Bitboard advanced = Forward(us, position.Pieces(us, Pawn));
    const Bitboard empty = ~position.Occupied();
    Bitboard prey = position.Pieces(Other(us));
    if (position.enPassant != Position::NO_SQUARE) prey |= Bit(position.enPassant);

    AddPawnMoves(us, (advanced & ~FILE_A) >> 1 & prey, forward - 1, scope, sink);
    AddPawnMoves(us, (advanced & ~FILE_H) << 1 & prey, forward + 1, scope, sink);
    const Bitboard steps = advanced & empty;
    if (scope == MoveScope::Tactical) return AddPawnMoves(us, steps & RelativeRankMask(us, 7), forward, scope, sink);
    AddPawnMoves(us, steps, forward, scope, sink);
    AddPawnMoves(us, Forward(us, steps & RelativeRankMask(us, 2)) & empty, 2 * forward, scope, sink);
}

template <typename Sink>
void GenerateCastling(const Position& position, Sink& sink) {
    const Color them = Other(position.side);
    for (const Castling& way : CASTLINGS) {
        if (way.color != position.side || !(position.castlingRights >> (&way - CASTLINGS) & 1)) continue;
        const bool isWayClear = RookAttacks(way.rook, position.Occupied()) & Bit(way.king);
        if (isWayClear && !position.IsAttacked(way.king, them) && !position.IsAttacked(way.rookTo, them))
            sink.template Add<King>(way.king, way.kingTo, Pawn);
    }
}

/// One kind at a time, so that each finds its attacks without asking what it is.
template <Kind Piece, typename Sink>
[[gnu::always_inline]] inline void AddPieceMoves(const Position& position, Bitboard allowed, Sink& sink) {
    for (Bitboard pieces = position.Pieces(position.side, Piece); pieces;) {
        const int from = PopFirst(pieces);
        for (Bitboard targets = Attacks(Piece, from, position.Occupied()) & allowed; targets;)
            sink.template Add<Piece>(from, PopFirst(targets), Pawn);
    }
}

template <typename Sink>
[[gnu::always_inline]] inline void GenerateMovesInto(const Position& position, MoveScope scope, Sink& sink) {
    const Color us = position.side;
    const Bitboard allowed = scope == MoveScope::All ? ~position.Pieces(us) : position.Pieces(Other(us));
    GeneratePawnMoves(position, scope, sink);
    AddPieceMoves<Knight>(position, allowed, sink);
    AddPieceMoves<Bishop>(position, allowed, sink);
    AddPieceMoves<Rook>(position, allowed, sink);
    AddPieceMoves<Queen>(position, allowed, sink);
    AddPieceMoves<King>(position, allowed, sink);
    if (scope == MoveScope::All && position.castlingRights) GenerateCastling(position, sink);
}

/// Takes the moves into a list.
struct ListSink {
    MoveList& list;

    template <Kind>
    void Add(int from, int to, Kind promotion) {
        list.Add(from, to, promotion);
    }
};

} // namespace Detail

} // namespace Quorvex::Ai
