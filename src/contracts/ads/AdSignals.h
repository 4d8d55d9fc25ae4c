#pragma once

#include "contracts/ads/AdPlacements.h"
#include "core/Signal.h"

#include <cstdint>
#include <string>

namespace Quorvex {

/// The request and its answer are momentary: a view made later has asked for no video.
struct ShowRewardedAdSignal : Signal<AdPlacements>, Momentary {};
struct RewardedVideoResultSignal : Signal<AdsResult, AdPlacements>,
                                   Momentary {}; ///< Heard by all: act only on the placement you asked for.
struct RewardedVideoAvailableSignal : Signal<AdPlacements> {};
struct UpdateRVTimerSignal : Signal<std::int64_t, bool> {}; ///< Server time at which videos unlock, videos are enabled.
struct ToggleBannerSignal : Signal<bool> {};
struct RequestToggleBannerSignal : Signal<> {};
struct ShowInGameDisplayAdSignal : Signal<bool> {};

} // namespace Quorvex
