/*
 * Sends reward claims to the backend and turns each reply into changes on the player model,
 * signals and analytics. An accepted reply is offered first to the perks, then to the timed
 * boosts, and only what neither recognises is credited as goods. A refused reply goes to the
 * refused claims and skips all three. Two pieces of state outlive a call: the view of the latest
 * rewarded video, which a later claim or grant uses up, and the balloon offer on the rewards
 * service, from which a later balloon boost reads its minutes.
 */
#include "features/backend/operations/RewardOperations.h"

#include "features/backend/Request.h"
#include "features/backend/operations/Goods.h"
#include "features/backend/records/DailyEventRecords.h"

#include <algorithm>

namespace Quorvex {
namespace {

constexpr int MINUTES_PER_HOUR = 60;
constexpr char START_VIEW[] = "rewardedVideoStart";
constexpr char VIEW_ID_KEY[] = "viewId";

/// A boost that runs until a time, won from the balloon or from the fortune wheel.
struct TimedBoost {
    // Doubles as the key under which OfferBalloonRewards stores the minutes, so both spellings
    // must agree; otherwise the lookup falls back to 0 minutes.
    const char* balloonType;
    const char* spinType;
    // Type of the wheel slot whose value gives the hours won; it is needed for analytics alone.
    const char* wheelSlot;
    // Key of the new expiry in the reply's rewardsLong map.
    const char* expiryKey;
    // Selects the field of the player model to update, so one routine serves both boosts.
    std::int64_t IPlayerModel::* expiry;
    const char* balloonItemId;
    const char* spinItemId;
};

constexpr TimedBoost TIMED_BOOSTS[] = {
    {"balloonPowerPlayMins", "spinPowerPlay", "powerplay", "freePowerPlayExipryTimestamp",
     &IPlayerModel::freePowerPlayExipryTimestamp, "hot_air_balloon_power_play_free_time",
     "spin_wheel_power_play_free_time"},
    {"balloonPiggyBankMins", "spinPiggyBank", "piggybank", "piggyBankDoublerExipryTimestamp",
     &IPlayerModel::piggyBankDoublerExipryTimestamp, "hot_air_balloon_piggy_doubled_time",
     "spin_wheel_piggy_doubled_time"},
};

// A reply without slots gives an empty list, so the signal still goes out and a search simply
// finds nothing.
std::vector<SpinWheelReward> Slots(const VeltriaSDK::OptionalList<SpinWheelReward>& slots) {
    return slots.value_or(std::vector<SpinWheelReward>{});
}

} // namespace

Promise<BackendResult> RewardOperations::ClaimReward(const std::string& rewardType, const Json& data) {
    const Request request(*this, BackendResult::CLAIM_REWARD_REQUEST_FAILED);
    // The data is copied because a view may be added to it. Anything but an object becomes an
    // empty object, since a named key cannot be set on an array or a plain value.
    Json named = data.is_object() ? data : Json::object();
    // A video that something else pays for claims the empty type, and leaves its view to that.
    if (!rewardType.empty()) NameView(named);
    veltria->Game.ClaimReward(request.OnSuccess([this](const auto& reply) { return OnClaimRewardSuccess(reply); }),
                              request.OnFailure(), rewardType, named);
    return request.promise;
}

void RewardOperations::StartRewardedView() {
    // Cleared before the request goes out, so a claim made before the reply arrives cannot carry
    // the previous video's view.
    pendingView.clear();
    const auto keep = Guard([this](const std::optional<Reply>& reply) {
        if (reply && reply->viewId) pendingView = *reply->viewId;
    });
    veltria->Game.ClaimReward(keep, {}, START_VIEW, Json::object());
}

void RewardOperations::NameView(Json& arguments) {
    // TakeView empties the pending view as it reads it, so the view is spent even if the claim
    // that carries it fails.
    if (std::string view = TakeView(); !view.empty()) arguments[VIEW_ID_KEY] = std::move(view);
}

Promise<BackendResult> RewardOperations::GetDailyEventRewards() {
    const Request request(*this, BackendResult::GET_DAILY_EVENT_REWARDS_FAILED);
    const auto apply = [this](const std::optional<VeltriaSDK::PlayerDataEvent>& event) {
        if (event) FillDailyEventData(*playerModel, *event);
    };
    veltria->Game.GetDailyEvent(request.OnSuccess(apply), request.OnFailure());
    return request.promise;
}

Promise<BackendResult> RewardOperations::FetchSpinWheelRewards() {
    const Request request(*this, BackendResult::FETCH_SPIN_WHEEL_REWARDS_FAILED);
    const auto apply = [this](const VeltriaSDK::UpdateActiveInventoryResult& wheels) {
        setupSpinWheelRewardsSignal->Dispatch(Slots(wheels.freeSpinRewards));
    };
    veltria->Player.FetchSpinWheelRewards(request.OnSuccess(apply), request.OnFailure());
    return request.promise;
}

bool RewardOperations::OnClaimRewardSuccess(const std::optional<Reply>& reply) {
    if (!reply) return false;
    // An error text that is present but empty counts as no error.
    if (reply->error && !reply->error->empty()) {
        refusedClaims.ProcessInvalidReward(*reply);
        return false;
    }
    // The first two return true once they recognise the type, which keeps ApplyGoods from running.
    // The rewards map of a spinPowerPlay reply is therefore not credited.
    if (!ApplyPerk(*reply) && !ApplyTimedBoost(*reply)) ApplyGoods(*reply);
    // Dispatched after the reward is applied, so that listeners receive the new balances.
    updatePlayerInventorySignal->Dispatch(playerModel->GetPlayerInventory());
    return true;
}

/// The rewards that are neither goods nor a timed boost. False for any other.
bool RewardOperations::ApplyPerk(const Reply& reply) {
    const std::string& type = reply.claimRewardType;
    if (type == "ratingBoostTier1") {
        // This boost is paid for in gems, so the amount named in the reply is passed on and then
        // deducted; ratingBoosterReward passes 0 instead.
        UpdateElo(reply.ratingBoostTier1Reward, reply.gems);
        playerModel->gems -= reply.gems;
    } else if (type == "ratingBoosterReward") {
        playerModel->rvUnlockTimestamp = reply.rvUnlockTimestamp;
        UpdateElo(reply.ratingBoosterReward, 0);
    } else if (type == "analysisReward") {
        playerModel->rvUnlockTimestamp = reply.rvUnlockTimestamp;
        fullAnalysisBoughtSignal->Dispatch();
    } else if (type == "powerPlayReward") {
        playerModel->rvUnlockTimestamp = reply.rvUnlockTimestamp;
        powerPlayRewardClaimedSignal->Dispatch();
    } else if (type == "balloonRVRewards") {
        // Credits nothing yet: the amounts are only kept as an offer.
        OfferBalloonRewards(reply.balloonReward.value_or(VeltriaSDK::EconomyBalloonReward{}));
    } else if (type == "dailyEventContinue") {
        playerModel->dailyEventState = reply.dailyEventState.value_or("");
        playerModel->dailyEventRing = reply.dailyEventRing != 0;
    } else if (type == "premiumEmoji") {
        playerModel->selectedEmojiExpiryTimestamp = reply.premiumEmojiExipryTimestamp;
    } else {
        return type == "personalisedAdsGemReward"; // its caller credits the gems
    }
    return true;
}

bool RewardOperations::ApplyTimedBoost(const Reply& reply) {
    const std::string& type = reply.claimRewardType;
    const auto boost = std::ranges::find_if(
        TIMED_BOOSTS, [&](const TimedBoost& each) { return type == each.balloonType || type == each.spinType; });
    if (boost == std::end(TIMED_BOOSTS)) return false;

    // A reference into the player model, so the assignment below changes the model itself. If the
    // map lacks the key, the expiry keeps its present value.
    std::int64_t& expiry = (*playerModel).*boost->expiry;
    if (reply.rewardsLong) expiry = reply.rewardsLong->GetOr(boost->expiryKey, expiry);

    if (type == boost->balloonType) {
        analytics.MinutesGranted(rewardsService->balloonRewards.GetOr(type, 0), "rv_popup", boost->balloonItemId);
        return true;
    }

    CountFortuneSpin();
    const std::vector<SpinWheelReward> slots = Slots(reply.fortuneSpinRewards);
    // The slot's value is in hours while analytics take minutes, so a value of 2 is reported as
    // 120. Without a matching slot nothing is reported, but the spin is still counted.
    if (const auto slot = std::ranges::find(slots, boost->wheelSlot, &SpinWheelReward::type); slot != slots.end()) {
        analytics.MinutesGranted(static_cast<std::int64_t>(slot->value) * MINUTES_PER_HOUR, "spin_fortune",
                                 boost->spinItemId);
    }
    return true;
}

void RewardOperations::ApplyGoods(const Reply& reply) {
    // Goods are credited before the branches below, so the signals that carry the amount go out
    // once the balances have changed.
    const int amount = ParseRewards(reply);

    const std::string& type = reply.claimRewardType;
    if (type == "chestGemsReward") {
        playerModel->chestUnlockTimestamp = reply.chestUnlockTimestamp;
        lobbyChestRewardClaimedSignal->Dispatch(amount);
    } else if (type == "shopRvReward") {
        playerModel->shopRvRewardCooldownTimestamp = reply.shopRvRewardCooldownTimestamp;
        playerModel->shopRvMaxReward = reply.shopRvMaxReward;
        shopRvRewardClaimedSignal->Dispatch(amount);
        rewardsService->ConfigureShopRvRewardSchedular();
    } else if (type == "dailyEventReward") {
        playerModel->dailyEventState = reply.dailyEventState.value_or("");
    } else if (type == "freeSpin") {
        ++playerModel->freeSpinCounter;
        playerModel->freeSpinTimestamp = reply.freeSpinTimestamp;
        // The slots go out before the drawn index; the other way round, the index would reach
        // listeners ahead of its wheel.
        setupSpinWheelRewardsSignal->Dispatch(Slots(reply.freeSpinRewards));
        if (reply.freeSpinIndex) freeSpinDrawnSignal->Dispatch(*reply.freeSpinIndex);
    } else if (type == "fortuneSpin") {
        CountFortuneSpin();
    } else if (type == "puzzleReward") {
        puzzleGiftRewardClaimedSignal->Dispatch(amount);
    }
}

/// Credits the reply's goods, and gives the amount of the last currency among them.
int RewardOperations::ParseRewards(const Reply& reply) {
    // Stays 0 when the reply holds neither coins nor gems. With both, the later one in map order
    // wins: coins 100 followed by gems 5 gives 5.
    int currencyAmount = 0;
    for (const auto& [key, amount] : reply.rewards.value_or(VeltriaSDK::Map<int>{})) {
        AddGoods(*playerModel, key, amount);
        if (key == GoodsKey::COINS || key == GoodsKey::GEMS) currencyAmount = amount;
        analytics.Claimed(reply.claimRewardType, key, amount);
    }
    return currencyAmount;
}

void RewardOperations::OfferBalloonRewards(const VeltriaSDK::EconomyBalloonReward& offer) {
    const std::pair<const char*, int> choices[] = {{"balloonCoins", offer.balloonCoins},
                                                   {"balloonGems", offer.balloonGems},
                                                   {"balloonPiggyBankMins", offer.balloonPiggyBankMins},
                                                   {"balloonPowerPlayMins", offer.balloonPowerPlayMins}};
    // The former offer is dropped first, so the choices of two balloons do not mix.
    rewardsService->balloonRewards.Clear();
    for (const auto& [key, amount] : choices) {
        if (amount > 0) rewardsService->balloonRewards.Add(key, amount);
    }
}

// ApplyTimedBoost calls this for a boost prize and ApplyGoods for the fortuneSpin type. A reply
// reaches only one of them, so a spin counts once.
void RewardOperations::CountFortuneSpin() {
    ++playerModel->fortuneSpinCounter;
}

// One signal carries the new total and the other the change: a score of 1200 raised by 25 sends
// 1225, then 25.
void RewardOperations::UpdateElo(int change, int gemsConsumed) {
    playerModel->eloScore += change;
    updateEloScoresSignal->Dispatch({.opponentId = std::nullopt, .playerEloScore = playerModel->eloScore});
    ratingBoostedSignal->Dispatch(change, gemsConsumed);
}

} // namespace Quorvex
