/*
 * Offers power mode during a game and applies it once the sale is granted. The mediator opens the
 * sale each time the dialog is shown, and the sale reports success through its granted signal.
 * Grant then writes the chessboard model, tells the rest of the screen and closes the dialog.
 */
#include "contracts/cpu/ICPUGameModel.h"
#include "contracts/models/ISettingsModel.h"
#include "contracts/navigation/OnDemand.h"
#include "contracts/navigation/ScreenMediator.h"
#include "features/cpu/model/IChessboardModel.h"
#include "features/cpu/screen/ScreenSignals.h"
#include "platform/scene/Context.h"
#include "widgets/DialogView.h"
#include "widgets/OnTap.h"
#include "widgets/PowerModeSale.h"

namespace Quorvex::CPU {
namespace {

constexpr PowerModeSale::Kind IN_GAME{AdPlacements::Rewarded_cpu_in_game_power_mode,
                                      AnalyticsContext::cpu_in_game_power_mode, AnalyticsContext::power_mode,
                                      "cpu_in_game_power_mode"};

/// Sells power mode in the middle of a game, for gems or for a video.
struct PowerplayDialog : DialogView {
    PowerplayDialog() : DialogView("CPUPowerplayDialog") {}

    Label freeHints{this, "freeHints"};
    Button closeButton{this, "closeButton"};
};

class PowerplayMediator : public ScreenMediator<PowerplayDialog, NavigatorViewId::CPU_POWER_PLAY> {
public:
    void OnRegister() override {
        sale.Register();
        Listen(sale.granted, &PowerplayMediator::Grant);
        OnTap(*this, view.closeButton, [this] { Navigate(NavigatorEvent::ESCAPE); });
    }

private:
    void OnShow() override {
        sale.Open(IN_GAME);
        // Affordability is checked at each opening, so the button follows what the player can pay
        // by then.
        sale.powerPlayOnButton.SetEnabled(sale.IsAffordable());
        view.freeHints.SetText(Tr("ComputerTable", "powerplayFreeHints", settingsModel->powerModeFreeHints));
        view.Show();
    }

    void Grant() {
        // Both fields are set before the signal goes out: HintRequests answers it by reading
        // freeHints and would otherwise show the old count.
        chessboardModel->powerMode = true;
        // The allowance replaces what was left and is not added to it: with 1 left and a setting
        // of 3, the player has 3.
        chessboardModel->freeHints = settingsModel->powerModeFreeHints;
        powerModeGrantedSignal->Dispatch();
        // The player may have closed the dialog while the answer was on its way.
        if (IsCurrent()) Navigate(NavigatorEvent::ESCAPE);
    }

    PowerModeSale sale{view};

    Inject<IChessboardModel> chessboardModel;
    Inject<ISettingsModel> settingsModel;
    Inject<PowerModeGrantedSignal> powerModeGrantedSignal;
};

} // namespace

void BindPowerplayDialog(Context& context) {
    context.AddViewOnDemand<PowerplayDialog, PowerplayMediator>(Layer::Dialogs);
    ReleaseInLobby<PowerplayDialog, &ICPUGameModel::inProgress>(context);
}

} // namespace Quorvex::CPU
