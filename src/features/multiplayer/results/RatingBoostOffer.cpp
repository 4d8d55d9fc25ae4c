/*
 * Offers a rating boost after a rated game, for gems or for a rewarded video. The mediator keeps
 * its own copy of the results, taken from the results signal and later adjusted by the video timer
 * signal. Starting either way disables the row, and a failed claim or an unfinished video enables
 * it again. OnRatingBoosted answers the signal of a boost that went through, keeps the row
 * disabled and reports how it was paid.
 */
#include "features/multiplayer/results/RatingBoostOffer.h"

#include "contracts/ads/AdSignals.h"
#include "contracts/analytics/IAnalyticsService.h"
#include "contracts/backend/IVLBackendService.h"
#include "contracts/match/MatchSignals.h"
#include "contracts/models/IAppInfoModel.h"
#include "contracts/models/IPlayerModel.h"
#include "contracts/navigation/NavigatorSignals.h"
#include "core/Json.h"
#include "features/multiplayer/GameRecords.h"
#include "features/multiplayer/GameSignals.h"
#include "features/multiplayer/results/Outcome.h"
#include "platform/scene/Context.h"
#include "widgets/OnTap.h"

#include <nlohmann/json.hpp>

namespace Quorvex::Multiplayer {
namespace {

/// Sells one rating boost a game.
class RatingBoostMediator : public Mediator<RatingBoostOffer> {
    static constexpr AdPlacements PLACEMENT = AdPlacements::RV_rating_booster;
    static constexpr char REWARD_TYPE[] = "ratingBoostTier1";

    void OnRegister() override {
        Listen(updateResultDialogSignal, &RatingBoostMediator::OnResults);
        // Whether the view is shown is part of the condition in SetupVideo, so it is worked out
        // again on each change.
        Listen(view.shownChanged, &RatingBoostMediator::SetupVideo);
        Listen(updateRVTimerSignal, [this](std::int64_t coolDownEnd, bool videosEnabled) {
            results.coolDownTimeUTC = coolDownEnd;
            // Can turn the video off but not on: a game whose results came without it stays
            // without it.
            results.isRatingBoosterRVEnabled &= videosEnabled;
            SetupVideo();
        });
        OnTap(*this, view.gemsButton, &RatingBoostMediator::BoostForGems);
        Listen(view.videoButton.watchRequested, [this] {
            // Keeps the player from also paying with gems while the video is under way.
            view.SetEnabled(false);
            showRewardedAdSignal->Dispatch(PLACEMENT);
        });
        Listen(view.videoButton.becameReady, [this] {
            analyticsService->Event(AnalyticsEventId::ad_opportunity, AnalyticsContext::rewarded_rating_booster);
        });
        Listen(rewardedVideoResultSignal, &RatingBoostMediator::OnVideoResult);
        Listen(ratingBoostedSignal, &RatingBoostMediator::OnRatingBoosted);
    }

    void OnResults(const ResultsVO& vo, bool) {
        results = vo;
        // Without a store item there is no price, so the row is disabled and the price below is
        // not read.
        view.SetEnabled(results.ratingBoostStoreItem != nullptr);
        view.Set("offered", results.isRanked);
        if (results.ratingBoostStoreItem) view.gemsButton.Set("price", std::to_string(Price()));
        if (results.isRanked && !IsDraw(results))
            analyticsService->Event(AnalyticsEventId::booster_shown, AnalyticsContext::rating_booster);
    }

    void SetupVideo() {
        // The server boosts for a video only after a game that it saw played; gems boost any rated game.
        const bool isOffered =
            view.IsShown() && results.isRanked && results.followUps && results.isRatingBoosterRVEnabled;
        view.videoButton.SetActive(isOffered);
        // Setting a cool-down that is already over dispatches becameReady at once, which reports
        // an ad opportunity. It must therefore not be set for a button that is not offered.
        if (isOffered) view.videoButton.SetCoolDown(results.coolDownTimeUTC);
    }

    Routine BoostForGems() {
        // A friendly game gets an explanation instead of a purchase.
        if (!results.isRanked) co_return view.friendlyTooltip.Show();
        // With 30 gems and a price of 50 the player is sent to the purchase dialog, and the row
        // stays enabled for another try.
        if (player->gems < Price()) co_return navigatorEventSignal->Dispatch(NavigatorEvent::SHOW_SPOT_PURCHASE);
        view.SetEnabled(false);
        const Json data{{"rewardType", REWARD_TYPE}, {"challengeId", results.challengeId}};
        // After a success the row stays disabled, which keeps it to one boost a game.
        if (co_await backendService->ClaimReward(REWARD_TYPE, data) != BackendResult::SUCCESS) view.SetEnabled(true);
    }

    void OnVideoResult(AdsResult result, AdPlacements placement) {
        // The signal carries the results of other placements too, such as the one for the win
        // bonus. They must not enable this row.
        if (placement != PLACEMENT) return;
        // Goes on to the next line, where the row is enabled again as for a video that was broken
        // off.
        if (result == AdsResult::NOT_AVAILABLE) view.videoButton.ShowUnavailable();
        if (result != AdsResult::FINISHED) return view.SetEnabled(true);
        appInfo->rvWatchedInGameLoop = true;
        // The analysis shares the cool-down: its video would now be watched for nothing.
        updateRVTimerSignal->Dispatch(player->rvUnlockTimestamp, true);
    }

    void OnRatingBoosted(int, int gemsConsumed) {
        view.SetEnabled(false);
        // A boost earned with a video consumes no gems, so zero tells the two ways apart.
        const bool isPaid = gemsConsumed > 0;
        analyticsService->Event(isPaid ? AnalyticsEventId::gems_used : AnalyticsEventId::rv_used,
                                AnalyticsContext::rating_booster);
        if (isPaid)
            analyticsService->ResourceEvent(ResourceFlowType::Sink, "gems", gemsConsumed, "booster_used",
                                            "rating_booster");
        analyticsService->Event(AnalyticsEventId::consumable_used, AnalyticsContext::rating_booster);
    }

    // Needs a store item, so callers must have made sure that there is one.
    int Price() const { return results.ratingBoostStoreItem->currency3Cost; }

    // A copy, as the timer signal changes its cool-down and video flag.
    ResultsVO results;

    Inject<IAppInfoModel> appInfo;
    Inject<IPlayerModel> player;
    Inject<IAnalyticsService> analyticsService;
    Inject<IVLBackendService> backendService;
    Inject<NavigatorEventSignal> navigatorEventSignal;
    Inject<UpdateResultDialogSignal> updateResultDialogSignal;
    Inject<UpdateRVTimerSignal> updateRVTimerSignal;
    Inject<RatingBoostedSignal> ratingBoostedSignal;
    Inject<ShowRewardedAdSignal> showRewardedAdSignal;
    Inject<RewardedVideoResultSignal> rewardedVideoResultSignal;
};

} // namespace

void BindRatingBoost(Context& context) {
    context.BindMediator<RatingBoostOffer, RatingBoostMediator>();
}

} // namespace Quorvex::Multiplayer
