#pragma once

#include "core/Signal.h"

#include <string>
#include <vector>

namespace Quorvex {

/// One slot of a prize wheel.
struct SpinWheelReward {
    std::string type;    ///< "coins", "gems", "powerplay" or "theme".
    float value = 0.0f;  ///< Coins, gems, or hours of power play.
    int probability = 0; ///< A relative weight.
    std::string color;   ///< As hex text.
    std::string label;   ///< When empty, the slot shows its amount.
};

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
struct SetupSpinFortuneRewardsSignal : Signal<std::vector<SpinWheelReward>> {};
struct SpinWheelUnlockedSignal : Signal<> {};
struct SpinWheelUpdateViewSignal : Signal<> {};
struct SpinWheelRewardUpdateViewSignal : Signal<SpinWheelRewardVO> {};
struct SpinWheelDlgClosedSignal : Signal<> {};
struct SpinWheelRewardDlgClosedSignal : Signal<> {};

} // namespace Quorvex
