/*
 * Shows full-screen ads before and after a game and tells the caller when to go on. Both services
 * turn a request into a routine that checks the eligibility rules, shows at most one ad and, if it
 * was finished or skipped, raises the counts that later checks read. The latest request's promise
 * is answered when the routine ends, whether or not an ad appeared, so the caller can continue
 * from it.
 */
#include "contracts/ads/CollectionsUtil.h"
#include "contracts/ads/IAdsService.h"
#include "contracts/ads/IInterstitialAdsService.h"
#include "contracts/ads/IPreGameAdsService.h"
#include "contracts/analytics/IAnalyticsService.h"
#include "contracts/models/IPlayerModel.h"
#include "contracts/models/IPreferencesModel.h"
#include "contracts/settings/IRateAppService.h"
#include "features/ads-analytics/ads/WaitForAd.h"
#include "wire/TimeControls.h"

namespace Quorvex {
namespace {

/// What the ads before and after a game have in common.
class InterstitialGate : public Owner {
protected:
    /// A request made while another runs takes over its answer, so a double tap shows one ad and goes on once.
    template <class Start>
    Promise<> Request(Start start) {
        // The promise of an earlier request is dropped unanswered: after two quick taps only the
        // second caller goes on.
        pending = {};
        if (!running.IsActive()) {
            running = start();
            running.finished.Then(*this, [this] {
                // Both fields are cleared before the answer goes out, so a handler that asks for
                // another ad at once starts a new routine and gets its own promise.
                running = {};
                std::exchange(pending, {}).Dispatch();
            });
        }
        return pending;
    }

    /// A player is left in peace for the first sessions, and until asked for a rating.
    bool MayInterrupt() {
        // The session test is strict: with a setting of 3, a count of 3 still blocks the ad and 4
        // lets it through.
        return adsService->IsPersonalisedAdDlgShown() && preferencesModel->isRateAppDialogueFirstTimeShown &&
               !rateAppService->CanShowRateDialogue() &&
               preferencesModel->sessionsBeforePregameAdCount > adsSettingsModel->sessionsBeforePregameAd;
    }

    // Reads the context that `Run` has just stored in the player model, so that assignment has to
    // come first.
    void LogOpportunity() {
        analyticsService->Event(AnalyticsEventId::ad_opportunity, playerModel->adContext);
        analyticsService->Event(AnalyticsEventId::ad_user_requested, playerModel->adContext);
    }

    // `perDayCount` selects the daily count to raise, which lets both services share this routine
    // while keeping separate daily limits.
    Routine ShowIfAvailable(AdPlacements placement, int DailyPreferences::* perDayCount) {
        if (!adsService->IsInterstitialAvailable(placement, true)) co_return;
        const AdsResult result = co_await adsService->ShowInterstitial(placement);
        // A failed ad leaves the time and all counts as they were, so it uses up none of the
        // player's limits.
        if (result != AdsResult::FINISHED && result != AdsResult::SKIPPED) co_return;

        // Also set after an end-of-game ad, so that ad delays the next one before a game as well.
        preferencesModel->intervalBetweenPregameAds = DateTime::Now();
        ++preferencesModel->globalAdsCount;
        ++preferencesModel->interstitialAdsCount;
        ++((*preferencesModel).*perDayCount);
    }

    Inject<IAdsService> adsService;
    Inject<IAdsSettingsModel> adsSettingsModel;
    Inject<IPlayerModel> playerModel;
    Inject<IPreferencesModel> preferencesModel;

private:
    Inject<IAnalyticsService> analyticsService;
    Inject<IRateAppService> rateAppService;
    Promise<> pending;
    Routine running;
};

class InterstitialAdsService : public IInterstitialAdsService, public InterstitialGate {
public:
    Promise<> ShowAd(bool isSpecialAd) override {
        // Capturing by reference works because `Request` calls the lambda before it returns, and
        // `Run` takes its argument by value. When a routine is already running the lambda is not
        // called, and this request's argument has no effect.
        return Request([&] { return Run(isSpecialAd); });
    }

private:
    Routine Run(bool isSpecialAd) {
        // This wait always suspends, so `Request` hands out its promise before any check is made
        // or ad shown.
        co_await EndOfFrame();
        const auto placement =
            isSpecialAd ? AdPlacements::Interstitial_endgame_special : AdPlacements::Interstitial_endgame;
        playerModel->adContext = CollectionsUtil::GetAdContextFromAdPlacement(placement);

        if (MayInterrupt() && preferencesModel->postgameAdsPerDayCount < adsSettingsModel->maxPostgameAdsPerDay &&
            (!isSpecialAd || IsSpecialAdDue())) {
            LogOpportunity();
            co_await ShowIfAvailable(placement, &DailyPreferences::postgameAdsPerDayCount);
        }
    }

    /// After every n-th game, where n depends on the player's test variant.
    bool IsSpecialAdDue() const {
        // With a variant value of 3, the ad is due at game counts 3, 6 and 9, and also at 0. An
        // unknown variant or a value of 0 means never; testing for 0 first also keeps it out of
        // the modulo.
        const auto& variants = adsSettingsModel->interstitialABTest;
        const auto variant = variants.find(std::to_string(adsSettingsModel->overrideTessivaInterstitialABTest));
        return variant != variants.end() && variant->second != 0 &&
               preferencesModel->gameFinishedCount % variant->second == 0;
    }
};

class PreGameAdsService : public IPreGameAdsService, public InterstitialGate {
public:
    Promise<> ShowPreGameAd(const std::optional<std::string>& actionCode) override {
        // A missing action code counts as a match that is not a one-minute one.
        return Request([&] { return Run(actionCode && Wire::TimeControls::MinutesOf(*actionCode) == 1); });
    }

private:
    static constexpr auto PLACEMENT = AdPlacements::Interstitial_pregame;

    Routine Run(bool isOneMinuteMatch) {
        co_await EndOfFrame();
        playerModel->adContext = AnalyticsContext::interstitial_pregame;

        if (MayShow(isOneMinuteMatch)) {
            LogOpportunity();
            // Polled once a second during the wait, so it asks without logging. `ShowIfAvailable`
            // then asks again with logging on, which records the outcome once and covers a wait
            // that ran out of time.
            const auto isAvailable = [this] { return adsService->IsInterstitialAvailable(PLACEMENT, false); };
            if (!isAvailable()) co_await waitForAd.Start(isAvailable);
            co_await ShowIfAvailable(PLACEMENT, &DailyPreferences::pregameAdsPerDayCount);
        }
    }

    bool MayShow(bool isOneMinuteMatch) {
        if (!MayInterrupt() || (isOneMinuteMatch && !adsSettingsModel->showPregameInOneMinute)) return false;
        if (preferencesModel->pregameAdsPerDayCount >= adsSettingsModel->maxPregameAdsPerDay) return false;
        const DateTime lastAd = preferencesModel->intervalBetweenPregameAds;
        // `MaxValue` passes without looking at the interval. Otherwise, with an interval of 10, an
        // ad 9.5 minutes ago blocks and one 10 minutes ago does not.
        return lastAd == DateTime::MaxValue() ||
               (DateTime::Now() - lastAd).TotalMinutes() >= adsSettingsModel->intervalsBetweenPregameAds;
    }

    // `Request` runs one routine at a time, so no second `Start` can displace a wait and leave its
    // routine suspended for good.
    WaitForAd waitForAd;
};

} // namespace

void BindInterstitialAds(Injector& injector) {
    injector.Bind<IInterstitialAdsService, InterstitialAdsService>();
    injector.Bind<IPreGameAdsService, PreGameAdsService>();
}

} // namespace Quorvex
