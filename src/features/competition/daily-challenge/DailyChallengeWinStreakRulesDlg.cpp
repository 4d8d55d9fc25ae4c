/*
 * Shows the challenge's rules and tells by signal how they were left. Starting the challenge
 * raises the signal on which the loading command, if it is introducing the event, goes on to the
 * challenge dialog, while closing raises the dialog's own closed signal.
 */
#include "contracts/competition/DailyEventSignals.h"
#include "contracts/navigation/OnDemand.h"
#include "contracts/navigation/ScreenMediator.h"
#include "platform/scene/Context.h"
#include "widgets/DialogView.h"
#include "widgets/OnTap.h"

namespace Quorvex {
namespace {

/// The rules of the challenge: once as its introduction, and later from its info button.
struct DailyChallengeWinStreakRulesDlgView : DialogView {
    Button closeButton{this, "closeButton"};
    Button startChallengeButton{this, "startChallengeButton"};
};

class DailyChallengeWinStreakRulesDlgMediator
    : public ScreenMediator<DailyChallengeWinStreakRulesDlgView, NavigatorViewId::DAILY_EVENT_RULES_DLG> {
    void OnRegister() override {
        OnTap(*this, view.startChallengeButton, [this] { StartChallenge(); });
        OnTap(*this, view.closeButton, [this] {
            Navigate(NavigatorEvent::ESCAPE);
            dlgClosedSignal->Dispatch();
        });
    }

    void OnShow() override {
        // Opened from the challenge dialog, the rules have nothing to start, as the player only
        // goes back to it.
        view.startChallengeButton.SetActive(navigatorModel->previousState != NS::DailyChallengeWinStreakDlg);
        view.Show();
    }

    Routine StartChallenge() {
        Navigate(NavigatorEvent::ESCAPE);
        // The signal can lead straight to another navigation, so a frame passes between leaving
        // the rules and opening what comes next.
        co_await EndOfFrame();
        rulesDlgClosedSignal->Dispatch();
    }

    Inject<INavigatorModel> navigatorModel;
    Inject<DailyEventDlgClosedSignal> dlgClosedSignal;
    Inject<DailyEventRulesDlgClosedSignal> rulesDlgClosedSignal;
};

} // namespace

void BindDailyChallengeRulesDlg(Context& context) {
    // The rules are read once or twice.
    context.ReleaseWhenHidden<DailyChallengeWinStreakRulesDlgView>();
    context.AddViewOnDemand<DailyChallengeWinStreakRulesDlgView, DailyChallengeWinStreakRulesDlgMediator>(
        Layer::Dialogs);
}

} // namespace Quorvex
