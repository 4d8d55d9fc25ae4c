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

struct TournamentOverDlgMediator : ScreenMediator<TournamentOverDlgView> {
    Inject<TournamentOverDialogueClosedSignal> closedSignal;

    TournamentOverDlgMediator() : ScreenMediator(NavigatorViewId::TOURNAMENT_OVER_DLG) {}

    void OnRegister() override {
        OnTap(*this, view.okButton, [this] {
            Navigate(NavigatorEvent::SHOW_TOURNAMENT_LEADERBOARDS);
            closedSignal->Dispatch();
        });
    }
};

} // namespace

void BindTournamentOverDlg(Context& context) {
    context.AddViewOnDemand<TournamentOverDlgView, TournamentOverDlgMediator>(
        Layer::Dialogs, {&WhenShown<NavigatorViewId::TOURNAMENT_OVER_DLG>});
}

} // namespace Quorvex
