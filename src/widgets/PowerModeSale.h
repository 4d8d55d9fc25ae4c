#pragma once

#include "contracts/ads/AdPlacements.h"
#include "contracts/ads/AdSignals.h"
#include "contracts/analytics/IAnalyticsService.h"
#include "contracts/economy/StoreSignals.h"
#include "contracts/match/MatchSignals.h"
#include "contracts/models/IAdsSettingsModel.h"
#include "contracts/models/IPlayerModel.h"
#include "contracts/models/IStoreSettingsModel.h"
#include "contracts/models/StoreItem.h"
#include "contracts/settings/IAudioService.h"
#include "platform/scene/View.h"
#include "utils/ISchedulerService.h"
#include "utils/IServerClock.h"
#include "widgets/Controls.h"

namespace Quorvex {

/// Sells power mode, for gems or for a video with a cool-down. What it is switched on for is its owner's business.
class PowerModeSale : public Owner {
public:
    /// What tells one place of sale from another in ads and analytics.
    struct Kind {
        AdPlacements placement;
        AnalyticsContext purchaseContext;
        AnalyticsContext videoContext;
        const char* resourceItemId;
    };

    /// The panel's layout has the property `coolDown` and the nodes `powerPlayOnButton`, `rewardedVideoButton` and
    /// `noVideoTooltip`.
    explicit PowerModeSale(View& panel);

    void Register();
    /// Shows the price, and the video to a player who is short of gems. `isOn`: there is nothing left to sell.
    void Open(const Kind& saleKind, bool isOn = false);
    bool IsInCatalogue() const { return storeItem != nullptr; }
    bool IsAffordable() const { return storeItem && playerModel->gems >= storeItem->currency3Cost; }
    void ReportVideoOpportunity();

    Kind kind{};
    Button powerPlayOnButton;

    Signal<int> granted; ///< The gems paid. It comes even if the panel has been closed meanwhile.
    Signal<> notEnoughGems;
    Signal<> videoWatched;
    Signal<> coolDownEnded;

private:
    bool IsCoolingDown() const { return coolDownTimeUTC >= serverClock->currentTimestamp(); }
    void OfferVideo(bool offer, std::int64_t unlockTime);
    void TickCoolDown();
    void Buy();
    void OnItemPurchased(const StoreItemPtr& item, PurchaseResult result);
    void PlayVideo();
    void OnVideoResult(AdsResult result, AdPlacements placement);
    void Grant(int gemsPaid);

    View& panel;
    Button rewardedVideoButton;
    Tooltip noVideoTooltip;
    StoreItemPtr storeItem;
    std::int64_t coolDownTimeUTC = 0;
    bool isSold = false;
    // Every sale hears the same answers, and takes only those that it asked for.
    bool askedToBuy = false;
    bool askedForVideo = false;

    Inject<IAdsSettingsModel> adsSettingsModel;
    Inject<IAnalyticsService> analyticsService;
    Inject<IAudioService> audioService;
    Inject<IPlayerModel> playerModel;
    Inject<ISchedulerService> schedulerService;
    Inject<IServerClock> serverClock;
    Inject<IStoreSettingsModel> storeSettingsModel;
    Inject<PowerPlayRewardClaimedSignal> powerPlayRewardClaimedSignal;
    Inject<PurchaseStoreItemResultSignal> purchaseStoreItemResultSignal;
    Inject<PurchaseStoreItemSignal> purchaseStoreItemSignal;
    Inject<RewardedVideoResultSignal> rewardedVideoResultSignal;
    Inject<ShowRewardedAdSignal> showRewardedAdSignal;
    Inject<UpdateRVTimerSignal> updateRVTimerSignal;
};

} // namespace Quorvex
