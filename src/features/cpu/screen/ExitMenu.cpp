/*
 * Offers the ways out of a running game and turns each tap into a navigation or a signal. The menu
 * saves nothing and ends nothing itself: the game screen's mediator hears the save signal, stores
 * the game and loads the lobby.
 */
#include "contracts/cpu/ICPUGameModel.h"
#include "contracts/navigation/OnDemand.h"
#include "contracts/navigation/ScreenMediator.h"
#include "features/cpu/GameSignals.h"
#include "features/cpu/screen/ScreenSignals.h"
#include "platform/scene/Context.h"
#include "widgets/DialogView.h"
#include "widgets/OnTap.h"

namespace Quorvex::CPU {
namespace {

/// Resume, save and exit, or resign.
struct ExitMenu : DialogView {
    ExitMenu() : DialogView("CPUExitMenu") {}

    Button closeButton{this, "closeButton"};
    Button continueButton{this, "continueButton"};
    Button saveAndExitButton{this, "saveAndExitButton"};
    Button resignButton{this, "resignButton"};
};

struct ExitMenuMediator : ScreenMediator<ExitMenu, NavigatorViewId::CPU_EXIT_DLG> {
    Inject<CancelHintSingal> cancelHintSingal;
    Inject<ResignSignal> resignSignal;
    Inject<SaveAndExitSignal> saveAndExitSignal;

    void OnRegister() override {
        // Closing the menu and continuing are the same act, a return to the game screen. The
        // handler captures this and not the loop's pointer, which is gone when the tap comes.
        for (auto* button : {&view.closeButton, &view.continueButton})
            OnTap(*this, *button, [this] { Navigate(NavigatorEvent::SHOW_CPU); });
        OnTap(*this, view.saveAndExitButton, [this] { saveAndExitSignal->Dispatch(); });
        OnTap(*this, view.resignButton, [this] {
            // The hint is cancelled before the game is given up, so that a request still open is
            // dropped first.
            cancelHintSingal->Dispatch();
            resignSignal->Dispatch();
        });
    }

    void OnShow() override { view.Show(); }

    void OnHide() override { view.Hide(); }
};

} // namespace

void BindExitMenu(Context& context) {
    context.AddViewOnDemand<ExitMenu, ExitMenuMediator>(Layer::Dialogs);
    ReleaseInLobby<ExitMenu, &ICPUGameModel::inProgress>(context);
}

} // namespace Quorvex::CPU
