#include "features/cpu/screen/HintRequests.h"

namespace Quorvex::CPU {

void HintRequests::Register() {
    RegisterButtons();
    Listen(renderHintSignal, &HintRequests::OnRenderHint);
    Listen(hintFailedSignal, &HintRequests::OnHintFailed);
    Listen(cancelHintSingal, [this] { hints.Cancel(); });
    Listen(purchaseStoreItemResultSignal, &HintRequests::OnItemPurchased);
    Listen(powerModeGrantedSignal, &HintRequests::UpdateSpecialHint);
    Listen(bar.board.opponentMoveRenderComplete, [this](const MoveVO& move) {
        if (appInfoModel->gameMode == GameMode::CPU && chessboardModel->gameEndReason == GameEndReason::NONE &&
            !IsTutorial())
            specialHint.ShowBubble(move.opponentScore);
    });
}

void HintRequests::RegisterButtons() {
    Listen(hints.cancelRequested, [this] { cancelHintSingal->Dispatch(); });
    Listen(hints.hintClickedSignal, [this] { Request(false); });
    Listen(hints.hindsightClickedSignal, [this] { Request(true); });
    Listen(hints.specialHintClickedSignal, &HintRequests::OnGetSpecialHint);

    Listen(hintAvailableSignal, [this](bool on) { hints.hintButton.SetEnabled(on); });
    Listen(hindsightAvailableSignal, [this](bool on) { hints.hindsightButton.SetEnabled(on); });
    Listen(setupSpecialHintSignal, &HintRequests::OnSetupSpecialHint);
    Listen(specialHintAvailableSignal, &HintRequests::ToggleSpecialHint);
    Listen(turnSwapSignal, &HintRequests::ToggleSpecialHint);
    Listen(showStrengthOnboardingTooltipSignal, [this](bool on) { hints.strengthOnboardingTooltip.SetActive(on); });
    Listen(showCoachOnboardingTooltipSignal, [this](bool on) { hints.coachOnboardingTooltip.SetActive(on); });
}

void HintRequests::Request(bool isHindsight) {
    charge = Charge::None;
    getHintSignal->Dispatch(isHindsight);
    analyticsService->Event(AnalyticsEventId::power_ups_used,
                            isHindsight ? AnalyticsContext::coach : AnalyticsContext::move_meter);
}

void HintRequests::OnGetSpecialHint(bool isFree) {
    if (IsTutorial()) return onboardingNextStepSignal->Dispatch();
    if (appInfoModel->gameMode == GameMode::PUZZLE) analyticsService->Event(AnalyticsEventId::warmup_puzzle_hint_used);
    if (isFree) return ConsumeHint();
    purchaseStoreItemSignal->Dispatch(specialHint.StoreEntry()->key, true);
}

void HintRequests::OnItemPurchased(const StoreItemPtr& item, PurchaseResult result) {
    if (!bar.IsShown() || !item || !specialHint.StoreEntry() || item->key != specialHint.StoreEntry()->key) return;
    if (result != PurchaseResult::PURCHASE_SUCCESS) return hints.Cancel();
    ConsumeHint();
    analyticsService->Event(AnalyticsEventId::gems_used, AnalyticsContext::hint);
    analyticsService->ResourceEvent(ResourceFlowType::Sink, "gems", item->currency3Cost, "booster_used",
                                    ToString(AnalyticsContext::hint));
}

void HintRequests::ConsumeHint() {
    charge = chessboardModel->freeHints > 0 ? Charge::PowerModeHint : Charge::Gems;
    ++preferencesModel->cpuPowerUpsUsedCount;
    if (charge == Charge::PowerModeHint)
        --chessboardModel->freeHints;
    else
        specialHint.hasFreeHint = false;
    UpdateSpecialHint();
    getHintSignal->Dispatch(true);
}

void HintRequests::OnHintFailed() {
    hints.Cancel();
    const auto refund = std::exchange(charge, Charge::None);
    if (refund == Charge::None) return;
    --preferencesModel->cpuPowerUpsUsedCount;
    // Gems cannot be given back, so the hint that they paid for is owed.
    if (refund == Charge::PowerModeHint)
        ++chessboardModel->freeHints;
    else
        specialHint.hasFreeHint = true;
    UpdateSpecialHint();
}

void HintRequests::OnRenderHint(const HintVO& hint) {
    charge = Charge::None;
    if (!bar.IsShown()) return;
    hints.Render(hint, IsTutorial(),
                 !IsTutorial() || onboardingModel->onboardingProgress == OnboardingStep::Checkmate1);
}

void HintRequests::OnSetupSpecialHint(const SpecialHintVO& vo) {
    specialHint.isOnboarding = IsTutorial();
    specialHint.Setup(vo);
    ToggleSpecialHint(vo.isPlayerTurn);
}

void HintRequests::ToggleSpecialHint(bool on) {
    // The tutorial switches the button itself.
    if (!IsTutorial()) specialHint.Toggle(on);
}

void HintRequests::UpdateSpecialHint() {
    specialHint.Update(preferencesModel->cpuPowerUpsUsedCount, chessboardModel->freeHints);
}

bool HintRequests::IsTutorial() const {
    return onboardingModel->isOnboardingInProgress;
}

} // namespace Quorvex::CPU
