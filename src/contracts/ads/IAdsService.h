#pragma once

#include "contracts/ads/AdPlacements.h"
#include "core/Promise.h"

namespace Quorvex {

/// Shows ads within the daily caps and reports them to analytics.
class IAdsService {
public:
    virtual ~IAdsService() = default;

    virtual void Init() = 0;
    virtual bool IsRewardedVideoAvailable(AdPlacements placement, bool logAnalytics) = 0;
    virtual Promise<AdsResult> ShowRewardedVideo(AdPlacements placement) = 0;
    virtual bool IsInterstitialAvailable(AdPlacements placement, bool logAnalytics) = 0;
    virtual Promise<AdsResult> ShowInterstitial(AdPlacements placement) = 0;
    virtual void ShowBanner() = 0;
    virtual void HideBanner() = 0;
    virtual bool IsPersonalisedAdDlgShown() const = 0; ///< The player has accepted the terms and given consent.
};

} // namespace Quorvex
