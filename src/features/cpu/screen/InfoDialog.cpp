/*
 * Shows a dialog about the aids whose two buttons both lead back to the game screen.
 */
#include "contracts/navigation/ScreenMediator.h"
#include "platform/scene/Context.h"
#include "widgets/DialogView.h"

namespace Quorvex::CPU {
namespace {

/// Explains the aids.
struct InfoDialog : DialogView {
    InfoDialog() : DialogView("CPUInfoDialog") {}

    Button closeButton{this, "closeButton"};
    Button okButton{this, "okButton"};
};

struct InfoMediator : ScreenMediator<InfoDialog> {
    InfoMediator() : ScreenMediator(NavigatorViewId::CPU_INFO_DLG) {}

    void OnRegister() override {
        // The loop variable is a pointer to the view's own button, so the subscription is made on
        // the real widget and not on a copy.
        for (auto* button : {&view.closeButton, &view.okButton})
            Listen(button->clicked, [this] { Navigate(NavigatorEvent::SHOW_CPU); });
    }
};

} // namespace

void BindInfoDialog(Context& context) {
    context.AddView<InfoDialog, InfoMediator>(Layer::Dialogs);
}

} // namespace Quorvex::CPU
