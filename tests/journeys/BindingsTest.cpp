#include "contracts/navigation/NavigatorSignals.h"
#include "features/framework/navigator/NavigatorStates.h"
#include "journeys/Journey.h"

namespace Quorvex {
namespace {

using Bindings = Journey;

TEST_F(Bindings, EveryDependencyOfEveryServiceCommandAndMediatorIsBound) {
    LaunchToLobby();
    CurrentContext().CreateAllViews();
    EXPECT_THAT(CurrentContext().FindMissingBindings(), testing::IsEmpty());
}

TEST_F(Bindings, EveryNavigatorStateHasAMediatorForItsView) {
    const std::set<NS> neverEntered{// Nothing sends their events.
                                    NS::Reconnecting, NS::GDPRDlg, NS::MultiplayerChatDlg, NS::LoseCheerupDlg,
                                    // Dialogs of the classic lobby, which is not in the scene.
                                    NS::StartCPUGame, NS::AdSkippedDlg};
    LaunchToLobby();
    const std::set<NavigatorViewId>& attached = Get<NavigatorShowViewSignal>().attachedViews;
    for (const StateInfo& info : AllStates()) {
        if (info.presentation == Presentation::Nothing) continue;
        EXPECT_EQ(attached.contains(info.view), !neverEntered.contains(info.state)) << ToString(info.view);
    }
}

} // namespace
} // namespace Quorvex
