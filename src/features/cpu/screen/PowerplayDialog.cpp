#include "contracts/ads/AdSignals.h"
#include "contracts/analytics/IAnalyticsService.h"
#include "contracts/economy/StoreSignals.h"
#include "contracts/match/MatchSignals.h"
#include "contracts/models/IAdsSettingsModel.h"
#include "contracts/models/IPlayerModel.h"
#include "contracts/models/ISettingsModel.h"
#include "contracts/models/IStoreSettingsModel.h"
#include "contracts/navigation/ScreenMediator.h"
#include "contracts/settings/IAudioService.h"
#include "features/cpu/model/IChessboardModel.h"
#include "features/cpu/screen/ScreenSignals.h"
#include "platform/scene/Context.h"
#include "utils/ISchedulerService.h"
#include "utils/IServerClock.h"
#include "utils/TimeUtil.h"
#include "widgets/Controls.h"
#include "widgets/DialogView.h"

namespace Quorvex::CPU {
namespace {

constexpr char POWER_PLAY_SHORT_CODE[] = "SpecialItemPowerMode";
constexpr auto CONTEXT = AnalyticsContext::cpu_in_game_power_mode;

/// Sells power mode in the middle of a game, for gems or for a video.
struct PowerplayDialog : DialogView {
    PowerplayDialog() : DialogView("CPUPowerplayDialog") {}

    void ShowCoolDown(std::int64_t remainingMs) const {
        const auto shown = TimeSpan::FromMilliseconds(std::max<std::int64_t>(0, remainingMs - 1000));
        Set("coolDown", remainingMs < 0 ? "" : TimeUtil::FormatTournamentClock(shown));
    }

    Label freeHints{this, "freeHints"};
    Button closeButton{this, "closeButton"};
    Button powerPlayOnButton{this, "powerPlayOnButton"};
    Button rewardedVideoButton{this, "rewardedVideoButton"};
    Tooltip timerRunningTooltip{this, "timerRunningTooltip"};
    Tooltip videoNotAvailableTooltip{this, "videoNotAvailableTooltip"};
};

class PowerplayMediator : public ScreenMediator<PowerplayDialog> {
public:
    PowerplayMediator() : ScreenMediator(NavigatorViewId::CPU_POWER_PLAY) {}

    void OnRegister() override {
        Listen(view.closeButton.clicked, [this] {
            audioService->PlayStandardClick();
            Navigate(NavigatorEvent::ESCAPE);
        });
        Listen(view.powerPlayOnButton.clicked, &PowerplayMediator::Buy);
        Listen(view.rewardedVideoButton.clicked, &PowerplayMediator::PlayVideo);
        Listen(purchaseStoreItemResultSignal, &PowerplayMediator::OnItemPurchased);
        Listen(rewardedVideoResultSignal, &PowerplayMediator::OnVideoResult);
        Listen(powerPlayRewardClaimedSignal, [this] {
            if (wasAskedHere) Grant();
        });
        Listen(updateRVTimerSignal, [this](std::int64_t unlockTime, bool videosEnabled) {
            if (view.IsOpen()) OfferVideo(videosEnabled, unlockTime);
        });
        Listen(navigatorHideViewSignal, [this](NavigatorViewId id) {
            if (id == NavigatorViewId::CPU) wasAskedHere = false;
        });
    }

private:
    void OnShow() override {
        const auto item = StoreEntry();
        view.powerPlayOnButton.Set("price", item ? std::to_string(item->currency3Cost) : "");
        view.powerPlayOnButton.SetEnabled(item && playerModel->gems >= item->currency3Cost);
        view.freeHints.SetText(Tr("ComputerTable", "powerplayFreeHints", settingsModel->powerModeFreeHints));
        OfferVideo(playerModel->gems < adsSettingsModel->minGemsRequiredforRV && playerModel->rvUnlockTimestamp > 0,
                   playerModel->rvUnlockTimestamp);
        schedulerService->Subscribe(*this, &PowerplayMediator::UpdateTimerText);
        view.Show();
    }

    void OnHide() override {
        schedulerService->UnSubscribe(*this);
        view.Hide();
    }

    void OfferVideo(bool offer, std::int64_t unlockTime) {
        coolDownTimeUTC = unlockTime;
        view.rewardedVideoButton.SetActive(offer);
        view.timerRunningTooltip.Hide();
        view.videoNotAvailableTooltip.Hide();
        UpdateTimerText();
        if (offer && IsCoolDownComplete())
            analyticsService->Event(AnalyticsEventId::ad_opportunity,
                                    AnalyticsContext::rewarded_cpu_in_game_power_mode);
    }

    void UpdateTimerText() {
        view.ShowCoolDown(coolDownTimeUTC - serverClock->currentTimestamp());
        if (IsCoolDownComplete()) view.timerRunningTooltip.Hide();
    }

    void Buy() {
        audioService->PlayStandardClick();
        wasAskedHere = true;
        view.powerPlayOnButton.Set("busy", true);
        purchaseStoreItemSignal->Dispatch(POWER_PLAY_SHORT_CODE, true);
    }

    void OnItemPurchased(const StoreItemPtr& item, PurchaseResult result) {
        if (!item || item->key != POWER_PLAY_SHORT_CODE) return;
        view.powerPlayOnButton.Set("busy", false);
        if (!wasAskedHere || result != PurchaseResult::PURCHASE_SUCCESS) return;
        Grant();
        analyticsService->Event(AnalyticsEventId::gems_used, CONTEXT);
        analyticsService->ResourceEvent(ResourceFlowType::Sink, "gems", item->currency3Cost, "booster_used",
                                        ToString(CONTEXT));
    }

    void PlayVideo() {
        if (!IsCoolDownComplete()) return view.timerRunningTooltip.Show();
        wasAskedHere = true;
        showRewardedAdSignal->Dispatch(AdPlacements::Rewarded_cpu_in_game_power_mode);
    }

    void OnVideoResult(AdsResult result, AdPlacements placement) {
        if (!wasAskedHere || placement != AdPlacements::Rewarded_powerplay) return;
        if (result == AdsResult::FINISHED || result == AdsResult::SKIPPED)
            analyticsService->Event(AnalyticsEventId::rv_used, AnalyticsContext::power_mode);
        if (result == AdsResult::NOT_AVAILABLE) view.videoNotAvailableTooltip.Show();
    }

    void Grant() {
        wasAskedHere = false;
        chessboardModel->powerMode = true;
        chessboardModel->freeHints = settingsModel->powerModeFreeHints;
        audioService->Play(Sound::SFX_REWARD_UNLOCKED);
        powerModeGrantedSignal->Dispatch();
        // The player may have closed the dialog while the answer was on its way.
        if (IsCurrent()) Navigate(NavigatorEvent::ESCAPE);
        analyticsService->Event(AnalyticsEventId::consumable_used, CONTEXT);
    }

    StoreItemPtr StoreEntry() const { return storeSettingsModel->items.GetOr(POWER_PLAY_SHORT_CODE, nullptr); }

    bool IsCoolDownComplete() const { return coolDownTimeUTC < serverClock->currentTimestamp(); }

    std::int64_t coolDownTimeUTC = 0;
    /// The lobby sells power mode through the same signals.
    bool wasAskedHere = false;

    Inject<IAdsSettingsModel> adsSettingsModel;
    Inject<IAnalyticsService> analyticsService;
    Inject<IAudioService> audioService;
    Inject<IChessboardModel> chessboardModel;
    Inject<IPlayerModel> playerModel;
    Inject<ISchedulerService> schedulerService;
    Inject<IServerClock> serverClock;
    Inject<ISettingsModel> settingsModel;
    Inject<IStoreSettingsModel> storeSettingsModel;

    Inject<NavigatorHideViewSignal> navigatorHideViewSignal;
    Inject<PowerModeGrantedSignal> powerModeGrantedSignal;
    Inject<PowerPlayRewardClaimedSignal> powerPlayRewardClaimedSignal;
    Inject<PurchaseStoreItemResultSignal> purchaseStoreItemResultSignal;
    Inject<PurchaseStoreItemSignal> purchaseStoreItemSignal;
    Inject<RewardedVideoResultSignal> rewardedVideoResultSignal;
    Inject<ShowRewardedAdSignal> showRewardedAdSignal;
    Inject<UpdateRVTimerSignal> updateRVTimerSignal;
};

} // namespace

void BindPowerplayDialog(Context& context) {
    context.AddView<PowerplayDialog, PowerplayMediator>(Layer::Dialogs);
}

} // namespace Quorvex::CPU
