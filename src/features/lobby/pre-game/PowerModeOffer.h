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
#include "contracts/navigation/NavigatorSignals.h"
#include "contracts/settings/IAudioService.h"
#include "core/Injector.h"
#include "core/Promise.h"
#include "platform/scene/View.h"
#include "utils/ISchedulerService.h"
#include "utils/IServerClock.h"
#include "widgets/Controls.h"

#include <map>
#include <optional>

namespace Quorvex {

/// The part of a pre-game dialog that offers power mode.
struct PowerModePanel : View {
    using View::View;

    Button powerPlayOnButton{this, "powerPlayOnButton"};
    Button rewardedVideoButton{this, "rewardedVideoButton"};
    Tooltip noVideoTooltip{this, "noVideoTooltip"};
};

/// Switches power mode on for the coming game: for gems, for a video with a cool-down, or for free.
class PowerModeOffer : public Owner {
public:
    /// What tells one kind of game from another in ads and analytics.
    struct Kind {
        AdPlacements placement;
        AnalyticsContext purchaseContext;
        AnalyticsContext videoContext;
        const char* resourceItemId;
    };

    static constexpr char SHORT_CODE[] = "SpecialItemPowerMode";

    explicit PowerModeOffer(PowerModePanel& panel) : panel(panel) {}

    void OnRegister();
    /// Power mode that was switched on for this kind of game and not used is still on.
    void Open(const Kind& gameKind);
    /// Uses power mode up for the game that starts now: the gems paid for it, or nothing when it is off.
    std::optional<int> Take();

    /// A power-mode video has been watched, here and at any time.
    bool rewardedVideoShown = false;

private:
    bool IsOn() const { return switchedOn.contains(kind.placement) || isFree; }
    std::int64_t CoolDownLeft() const { return coolDownTimeUTC - serverClock->currentTimestamp(); }

    void SetupState();
    void TickCoolDown();
    void Enable(int gemsPaid);
    void OnPowerModeButtonClicked();
    void OnItemPurchased(const StoreItemPtr& item, PurchaseResult result);
    void OnRewardedVideoButtonClicked();
    void OnRewardedVideoResult(AdsResult result, AdPlacements placement);

    Inject<PurchaseStoreItemSignal> purchaseStoreItemSignal;
    Inject<PurchaseStoreItemResultSignal> purchaseStoreItemResultSignal;
    Inject<ShowRewardedAdSignal> showRewardedAdSignal;
    Inject<RewardedVideoResultSignal> rewardedVideoResultSignal;
    Inject<PowerPlayRewardClaimedSignal> powerPlayRewardClaimedSignal;
    Inject<UpdateRVTimerSignal> updateRVTimerSignal;
    Inject<NavigatorEventSignal> navigatorEventSignal;
    Inject<IPlayerModel> playerModel;
    Inject<IStoreSettingsModel> storeSettingsModel;
    Inject<IAdsSettingsModel> adsSettingsModel;
    Inject<IAnalyticsService> analyticsService;
    Inject<IAudioService> audioService;
    Inject<ISchedulerService> schedulerService;
    Inject<IServerClock> serverClock;

    PowerModePanel& panel;
    Kind kind{};
    StoreItemPtr storeItem;
    /// The kinds of game, by placement, whose next game has power mode, and the gems paid for it.
    std::map<AdPlacements, int> switchedOn;
    bool isFree = false;
    bool canSeeRewardedVideo = false;
    std::int64_t coolDownTimeUTC = 0;
};

} // namespace Quorvex
