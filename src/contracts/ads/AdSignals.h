#pragma once

#include "contracts/ads/AdPlacements.h"
#include "core/Signal.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace Quorvex {

/// A request for an ad around a game.
struct ResultAdsVO {
    std::string adsType;
    std::string rewardType;
    std::optional<std::string> challengeId;
    std::optional<std::string> actionCode;
    std::optional<std::string> friendId;
    std::optional<std::string> tournamentId;
    bool playerWins = false;
    bool isRanked = false;
    AdPlacements placementId = AdPlacements::Unknown;
    std::function<void()> onCompleted;
};

struct ShowAdSignal : Signal<ResultAdsVO, bool> {}; ///< Request, forced.
struct UpdateAdsSignal : Signal<> {};
struct ShowRewardedAdSignal : Signal<AdPlacements> {};
struct RewardedVideoResultSignal : Signal<AdsResult, AdPlacements> {
}; ///< Heard by all: act only on the placement you asked for.
struct RewardedVideoAvailableSignal : Signal<AdPlacements> {};
struct UpdateRVTimerSignal : Signal<std::int64_t, bool> {}; ///< Server time at which videos unlock, videos are enabled.
struct ToggleBannerSignal : Signal<bool> {};
struct RequestToggleBannerSignal : Signal<> {};
struct ShowInGameDisplayAdSignal : Signal<bool> {};
struct ShowAdSkippedDlgSignal : Signal<> {};

} // namespace Quorvex
