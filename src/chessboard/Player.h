#pragma once

#include "chessboard/Piece.h"

#include <deque>

namespace Quorvex::Rules {

class Game;

/// One of the two ways to castle.
struct Castling {
    MoveNames name;
    int direction;
    int rookFromFile;
    int rookToFile;
    char whiteFenLetter;
    char blackFenLetter;
};

inline constexpr Castling KingSide{MoveNames::CastleKingSide, +1, 7, 5, 'K', 'k'};
inline constexpr Castling QueenSide{MoveNames::CastleQueenSide, -1, 0, 3, 'Q', 'q'};

/// One side of the game: its pieces, what it attacks and how it stands.
class Player {
public:
    Game& game;
    const PlayerColourNames colour;
    /// The pieces in play. Their order decides the order of moves and attackers.
    Pieces pieces;
    Pieces capturedEnemyPieces;
    Piece* king = nullptr;
    bool hasCastled = false;
    /// Pieces in play other than the king and the pawns.
    int materialCount = 0;
    int pawnCountInPlay = 0;

    /// Creates the sixteen pieces on their starting squares.
    Player(Game& game, PlayerColourNames colour);
    Player(const Player&) = delete;
    Player& operator=(const Player&) = delete;

    bool IsWhite() const { return colour == PlayerColourNames::White; }
    Player& OpposingPlayer() const;
    int PawnForwardOffset() const { return IsWhite() ? Board::MatrixWidth : -Board::MatrixWidth; }
    int PawnAttackLeftOffset() const { return PawnForwardOffset() - 1; }
    int PawnAttackRightOffset() const { return PawnForwardOffset() + 1; }
    int BackRank() const { return IsWhite() ? 0 : Board::RankCount - 1; }
    /// The square's rank counted from this side's back rank.
    int RelativeRank(const Square& square) const { return std::abs(square.Rank() - BackRank()); }

    /// The kinds still in play, in the order in which the piece list first shows them.
    std::vector<PieceNames> PieceTypes() const;
    bool HasPieceName(PieceNames pieceName) const;
    int TotalPieceBasicValue() const;
    int CapturedEnemyPiecesTotalBasicValue() const;
    void CaptureAllPieces();
    /// Reaches captured pieces too.
    void DemoteAllPieces();

    // Attacks ignore pins, and the king counts as an attacker.
    Piece* PieceNameAttackingSquare(const Square& square, PieceNames pieceName) const;
    bool CanAttackSquare(const Square& square) const;
    Pieces PiecesAttackingSquare(const Square& square) const;
    /// One standard move from each attacker.
    Moves AttackersMoveList(Square& square) const;
    /// The first attacker in the order of `PieceTypes`.
    Piece* CheapestPieceDefendingSquare(const Square& square) const;

    /// The side's rook on that corner of its back rank, moved or not.
    Piece* CornerRook(const Castling& castling) const;
    /// The right alone, as a FEN records it.
    bool HasCastlingRight(const Castling& castling) const;
    bool CanCastle(const Castling& castling) const;

    bool DetermineCheckStatus() const;
    /// `DetermineCheckStatus` through the check table.
    bool IsInCheck() const;
    void GenerateLazyMoves(Moves& moves, MoveListNames movesType = MoveListNames::All);
    void GenerateLegalMoves(Moves& moves);
    bool CanMove();
    bool IsInCheckMate() { return IsInCheck() && !CanMove(); }
    PlayerStatusNames Status();

    bool CanClaimFiftyMoveDraw() const;
    /// Judged for this side alone: a bare king, one bishop or knight, or two knights.
    bool CanClaimInsufficientMaterialDraw() const;
    /// How many times the current position has occurred, this time included.
    int QXCanClaimMoveRepetitionDraw() const;

private:
    std::deque<Piece> ownedPieces;
};

} // namespace Quorvex::Rules
