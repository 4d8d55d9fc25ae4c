/*
 * Keeps the squares of the 0x88 board and two position keys in step. Place and Lift change a
 * square and the keys together through ToggleInKeys, which EstablishHashKey uses too, so keys
 * updated move by move equal keys counted afresh. Look-ups by file and rank or by label refuse
 * whatever lies off the board.
 */
#include "chessboard/Board.h"

#include "chessboard/Piece.h"

#include <algorithm>

namespace Quorvex::Rules {
namespace {

bool IsFileAndRank(int file, int rank) {
    return file >= 0 && file < Board::FileCount && rank >= 0 && rank < Board::RankCount;
}

} // namespace

PlayerColourNames Square::Colour() const {
    return File() % 2 == Rank() % 2 ? PlayerColourNames::Black : PlayerColourNames::White;
}

int Square::Ring() const {
    return std::min({File(), Rank(), 7 - File(), 7 - Rank()});
}

int Square::Value() const {
    constexpr int valueByRing[] = {1, 10, 25, 50};
    return valueByRing[Ring()];
}

Board::Board() {
    for (int ordinal = 0; ordinal < SquareCount; ++ordinal)
        squares[ordinal].ordinal = ordinal;
}

int Board::FileFromName(std::string_view name) {
    return name.size() == 1 && name[0] >= 'a' && name[0] <= 'h' ? name[0] - 'a' : -1;
}

Square* Board::GetSquare(int file, int rank) {
    return IsFileAndRank(file, rank) ? &squares[OrdinalFromFileRank(file, rank)] : nullptr;
}

Square* Board::GetSquare(std::string_view label) {
    // "e4" gives file 4 and rank 3, so ordinal 52; "e9" gives rank 8, which the bounds check turns
    // into null.
    return label.size() == 2 ? GetSquare(FileFromName(label.substr(0, 1)), label[1] - '1') : nullptr;
}

Piece* Board::GetPiece(int file, int rank) const {
    return IsFileAndRank(file, rank) ? squares[OrdinalFromFileRank(file, rank)].piece : nullptr;
}

bool Board::CanSlideToHereFrom(const Square& target, const Square& start, int directionOffset) const {
    for (int ordinal = start.ordinal + directionOffset; IsOnBoard(ordinal); ordinal += directionOffset) {
        // The target is tested before the blocker, so a target with a piece on it still counts as
        // reached.
        if (ordinal == target.ordinal) return true;
        if (squares[ordinal].piece) return false;
    }
    throw ApplicationException("CanSlideToHereFrom: Hit edge of board!");
}

void Board::Flip() {
    orientation = orientation == PlayerColourNames::White ? PlayerColourNames::Black : PlayerColourNames::White;
}

void Board::EstablishHashKey() {
    hashCodes = pawnHashCodes = {};
    for (const Square& square : squares)
        if (square.piece) ToggleInKeys(*square.piece);
}

void Board::Place(Piece& piece, Square& square) {
    // The back pointer comes first, because ToggleInKeys reads the ordinal from it.
    piece.square = &square;
    square.piece = &piece;
    ToggleInKeys(piece);
}

void Board::Lift(Piece& piece) {
    // The piece must still have the name it was placed with, or pawnHashCodes would keep a stale
    // share.
    ToggleInKeys(piece);
    piece.square->piece = nullptr;
}

void Board::ToggleInKeys(const Piece& piece) {
    const HashCodes share = piece.HashCodesForSquareOrdinal(piece.square->ordinal);
    // XOR undoes itself, so the same call adds a piece and removes it.
    hashCodes ^= share;
    if (piece.name == PieceNames::Pawn) pawnHashCodes ^= share;
}

} // namespace Quorvex::Rules
