/*
 * Picks a random chest among the last match's rewards of the requested kind, has the backend claim
 * it, and answers with a signal in each case. The player's coins and the inventory display change
 * only after the backend's success.
 */
#include "contracts/analytics/IAnalyticsService.h"
#include "contracts/backend/IVLBackendService.h"
#include "contracts/economy/UpdatePlayerInventorySignal.h"
#include "contracts/match/MatchSignals.h"
#include "contracts/models/IMatchInfoModel.h"
#include "contracts/models/IPlayerModel.h"
#include "core/Command.h"
#include "core/Injector.h"
#include "core/Json.h"
#include "core/Random.h"

#include <nlohmann/json.hpp>

namespace Quorvex {
namespace {

/// Draws the content of one bonus chest from what the last game offers, and claims it.
class ClaimBonusRewardCommand : public Command {
public:
    Routine Execute(bool isRvReward) {
        // This local pointer keeps the claim on one match, even if the model moves on to another
        // during the wait.
        const MatchInfoPtr match = matchInfoModel->lastCompletedMatch;
        const std::vector<std::string> keys = RewardKeys(match, isRvReward ? "RV" : "Free");
        // Also covers a missing match or missing rewards, for which the key list is empty, so the
        // lines below may dereference both.
        if (keys.empty()) co_return bonusRewardClaimedSignal->Dispatch(BackendResult::NONE, 0);

        const std::string key = Random::Pick(keys);
        // Read before the claim, since success removes the key from the match.
        const int coins = (*match->bonusRewards)[key];
        const Json data{{"rewardType", key}, {"challengeId", match->challengeId}};
        const BackendResult result = co_await backendService->ClaimReward(key, data);
        if (result == BackendResult::SUCCESS) {
            // Keeps a claimed chest from being drawn again; after a failure it stays available.
            match->bonusRewards->Remove(key);
            player->coins += coins;
            updatePlayerInventorySignal->Dispatch(player->GetPlayerInventory());
            analyticsService->ResourceEvent(ResourceFlowType::Source, "coins", coins, "rv_popup",
                                            isRvReward ? "coin_rv_3_boxes" : "coin_free_3_boxes");
        }
        // The amount is sent on failure too, so listeners must look at the result first.
        bonusRewardClaimedSignal->Dispatch(result, coins);
    }

private:
    static std::vector<std::string> RewardKeys(const MatchInfoPtr& match, std::string_view kind) {
        std::vector<std::string> keys;
        if (!match || !match->bonusRewards) return keys;
        for (const auto& [key, coins] : *match->bonusRewards) {
            // The kind may stand anywhere in the key, but its case must match.
            if (key.find(kind) != std::string::npos) keys.push_back(key);
        }
        return keys;
    }

    Inject<IMatchInfoModel> matchInfoModel;
    Inject<IPlayerModel> player;
    Inject<IAnalyticsService> analyticsService;
    Inject<IVLBackendService> backendService;
    Inject<BonusRewardClaimedSignal> bonusRewardClaimedSignal;
    Inject<UpdatePlayerInventorySignal> updatePlayerInventorySignal;
};

} // namespace

void BindBonusReward(Injector& injector) {
    injector.BindCommand<ClaimBonusRewardSignal, ClaimBonusRewardCommand>();
}

} // namespace Quorvex
