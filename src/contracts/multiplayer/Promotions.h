#pragma once

#include "contracts/chess/ChessTypes.h"

#include <cctype>

// A turn names the piece of a promotion by its move flag; the rules name it by its letter.
namespace Quorvex::Multiplayer {

inline std::optional<std::string> GetPromoFromMove(ChessMoveFlag moveFlag) {
    const auto flag = WireFlagOf(moveFlag);
    if (!flag || !flag->promotion) return std::nullopt;
    return std::string(1, flag->promotion);
}

/// STANDARD for a move that is no promotion.
inline ChessMoveFlag GetMoveFlagFromPromo(const std::optional<std::string>& promo) {
    if (!promo || promo->size() != 1) return ChessMoveFlag::STANDARD;
    const auto flag = Quorvex::Wire::MoveFlags::PromotionTo(
        static_cast<char>(std::tolower(static_cast<unsigned char>(promo->front()))));
    return flag ? MoveFlagNamed(flag->name).value_or(ChessMoveFlag::STANDARD) : ChessMoveFlag::STANDARD;
}

} // namespace Quorvex::Multiplayer
