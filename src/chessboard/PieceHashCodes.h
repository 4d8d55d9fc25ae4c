#pragma once

#include "chessboard/Names.h"

namespace Quorvex::Rules {

/// The two position keys, or one piece's share of them. They describe the placement only.
struct HashCodes {
    std::uint64_t a = 0;
    std::uint64_t b = 0;

    bool operator==(const HashCodes&) const = default;
    void operator^=(HashCodes other) {
        a ^= other.a;
        b ^= other.b;
    }
};

namespace PieceHashCodes {

/// The table entries of a piece identity (0 to 31) on an ordinal: even, all different, and 0 off the board.
HashCodes MasterHashCodes(int identifier, int ordinal);

/// What a piece promoted to this kind adds to its entries, so that it differs from the pawn it was.
HashCodes PromotionAddend(PieceNames name);

} // namespace PieceHashCodes
} // namespace Quorvex::Rules
