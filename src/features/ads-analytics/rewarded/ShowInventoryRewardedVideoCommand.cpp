/*
 * Plays one rewarded video towards an inventory item and records the watch as a virtual goods
 * transaction. Execute works out the placement, checks for an ad and awaits it; only a finished ad
 * leads on to RecordWatch, which buys either one more point or the item itself. After a finished
 * ad, listeners of inventoryVideoResultSignal hear of it only once the transaction has succeeded.
 */
#include "contracts/ads/CollectionsUtil.h"
#include "contracts/ads/IAdsService.h"
#include "contracts/ads/InventoryVideoSignals.h"
#include "contracts/analytics/IAnalyticsService.h"
#include "contracts/economy/StoreSignals.h"
#include "contracts/models/IPlayerModel.h"
#include "contracts/models/IPreferencesModel.h"
#include "contracts/models/ISettingsModel.h"
#include "core/Command.h"
#include "core/Injector.h"
#include "core/Routine.h"

namespace Quorvex {
namespace {

/// Shows one of the videos that together earn a special item.
class ShowInventoryRewardedVideoCommand : public Command {
public:
    Routine Execute(InventoryVideoVO vo) {
        const std::string suffix = vo.isPopup ? "Popup" : "";
        // The placement is looked up by the points key, not the item key, and a popup has a
        // placement of its own through the suffix.
        const AdPlacements placement = CollectionsUtil::GetAdPlacementsIdFromString(vo.itemPointsKey + suffix);
        playerModel->adContext = CollectionsUtil::GetContextFromString(vo.itemPointsKey + suffix);
        analyticsService->Event(AnalyticsEventId::ad_user_requested, playerModel->adContext);

        if (!adsService->IsRewardedVideoAvailable(placement, true))
            co_return inventoryVideoResultSignal->Dispatch(InventoryVideoResult::NOT_AVAILABLE, vo.itemKey);
        // An ad that did not finish ends the command here, so neither a point nor a result signal
        // follows.
        if (co_await adsService->ShowRewardedVideo(placement) != AdsResult::FINISHED) co_return;

        RecordWatch(vo);
        analyticsService->Event(AnalyticsEventId::inventory_rewarded_video_watched,
                                CollectionsUtil::GetContextFromString(vo.itemKey + suffix));
        preferencesModel->intervalBetweenPregameAds = DateTime::Now();
    }

private:
    void RecordWatch(const InventoryVideoVO& vo) {
        const int points = playerModel->GetInventoryItemCount(vo.itemPointsKey);
        // The video just watched counts before it is stored. At a cost of 5, 4 stored points give
        // 4 + 1 == 5 and unlock the item, while 3 give 4 and buy one more point.
        const bool completesItem = points + 1 == settingsModel->GetInventorySpecialItemsRewardedVideoCost(vo.itemKey);

        VirtualGoodsTransactionVO transaction;
        transaction.buyItemShortCode = completesItem ? vo.itemKey : vo.itemPointsKey;
        transaction.buyQuantity = 1;
        // At a cost of 1 the first video unlocks the item with no points stored, so the
        // transaction has nothing to consume.
        if (completesItem && points > 0) {
            transaction.consumeItemShortCode = vo.itemPointsKey;
            transaction.consumeQuantity = points;
        }

        const auto outcome = completesItem ? InventoryVideoResult::ITEM_UNLOCKED : InventoryVideoResult::SUCCESS;
        // Listening starts before the dispatch below, so that an answer given during it is not
        // missed. The item key is copied because vo is only a reference.
        ListenOnce(transactionResultSignal, [this, outcome, itemKey = vo.itemKey](BackendResult result) {
            if (result == BackendResult::SUCCESS) inventoryVideoResultSignal->Dispatch(outcome, itemKey);
        });
        virtualGoodsTransactionSignal->Dispatch(transaction);
    }

    Inject<InventoryVideoResultSignal> inventoryVideoResultSignal;
    Inject<VirtualGoodsTransactionSignal> virtualGoodsTransactionSignal;
    Inject<VirtualGoodsTransactionResultSignal> transactionResultSignal;
    Inject<IAdsService> adsService;
    Inject<IAnalyticsService> analyticsService;
    Inject<IPlayerModel> playerModel;
    Inject<ISettingsModel> settingsModel;
    Inject<IPreferencesModel> preferencesModel;
};

} // namespace

void BindInventoryVideos(Injector& injector) {
    injector.BindCommand<ShowInventoryRewardedVideoSignal, ShowInventoryRewardedVideoCommand>();
}

} // namespace Quorvex
