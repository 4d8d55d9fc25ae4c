/*
 * Wraps the mediation SDK. `Initialise` creates the banner link and both full-screen ads, which
 * then turn the SDK's separate signals into one `ended` result per show.
 */
#include "features/ads-analytics/mediation/MediationAdsService.h"

#include <algorithm>

namespace Quorvex {
namespace {

constexpr int MAX_RETRY_EXPONENT = 6;

} // namespace

MediatedAd::MediatedAd(IFullScreenAd& ad, Kind kind) : loaded(ad.loaded), opened(ad.opened), ad(ad), kind(kind) {
    // A successful load resets the count, so the next failure starts again from the shortest
    // delay.
    Listen(ad.loaded, [this] { retryAttempt = 0; });
    Listen(ad.loadFailed, &MediatedAd::RetryLoad);
    Listen(ad.failedToOpen, [this] { ended.Dispatch(lastPlacement, AdResult::Failed); });
    Listen(ad.rewardEarned, [this] { adRewarded = true; });
    Listen(ad.closed, &MediatedAd::OnClosed);
}

void MediatedAd::Show(const std::string& placement) {
    if (!IsReady()) return ended.Dispatch(placement, AdResult::Failed);
    lastPlacement = placement;
    // Cleared before the show, or a reward from the previous ad would count for this one.
    adRewarded = false;
    ad.Show(placement);
}

void MediatedAd::RetryLoad() {
    // Successive failures wait 2, 4, 8, 16, 32 and 64, then stay at 64.
    retryAttempt = std::min(retryAttempt + 1, MAX_RETRY_EXPONENT);
    Delay(1 << retryAttempt, &MediatedAd::Load);
}

Routine MediatedAd::OnClosed() {
    // The reward may be reported just after the close.
    if (kind == Kind::Rewarded) co_await NextFrame();
    // A closed interstitial counts as completed; a rewarded ad does so only if its reward came.
    ended.Dispatch(lastPlacement, kind == Kind::Interstitial || adRewarded ? AdResult::Completed : AdResult::Skipped);
}

void MediationAdsService::SetConsent(bool consent) {
    sdk->privacy = {.ageRestricted = !consent, .hasConsent = consent, .doNotSell = !consent};
}

Routine MediationAdsService::Initialise() {
    // On failure the banner pointer and both ads stay unset, and `OnInitialised` is not
    // dispatched.
    if (!co_await sdk->Initialise()) co_return;

    bannerAdView = &sdk->Banner();
    Listen(bannerAdView->loaded, [this] {
        if (!isBannerWanted) bannerAdView->GiveBackStrip();
    });
    // Both ads must exist before the dispatch below, because `AdsManager` dereferences them in
    // answer to it.
    interstitial.emplace(sdk->Interstitial(), MediatedAd::Kind::Interstitial);
    rewarded.emplace(sdk->Rewarded(), MediatedAd::Kind::Rewarded);
    OnInitialised.Dispatch();
}

void MediationAdsService::LoadBanner() {
    if (bannerAdView) bannerAdView->Load();
}

void MediationAdsService::ShowBanner(const std::string& placement) {
    if (!bannerAdView) return;
    isBannerWanted = true;
    bannerAdView->Show(placement);
    OnBannerShown.Dispatch(placement);
}

void MediationAdsService::GiveBackBannerStrip() {
    isBannerWanted = false;
    if (bannerAdView) bannerAdView->GiveBackStrip();
}

// Does not give back the strip: with `HouseBanner`, `topStrip` keeps its value.
void MediationAdsService::HideBanner() {
    isBannerWanted = false;
    if (bannerAdView) bannerAdView->Hide();
}

} // namespace Quorvex
