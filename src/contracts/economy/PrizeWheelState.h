#pragma once

namespace Quorvex {

/// Lets the back key wait for the prize wheel; injected.
struct PrizeWheelState {
    bool isSpinning = false;
};

} // namespace Quorvex
