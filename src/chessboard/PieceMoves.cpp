// How each kind of piece moves and attacks. The order of generation is relied on: the first move to a square is
// the queen promotion.
#include "chessboard/Game.h"

#include <algorithm>

namespace Quorvex::Rules {
namespace {

// AppendPawnMoves makes a full pass for each entry, so all queen promotions precede the first
// knight promotion. Moving the queen from the front would change which move to a square is found
// first.
constexpr MoveNames PromotionOrder[] = {MoveNames::PawnPromotionQueen, MoveNames::PawnPromotionKnight,
                                        MoveNames::PawnPromotionBishop, MoveNames::PawnPromotionRook};
// Ranks count from 0 at the mover's own side, so 6 is a pawn one step from promotion.
constexpr int PromotingRank = 6;
constexpr int EnPassantRank = 4;

void AppendPiecePath(Moves& moves, Piece& piece, int offset, bool withQuietMoves) {
    Board& board = piece.player.game.board;
    for (int ordinal = piece.square->ordinal + offset; Square* target = board.GetSquare(ordinal); ordinal += offset) {
        // Without quiet moves, empty squares are crossed but not added. An occupied square ends
        // the path whether or not the piece on it can be taken, and a king or knight stops after
        // one step.
        if (target->piece ? piece.CanCapture(target->piece) : withQuietMoves)
            moves.emplace_back(MoveNames::Standard, piece, *target, target->piece);
        if (target->piece || !piece.Type().slides) return;
    }
}

void AppendPawnPass(Moves& moves, Piece& pawn, MoveNames name, bool withStep) {
    const Player& side = pawn.player;
    Board& board = side.game.board;
    for (const int offset : {side.PawnAttackRightOffset(), side.PawnAttackLeftOffset()}) {
        Piece* target = board.GetPiece(pawn.square->ordinal + offset);
        // CanCapture refuses a null target, so an empty diagonal adds nothing.
        if (pawn.CanCapture(target)) moves.emplace_back(name, pawn, *target->square, target);
    }
    Square* ahead = board.GetSquare(pawn.square->ordinal + side.PawnForwardOffset());
    if (withStep && ahead && !ahead->piece) moves.emplace_back(name, pawn, *ahead, nullptr);
}

void AppendDoubleStep(Moves& moves, Piece& pawn) {
    Board& board = pawn.player.game.board;
    const int forward = pawn.player.PawnForwardOffset();
    Square* target = board.GetSquare(pawn.square->ordinal + 2 * forward);
    // A white pawn on e2 needs both e3 and e4 empty.
    if (!board.GetPiece(pawn.square->ordinal + forward) && target && !target->piece)
        moves.emplace_back(MoveNames::Standard, pawn, *target, nullptr);
}

void AppendEnPassant(Moves& moves, Piece& pawn) {
    Game& game = pawn.player.game;
    Piece* victim = game.DoubleSteppedPawn();
    // CanCapture is false for null, so the en passant square is read just when a pawn has
    // double-stepped. With Black's pawn gone from d7 to d5, a white pawn on e5 captures it by
    // moving to d6.
    if (pawn.CanCapture(victim) && std::abs(victim->square->ordinal - pawn.square->ordinal) == 1)
        moves.emplace_back(MoveNames::EnPassent, pawn, *game.EnPassantSquare(), victim);
}

void AppendPawnMoves(Moves& moves, Piece& pawn, bool withQuietMoves) {
    const int rank = pawn.player.RelativeRank(*pawn.square);
    if (rank == PromotingRank) {
        // Promotions ignore withQuietMoves, so a plain step to the last rank appears in the
        // reduced lists too.
        for (const MoveNames promotion : PromotionOrder)
            AppendPawnPass(moves, pawn, promotion, true);
        return;
    }
    AppendPawnPass(moves, pawn, MoveNames::Standard, withQuietMoves);
    if (withQuietMoves && !pawn.HasMoved()) AppendDoubleStep(moves, pawn);
    if (rank == EnPassantRank) AppendEnPassant(moves, pawn);
}

void AppendCastling(Moves& moves, Piece& king) {
    for (const Castling& castling : {KingSide, QueenSide}) {
        if (!king.player.CanCastle(castling)) continue;
        // The move holds the king's two-square step; Game::MoveCastlingRook brings the rook over
        // when it is made.
        Square* target = king.player.game.board.GetSquare(king.square->ordinal + 2 * castling.direction);
        moves.emplace_back(castling.name, king, *target, nullptr);
    }
}

} // namespace

bool Piece::CanAttackSquare(const Square& target) const {
    const int distance = target.ordinal - square->ordinal;
    if (name == PieceNames::Pawn)
        return distance == player.PawnAttackLeftOffset() || distance == player.PawnAttackRightOffset();

    for (const int offset : Type().moveVectors) {
        for (int ordinal = square->ordinal + offset; Board::IsOnBoard(ordinal); ordinal += offset) {
            // Tested before the blocker check, so an occupied target still counts as attacked.
            if (ordinal == target.ordinal) return true;
            if (!Type().slides || player.game.board.GetPiece(ordinal)) break;
        }
    }
    return false;
}

void Piece::GenerateLazyMoves(Moves& moves, MoveListNames movesType) {
    const bool withQuietMoves = movesType == MoveListNames::All;
    if (name == PieceNames::Pawn) return AppendPawnMoves(moves, *this, withQuietMoves);
    if (!Type().slides && !withQuietMoves && movesType != MoveListNames::CapturesPromotions) return;

    for (const int offset : Type().moveVectors)
        AppendPiecePath(moves, *this, offset, withQuietMoves);
    if (name == PieceNames::King && withQuietMoves) AppendCastling(moves, *this);
}

void Piece::GenerateLegalMoves(Moves& moves) {
    // An index survives the reallocation that an iterator would not, and moves already in the list
    // are kept untested.
    const auto firstNew = std::ssize(moves);
    GenerateLazyMoves(moves);
    moves.erase(std::remove_if(moves.begin() + firstNew, moves.end(), CausesCheck), moves.end());
}

} // namespace Quorvex::Rules
