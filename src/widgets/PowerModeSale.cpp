/*
 * Runs the sale of one item, for gems or for a rewarded video, on a panel that its owner supplies.
 * `Register` connects the buttons and signals, and `Open` sets the price and decides whether the
 * video is offered. Both ways of paying raise a flag and send a request, and an answer counts only
 * while its flag is up. They meet in `Grant`, which withdraws the video and tells the owner.
 */
#include "widgets/PowerModeSale.h"

#include "contracts/ads/CollectionsUtil.h"
#include "utils/TimeUtil.h"
#include "widgets/OnTap.h"
#include "wire/Items.h"

#include <utility>

namespace Quorvex {
namespace {
constexpr auto& SHORT_CODE = Wire::Item::PowerMode;
} // namespace

PowerModeSale::PowerModeSale(View& panel)
    : powerPlayOnButton(&panel, "powerPlayOnButton"), panel(panel), rewardedVideoButton(&panel, "rewardedVideoButton"),
      noVideoTooltip(&panel, "noVideoTooltip") {}

void PowerModeSale::Register() {
    OnTap(*this, powerPlayOnButton, &PowerModeSale::Buy);
    OnTap(*this, rewardedVideoButton, &PowerModeSale::PlayVideo);
    Listen(purchaseStoreItemResultSignal, &PowerModeSale::OnItemPurchased);
    Listen(rewardedVideoResultSignal, &PowerModeSale::OnVideoResult);
    // A video requested for another placement ends this sale's claim to the coming reward. The
    // request from `PlayVideo` arrives here too, but its placement matches, so the flag stays up.
    Listen(showRewardedAdSignal, [this](AdPlacements placement) {
        if (placement != kind.placement) askedForVideo = false;
    });
    // Answers only a video that this sale asked for: one made later has asked for none, so it needs no earlier news.
    ListenFromNow(powerPlayRewardClaimedSignal, [this] {
        if (askedForVideo) Grant(0);
    });
    // `Open` reads the timer from `IPlayerModel::rvUnlockTimestamp`: a panel made later, or hidden, needs no news.
    ListenFromNow(updateRVTimerSignal, [this](std::int64_t unlockTime, bool videosEnabled) {
        if (panel.IsShown()) OfferVideo(videosEnabled && !isSold, unlockTime);
    });
}

void PowerModeSale::Open(const Kind& saleKind, bool isOn) {
    kind = saleKind;
    isSold = isOn;
    // An item missing from the catalogue leaves the price empty, makes `IsAffordable` false and
    // rules out the video.
    storeItem = storeSettingsModel->items.GetOr(SHORT_CODE, nullptr);
    powerPlayOnButton.Set("price", storeItem ? std::to_string(storeItem->currency3Cost) : "");
    const std::int64_t unlockTime = playerModel->rvUnlockTimestamp;
    const bool isShortOfGems = playerModel->gems < adsSettingsModel->minGemsRequiredforRV;
    OfferVideo(storeItem && !isSold && isShortOfGems && unlockTime > 0, unlockTime);
}

void PowerModeSale::ReportVideoOpportunity() {
    analyticsService->Event(AnalyticsEventId::ad_opportunity,
                            CollectionsUtil::GetAdContextFromAdPlacement(kind.placement));
}

// Removes the old tooltip, tick and text before anything else, so it can be called again in any
// state without leaving a second subscription. An opportunity is reported here only if the video
// can be played at once.
void PowerModeSale::OfferVideo(bool offer, std::int64_t unlockTime) {
    coolDownTimeUTC = unlockTime;
    rewardedVideoButton.SetActive(offer);
    noVideoTooltip.Hide();
    schedulerService->UnSubscribe(*this);
    panel.Set("coolDown", std::string());
    if (!offer) return;
    if (!IsCoolingDown()) return ReportVideoOpportunity();

    schedulerService->Subscribe(*this, &PowerModeSale::TickCoolDown);
    // The text is set now, whenever the scheduler's first tick may come.
    TickCoolDown();
}

void PowerModeSale::TickCoolDown() {
    // The unlock time itself still counts as cooling down: with 100, a clock at 98 leaves 2, at
    // 100 leaves 0, and 101 ends it.
    if (IsCoolingDown())
        return panel.Set("coolDown", TimeUtil::FormatCountdown(coolDownTimeUTC - serverClock->currentTimestamp()));

    schedulerService->UnSubscribe(*this);
    panel.Set("coolDown", std::string());
    noVideoTooltip.Hide();
    coolDownEnded.Dispatch();
}

void PowerModeSale::Buy() {
    if (!IsAffordable()) return notEnoughGems.Dispatch();
    // The flag goes up before the request, so a second tap sends nothing and an answer given
    // during the dispatch is still accepted.
    if (std::exchange(askedToBuy, true)) return;
    powerPlayOnButton.Set("busy", true);
    purchaseStoreItemSignal->Dispatch(SHORT_CODE, true);
}

void PowerModeSale::OnItemPurchased(const StoreItemPtr& item, PurchaseResult result) {
    // The exchange comes last, so that a result for another item does not use up this sale's flag.
    if (!item || item->key != SHORT_CODE || !std::exchange(askedToBuy, false)) return;
    powerPlayOnButton.Set("busy", false);
    if (result != PurchaseResult::PURCHASE_SUCCESS) return;

    Grant(item->currency3Cost);
    analyticsService->Event(AnalyticsEventId::gems_used, kind.purchaseContext);
    analyticsService->ResourceEvent(ResourceFlowType::Sink, "gems", item->currency3Cost, "booster_used",
                                    kind.resourceItemId);
}

void PowerModeSale::PlayVideo() {
    if (IsCoolingDown()) return noVideoTooltip.Show();
    askedForVideo = true;
    showRewardedAdSignal->Dispatch(kind.placement);
}

void PowerModeSale::OnVideoResult(AdsResult result, AdPlacements placement) {
    // Every power-mode video is reported under this one placement.
    if (placement != AdPlacements::Rewarded_powerplay || !askedForVideo) return;
    if (result == AdsResult::NOT_AVAILABLE) noVideoTooltip.Show();
    // A skipped video counts as watched, like a finished one. Nothing is granted here: that waits
    // for `powerPlayRewardClaimedSignal`.
    if (result != AdsResult::FINISHED && result != AdsResult::SKIPPED) return;
    analyticsService->Event(AnalyticsEventId::rv_used, kind.videoContext);
    videoWatched.Dispatch();
}

void PowerModeSale::Grant(int gemsPaid) {
    // Keeps later timer updates from offering the video again, until `Open` sets it anew.
    isSold = true;
    OfferVideo(false, coolDownTimeUTC);
    audioService->Play(Sound::SFX_REWARD_UNLOCKED);
    granted.Dispatch(gemsPaid);
    analyticsService->Event(AnalyticsEventId::consumable_used, kind.purchaseContext);
}

} // namespace Quorvex
