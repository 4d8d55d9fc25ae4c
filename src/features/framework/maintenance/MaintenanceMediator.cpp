/*
 * Shows either the maintenance panel or the countdown strip, as ShowMaintenanceViewSignal asks.
 * The strip recomputes its time left every second from the settings and the server clock, and when
 * it runs out it sends the same signal with SHOW_PANEL, so the panel is reached by one path
 * whether it was asked for or counted down to.
 */
#include "contracts/ads/AdSignals.h"
#include "contracts/app/SystemScreenSignals.h"
#include "contracts/models/ISettingsModel.h"
#include "contracts/navigation/ScreenMediator.h"
#include "features/framework/launch/SplashLoader.h"
#include "platform/scene/Context.h"
#include "utils/IServerClock.h"
#include "utils/TimeUtil.h"
#include "widgets/Colors.h"

namespace Quorvex {
namespace {

/// The values of ShowMaintenanceViewSignal.
enum MaintenanceRequest { SHOW_PANEL = 1, SHOW_WARNING = 2, HIDE_WARNING = 3 };

/// The panel that stops the player during maintenance, or the strip that counts down to it.
struct MaintenanceView : View {
    // The two parts exclude each other: showing one switches the other off before the view itself
    // appears.
    void ShowOnly(const Node& part) {
        maintenancePanel.SetActive(part == maintenancePanel);
        maintenanceWarningStrip.SetActive(part == maintenanceWarningStrip);
        Show();
    }

    Node maintenancePanel{this, "maintenancePanel"};
    Label maintenanceMsgText{this, "maintenanceMsgText"};
    Node maintenanceWarningStrip{this, "maintenanceWarningStrip"};
    Label maintenanceWarningMsgText{this, "maintenanceWarningMsgText"};
};

class MaintenanceMediator : public ScreenMediator<MaintenanceView, NavigatorViewId::SHOW_MAINTENANCE_SCREEN> {
    void OnRegister() override {
        Listen(showMaintenanceViewSignal, [this](int request) {
            if (request == SHOW_PANEL) OnShow();
            if (request == SHOW_WARNING) ShowWarning();
            // Hiding the warning must not take away the panel, so the request is dropped unless
            // the strip is what shows.
            if (request == HIDE_WARNING && view.maintenanceWarningStrip.IsShown()) OnHide();
        });
    }

    void OnShow() override {
        // At the start this covers a splash that never hides, which the watchdog would take for a stall.
        loader->StopWatchdog();
        // A countdown left running behind the panel would reach zero and ask for the panel again
        // every second.
        StopTicking(&MaintenanceMediator::UpdateTime);
        toggleBannerSignal->Dispatch(false);
        view.maintenanceMsgText.SetText(settingsModel->maintenanceMessage);
        view.ShowOnly(view.maintenancePanel);
    }

    void OnHide() override {
        StopTicking(&MaintenanceMediator::UpdateTime);
        view.Hide();
    }

    // The colour and message come from the settings model, so they must be filled in before the
    // request is sent.
    void ShowWarning() {
        toggleBannerSignal->Dispatch(false);
        view.maintenanceWarningStrip.SetColor(Colors::Parse(settingsModel->maintenanceWarningBgColor));
        view.ShowOnly(view.maintenanceWarningStrip);
        EverySecond(&MaintenanceMediator::UpdateTime);
    }

    void UpdateTime() {
        // Both times are in milliseconds. With the start at 10000, a clock at 4999 leaves 5000,
        // shown as five seconds; at 9999 nothing is left and the panel takes over, one millisecond
        // ahead of the start.
        const std::int64_t remaining = settingsModel->maintenanceWarningTimeStamp - serverClock->currentTimestamp() - 1;
        // Comes back through the listener in OnRegister to OnShow, which stops this ticking. A
        // start already past leads here on the first tick.
        if (remaining <= 0) return showMaintenanceViewSignal->Dispatch(SHOW_PANEL);
        const TimeSpan span = TimeSpan::FromMilliseconds(static_cast<double>(remaining));
        view.maintenanceWarningMsgText.SetText(
            TimeUtil::Beside(settingsModel->maintenanceWarningMessege, TimeUtil::FormatTimeLeft(span)));
    }

    Inject<ShowMaintenanceViewSignal> showMaintenanceViewSignal;
    Inject<ToggleBannerSignal> toggleBannerSignal;
    Inject<ISettingsModel> settingsModel;
    Inject<IServerClock> serverClock;
    Inject<SplashLoader> loader;
};

} // namespace

void BindMaintenance(Context& context) {
    context.AddViewOnDemand<MaintenanceView, MaintenanceMediator>(Layer::Overlays,
                                                                  {&Context::WakeOn<ShowMaintenanceViewSignal>});
}

} // namespace Quorvex
