/*
 * Turns taps and view signals of the scripted first game into stored progress, analytics events
 * and navigation. The step is held in `onboardingModel->onboardingProgress`: Enter stores it and
 * then has the view show it. Hiding the screen after the welcome enters the first step, and each
 * `onboardingNextStepSignal` from the board's state machine moves one step on until MatchComplete.
 * Exit jumps straight to MatchComplete and ends the game on the board.
 */
#include "contracts/analytics/IAnalyticsService.h"
#include "contracts/app/ABTest.h"
#include "contracts/navigation/ScreenMediator.h"
#include "contracts/settings/IAudioService.h"
#include "features/cpu/GameSignals.h"
#include "features/cpu/screen/TutorialLayer.h"
#include "platform/scene/Context.h"
#include "widgets/OnTap.h"

namespace Quorvex::CPU {
namespace {

constexpr char SKIPPABLE_TEST_GROUP[] = "v2";

// Looked up by the step being left, so leaving TapToSelect sends step1. A step without an entry is
// passed without an event.
constexpr std::pair<OnboardingStep, AnalyticsEventId> EVENTS_ON_LEAVING[] = {
    {OnboardingStep::TapToSelect, AnalyticsEventId::onboarding_tutorial_step1},
    {OnboardingStep::TapToMove, AnalyticsEventId::onboarding_tutorial_step2},
    {OnboardingStep::MoveBishop2, AnalyticsEventId::onboarding_tutorial_step3},
    {OnboardingStep::MoveQueen2, AnalyticsEventId::onboarding_tutorial_step4},
    {OnboardingStep::Hints, AnalyticsEventId::onboarding_tutorial_step5},
    {OnboardingStep::Checkmate2, AnalyticsEventId::onboarding_tutorial_finish},
};

/// Counts the steps of the scripted first game up to its gift. The later ones are the lobby's.
class TutorialMediator : public ScreenMediator<TutorialLayer, NavigatorViewId::ONBOARDING> {
public:
    void OnRegister() override {
        Listen(onboardingNextStepSignal, &TutorialMediator::ShowNextTutorial);
        OnTap(*this, view.tapToContinue, [this] { Navigate(NavigatorEvent::ESCAPE); });
        OnTap(*this, view.exitOnboardingButton, &TutorialMediator::Exit);
        // The order matters: if the escape hides the view at once, OnHide enters TapToSelect and
        // Exit then overrides it with MatchComplete. Swapped, the tutorial would start after it
        // was skipped.
        OnTap(*this, view.skipTutorialButton, [this] {
            analyticsService->Event(AnalyticsEventId::onboarding_force_skipped);
            Navigate(NavigatorEvent::ESCAPE);
            Exit();
        });
        Listen(view.welcomeShown, [this] { analyticsService->Event(AnalyticsEventId::onboarding_tutorial_welcome); });
        Listen(view.hintWanted, [this] { getHintSignal->Dispatch(true); });
        // Stored directly, not through Enter, so the view is not asked to show another step.
        Listen(view.giftWon, [this] { onboardingModel->onboardingProgress = OnboardingStep::StartMatch; });
        Listen(view.ShowResultsSignal, [this] {
            Navigate(NavigatorEvent::SHOW_CPU_RESULTS_MIRROR_DLG);
            playCPUAnimationSignal->Dispatch();
        });
    }

private:
    void OnShow() override {
        isWelcoming = true;
        view.skipTutorialButton.SetActive(abTest->NEW_USER_TEST_GROUP == SKIPPABLE_TEST_GROUP);
        view.ShowLetsPlayDlg();
    }

    void OnHide() override {
        // Only the first hide after a show ends the welcome. The exchange clears the flag, so that
        // a later hide cannot throw the progress back to TapToSelect.
        if (!std::exchange(isWelcoming, false)) return;
        view.welcome.Hide();
        audioService->AdjustVolume(0, IAudioService::musicFadeSeconds);
        Enter(OnboardingStep::TapToSelect);
    }

    void ShowNextTutorial() {
        const auto step = onboardingModel->onboardingProgress;
        if (!view.IsShown() || step >= OnboardingStep::MatchComplete) return;
        for (const auto& [left, event] : EVENTS_ON_LEAVING)
            if (left == step) analyticsService->Event(event);
        // Relies on the steps having consecutive values in playing order.
        Enter(static_cast<OnboardingStep>(static_cast<int>(step) + 1));
    }

    void Exit() {
        analyticsService->Event(AnalyticsEventId::onboarding_skipped);
        view.hints.Cancel();
        view.hints.specialHint.Toggle(false);
        // Stored before GAME_ENDED goes out, so whatever handles the end already reads
        // MatchComplete.
        Enter(OnboardingStep::MatchComplete);
        chessboardEventSignal->Dispatch(ChessboardEvent::GAME_ENDED);
    }

    void Enter(OnboardingStep step) {
        onboardingModel->onboardingProgress = step;
        view.ShowNextStep(step, onboardingModel->GetPlayerFileRank(step));
    }

    bool isWelcoming = false;

    Inject<ABTest> abTest;
    Inject<IAnalyticsService> analyticsService;
    Inject<IAudioService> audioService;
    Inject<IOnboardingModel> onboardingModel;

    Inject<ChessboardEventSignal> chessboardEventSignal;
    Inject<GetHintSignal> getHintSignal;
    Inject<OnboardingNextStepSignal> onboardingNextStepSignal;
    Inject<PlayCPUAnimationSignal> playCPUAnimationSignal;
};

} // namespace

void BindTutorialLayer(Context& context) {
    context.BindMediator<TutorialLayer, TutorialMediator>();
}

} // namespace Quorvex::CPU
