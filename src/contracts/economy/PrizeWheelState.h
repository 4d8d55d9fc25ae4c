#pragma once

#include "backend-client/models/EconomySettings.h"

#include <vector>

namespace Quorvex {

/// Lets the back key wait for the prize wheel, and keeps the wheel's slots for a dialog made after they came; injected.
struct PrizeWheelState {
    bool isSpinning = false;
    std::vector<VeltriaSDK::SpinWheelReward> slots;
};

} // namespace Quorvex
