#pragma once

#include "utils/OrderedDictionary.h"

#include <cstdint>
#include <string>

namespace Quorvex {

/// Sequences the lobby's pop-ups, and holds the hot chest's offer.
class IRewardsService {
public:
    virtual ~IRewardsService() = default;

    OrderedDictionary<std::string, std::int64_t> balloonRewards; ///< Reward key to amount, only amounts above 0.

    /// Dispatches FreeCoinsAvailableSignal now, and again when the cool-down ends.
    virtual void ConfigureShopRvRewardSchedular() = 0;
};

} // namespace Quorvex
