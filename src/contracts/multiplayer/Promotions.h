#pragma once

#include "contracts/chess/ChessTypes.h"

#include <cctype>

// A turn names the piece of a promotion by its move flag; the rules name it by its letter.
namespace Quorvex::Multiplayer {

inline constexpr std::pair<ChessMoveFlag, char> PROMOTIONS[] = {{ChessMoveFlag::PAWN_PROMOTION_QUEEN, 'q'},
                                                                {ChessMoveFlag::PAWN_PROMOTION_ROOK, 'r'},
                                                                {ChessMoveFlag::PAWN_PROMOTION_BISHOP, 'b'},
                                                                {ChessMoveFlag::PAWN_PROMOTION_KNIGHT, 'n'}};

inline std::optional<std::string> GetPromoFromMove(ChessMoveFlag moveFlag) {
    for (const auto& [flag, letter] : PROMOTIONS) {
        if (flag == moveFlag) return std::string(1, letter);
    }
    return std::nullopt;
}

/// STANDARD for a move that is no promotion.
inline ChessMoveFlag GetMoveFlagFromPromo(const std::optional<std::string>& promo) {
    for (const auto& [flag, letter] : PROMOTIONS) {
        if (promo && promo->size() == 1 && std::tolower(static_cast<unsigned char>(promo->front())) == letter)
            return flag;
    }
    return ChessMoveFlag::STANDARD;
}

} // namespace Quorvex::Multiplayer
