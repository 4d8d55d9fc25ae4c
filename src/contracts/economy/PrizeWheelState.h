#pragma once

#include "backend-client/models/EconomySettings.h"

#include <vector>

namespace Quorvex {

/// Lets the back key wait for the prize wheel, and keeps the wheel's slots for a dialog made after they came, and where
/// the wheel came to rest for a dialog made again; injected.
struct PrizeWheelState {
    bool isSpinning = false;
    std::vector<VeltriaSDK::SpinWheelReward> slots;
    float turn = 0;
};

} // namespace Quorvex
