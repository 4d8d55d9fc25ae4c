/*
 * Declares the go-between for the aids bar's hint controls, kept apart from the bar's other
 * duties. It holds references to the bar's widgets and injected models and signals, but no game
 * state of its own, so the counts and the tutorial flag are read from the models whenever they are
 * needed.
 */
#pragma once

#include "contracts/analytics/IAnalyticsService.h"
#include "contracts/cpu/IOnboardingModel.h"
#include "contracts/models/IAppInfoModel.h"
#include "contracts/models/IPreferencesModel.h"
#include "features/cpu/GameSignals.h"
#include "features/cpu/model/IChessboardModel.h"
#include "features/cpu/screen/AidsBar.h"
#include "features/cpu/screen/ScreenSignals.h"

namespace Quorvex::CPU {

/// The hints' part of the aids' mediator: asks for them, counts the special ones, and passes the answers on.
class HintRequests : public Owner {
public:
    // The three references point at the bar and into it, so the bar must outlive this object.
    explicit HintRequests(AidsBar& bar) : bar(bar), hints(bar.hints), specialHint(bar.hints.specialHint) {}

    // The constructor subscribes to nothing, so no tap or signal is handled until this has run.
    void Register();

private:
    void RegisterButtons();
    void OnGetSpecialHint();
    void ConsumeHint();
    void OnRenderHint(const HintVO& hint);
    void OnSetupSpecialHint(const SpecialHintVO& vo);
    void ToggleSpecialHint(bool on);
    void UpdateSpecialHint();
    // Asked anew on each use, because the tutorial can end while these subscriptions live on.
    bool IsTutorial() const;

    AidsBar& bar;
    HintControls& hints;
    SpecialHintButton& specialHint;

    Inject<IAnalyticsService> analyticsService;
    Inject<IAppInfoModel> appInfoModel;
    Inject<IChessboardModel> chessboardModel;
    Inject<IOnboardingModel> onboardingModel;
    Inject<IPreferencesModel> preferencesModel;

    Inject<CancelHintSingal> cancelHintSingal;
    Inject<GetHintSignal> getHintSignal;
    Inject<HindsightAvailableSignal> hindsightAvailableSignal;
    Inject<HintAvailableSignal> hintAvailableSignal;
    Inject<HintFailedSignal> hintFailedSignal;
    Inject<OnboardingNextStepSignal> onboardingNextStepSignal;
    Inject<PowerModeGrantedSignal> powerModeGrantedSignal;
    Inject<RenderHintSignal> renderHintSignal;
    Inject<SetupSpecialHintSignal> setupSpecialHintSignal;
    Inject<ShowCoachOnboardingTooltipSignal> showCoachOnboardingTooltipSignal;
    Inject<ShowStrengthOnboardingTooltipSignal> showStrengthOnboardingTooltipSignal;
    Inject<SpecialHintAvailableSignal> specialHintAvailableSignal;
    Inject<TurnSwapSignal> turnSwapSignal;
};

} // namespace Quorvex::CPU
