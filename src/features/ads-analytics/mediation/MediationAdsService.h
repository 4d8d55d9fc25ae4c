#pragma once

#include "core/Enum.h"
#include "core/Injector.h"
#include "core/Routine.h"
#include "platform/ads/IAdMediationSdk.h"

namespace Quorvex {

QUORVEX_ENUM(AdResult, None, Completed, Skipped, Failed);

/// Drives one kind of full-screen ad: retries failed loads ever more slowly, and gives every show a result.
class MediatedAd : public Owner {
public:
    enum class Kind { Interstitial, Rewarded };

    MediatedAd(IFullScreenAd& ad, Kind kind);

    void Load() { ad.Load(); }
    bool IsReady() const { return ad.IsLoaded(); }
    /// Ends as `Failed` inside the call when no ad is loaded.
    void Show(const std::string& placement);

    Signal<>& loaded;
    Signal<>& opened;
    Signal<std::string, AdResult> ended;

private:
    void RetryLoad();
    Routine OnClosed();

    IFullScreenAd& ad;
    const Kind kind;
    std::string lastPlacement;
    bool adRewarded = false;
    int retryAttempt = 0;
};

/// The only user of the ad-mediation SDK.
class MediationAdsService : public Owner {
public:
    void SetConsent(bool consent);
    /// After a failure the game runs without ads.
    Routine Initialise();
    std::string NetworkName() const { return sdk->NetworkName(); }

    // These do nothing until the SDK is ready.
    void LoadBanner();
    void ShowBanner(const std::string& placement);
    void HideBanner();
    void GiveBackBannerStrip();

    Promise<> OnInitialised;
    Signal<std::string> OnBannerShown;
    /// Absent until the SDK is ready.
    std::optional<MediatedAd> interstitial;
    std::optional<MediatedAd> rewarded;

private:
    Inject<IAdMediationSdk> sdk;
    IBannerAd* bannerAdView = nullptr;
    bool isBannerWanted = false;
};

} // namespace Quorvex
