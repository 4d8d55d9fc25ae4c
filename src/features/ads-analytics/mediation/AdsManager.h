#pragma once

#include "contracts/launch/LaunchServices.h"
#include "features/ads-analytics/mediation/MediationAdsService.h"

#include <functional>

namespace Quorvex {

/// The process's ad layer: keeps an ad of each kind loaded, and one waiting callback for each.
class AdsManager : public IAdsManager, public Owner {
public:
    using AdCallback = std::function<void(const std::string& placement, AdResult)>;

    void Init(bool consent) override;
    std::string NetworkName() const { return adsService->NetworkName(); }

    void ShowBanner(const std::string& placement, AdCallback callback);
    void HideBanner() { adsService->HideBanner(); }
    void GiveBackBannerStrip() { adsService->GiveBackBannerStrip(); }
    bool IsInterstitalReady() const { return interstitial.IsReady(); }
    void ShowInterstitial(const std::string& placement, AdCallback callback);
    bool IsRewardedReady() const { return rewarded.IsReady(); }
    void ShowRewarded(const std::string& placement, AdCallback callback);

    Promise<> OnInitialised;
    /// The banner was shown for that placement.
    Signal<std::string> OnAdLoaded;
    /// An interstitial or a rewarded ad has come on the screen.
    Signal<> OnAdOpened;
    Signal<> OnRewardedLoaded;

private:
    struct Slot {
        bool IsReady() const { return ad && ad->IsReady(); }
        void Show(const std::string& placement, AdCallback onEnded);

        MediatedAd* ad = nullptr;
        AdCallback callback;
    };

    Routine OnSdkReady();
    void Connect(Slot& slot, MediatedAd& ad);

    Inject<MediationAdsService> adsService;
    AdCallback bannerCallback;
    Slot interstitial;
    Slot rewarded;
};

} // namespace Quorvex
