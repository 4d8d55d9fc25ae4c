#include "contracts/navigation/NavigatorSignals.h"
#include "features/cpu/GameSignals.h"
#include "features/framework/navigator/NavigatorStates.h"
#include "features/multiplayer/GameSignals.h"
#include "journeys/Journey.h"

namespace Quorvex {
namespace {

using Bindings = Journey;

// The two games declare their board signals once (`BoardSignals`), but each has its own: a signal is one object for all
// who inject its type, and the computer game's board must not draw the online game's moves.
static_assert(!std::is_same_v<CPU::UpdatePlayerMoveSignal, Multiplayer::UpdatePlayerMoveSignal>);
static_assert(!std::is_same_v<CPU::SquareClickedSignal, Multiplayer::SquareClickedSignal>);

TEST_F(Bindings, EveryDependencyOfEveryServiceCommandAndMediatorIsBound) {
    LaunchToLobby();
    CurrentContext().CreateAllViews();
    EXPECT_THAT(CurrentContext().FindMissingBindings(), testing::IsEmpty());
}

TEST_F(Bindings, EveryNavigatorStateHasAMediatorForItsView) {
    const std::set<NS> neverEntered{// Nothing sends their events.
                                    NS::GDPRDlg, NS::MultiplayerChatDlg, NS::LoseCheerupDlg,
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
