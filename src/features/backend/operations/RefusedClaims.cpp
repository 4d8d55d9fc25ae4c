/*
 * Repairs the local models from a refused claim. The error text picks the branch, which copies the
 * server's values into the player model and then tells the views or services that depend on them.
 * Video timers, daily rewards and daily events have helpers of their own, as they touch more than
 * balances.
 */
#include "features/backend/operations/RefusedClaims.h"

#include "features/backend/records/DailyEventRecords.h"

namespace Quorvex {

void RefusedClaims::ProcessInvalidReward(const VeltriaSDK::ClaimRewardResult& refusal) {
    // Expects an error to be present, as value() throws without one. A text that matches no branch
    // changes nothing.
    const std::string& error = refusal.error.value();
    if (error == "invalidShopRvReward") {
        // The cooldown is corrected before the scheduler is configured, so that it is not set up
        // while the model holds the old time.
        playerModel->shopRvRewardCooldownTimestamp = refusal.shopRvRewardCooldownTimestamp;
        rewardsService->ConfigureShopRvRewardSchedular();
    } else if (error == "invalidCoinPurchaseReward") {
        playerModel->coins = refusal.coins;
        UpdateInventory();
        navigatorEventSignal->Dispatch(NavigatorEvent::ESCAPE);
    } else if (error == "invalidRVReward") {
        CorrectVideoTimer(refusal);
    } else if (error == "invalidChestReward") {
        playerModel->coins = refusal.coins;
        playerModel->gems = refusal.gems;
        playerModel->chestUnlockTimestamp = refusal.chestUnlockTimestamp;
        UpdateInventory();
        lobbySequenceEndedSignal->Dispatch();
    } else if (error == "invalidDailyReward") {
        CorrectDailyReward(refusal);
    } else if (error == "invalidDailyEventReward" && refusal.playerDataEvent) {
        CorrectDailyEvent(*refusal.playerDataEvent);
    } else if (error == "gemsInsufficient") {
        playerModel->gems = refusal.gems;
        UpdateInventory();
    }
}

void RefusedClaims::CorrectVideoTimer(const VeltriaSDK::ClaimRewardResult& refusal) {
    playerModel->gems = refusal.gems;
    playerModel->rvUnlockTimestamp = refusal.rvUnlockTimestamp;
    UpdateInventory();

    // The offer needs both too few gems and an unlock time. With a minimum of 10, a player with 4
    // gems and a set time passes, while one with 10 does not. The two claim types below must also
    // have their ad placement available.
    bool show = playerModel->gems < adsSettingsModel->minGemsRequiredforRV && playerModel->rvUnlockTimestamp > 0;
    if (refusal.claimRewardType == "ratingBoosterReward") {
        playerModel->eloScore = refusal.eloScore;
        show = show && adsSettingsModel->CanShowAdWithAdPlacement("RV_rating_booster");
    } else if (refusal.claimRewardType == "analysisReward") {
        show = show && adsSettingsModel->CanShowAdWithAdPlacement("Rewarded_analysis");
    }
    // Sent even when nothing is to be shown, so listeners also learn that the offer is off.
    updateRVTimerSignal->Dispatch(playerModel->rvUnlockTimestamp, show);
}

void RefusedClaims::CorrectDailyReward(const VeltriaSDK::ClaimRewardResult& refusal) {
    playerModel->coins = refusal.coins;
    playerModel->gems = refusal.gems;
    // The daily message's id is its type.
    if (const InboxMessagePtr message = inboxModel->items.GetOr(InboxMessageType::REWARD_DAILY_LEAGUE, nullptr))
        message->startTime = message->timeStamp = refusal.msgStartTime;
    dailyRewardClaimFailedSignal->Dispatch();
}

// The event lives both in the sign-in context and in the player model, and both are replaced so
// that they agree. It needs a signed-in player, as value() throws otherwise; absent player data is
// left absent.
void RefusedClaims::CorrectDailyEvent(const VeltriaSDK::PlayerDataEvent& event) {
    if (auto& playerData = veltria->TitleContext.player.value().playerData) playerData->events = event;
    FillDailyEventData(*playerModel, event);
}

void RefusedClaims::UpdateInventory() {
    updatePlayerInventorySignal->Dispatch(playerModel->GetPlayerInventory());
}

} // namespace Quorvex
