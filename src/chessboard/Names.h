/*
 * Gives the rules their shared vocabulary: byte-sized enums, a text for each colour and the
 * exception for misuse.
 */
#pragma once

#include <cstdint>
#include <stdexcept>

namespace Quorvex::Rules {

enum class PlayerColourNames : std::uint8_t { White, Black };
enum class PlayerStatusNames : std::uint8_t { Normal, InCheck, InStalemate, InCheckMate };
enum class PieceNames : std::uint8_t { Pawn, Bishop, Knight, Rook, Queen, King };
enum class MoveListNames : std::uint8_t { All, Recaptures, CapturesPromotions, CapturesChecksPromotions };
enum class GameStageNames : std::uint8_t { Opening, Middle, End };

// The values index MoveNameTexts, and the lookup from text stops before NullMove, so keep both
// orders in step and NullMove last.
enum class MoveNames : std::uint8_t {
    Standard,
    CastleQueenSide,
    CastleKingSide,
    PawnPromotionQueen,
    PawnPromotionRook,
    PawnPromotionKnight,
    PawnPromotionBishop,
    EnPassent,
    NullMove
};

constexpr const char* ToString(PlayerColourNames colour) {
    return colour == PlayerColourNames::White ? "White" : "Black";
}

/// A misuse of the rules, such as promoting a piece twice.
struct ApplicationException : std::runtime_error {
    using std::runtime_error::runtime_error;
};

} // namespace Quorvex::Rules
