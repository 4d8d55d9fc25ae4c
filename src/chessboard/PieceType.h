#pragma once

#include "chessboard/Names.h"

#include <optional>
#include <span>

namespace Quorvex::Rules {

/// What depends only on the kind of a piece.
struct PieceType {
    const char* title;
    char abbreviation;
    int basicValue;
    int value;
    int blackImageIndex;
    bool slides;
    /// Ordinal offsets, in the order in which moves are generated. A pawn's directions belong to its side.
    std::span<const int> moveVectors;
};

/// What a pawn can become; anything else is refused with this text, by a promotion and by a FEN that asks for it.
inline constexpr const char* PromotionRefused = "Can only promote pawn to either Bishop, Knight, Rook or Queen";
constexpr bool CanPromoteTo(PieceNames name) {
    return name != PieceNames::Pawn && name != PieceNames::King;
}

inline constexpr int KnightVectors[] = {33, 18, -14, -31, -33, -18, 14, 31};
inline constexpr int BishopVectors[] = {17, -17, 15, -15};
inline constexpr int RookVectors[] = {1, -1, 16, -16};
inline constexpr int QueenVectors[] = {17, -17, 15, -15, 1, -1, 16, -16};
inline constexpr int KingVectors[] = {1, 15, 16, 17, -1, -15, -16, -17};

/// One row for each of `PieceNames`.
inline constexpr PieceType PieceTypeTable[] = {
    {"Pawn", 'P', 1, 1000, 8, false, {}},
    {"Bishop", 'B', 3, 3250, 0, true, BishopVectors},
    {"Knight", 'N', 3, 3250, 6, false, KnightVectors},
    {"Rook", 'R', 5, 5000, 2, true, RookVectors},
    {"Queen", 'Q', 9, 9750, 10, true, QueenVectors},
    {"King", 'K', 15, 15000, 4, false, KingVectors},
};

constexpr const PieceType& TypeOf(PieceNames name) {
    return PieceTypeTable[static_cast<int>(name)];
}

/// The kind that an upper-case letter stands for.
constexpr std::optional<PieceNames> PieceNameFromAbbreviation(char abbreviation) {
    for (const PieceType& type : PieceTypeTable)
        if (type.abbreviation == abbreviation) return static_cast<PieceNames>(&type - PieceTypeTable);
    return std::nullopt;
}

} // namespace Quorvex::Rules
