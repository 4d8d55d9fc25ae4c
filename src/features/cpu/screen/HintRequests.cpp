/*
 * Links the hint controls with the signals and models of the game. A tap on the special hint
 * button goes out as a request, the answer comes back through renderHintSignal, and each special
 * hint used changes the counts that the button shows. Whether the tutorial is running decides most
 * branches, because there the tutorial leads and the button follows.
 */
#include "features/cpu/screen/HintRequests.h"

namespace Quorvex::CPU {

void HintRequests::Register() {
    RegisterButtons();
    Listen(renderHintSignal, &HintRequests::OnRenderHint);
    Listen(powerModeGrantedSignal, &HintRequests::UpdateSpecialHint);
    // The score bubble belongs to a running computer game: puzzles, finished games and the
    // tutorial show none.
    Listen(bar.board.opponentMoveRenderComplete, [this](const MoveVO& move) {
        if (appInfoModel->gameMode == GameMode::CPU && chessboardModel->gameEndReason == GameEndReason::NONE &&
            !IsTutorial())
            specialHint.ShowBubble(move.opponentScore);
    });
}

void HintRequests::RegisterButtons() {
    hints.Serve(
        {*getHintSignal, *cancelHintSingal, *hintFailedSignal, *hintAvailableSignal, *hindsightAvailableSignal});
    Listen(hints.specialHintUsed, &HintRequests::ConsumeHint);
    Listen(hints.specialHintClickedSignal, &HintRequests::OnGetSpecialHint);

    Listen(setupSpecialHintSignal, &HintRequests::OnSetupSpecialHint);
    Listen(specialHintAvailableSignal, &HintRequests::ToggleSpecialHint);
    Listen(turnSwapSignal, &HintRequests::ToggleSpecialHint);
    Listen(showStrengthOnboardingTooltipSignal, [this](bool on) { hints.strengthOnboardingTooltip.SetActive(on); });
    Listen(showCoachOnboardingTooltipSignal, [this](bool on) { hints.coachOnboardingTooltip.SetActive(on); });
}

void HintRequests::OnGetSpecialHint() {
    // In the tutorial the tap only moves the tutorial on, and no hint is requested from here.
    if (IsTutorial()) return onboardingNextStepSignal->Dispatch();
    if (appInfoModel->gameMode == GameMode::PUZZLE) analyticsService->Event(AnalyticsEventId::warmup_puzzle_hint_used);
    getHintSignal->Dispatch(true);
}

void HintRequests::ConsumeHint() {
    // The used count rises even when a free hint pays: 4 used and 2 free become 5 and 1. Free
    // hints stop at 0.
    ++preferencesModel->cpuPowerUpsUsedCount;
    if (chessboardModel->freeHints > 0) --chessboardModel->freeHints;
    UpdateSpecialHint();
}

void HintRequests::OnRenderHint(const HintVO& hint) {
    // An answer that arrives while the bar is hidden is dropped.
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
