/*
 * Turns squares and moves into text and back, and guards access to the board's cells. Grid
 * indexing and square names share one bounds check that throws, so the move texts built from those
 * names throw off the board too. Reading works the other way: characters that name no square
 * become off-board coordinates, which the move parser then tests.
 */
#include "contracts/chess/ChessTypes.h"

#include <cctype>
#include <fmt/format.h>
#include <stdexcept>

namespace Quorvex {
namespace {

// File 4, rank 3 (e4) gives 8 * 3 + 4 = 28. The error text uses `ToString`, because
// `GetAlgebraicLocation` calls this check and would recurse without end.
int CheckedIndex(FileRank square) {
    if (!square.IsOnBoard()) throw std::out_of_range("Square " + square.ToString() + " is off the board");
    return RankFileMap::Map(square.rank, square.file);
}

} // namespace

ChessColor Opposite(ChessColor color) {
    if (color == ChessColor::NONE) return color;
    return color == ChessColor::WHITE ? ChessColor::BLACK : ChessColor::WHITE;
}

FileRank FileRank::FromAlgebraic(char file, char rank) {
    // The digits '0' and '9' pass this test but give ranks -1 and 8, which `IsOnBoard` still
    // rejects.
    return {file >= 'a' && file <= 'h' ? file - 'a' : -1, rank >= '0' && rank <= '9' ? rank - '1' : -1};
}

bool FileRank::IsOnBoard() const {
    return file >= 0 && file < BOARD_SIZE && rank >= 0 && rank < BOARD_SIZE;
}

std::string FileRank::GetAlgebraicLocation() const {
    // Called only for its throw: indexing `FILE_MAP` below checks nothing.
    CheckedIndex(*this);
    return FILE_MAP[file] + std::to_string(rank + 1);
}

std::string FileRank::ToString() const {
    return fmt::format("{}x{}", file, rank);
}

char ChessPiece::Kind() const {
    // An empty name is safe to index, since `name[0]` is then the terminating '\0'.
    return static_cast<char>(std::tolower(static_cast<unsigned char>(name[0])));
}

ChessGrid::ChessGrid() {
    for (int rank = 0; rank < BOARD_SIZE; ++rank)
        for (int file = 0; file < BOARD_SIZE; ++file)
            cells[RankFileMap::Map(rank, file)].fileRank = {file, rank};
}

ChessSquare& ChessGrid::operator[](FileRank square) {
    return cells[CheckedIndex(square)];
}

const ChessSquare& ChessGrid::operator[](FileRank square) const {
    return cells[CheckedIndex(square)];
}

ChessMove ChessMove::Dummy() {
    ChessMove move;
    move.piece.emplace();
    return move;
}

ChessMove ChessMove::Parse(std::string_view text) {
    if (text.size() == 4 || text.size() == 5) {
        ChessMove move;
        move.from = FileRank::FromAlgebraic(text[0], text[1]);
        move.to = FileRank::FromAlgebraic(text[2], text[3]);
        if (text.size() == 5) move.promo = text.substr(4);
        if (move.from.IsOnBoard() && move.to.IsOnBoard()) return move;
    }
    throw std::invalid_argument(fmt::format("\"{}\" is not a move", text));
}

std::string ChessMove::Name() const {
    std::string text = MoveToString();
    // An empty or longer `promo` adds nothing; "Q" on e7 to e8 gives "e7e8q".
    if (promo && promo->size() == 1)
        text += static_cast<char>(std::tolower(static_cast<unsigned char>(promo->front())));
    return text;
}

std::string ChessMove::MoveToString(FileRank from, FileRank to) {
    return from.GetAlgebraicLocation() + to.GetAlgebraicLocation();
}

std::string ChessMove::ToShortString() const {
    return from.GetAlgebraicLocation() + " " + to.GetAlgebraicLocation();
}

std::string ChessMove::ToString() const {
    const ChessPiece moved = piece.value_or(ChessPiece{});
    return fmt::format("Piece: {} {} Move: {} -> {} Promo: {}", Quorvex::ToString(moved.color), moved.name,
                       from.GetAlgebraicLocation(), to.GetAlgebraicLocation(), promo.value_or(""));
}

} // namespace Quorvex
