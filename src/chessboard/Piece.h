#pragma once

#include "chessboard/Board.h"
#include "chessboard/Move.h"
#include "chessboard/PieceType.h"

namespace Quorvex::Rules {

class Player;

/// One of the game's 32 chessmen. It keeps its identity through capture, promotion and new games.
class Piece {
public:
    Player& player;
    /// 16 x colour + the file of its home square, and 8 more for a pawn.
    const int identifierCode;
    Square& startLocation;
    PieceNames name;
    /// Where it stands; after a capture, where it was taken.
    Square* square;
    bool isInPlay = true;
    bool hasBeenPromoted = false;
    /// The game's turn number right after this piece's latest move.
    int lastMoveTurnNo = -1;
    /// Also carries castling rights and the pawn's double step: both need 0.
    int noOfMoves = 0;

    Piece(PieceNames name, Player& player, Square& startLocation);
    Piece(const Piece&) = delete;
    Piece& operator=(const Piece&) = delete;

    const PieceType& Type() const { return TypeOf(name); }
    char Abbreviation() const { return Type().abbreviation; }
    /// The abbreviation, in lower case for Black.
    char FenLetter() const;
    int BasicValue() const { return Type().basicValue; }
    int Value() const;
    int ImageIndex() const;
    bool IsCapturable() const { return name != PieceNames::King; }
    bool CanCapture(const Piece* target) const {
        return target && &target->player != &player && target->IsCapturable();
    }
    bool Is(const Player& side, PieceNames kind) const { return &player == &side && name == kind; }
    bool HasMoved() const { return noOfMoves != 0 || !isInPlay; }
    HashCodes HashCodesForSquareOrdinal(int ordinal) const;

    /// Takes the piece off the board and into the opponent's captures. Answers its place in its side's list.
    int Capture();
    /// Puts the piece back on its square and at that place in its side's list.
    void Uncapture(int ordinal);
    /// The piece must be lifted off the board while its kind changes, or the keys be established afterwards.
    void Promote(PieceNames kind);
    void Demote();

    /// What stands on the target does not matter.
    bool CanAttackSquare(const Square& target) const;
    /// Appends the moves that obey the piece's movement but may leave its king in check.
    void GenerateLazyMoves(Moves& moves, MoveListNames movesType = MoveListNames::All);
    void GenerateLegalMoves(Moves& moves);

private:
    void ChangeKind(PieceNames kind);
    void CountIn(int change);
};

using Pieces = std::vector<Piece*>;

} // namespace Quorvex::Rules
