/*
 * Runs a rewarded ad from request to payment and reports one result at the end. Execute stores the
 * placement in adPlacement, which ShowAd and Pay then read. ShowAd waits for an ad if none is
 * ready and narrows the outcome to finished, failed or not available. Pay picks the way to pay by
 * placement: a top-up to the speed chess bet, the gems and coins of a computer game offer, nothing
 * yet, or a claim by reward type. A payment that fails makes the whole request fail.
 */
#include "contracts/ads/AdSignals.h"
#include "contracts/ads/CollectionsUtil.h"
#include "contracts/ads/IAdsService.h"
#include "contracts/analytics/IAnalyticsService.h"
#include "contracts/backend/IVLBackendService.h"
#include "contracts/cpu/ICPUGameModel.h"
#include "contracts/models/IMatchInfoModel.h"
#include "contracts/models/IPlayerModel.h"
#include "contracts/models/IPreferencesModel.h"
#include "contracts/models/ISettingsModel.h"
#include "core/Command.h"
#include "features/ads-analytics/ads/WaitForAd.h"
#include "wire/Rewards.h"

#include <nlohmann/json.hpp>

namespace Quorvex {
namespace {

using enum AdPlacements;

/// As long as a rewarded house ad plays.
constexpr double VIDEO_SECONDS = 3;

// These four placements share one ad placement, Rewarded_powerplay. Execute maps them before
// anything else, so the ad, the payment and the result signal all carry the shared one.
bool IsPowerMode(AdPlacements placement) {
    return placement == Rewarded_cpu_pregame_power_mode || placement == Rewarded_cpu_in_game_power_mode ||
           placement == Rewarded_cpu_resume_power_mode || placement == Rewarded_daily_challenge_power_mode;
}

/// A player who is out of coins must be able to play on.
bool PaysWithoutAd(AdPlacements placement) {
    // This matters only if no ad is available after the wait. An ad that was shown but not
    // finished still counts as failed for these placements.
    return placement == Rewarded_coins_purchase || placement == Rewarded_coins_popup ||
           placement == Rewarded_coins_banner;
}

/// Shows a rewarded ad, pays for it, and answers with `RewardedVideoResultSignal`.
class ShowRewardedAdCommand : public Command {
public:
    Routine Execute(AdPlacements requested) {
        adPlacement = IsPowerMode(requested) ? Rewarded_powerplay : requested;

        // No ad may be shown without consent, and the player is not made to pay for that: the reward comes after
        // the time that the video would have taken, since the server pays no sooner.
        AdsResult result = AdsResult::FINISHED;
        if (adsService->IsPersonalisedAdDlgShown()) {
            // The context comes from the placement as requested, not from the mapped one, so
            // analytics can still tell the power mode placements apart.
            playerModel->adContext = CollectionsUtil::GetAdContextFromAdPlacement(requested);
            analyticsService->Event(AnalyticsEventId::ad_user_requested, playerModel->adContext);
            result = co_await ShowAd();
        } else {
            // The view has to start before the wait, so that the wait counts towards the time the
            // server asks for.
            backendService->StartRewardedView();
            co_await RealSeconds(VIDEO_SECONDS);
        }
        if (result == AdsResult::FINISHED) {
            ++preferencesModel->rewardedAdsCount;
            preferencesModel->intervalBetweenPregameAds = DateTime::Now();
            // The count and the time above are updated before the payment and stay so if it fails;
            // only the reported result changes to FAILED.
            if (co_await Pay() != BackendResult::SUCCESS) result = AdsResult::FAILED;
        }
        rewardedVideoResultSignal->Dispatch(result, adPlacement);
    }

private:
    Promise<AdsResult> ShowAd() {
        // The check captures the service and a copy of the placement instead of this, so it does
        // not read the command's fields while the wait runs it.
        const auto isAvailable = [&ads = *adsService, placement = adPlacement] {
            return ads.IsRewardedVideoAvailable(placement, false);
        };
        if (!isAvailable()) co_await waitForAd->Start(isAvailable);
        // The wait may end without an ad, so availability is asked again before showing one.
        if (!adsService->IsRewardedVideoAvailable(adPlacement, true))
            co_return PaysWithoutAd(adPlacement) ? AdsResult::FINISHED : AdsResult::NOT_AVAILABLE;

        const AdsResult result = co_await adsService->ShowRewardedVideo(adPlacement);
        // Whatever else the service answers becomes FAILED, so Execute sees NOT_AVAILABLE only
        // from the check above.
        co_return result == AdsResult::FINISHED ? result : AdsResult::FAILED;
    }

    Promise<BackendResult> Pay() {
        switch (adPlacement) {
        case Rewarded_coins_speed_chess: return PaySpeedChessBet();
        case Rewarded_cpu_quest: return PayQuestOffer();
        case Rewarded_coin_rv_3_boxes: // The screen that asked pays once a box is picked.
            return Promise<BackendResult>::Resolved(BackendResult::SUCCESS);
        default: return Claim();
        }
    }

    Promise<BackendResult> PaySpeedChessBet() {
        const auto& bets = settingsModel->blitzBettingIncrements;
        const int level = preferencesModel->blitzCurrentLevel;
        // The saved level may lie outside the list, and with an empty list each level does.
        // std::ssize is signed, so the comparison with an int holds for negative values too.
        if (level < 0 || level >= std::ssize(bets)) co_return BackendResult::UPDATE_VIRUTAL_CURRENCY_FAILED;

        // Only the gap to the bet is paid. With a bet of 500 and 180 coins, 320 are added; with
        // 700 coins the difference of -200 is raised to 0 and no request is sent.
        const auto missing = static_cast<int>(std::max<std::int64_t>(bets[level] - playerModel->coins, 0));
        if (missing == 0) co_return BackendResult::SUCCESS;
        co_return co_await backendService->AddCoins(missing,
                                                    {{"reason", Quorvex::Wire::Rewards::Grant::SpeedChessTopUp}});
    }

    Promise<BackendResult> PayQuestOffer() {
        // Both amounts are read before the first request is awaited, so a change to the model
        // meanwhile does not alter what is paid.
        const int gems = cpuGameModel->rvGems;
        const int coins = cpuGameModel->rvCoins;
        const std::string itemId = "rv_watched_at_level_" + std::to_string(cpuGameModel->cpuStrength);
        const Json reason = {{"reason", Quorvex::Wire::Rewards::Grant::ComputerVideo},
                             {"level", cpuGameModel->cpuStrength}};
        if (gems > 0) {
            // Coins are asked for only after the gems have been granted, and each grant is
            // reported to analytics only once the backend confirms it.
            if (const auto result = co_await backendService->AddGems(gems, reason); result != BackendResult::SUCCESS)
                co_return result;
            analyticsService->ResourceEvent(ResourceFlowType::Source, "gems", gems, "cpu_quest", itemId);
        }
        if (coins > 0) {
            if (const auto result = co_await backendService->AddCoins(coins, reason); result != BackendResult::SUCCESS)
                co_return result;
            analyticsService->ResourceEvent(ResourceFlowType::Source, "coins", coins, "cpu_quest", itemId);
        }
        co_return BackendResult::SUCCESS;
    }

    Promise<BackendResult> Claim() {
        const std::string rewardType = CollectionsUtil::GetRewardTypeFromAdPlacement(adPlacement).value_or("");
        Json data{{"rewardType", rewardType}};
        if (adPlacement == RV_rating_booster || adPlacement == Rewarded_coin_bet_return) {
            const auto& match = matchInfoModel->lastCompletedMatch;
            // These two rewards refer to a match, so without a completed one the claim fails at
            // once and no request is sent.
            if (!match) return Promise<BackendResult>::Resolved(BackendResult::CLAIM_REWARD_REQUEST_FAILED);
            data["challengeId"] = match->challengeId;
        } else if (adPlacement == Rewarded_hot_air_balloon) {
            data["defaultBet"] = playerModel->defaultBet;
        }
        return backendService->ClaimReward(rewardType, data);
    }

    Inject<IAdsService> adsService;
    Inject<WaitForAd> waitForAd;
    Inject<IVLBackendService> backendService;
    Inject<IAnalyticsService> analyticsService;
    Inject<RewardedVideoResultSignal> rewardedVideoResultSignal;
    Inject<IPlayerModel> playerModel;
    Inject<ISettingsModel> settingsModel;
    Inject<IPreferencesModel> preferencesModel;
    Inject<IMatchInfoModel> matchInfoModel;
    Inject<CPU::ICPUGameModel> cpuGameModel;
    AdPlacements adPlacement = Unknown;
};

} // namespace

void BindRewardedAds(Injector& injector) {
    injector.BindCommand<ShowRewardedAdSignal, ShowRewardedAdCommand>();
}

} // namespace Quorvex
