/*
 * Shows an explanatory dialog and signals when it has closed. Both buttons only send ESCAPE; the
 * signal comes from the hide hook.
 */
#include "contracts/economy/RewardSignals.h"
#include "contracts/navigation/OnDemand.h"
#include "contracts/navigation/ScreenMediator.h"
#include "platform/scene/Context.h"
#include "widgets/DialogView.h"
#include "widgets/OnTap.h"

namespace Quorvex {
namespace {

/// Explains the hot chest before its first flight.
struct FloatingHotChestOnboardingDlgView : DialogView {
    Button closeButton{this, "closeButton"};
    Button okButton{this, "okButton"};
};

class FloatingHotChestOnboardingDlgMediator
    : public ScreenMediator<FloatingHotChestOnboardingDlgView, NavigatorViewId::FLOATING_HOTCHEST_ONBOARDING_DLG> {
public:
    void OnRegister() override {
        for (const Button& button : {view.closeButton, view.okButton})
            OnTap(*this, button, [this] { Navigate(NavigatorEvent::ESCAPE); });
    }

private:
    void OnHide() override {
        // Without this test, a hide that finds the dialog closed would send the signal although
        // nothing was dismissed.
        if (view.IsOpen()) Close();
    }

    Routine Close() {
        view.Hide();
        // Listeners hear of the closing at the end of the frame in which the view was told to
        // hide, not in the middle of the navigation.
        co_await EndOfFrame();
        closedSignal->Dispatch();
    }

    Inject<FloatingBalloonOnboardingClosedSignal> closedSignal;
};

} // namespace

void BindHotChestOnboarding(Context& context) {
    context.AddViewOnDemand<FloatingHotChestOnboardingDlgView, FloatingHotChestOnboardingDlgMediator>(Layer::Dialogs);
}

} // namespace Quorvex
