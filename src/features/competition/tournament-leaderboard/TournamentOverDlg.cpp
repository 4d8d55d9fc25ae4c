/*
 * Puts up a dialog whose OK button leads to the tournament leaderboards and then announces,
 * through closedSignal, that the dialogue was closed. BindTournamentOverDlg pairs the view with
 * its mediator on the dialogs layer.
 */
#include "contracts/competition/TournamentSignals.h"
#include "contracts/navigation/OnDemand.h"
#include "contracts/navigation/ScreenMediator.h"
#include "platform/scene/Context.h"
#include "widgets/DialogView.h"
#include "widgets/OnTap.h"

namespace Quorvex {
namespace {

/// Tells the player that the tournament on the screen takes no more games.
struct TournamentOverDlgView : DialogView {
    Button okButton{this, "okButton"};
};

struct TournamentOverDlgMediator : ScreenMediator<TournamentOverDlgView, NavigatorViewId::TOURNAMENT_OVER_DLG> {
    Inject<TournamentOverDialogueClosedSignal> closedSignal;

    void OnRegister() override {
        OnTap(*this, view.okButton, [this] {
            // The navigation event goes out first, so listeners of closedSignal run after the move
            // to the leaderboards has been requested.
            Navigate(NavigatorEvent::SHOW_TOURNAMENT_LEADERBOARDS);
            closedSignal->Dispatch();
        });
    }
};

} // namespace

void BindTournamentOverDlg(Context& context) {
    context.AddViewOnDemand<TournamentOverDlgView, TournamentOverDlgMediator>(Layer::Dialogs);
}

} // namespace Quorvex
