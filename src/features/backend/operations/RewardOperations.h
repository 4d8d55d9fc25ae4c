#pragma once

#include "contracts/backend/BackendResult.h"
#include "contracts/cpu/IPuzzleService.h"
#include "contracts/economy/SpinWheelSignals.h"
#include "contracts/match/GameAnalysisSignals.h"
#include "contracts/match/MatchSignals.h"
#include "features/backend/operations/RefusedClaims.h"
#include "features/backend/operations/RewardAnalytics.h"

namespace Quorvex {

/// Claims rewards and applies what each kind grants; also fetches the daily event and the prize wheels' slots.
class RewardOperations : public Owner {
public:
    /// A refused claim corrects the models and answers CLAIM_REWARD_REQUEST_FAILED.
    Promise<BackendResult> ClaimReward(const std::string& rewardType, const Json& data);
    Promise<BackendResult> GetDailyEventRewards();
    Promise<BackendResult> FetchSpinWheelRewards();

    /// Asks for the view of a rewarded video that is starting; a view that was never used is dropped.
    void StartRewardedView();
    /// The view of the latest video, once; empty when there is none.
    std::string TakeView() { return std::exchange(pendingView, {}); }
    /// Adds the view, if there is one, to a claim's or a grant's arguments.
    void NameView(Json& arguments);

private:
    using Reply = VeltriaSDK::ClaimRewardResult;

    bool OnClaimRewardSuccess(const std::optional<Reply>& reply);
    bool ApplyPerk(const Reply& reply);
    bool ApplyTimedBoost(const Reply& reply);
    void ApplyGoods(const Reply& reply);
    int ParseRewards(const Reply& reply);
    void OfferBalloonRewards(const VeltriaSDK::EconomyBalloonReward& offer);
    void CountFortuneSpin();
    void UpdateElo(int change, int gemsConsumed);

    std::string pendingView;
    RefusedClaims refusedClaims;
    RewardAnalytics analytics;
    Inject<VeltriaSDK::Veltria> veltria;
    Inject<IPlayerModel> playerModel;
    Inject<IRewardsService> rewardsService;

    Inject<UpdatePlayerInventorySignal> updatePlayerInventorySignal;
    Inject<UpdateEloScoresSignal> updateEloScoresSignal;
    Inject<RatingBoostedSignal> ratingBoostedSignal;
    Inject<FullAnalysisBoughtSignal> fullAnalysisBoughtSignal;
    Inject<PowerPlayRewardClaimedSignal> powerPlayRewardClaimedSignal;
    Inject<LobbyChestRewardClaimedSignal> lobbyChestRewardClaimedSignal;
    Inject<ShopRvRewardClaimedSignal> shopRvRewardClaimedSignal;
    Inject<PuzzleGiftRewardClaimedSignal> puzzleGiftRewardClaimedSignal;
    Inject<SetupSpinWheelRewardsSignal> setupSpinWheelRewardsSignal;
    Inject<FreeSpinDrawnSignal> freeSpinDrawnSignal;
};

} // namespace Quorvex
