#include "backend-client/transport/ITransport.h"
#include "contracts/analytics/IAnalyticsService.h"
#include "contracts/app/SystemScreenSignals.h"
#include "contracts/backend/BackendSignals.h"
#include "contracts/navigation/ScreenMediator.h"
#include "contracts/settings/IAudioService.h"
#include "features/framework/launch/SplashLoader.h"
#include "platform/net/Reachability.h"
#include "platform/scene/Context.h"

namespace Quorvex {
namespace {

/// The network notices of the sign-in, over the loader's picture.
struct SplashView : View {
    void WifiHealthUpdate(bool isReachable) {
        wifiWarningText.SetText(Tr("StartingScreen", isReachable ? "splashConnecting" : "splashNoInternet"));
        if (!isReachable) userMessageText.SetText(Tr("StartingScreen", "checkInternetConnection"));
        wifiWarningText.SetActive(true);
    }

    Label wifiWarningText{this, "wifiWarningText"};
    Label userMessageText{this, "userMessageText"};
};

class SplashMediator : public ScreenMediator<SplashView, NavigatorViewId::SPLASH> {
    void OnRegister() override {
        Listen(splashWifiIsHealthySignal, [this] {
            view.WifiHealthUpdate(Reachability::IsReachable());
            analyticsService->Event(AnalyticsEventId::internet_warning_on_splash);
        });
        Listen(showSplashContentSignal, [this](bool show) { view.userMessageText.SetActive(show); });
        // Any call of the start that fails once says so at once, while its retries go on: the sign-in, the init
        // data, the catalogue. Without a network that is the network's notice, which the sign-in's own failure
        // would bring only after its retries, and the init data's never.
        Listen(callRetriedSignal, [this] {
            if (Reachability::IsReachable()) return loader->ShowServerUnreachable(*transport);
            view.WifiHealthUpdate(false);
        });
        // The notice says so once the network is back, whichever call is to try again.
        Listen(Reachability::Changed(), [this](bool isReachable) {
            if (isReachable && view.wifiWarningText.IsActive()) view.WifiHealthUpdate(true);
        });
    }

    void OnHide() override {
        loader->StopWatchdog();
        HideWithDelay();
    }

    // The next screen is laid out behind the splash in the frame that shows it, the longest of the start, while
    // the loader's picture still covers it whole. The loader's fade begins once that screen has shown (which ends
    // whatever was left in motion) and takes its first step in the next frame, which uncovers the screen and leaves
    // the taps to it at once.
    Routine HideWithDelay() {
        co_await EndOfFrame();
        loader->Dismiss();
        co_await NextFrame();
        audioService->PlayMusic();
        view.Hide();
    }

    Inject<SplashWifiIsHealthySignal> splashWifiIsHealthySignal;
    Inject<ShowSplashContentSignal> showSplashContentSignal;
    Inject<SplashLoader> loader;
    Inject<CallRetriedSignal> callRetriedSignal;
    Inject<VeltriaSDK::ITransport> transport;
    Inject<IAnalyticsService> analyticsService;
    Inject<IAudioService> audioService;
};

} // namespace

void BindSplash(Context& context) {
    context.AddView<SplashView, SplashMediator>(Layer::Bars);
}

} // namespace Quorvex
