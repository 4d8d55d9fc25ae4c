#pragma once

#include "contracts/analytics/IAnalyticsService.h"
#include "contracts/cpu/IOnboardingModel.h"
#include "contracts/economy/StoreSignals.h"
#include "contracts/models/IAppInfoModel.h"
#include "contracts/models/IPreferencesModel.h"
#include "features/cpu/GameSignals.h"
#include "features/cpu/model/IChessboardModel.h"
#include "features/cpu/screen/AidsBar.h"
#include "features/cpu/screen/ScreenSignals.h"

namespace Quorvex::CPU {

/// The hints' part of the aids' mediator: asks for them, settles what the special hint costs, and draws the answers.
class HintRequests : public Owner {
public:
    explicit HintRequests(AidsBar& bar) : bar(bar), hints(bar.hints), specialHint(bar.hints.specialHint) {}

    void Register();

private:
    /// What the special hint being worked out has cost.
    enum class Charge { None, PowerModeHint, Gems };

    void RegisterButtons();
    void Request(bool isHindsight);
    void OnGetSpecialHint(bool isFree);
    void OnItemPurchased(const StoreItemPtr& item, PurchaseResult result);
    void ConsumeHint();
    void OnHintFailed();
    void OnRenderHint(const HintVO& hint);
    void OnSetupSpecialHint(const SpecialHintVO& vo);
    void ToggleSpecialHint(bool on);
    void UpdateSpecialHint();
    bool IsTutorial() const;

    AidsBar& bar;
    HintControls& hints;
    SpecialHintButton& specialHint;
    Charge charge = Charge::None;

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
    Inject<PurchaseStoreItemResultSignal> purchaseStoreItemResultSignal;
    Inject<PurchaseStoreItemSignal> purchaseStoreItemSignal;
    Inject<RenderHintSignal> renderHintSignal;
    Inject<SetupSpecialHintSignal> setupSpecialHintSignal;
    Inject<ShowCoachOnboardingTooltipSignal> showCoachOnboardingTooltipSignal;
    Inject<ShowStrengthOnboardingTooltipSignal> showStrengthOnboardingTooltipSignal;
    Inject<SpecialHintAvailableSignal> specialHintAvailableSignal;
    Inject<TurnSwapSignal> turnSwapSignal;
};

} // namespace Quorvex::CPU
