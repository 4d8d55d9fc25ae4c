#pragma once

#include "core/Signal.h"

#include <cstdint>
#include <string>

namespace Quorvex {

struct ShowLobbyRewardsSignal : Signal<> {};
struct RewardUnlockedSignal : Signal<std::string, int> {};        ///< Item key, quantity.
struct UpdatePlayerRewardsPointsSignal : Signal<float, float> {}; ///< Before, after.
struct DailyRewardClaimFailedSignal : Signal<> {};
struct LobbyChestRewardClaimedSignal : Signal<int> {}; ///< Amount.
struct ShopRvRewardClaimedSignal : Signal<int> {};     ///< Amount.
struct FreeCoinsAvailableSignal : Signal<bool> {};

// The hot chest and its balloon
struct StartHotChestBalloonAnimationSingal : Signal<bool> {};
struct UpdateSelectRewardDlgSignal : Signal<> {};
struct ActivateHotChestRewardSingal : Signal<std::string, std::int64_t> {}; ///< Item key, value.
struct FloatingBalloonOnboardingClosedSignal : Signal<> {};
struct FloatingBalloonRewardFlowCompletedSignal : Signal<> {};

} // namespace Quorvex
