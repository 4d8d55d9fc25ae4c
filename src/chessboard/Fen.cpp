/*
 * Sets up a game from a parsed FEN and writes a game back as FEN. SetBoardPosition takes all
 * pieces off as captured, and PlacePieces brings them back in three passes. Rights, keys, side to
 * move and en passant follow in that order, as later steps read what earlier ones set. Both
 * writers share FirstFourFields and differ in when they name the en-passant square.
 */
#include "chessboard/Fen.h"

#include "chessboard/Game.h"

#include <algorithm>
#include <fmt/format.h>

namespace Quorvex::Rules::Fen {
namespace {

Player& SideOf(Game& game, PlayerColourNames colour) {
    return colour == PlayerColourNames::White ? game.playerWhite : game.playerBlack;
}

char FenLetter(const Castling& castling, const Player& side) {
    return side.IsWhite() ? castling.whiteFenLetter : castling.blackFenLetter;
}

/// Which unplaced piece may stand in for a letter; the passes run in this order.
enum class Pass { OnItsHomeSquare, OfTheSameKind, PromotedPawn };

bool Fits(const Piece& piece, const PlacedPiece& letter, Pass pass) {
    if (pass == Pass::PromotedPawn) return piece.name == PieceNames::Pawn;
    return piece.name == letter.name && (pass == Pass::OfTheSameKind || piece.startLocation.ordinal == letter.ordinal);
}

void PlacePieces(Game& game, const std::vector<PlacedPiece>& letters, Pass pass) {
    for (const PlacedPiece& letter : letters) {
        Square& square = *game.board.GetSquare(letter.ordinal);
        // An earlier pass has already filled this letter.
        if (square.piece) continue;
        // A side's missing pieces are kept in its opponent's list of captures.
        const Pieces& pool = SideOf(game, letter.colour).OpposingPlayer().capturedEnemyPieces;
        const auto found = std::ranges::find_if(pool, [&](Piece* piece) { return Fits(*piece, letter, pass); });
        // No fitting piece is left, so the letter waits for the next pass.
        if (found == pool.end()) continue;

        Piece& piece = **found;
        if (pass == Pass::PromotedPawn) piece.Promote(letter.name);
        piece.square = &square;
        // Only a piece placed on its home square starts as unmoved; the corner rooks are adjusted
        // later by SetCastlingRights.
        piece.noOfMoves = pass == Pass::OnItsHomeSquare ? 0 : 1;
        piece.lastMoveTurnNo = -1;
        piece.Uncapture(0);
    }
}

void SetCastlingRights(Player& side, const std::string& field) {
    side.hasCastled = false;
    // A right is stored as an unmoved corner rook, so this must run after the pieces are placed.
    // With "KQ" both black corner rooks are marked as moved; an empty field or "-" marks all that
    // are there.
    for (const Castling& castling : {KingSide, QueenSide})
        if (Piece* rook = side.CornerRook(castling))
            rook->noOfMoves = field.find(FenLetter(castling, side)) == std::string::npos ? 1 : 0;
}

/// The pawn that the en-passant field speaks of; null if it cannot just have made a double step.
Piece* FindDoubleSteppedPawn(Game& game, const std::string& field) {
    constexpr int passedRank = 2;
    const Player& mover = game.playerToPlay->OpposingPlayer();
    const Square* passed = game.board.GetSquare(field);
    // "-" is no square label and gives null here. For "e3" with Black to play the mover is White,
    // e3 is on White's rank 2, and the pawn must stand on e4.
    if (!passed || passed->piece || mover.RelativeRank(*passed) != passedRank) return nullptr;
    Piece* pawn = game.board.GetPiece(passed->ordinal + mover.PawnForwardOffset());
    return pawn && pawn->Is(mover, PieceNames::Pawn) ? pawn : nullptr;
}

std::string PlacementField(const Board& board) {
    std::string text;
    for (int rank = Board::RankCount - 1; rank >= 0; --rank) {
        for (int file = 0; file < Board::FileCount; ++file) {
            // When the square to the left is empty too, the last character is a digit and can be
            // raised by one; checking the file first keeps a count from running over a slash. A
            // lone pawn on e4 gives "4P3".
            if (const Piece* piece = board.GetPiece(file, rank))
                text += piece->FenLetter();
            else if (file > 0 && !board.GetPiece(file - 1, rank))
                ++text.back();
            else
                text += '1';
        }
        if (rank > 0) text += '/';
    }
    return text;
}

std::string CastlingField(const Game& game) {
    std::string text;
    for (const Player* side : {&game.playerWhite, &game.playerBlack})
        for (const Castling& castling : {KingSide, QueenSide})
            if (side->HasCastlingRight(castling)) text += FenLetter(castling, *side);
    return text.empty() ? "-" : text;
}

std::string FirstFourFields(const Game& game, const Square* enPassant) {
    return fmt::format("{} {} {} {}", PlacementField(game.board), game.playerToPlay->IsWhite() ? 'w' : 'b',
                       CastlingField(game), enPassant ? enPassant->Name() : "-");
}

bool IsEnPassantLegal(Game& game) {
    if (!game.DoubleSteppedPawn()) return false;
    Moves moves;
    game.playerToPlay->GenerateLazyMoves(moves, MoveListNames::CapturesPromotions);
    // Generated moves may leave the own king in check, as when the capturing pawn is pinned, so
    // those are left out.
    return std::ranges::any_of(
        moves, [](const Move& move) { return move.name == MoveNames::EnPassent && !CausesCheck(move); });
}

} // namespace

void SetBoardPosition(Game& game, const Position& position) {
    for (Player* side : {&game.playerWhite, &game.playerBlack}) {
        side->CaptureAllPieces();
        side->DemoteAllPieces();
    }
    // Each pass goes through all letters before the next begins. Otherwise a rook on d1 could use
    // up the rook that belongs on a1, and that one would lose its unmoved state.
    for (const Pass pass : {Pass::OnItsHomeSquare, Pass::OfTheSameKind, Pass::PromotedPawn})
        PlacePieces(game, position.pieces, pass);
    SetCastlingRights(game.playerWhite, position.castling);
    SetCastlingRights(game.playerBlack, position.castling);
    // The keys are counted once here, after promotions and placement are complete.
    game.board.EstablishHashKey();

    game.playerToPlay = &SideOf(game, position.activeColour);
    // Turns count single moves from 0: move 3 with Black to play is 2 x 2 + 1 = 5.
    game.turnNo = 2 * (position.fullMoveNumber - 1) + (game.playerToPlay->IsWhite() ? 0 : 1);
    game.setUp.fenStartPosition = position.text;
    game.setUp.fiftyMoveDrawBase = position.halfMoveClock;
    game.setUp.doubleSteppedPawn = FindDoubleSteppedPawn(game, position.enPassant);
    // The pawn is dated to the current turn, as if its double step had just been played.
    if (Piece* pawn = game.setUp.doubleSteppedPawn) pawn->lastMoveTurnNo = game.turnNo;
    // This comes last, since the text depends on the side to move, the castling rights and the
    // double-stepped pawn.
    game.setUp.threefoldCheckFEN = GetRepetitionText(game);
}

std::string GetBoardPosition(Game& game) {
    return fmt::format("{} {} {}", FirstFourFields(game, game.EnPassantSquare()), game.HalfMoveClock(),
                       game.MoveNo() + 1);
}

std::string GetRepetitionText(Game& game) {
    return FirstFourFields(game, IsEnPassantLegal(game) ? game.EnPassantSquare() : nullptr);
}

} // namespace Quorvex::Rules::Fen
