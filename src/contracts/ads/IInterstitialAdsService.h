#pragma once

#include "core/Promise.h"

namespace Quorvex {

/// The ad after a game.
class IInterstitialAdsService {
public:
    virtual ~IInterstitialAdsService() = default;

    /// Answers when the ad has ended, or at once when none may or can be shown.
    virtual Promise<> ShowAd(bool isSpecialAd) = 0;
};

} // namespace Quorvex
