#pragma once

#include "backend-client/models/EconomySettings.h"
#include "core/Signal.h"

#include <string>
#include <vector>

namespace Quorvex {

using VeltriaSDK::SpinWheelReward;

/// The prize of a spin.
struct SpinWheelRewardVO {
    int id = 0; ///< 0 coins, 1 gems, 2 power play, 4 chess set.
    int gems = 0;
    int coins = 0;
    std::string themeKey;
    int timeForBoost = 0; ///< Hours.
    std::string spinType;
};

struct SetupSpinWheelRewardsSignal : Signal<std::vector<SpinWheelReward>> {};
struct SpinWheelRewardUpdateViewSignal : Signal<SpinWheelRewardVO> {};
/// Sent as the wheel's Close is tapped; the navigator's hiding of the dialog says it too, so nothing listens to this.
struct SpinWheelDlgClosedSignal : Signal<> {};
/// The index of the slot that the server drew for a free spin, sent before the claim answers.
struct FreeSpinDrawnSignal : Signal<int> {};

} // namespace Quorvex
