#pragma once

#include "chessboard/PieceHashCodes.h"

#include <array>
#include <string>
#include <string_view>

namespace Quorvex::Rules {

class Piece;

/// One place of the 0x88 board: its ordinal is file + 16 x rank.
struct Square {
    int ordinal = 0;
    Piece* piece = nullptr;

    int File() const { return ordinal & 0xF; }
    int Rank() const { return ordinal >> 4; }
    PlayerColourNames Colour() const;
    char FileName() const { return static_cast<char>('a' + File()); }
    char RankName() const { return static_cast<char>('1' + Rank()); }
    std::string Name() const { return {FileName(), RankName()}; }
    /// How central the square is: 1 on the edge, then 10, 25 and 50.
    int Value() const;
    /// 0 on the edge up to 3 in the centre.
    int Ring() const;
};

/// The squares and the position keys. Every look-up answers null off the board.
class Board {
public:
    static constexpr int FileCount = 8;
    static constexpr int RankCount = 8;
    static constexpr int MatrixWidth = 16;
    static constexpr int SquareCount = 128;

    /// The side shown at the bottom.
    PlayerColourNames orientation = PlayerColourNames::White;
    HashCodes hashCodes;
    HashCodes pawnHashCodes;
    HashCodes startingHashCodes;

    Board();
    Board(const Board&) = delete;
    Board& operator=(const Board&) = delete;

    /// Exact for any ordinal within a knight's step of the board.
    static constexpr bool IsOnBoard(int ordinal) { return (ordinal & 0x88) == 0; }
    static constexpr int OrdinalFromFileRank(int file, int rank) { return file | rank << 4; }
    /// 0 to 7 for "a" to "h", otherwise -1.
    static int FileFromName(std::string_view name);

    Square* GetSquare(int ordinal) { return IsOnBoard(ordinal) ? &squares[ordinal] : nullptr; }
    Square* GetSquare(int file, int rank);
    Square* GetSquare(std::string_view label);
    Piece* GetPiece(int ordinal) const { return IsOnBoard(ordinal) ? squares[ordinal].piece : nullptr; }
    Piece* GetPiece(int file, int rank) const;

    /// The first piece on the line that leaves `start` by `offset`.
    Piece* LinesFirstPiece(const Square& start, int offset) const {
        for (int ordinal = start.ordinal + offset; IsOnBoard(ordinal); ordinal += offset)
            if (Piece* piece = squares[ordinal].piece) return piece;
        return nullptr;
    }
    /// Whether the line from `start` reaches `target` unblocked; throws if it reaches the edge instead.
    bool CanSlideToHereFrom(const Square& target, const Square& start, int directionOffset) const;

    void Flip();
    /// Computes the keys from scratch; moves keep them up to date afterwards.
    void EstablishHashKey();
    /// Stands the piece on the square and adds it to the keys.
    void Place(Piece& piece, Square& square);
    /// Empties the piece's square and takes it out of the keys. The piece remembers the square.
    void Lift(Piece& piece);

private:
    void ToggleInKeys(const Piece& piece);

    std::array<Square, SquareCount> squares;
};

} // namespace Quorvex::Rules
