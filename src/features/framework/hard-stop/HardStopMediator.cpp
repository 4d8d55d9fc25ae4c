#include "contracts/ads/AdSignals.h"
#include "contracts/app/SystemScreenSignals.h"
#include "contracts/navigation/ScreenMediator.h"
#include "features/framework/launch/LaunchManager.h"
#include "features/framework/launch/SplashLoader.h"
#include "platform/scene/Context.h"

namespace Quorvex {
namespace {

/// Says that the backend has banned the account.
struct HardStopView : View {};

/// The end of the road for a banned account: nothing signs in again, and the loader does not start over.
class HardStopMediator : public ScreenMediator<HardStopView, NavigatorViewId::HARD_STOP> {
    void OnRegister() override {
        Listen(accountBannedSignal, [this] { Navigate(NavigatorEvent::SHOW_HARD_STOP); });
    }

    void OnShow() override {
        // The splash may still be up, and the watchdog would take the wait for a stall.
        loader->StopWatchdog();
        launchManager->DropConsent();
        toggleBannerSignal->Dispatch(false);
        view.Show();
    }

    Inject<AccountBannedSignal> accountBannedSignal;
    Inject<ToggleBannerSignal> toggleBannerSignal;
    Inject<SplashLoader> loader;
    Inject<LaunchManager> launchManager;
};

} // namespace

void BindHardStop(Context& context) {
    context.AddViewOnDemand<HardStopView, HardStopMediator>(Layer::Screens, {&Context::WakeOn<AccountBannedSignal>});
}

} // namespace Quorvex
