/*
 * Turns the backend's news about the client's version into the update screen: it sets the icon and
 * the button by that news, then sends the navigator there.
 */
#include "contracts/app/SystemScreenSignals.h"
#include "contracts/models/IAppInfoModel.h"
#include "contracts/navigation/ScreenMediator.h"
#include "platform/device/IDeviceShell.h"
#include "platform/scene/Context.h"
#include "widgets/OnTap.h"

namespace Quorvex {
namespace {

/// Stops a client that the backend no longer accepts, and leads to the store page.
struct UpdateView : View {
    Node updateIcon{this, "updateIcon"};
    Button updateBtn{this, "updateBtn"};
};

class UpdateMediator : public ScreenMediator<UpdateView, NavigatorViewId::UPDATE> {
    void OnRegister() override {
        // Only the first news counts; later ones neither change the screen nor navigate again.
        ListenOnce(appUpdateSignal, &UpdateMediator::UpdateAvailable);
        // The address is read at the tap, not here, so one that reaches the model later is still
        // used.
        OnTap(*this, view.updateBtn, [this] { shell->OpenUrl(appInfoModel->androidURL); });
    }

    // Navigates in both cases. With false the screen comes without its icon and with the button
    // disabled.
    void UpdateAvailable(bool isUpdateAvailable) {
        view.updateIcon.SetActive(isUpdateAvailable);
        view.updateBtn.SetEnabled(isUpdateAvailable);
        Navigate(NavigatorEvent::SHOW_UPDATE);
    }

    Inject<AppUpdateSignal> appUpdateSignal;
    Inject<IAppInfoModel> appInfoModel;
    Inject<IDeviceShell> shell;
};

} // namespace

void BindUpdate(Context& context) {
    context.AddViewOnDemand<UpdateView, UpdateMediator>(Layer::Screens, {&Context::WakeOn<AppUpdateSignal>});
}

} // namespace Quorvex
