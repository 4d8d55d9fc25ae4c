#pragma once

#include "contracts/ads/AdPlacements.h"
#include "contracts/models/StoreItem.h"
#include "core/Signal.h"
#include "platform/Picture.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Quorvex {

/// An item that the player lacks, and what it is wanted for.
struct LoadSpotInventoryParams {
    std::string itemShortCode;
    std::string itemToUnclockShortCode;
    std::optional<std::string> challengeId;
};

/// Fills the dialog that offers a missing item.
struct SpotInventoryVO {
    StoreItemPtr storeItem;
    int currentRewardedPoints = 0; ///< Videos watched.
    int requiredRewardedPoints = 0;
    std::int64_t gemsCount = 0;
    Picture icon;
    std::string itemToUnlockShortCode;
    bool enableVideoButton = false;
};

struct LoadSpotInventorySignal : Signal<LoadSpotInventoryParams> {};
struct UpdateSpotInventoryViewSignal : Signal<SpotInventoryVO> {};
struct SpotInventoryPurchaseCompletedSignal : Signal<std::string, std::string> {}; ///< Item to unlock, "gems" or "rv".

struct LoadSpotCoinPurchaseSignal : Signal<std::int64_t, bool> {}; ///< Bet, for speed chess.
/// The bet, the short codes of the coin packs to offer, and whether it is for speed chess.
struct UpdateSpotCoinsPurchaseDlgSignal : Signal<std::int64_t, std::vector<std::string>, bool> {};
/// The bet, the coins offered for a video, and its placement.
struct UpdateSpotCoinsWatchAdDlgSignal : Signal<std::int64_t, StoreItemPtr, AdPlacements> {};
struct SpotCoinsPurchaseDlgClosedSignal : Signal<> {};

} // namespace Quorvex
