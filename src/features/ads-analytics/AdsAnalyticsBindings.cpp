/*
 * Registers the ads and analytics classes with the injector in two groups: one for the process
 * context, one for the context that can be restarted. Some classes are bound directly, others
 * through free functions that keep the concrete class out of sight here.
 */
#include "features/ads-analytics/AdsAnalyticsBindings.h"

#include "features/ads-analytics/ads/WaitForAd.h"
#include "features/ads-analytics/analytics/AttributionService.h"
#include "features/ads-analytics/house-ads/HouseAds.h"
#include "features/ads-analytics/mediation/AdsManager.h"
#include "platform/scene/Context.h"

namespace Quorvex {

// Declared by hand, so a signature changed in only one place fails at link time, not when this is
// compiled.
void BindLaunchAnalytics(Injector& process);
void BindAnalyticsService(Injector& injector);
void BindGameModesAnalytics(Injector& injector);
void BindAdsService(Injector& injector);
void BindInterstitialAds(Injector& injector);
void BindBanner(Injector& injector);
void BindRewardedAds(Injector& injector);
void BindInventoryVideos(Injector& injector);
void BindRVRetryDlg(Context& context);
void BindInGameDisplayAd(Context& context);

void BindAdsAnalyticsProcess(Context& process) {
    BindLaunchAnalytics(process);
    process.Bind<IAdMediationSdk, HouseAds>();
    process.Bind<MediationAdsService>();
    process.Bind<IAdsManager, AdsManager>();
}

void BindAdsAnalytics(Context& context) {
    BindAnalyticsService(context);
    context.Bind<IAttributionService, AttributionService>();
    BindGameModesAnalytics(context);

    // `PreGameAdsService` holds a `WaitForAd` of its own as a member and does not use this
    // binding.
    context.Bind<WaitForAd>();
    BindAdsService(context);
    BindInterstitialAds(context);
    BindBanner(context);
    BindRewardedAds(context);
    BindInventoryVideos(context);
    BindRVRetryDlg(context);
    BindInGameDisplayAd(context);
}

} // namespace Quorvex
