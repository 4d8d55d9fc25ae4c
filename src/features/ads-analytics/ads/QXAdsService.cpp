/*
 * Decides whether an ad may be shown, shows it through the ad manager, and turns the manager's
 * callback into a promise and analytics events. Full-screen ads go through `BeginAd` and `EndAd`,
 * which mark the app as showing an ad from the request until the callback. Their events take the
 * context from the player model, so callers set `adContext` before they ask or show. The counts
 * that the caps test are only read here; showing an ad does not raise them.
 */
#include "contracts/ads/AdSignals.h"
#include "contracts/ads/IAdsService.h"
#include "contracts/analytics/IAnalyticsService.h"
#include "contracts/analytics/IAttributionService.h"
#include "contracts/backend/IVLBackendService.h"
#include "contracts/launch/LaunchPrefs.h"
#include "contracts/models/IAdsSettingsModel.h"
#include "contracts/models/IAppInfoModel.h"
#include "contracts/models/IPlayerModel.h"
#include "contracts/models/IPreferencesModel.h"
#include "contracts/navigation/INavigatorModel.h"
#include "contracts/navigation/NavigatorSignals.h"
#include "features/ads-analytics/mediation/AdsManager.h"
#include "platform/scene/Node.h"

namespace Quorvex {
namespace {

constexpr char PLACEMENT_ID_BANNER[] = "Banner";
constexpr int INSTALL_DAY_VIDEO_EVENTS = 10;

/// A count that equals its cap still passes: a cap of 5 fails only once the day's count is 6. 0 is no cap.
bool IsWithinCap(int count, int cap) {
    return cap == 0 || count <= cap;
}

/// Enforces the daily caps and reports every ad to analytics.
class QXAdsService : public IAdsService, public Owner {
public:
    void PostConstruct() {
        Listen(adsManager->OnAdOpened, [this] { LogAdEvent(AnalyticsEventId::ad_shown); });
        // One loaded ad serves every placement; only the lobby's chest shows whether there is one.
        Listen(adsManager->OnRewardedLoaded,
               [this] { rewardedVideoAvailableSignal->Dispatch(AdPlacements::Rewarded_lobby_chest); });
        // A game keeps the banner's strip while the banner hides for a moment (a reconnection, a notification, the
        // results), so that the board does not move under a finger; the lobby, which shows no banner, takes it back.
        Listen(navigatorShowViewSignal, [this](NavigatorViewId view) {
            if (view == NavigatorViewId::LOBBY) adsManager->GiveBackBannerStrip();
        });
    }

    void Init() override {
        // Banner loads are reported only from initialisation on. The context set here is a
        // starting value that stands until someone sets another.
        adsManager->OnInitialised.Then(*this, [this] {
            playerModel->adContext = AnalyticsContext::interstitial_endgame;
            Listen(adsManager->OnAdLoaded, &QXAdsService::OnAdLoaded);
        });
    }

    // The placement plays no part in the answer: readiness and the caps apply to all rewarded
    // videos together.
    bool IsRewardedVideoAvailable(AdPlacements /*placement*/, bool logAnalytics) override {
        const bool ready = adsManager->IsRewardedReady();
        const bool allowed = IsNotCapped(preferencesModel->rewardedAdsCount, adsSettingsModel->rewardedVideoCap);
        if (logAnalytics) {
            LogIfUnavailable(ready, allowed);
            // Changed only after the logging, so `ad_cap_reached` still goes out under the
            // caller's context. A video that is not loaded leaves the context alone, even if the
            // cap is reached too.
            if (ready && !allowed) playerModel->adContext = AnalyticsContext::interstitial_rewarded_capped_replacement;
        }
        return ready && allowed;
    }

    bool IsInterstitialAvailable(AdPlacements /*placement*/, bool logAnalytics) override {
        const bool ready = adsManager->IsInterstitalReady();
        const bool allowed = IsNotCapped(preferencesModel->interstitialAdsCount, adsSettingsModel->interstitialCap);
        if (logAnalytics) LogIfUnavailable(ready, allowed);
        return ready && allowed;
    }

    Promise<AdsResult> ShowRewardedVideo(AdPlacements placement) override {
        backendService->StartRewardedView();
        const auto promise = BeginAd();
        adsManager->ShowRewarded(ToString(placement), Guard([this, promise](const std::string& name, AdResult result) {
                                     // A skipped video counts as finished here; only a failed one
                                     // is left out.
                                     if (result != AdResult::Failed) CountFinishedVideo(name);
                                     // `EndAd` runs before the dispatch, so the background state
                                     // is reset and the result logged by the time the waiting
                                     // caller goes on.
                                     promise.Dispatch(EndAd(result));
                                 }));
        return promise;
    }

    Promise<AdsResult> ShowInterstitial(AdPlacements placement) override {
        const auto promise = BeginAd();
        adsManager->ShowInterstitial(ToString(placement), Guard([this, promise](const std::string&, AdResult result) {
                                         promise.Dispatch(EndAd(result));
                                     }));
        return promise;
    }

    void ShowBanner() override {
        // A game makes way for it; over another screen it comes with a dialog, under which the screen stays put.
        Node::Canvas().Set("stripMovesScreens", IsInGame());
        adsManager->ShowBanner(PLACEMENT_ID_BANNER, Guard([this](const std::string&, AdResult) {
                                   analyticsService->Event(AnalyticsEventId::ad_shown, AnalyticsContext::banner);
                                   attributionService->TrackRichEvent(ToString(AnalyticsEventId::ad_displayed));
                               }));
        // Logged with the request, whether or not the callback above ever reports a banner.
        analyticsService->Event(AnalyticsEventId::ad_user_requested, AnalyticsContext::banner);
    }

    /// Only a game keeps the strip of a banner that hides: anywhere else a strip without a banner is an empty band.
    void HideBanner() override {
        if (IsInGame())
            adsManager->HideBanner();
        else
            adsManager->GiveBackBannerStrip();
    }

    bool IsPersonalisedAdDlgShown() const override { return LaunchPrefs::IsTermsAndConditionsAccepted(); }

private:
    bool IsInGame() const {
        // Only the first entry is tested, so a view stacked on a game does not change the answer.
        // An empty stack is not a game.
        const auto& stack = navigatorModel->viewStack;
        return !stack.empty() &&
               (stack.front() == NavigatorViewId::CPU || stack.front() == NavigatorViewId::MULTIPLAYER);
    }

    bool IsNotCapped(int count, int cap) const {
        // A negative global cap becomes 0 and so sets no limit. Both caps must pass: with a global
        // cap of 20 and a cap of 5, counts of 12 and 6 fail on the second.
        const int globalCap = std::max(adsSettingsModel->globalCap, 0);
        return IsWithinCap(preferencesModel->globalAdsCount, globalCap) && IsWithinCap(count, cap);
    }

    // Reads the context at the moment of the event, so changing `adContext` while an ad is open
    // moves its closing event to the new context.
    void LogAdEvent(AnalyticsEventId id) { analyticsService->Event(id, playerModel->adContext); }

    // Logs at most one event. An ad that is not loaded is reported as unavailable even when a cap
    // is reached as well.
    void LogIfUnavailable(bool ready, bool allowed) {
        if (!ready)
            LogAdEvent(AnalyticsEventId::ad_not_available);
        else if (!allowed)
            LogAdEvent(AnalyticsEventId::ad_cap_reached);
    }

    // Names the banner context itself, because `adContext` may belong to a full-screen ad at that
    // moment.
    void OnAdLoaded() { analyticsService->Event(AnalyticsEventId::ad_available, AnalyticsContext::banner); }

    // Each call has to be matched by `EndAd`, or the app stays marked as showing an ad.
    Promise<AdsResult> BeginAd() {
        appInfoModel->appBackgroundState = AppBackgroundState::SHOWING_AD;
        return {};
    }

    AdsResult EndAd(AdResult result) {
        appInfoModel->appBackgroundState = AppBackgroundState::NONE;
        switch (result) {
        case AdResult::Completed: LogAdEvent(AnalyticsEventId::ad_completed); return AdsResult::FINISHED;
        case AdResult::Skipped: LogAdEvent(AnalyticsEventId::ad_skipped); return AdsResult::SKIPPED;
        // Anything other than completed or skipped ends up here, including a result added to
        // `AdResult` later, so the caller still gets an answer.
        default: LogAdEvent(AnalyticsEventId::ad_failed); return AdsResult::FAILED;
        }
    }

    void CountFinishedVideo(const std::string& placement) {
        // Raised before it is used, so the number sent includes this video.
        const int count = ++preferencesModel->videoFinishedCount;
        const std::map<std::string, std::string> values{{"network", adsManager->NetworkName()},
                                                        {"placement", placement}};
        attributionService->TrackRichEvent(ToString(AnalyticsEventId::video_finished), values);
        attributionService->TrackLimitedEvent(AnalyticsEventId::video_finished, count);
        // Each of the first ten videos has an event name of its own: the third sends
        // `install_day_video_finished_3`. The eleventh sends none, nor does any video once the
        // install day is over.
        if (!preferencesModel->isInstallDayOver && count <= INSTALL_DAY_VIDEO_EVENTS)
            attributionService->TrackRichEvent("install_day_video_finished_" + std::to_string(count), values);
    }

    Inject<AdsManager> adsManager;
    Inject<IVLBackendService> backendService;
    Inject<IAnalyticsService> analyticsService;
    Inject<IAttributionService> attributionService;
    Inject<IPreferencesModel> preferencesModel;
    Inject<IAdsSettingsModel> adsSettingsModel;
    Inject<IPlayerModel> playerModel;
    Inject<IAppInfoModel> appInfoModel;
    Inject<RewardedVideoAvailableSignal> rewardedVideoAvailableSignal;
    Inject<NavigatorShowViewSignal> navigatorShowViewSignal;
    Inject<INavigatorModel> navigatorModel;
};

} // namespace

void BindAdsService(Injector& injector) {
    injector.Bind<IAdsService, QXAdsService>();
}

} // namespace Quorvex
