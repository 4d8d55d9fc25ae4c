#pragma once

#include <array>
#include <optional>
#include <string_view>

/// The flag that a turn carries: how the move was made, and what a pawn became.
namespace Quorvex::Wire::MoveFlags {

struct MoveFlag {
    std::string_view name;
    /// The piece that the pawn becomes, as a move's long notation writes it ('q' in "e7e8q"), or 0.
    char promotion = 0;
};

inline constexpr MoveFlag Standard{"standard"};

/// In the order of the game's `ChessMoveFlag`, which is checked against this when it compiles.
inline constexpr std::array<MoveFlag, 8> All{{
    Standard,
    {"castleQueenSide"},
    {"castleKingSide"},
    {"pawnPromotionQueen", 'q'},
    {"pawnPromotionRook", 'r'},
    {"pawnPromotionBishop", 'b'},
    {"pawnPromotionKnight", 'n'},
    {"enPassant"},
}};

/// The flag of this name, or none.
constexpr std::optional<MoveFlag> Named(std::string_view name) {
    for (const MoveFlag& flag : All) {
        if (flag.name == name) return flag;
    }
    return std::nullopt;
}

/// The flag of a promotion to the piece of this letter, or none.
constexpr std::optional<MoveFlag> PromotionTo(char piece) {
    for (const MoveFlag& flag : All) {
        if (piece != 0 && flag.promotion == piece) return flag;
    }
    return std::nullopt;
}

} // namespace Quorvex::Wire::MoveFlags
