/*
 * Supplies the well-mixed keys from which position hashes are made, one pair for each piece
 * identity and square. The table is built at compile time: the first pass fills the a halves, and
 * the second copies each b half from another identity's row.
 */
#include "chessboard/PieceHashCodes.h"

#include "chessboard/Board.h"

namespace Quorvex::Rules::PieceHashCodes {
namespace {

constexpr int IdentifierCount = 32;
using Table = std::array<std::array<HashCodes, Board::SquareCount>, IdentifierCount>;

/// Table B is table A with its rows in this order.
constexpr int RowOfB[IdentifierCount] = {2, 31, 3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 27, 28, 29, 30,
                                         0, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 1};

// The values must be well mixed: patterned ones cancel under exclusive or, and the check table trusts the keys.
constexpr std::uint64_t Mix(std::uint64_t index) {
    // Adding 1 keeps index 0 from giving 0, which the later steps would leave at 0.
    std::uint64_t value = (index + 1) * 0x9E3779B97F4A7C15;
    value = (value ^ (value >> 30)) * 0xBF58476D1CE4E5B9;
    value = (value ^ (value >> 27)) * 0x94D049BB133111EB;
    return value ^ (value >> 31);
}

constexpr Table MakeTable() {
    Table table{};
    // Bit 0 stays clear in the table because the hash tables use it to mark the side.
    for (int identifier = 0; identifier < IdentifierCount; ++identifier)
        for (int ordinal = 0; ordinal < Board::SquareCount; ++ordinal)
            if (Board::IsOnBoard(ordinal))
                table[identifier][ordinal].a = Mix(identifier * Board::SquareCount + ordinal) & ~std::uint64_t{1};

    table[0][0x00].a = 0x5B02ADE7803DF80E;
    table[0][0x01].a = 0x2CA377EF9CFA7096;
    table[2][0x00].a = 0xE05275B8DABC02C4;
    table[4][0x04].a = 0x278EB039FB9A2A06;
    table[20][0x74].a = 0x43DC2B3B5E233C64;

    // This pass needs all the a halves in place, as a row may copy from a later one: identity 0
    // reads row 2. The fixed values set above reach b as well.
    for (int identifier = 0; identifier < IdentifierCount; ++identifier)
        for (int ordinal = 0; ordinal < Board::SquareCount; ++ordinal)
            table[identifier][ordinal].b = table[RowOfB[identifier]][ordinal].a;
    return table;
}

constexpr Table masterTable = MakeTable();

} // namespace

HashCodes MasterHashCodes(int identifier, int ordinal) {
    return masterTable[identifier][ordinal];
}

// Pawns and kings add nothing.
HashCodes PromotionAddend(PieceNames name) {
    switch (name) {
    case PieceNames::Bishop: return {0x0639A78BEC7B370F, 0x08BC06E608B6F141};
    case PieceNames::Knight: return {0x0415D4885FC8B751, 0x03EF15CE00C308F1};
    case PieceNames::Rook: return {0x00853A66BF805C53, 0x057A7483A45465E2};
    case PieceNames::Queen: return {0x0B87CE9C6C31DEA3, 0x0AF825F0CCD4CB6D};
    default: return {};
    }
}

} // namespace Quorvex::Rules::PieceHashCodes
