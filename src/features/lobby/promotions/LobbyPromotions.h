#pragma once

#include <string_view>

namespace Quorvex {

/// A banner's key is also the name of its layout.
namespace LobbyPromotionKeys {
inline constexpr char GAME_UPDATE_BANNER[] = "GameUpdateBanner";
inline constexpr char COINS_BANNER[] = "CoinsBanner";

inline bool Contains(std::string_view key) {
    return key == GAME_UPDATE_BANNER || key == COINS_BANNER;
}
} // namespace LobbyPromotionKeys

/// Compares dotted versions part by part. A part that is missing, or no number, counts as 0.
bool IsOlderVersion(std::string_view version, std::string_view than);

} // namespace Quorvex
