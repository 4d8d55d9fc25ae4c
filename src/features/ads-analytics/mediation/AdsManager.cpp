/*
 * Gives the game one place to ask for ads and returns each full-screen result through a stored
 * callback. `Init` starts the service, `OnSdkReady` connects the two slots and begins loading, and
 * from then on the end of an ad both starts the next load and answers the waiting callback.
 */
#include "features/ads-analytics/mediation/AdsManager.h"

#include <utility>

namespace Quorvex {
namespace {

/// Clears the callback first, since it may ask for the next ad.
void Answer(AdsManager::AdCallback& callback, const std::string& placement, AdResult result) {
    if (const auto taken = std::exchange(callback, nullptr)) taken(placement, result);
}

} // namespace

void AdsManager::Init(bool consent) {
    Listen(adsService->OnBannerShown, [this](const std::string& placement) {
        OnAdLoaded.Dispatch(placement);
        Answer(bannerCallback, placement, AdResult::Completed);
    });
    adsService->OnInitialised.Then(*this, &AdsManager::OnSdkReady);
    // Consent is set first, so that the SDK already holds its privacy settings when it
    // initialises.
    adsService->SetConsent(consent);
    adsService->Initialise();
}

Routine AdsManager::OnSdkReady() {
    // The slots are connected before the announcement and the loads, so listeners can use them at
    // once and no result is missed.
    Connect(interstitial, *adsService->interstitial);
    Connect(rewarded, *adsService->rewarded);
    Listen(rewarded.ad->loaded, [this] { OnRewardedLoaded.Dispatch(); });
    OnInitialised.Dispatch();

    adsService->LoadBanner();
    co_await NextFrame();
    interstitial.ad->Load();
    co_await NextFrame();
    rewarded.ad->Load();
}

void AdsManager::Connect(Slot& slot, MediatedAd& ad) {
    slot.ad = &ad;
    Listen(ad.opened, [this] { OnAdOpened.Dispatch(); });
    // The slot is captured by reference and keeps a pointer to the service's ad, so both must
    // outlive this connection.
    Listen(ad.ended, [&slot](const std::string& placement, AdResult result) {
        slot.ad->Load();
        Answer(slot.callback, placement, result);
    });
}

void AdsManager::ShowBanner(const std::string& placement, AdCallback callback) {
    bannerCallback = std::move(callback);
    adsService->ShowBanner(placement);
}

void AdsManager::ShowInterstitial(const std::string& placement, AdCallback callback) {
    interstitial.Show(placement, std::move(callback));
}

void AdsManager::ShowRewarded(const std::string& placement, AdCallback callback) {
    rewarded.Show(placement, std::move(callback));
}

void AdsManager::Slot::Show(const std::string& placement, AdCallback onEnded) {
    callback = std::move(onEnded);
    // Before the SDK is ready there is no ad, and the caller is told `Failed` inside the call.
    if (ad)
        ad->Show(placement);
    else
        Answer(callback, placement, AdResult::Failed);
}

} // namespace Quorvex
