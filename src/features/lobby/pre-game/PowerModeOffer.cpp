#include "features/lobby/pre-game/PowerModeOffer.h"

#include "contracts/ads/CollectionsUtil.h"
#include "contracts/analytics/AnalyticsVocabulary.h"
#include "features/lobby/LobbyRecords.h"
#include "widgets/OnTap.h"

namespace Quorvex {

void PowerModeOffer::OnRegister() {
    OnTap(*this, panel.powerPlayOnButton, &PowerModeOffer::OnPowerModeButtonClicked);
    OnTap(*this, panel.rewardedVideoButton, &PowerModeOffer::OnRewardedVideoButtonClicked);
    Listen(purchaseStoreItemResultSignal, &PowerModeOffer::OnItemPurchased);
    Listen(rewardedVideoResultSignal, &PowerModeOffer::OnRewardedVideoResult);
    Listen(powerPlayRewardClaimedSignal, [this] {
        if (panel.IsShown()) Enable(0);
    });
    Listen(updateRVTimerSignal, [this](std::int64_t unlockTime, bool videoEnabled) {
        if (!panel.IsShown()) return;
        coolDownTimeUTC = unlockTime;
        canSeeRewardedVideo = videoEnabled;
        SetupState();
    });
}

void PowerModeOffer::Open(const Kind& gameKind) {
    kind = gameKind;
    storeItem = storeSettingsModel->items.GetOr(SHORT_CODE, nullptr);
    panel.SetActive(storeItem != nullptr);
    if (!storeItem) return;

    isFree = playerModel->IsFreePowerPlayAvailable();
    coolDownTimeUTC = playerModel->rvUnlockTimestamp;
    canSeeRewardedVideo = playerModel->gems < adsSettingsModel->minGemsRequiredforRV && coolDownTimeUTC > 0;
    panel.powerPlayOnButton.Set("price", std::to_string(storeItem->currency3Cost));
    SetupState();
}

std::optional<int> PowerModeOffer::Take() {
    if (const auto entry = switchedOn.extract(kind.placement)) return entry.mapped();
    return isFree ? std::optional(0) : std::nullopt;
}

void PowerModeOffer::SetupState() {
    const bool videoOffered = canSeeRewardedVideo && !IsOn();
    panel.Set("isOn", IsOn());
    panel.Set("videoOffered", videoOffered);
    panel.powerPlayOnButton.Set("busy", false);
    panel.noVideoTooltip.Hide();

    schedulerService->UnSubscribe(*this);
    if (!videoOffered) return;
    schedulerService->Subscribe(*this, &PowerModeOffer::TickCoolDown);
    TickCoolDown();
}

void PowerModeOffer::TickCoolDown() {
    if (CoolDownLeft() >= 0) return panel.Set("coolDown", CountdownText(CoolDownLeft()));

    schedulerService->UnSubscribe(*this);
    panel.Set("coolDown", std::string());
    panel.noVideoTooltip.Hide();
    if (panel.IsShown())
        analyticsService->Event(AnalyticsEventId::ad_opportunity,
                                CollectionsUtil::GetAdContextFromAdPlacement(kind.placement));
}

void PowerModeOffer::Enable(int gemsPaid) {
    audioService->Play(Sound::SFX_REWARD_UNLOCKED);
    switchedOn[kind.placement] += gemsPaid;
    SetupState();
    analyticsService->Event(AnalyticsEventId::consumable_used, kind.purchaseContext);
}

void PowerModeOffer::OnPowerModeButtonClicked() {
    if (playerModel->gems < storeItem->currency3Cost)
        return navigatorEventSignal->Dispatch(NavigatorEvent::SHOW_SPOT_PURCHASE);
    panel.powerPlayOnButton.Set("busy", true);
    purchaseStoreItemSignal->Dispatch(SHORT_CODE, true);
}

void PowerModeOffer::OnItemPurchased(const StoreItemPtr& item, PurchaseResult result) {
    // Gems that were paid count even if the dialog has been closed meanwhile.
    if (!item || item->key != SHORT_CODE || !panel.powerPlayOnButton.GetBool("busy")) return;
    panel.powerPlayOnButton.Set("busy", false);
    if (result != PurchaseResult::PURCHASE_SUCCESS) return;

    Enable(item->currency3Cost);
    analyticsService->Event(AnalyticsEventId::gems_used, kind.purchaseContext);
    analyticsService->ResourceEvent(ResourceFlowType::Sink, "gems", item->currency3Cost, "booster_used",
                                    kind.resourceItemId);
}

void PowerModeOffer::OnRewardedVideoButtonClicked() {
    if (CoolDownLeft() < 0)
        showRewardedAdSignal->Dispatch(kind.placement);
    else
        panel.noVideoTooltip.Show();
}

void PowerModeOffer::OnRewardedVideoResult(AdsResult result, AdPlacements placement) {
    // Every power-mode video is reported under this one placement.
    if (placement != AdPlacements::Rewarded_powerplay || !panel.IsShown()) return;
    if (result == AdsResult::FINISHED || result == AdsResult::SKIPPED) {
        rewardedVideoShown = true;
        analyticsService->Event(AnalyticsEventId::rv_used, kind.videoContext);
    } else if (result == AdsResult::NOT_AVAILABLE) {
        panel.noVideoTooltip.Show();
    }
}

} // namespace Quorvex
