#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>

namespace Quorvex {

/// The values of StoreItem::kind.
namespace StoreItemKind {
inline constexpr char SKIN[] = "Skin";
inline constexpr char VIDEO_LESSON[] = "VideoLesson";
inline constexpr char GEM_PACK[] = "GemPack";
inline constexpr char COIN_PACK[] = "CoinPack";
inline constexpr char SPECIAL_PACK[] = "SpecialPack";
inline constexpr char SPECIAL_ITEM[] = "SpecialItem";
inline constexpr char SPECIAL_BUNDLE[] = "SpecialBundle";
inline constexpr char POINTS[] = "Points";
} // namespace StoreItemKind

/// One entry of the store's catalogue. Currency 3 is gems, currency 4 coins.
struct StoreItem {
    std::string key; ///< The short code, unique over the catalogue.
    std::string kind;
    int maxQuantity = 1;
    std::string displayName;
    std::string description;
    int currency3Cost = 0;
    std::int64_t currency4Cost = 0;
    int currency3Payout = 0;
    std::int64_t currency4Payout = 0;
    int skinIndex = -1;                      ///< -1 for an item that is no chess set.
    std::map<std::string, int> bundledItems; ///< Short code to count.
    std::string videoUrl;                    ///< A lesson's address, before signing.
    std::string customData;
};

using StoreItemPtr = std::shared_ptr<StoreItem>;

} // namespace Quorvex
