/*
 * Unlocks the analysis of a game by one of two routes, a free reward claimed from the backend or a
 * store purchase. Either route reports its outcome through FullAnalysisBoughtSignal or
 * FullAnalysisFailedSignal, so a listener need not know which was taken. The mediator of the
 * waiting dialog hears the first and counts the use, while the analytics events here tell the
 * routes apart.
 */
#include "contracts/analytics/IAnalyticsService.h"
#include "contracts/backend/IVLBackendService.h"
#include "contracts/economy/StoreSignals.h"
#include "contracts/match/GameAnalysisSignals.h"
#include "contracts/models/IPlayerModel.h"
#include "contracts/models/IRewardsSettingsModel.h"
#include "core/Command.h"
#include "core/Injector.h"
#include "core/Json.h"
#include "features/multiplayer/analysis/GameAnalysis.h"

#include <nlohmann/json.hpp>

namespace Quorvex::Multiplayer {
namespace {

/// Unlocks the last game's analysis: free for the first few games, then for gems.
class GetFullGameAnalysisCommand : public Command {
public:
    void Execute() {
        // With a limit of 3, a count of 0 to 2 claims for free and a count of 3 goes to the store.
        if (player->GetInventoryItemCount(ITEM) < rewardsSettings->freeFullGameAnalysis) {
            ClaimForFree();
            return;
        }
        // Listens before it asks, so a result that comes back inside the dispatch is not missed.
        ListenOnce(purchaseStoreItemResultSignal, &GetFullGameAnalysisCommand::OnPurchaseResult);
        purchaseStoreItemSignal->Dispatch(ITEM, true);
    }

private:
    static constexpr char ITEM[] = "FullGameAnalysis";
    static constexpr char FREE_REWARD_TYPE[] = "freeFullGameAnalysis";

    Routine ClaimForFree() {
        const Json data{{"rewardType", FREE_REWARD_TYPE}};
        // The backend's answer is awaited before anything is unlocked, and a failed claim leaves
        // without an analytics event.
        if (co_await backendService->ClaimReward(FREE_REWARD_TYPE, data) != BackendResult::SUCCESS)
            co_return fullAnalysisFailedSignal->Dispatch();
        fullAnalysisBoughtSignal->Dispatch();
        analyticsService->Event(AnalyticsEventId::free_game_analysis_used);
    }

    void OnPurchaseResult(const StoreItemPtr& item, PurchaseResult result) {
        // The item is read only after a successful result.
        if (result != PurchaseResult::PURCHASE_SUCCESS || item->key != ITEM)
            return fullAnalysisFailedSignal->Dispatch();
        fullAnalysisBoughtSignal->Dispatch();
        analyticsService->Event(AnalyticsEventId::gems_used, AnalyticsContext::game_analysis);
        analyticsService->ResourceEvent(ResourceFlowType::Sink, "gems", item->currency3Cost, "booster_used",
                                        "game_analysis");
    }

    Inject<IPlayerModel> player;
    Inject<IRewardsSettingsModel> rewardsSettings;
    Inject<IAnalyticsService> analyticsService;
    Inject<IVLBackendService> backendService;
    Inject<PurchaseStoreItemSignal> purchaseStoreItemSignal;
    Inject<PurchaseStoreItemResultSignal> purchaseStoreItemResultSignal;
    Inject<FullAnalysisBoughtSignal> fullAnalysisBoughtSignal;
    Inject<FullAnalysisFailedSignal> fullAnalysisFailedSignal;
};

} // namespace

void BindGetFullGameAnalysis(Injector& injector) {
    injector.BindCommand<GetFullAnalysisSignal, GetFullGameAnalysisCommand>();
}

} // namespace Quorvex::Multiplayer
