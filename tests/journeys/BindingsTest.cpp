#include "contracts/navigation/NavigatorSignals.h"
#include "features/cpu/GameSignals.h"
#include "features/framework/navigator/NavigatorStates.h"
#include "features/framework/navigator/TransitionTable.h"
#include "features/multiplayer/GameSignals.h"
#include "features/multiplayer/results/AfterTheGame.h"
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

// The order after an online game names each step's next dialog (`AfterTheGame`), and the navigator's rows must let the
// dialog of that step open it, or the way on fails only in a game that ends so.
TEST(AfterTheGameRows, TheNavigatorLetsEachStepOpenTheDialogThatFollowsIt) {
    using enum Multiplayer::AfterGameStep;
    const std::map<Multiplayer::AfterGameStep, NS> shownAt = {{GameEnded, NS::Multiplayer},
                                                              {Rewards, NS::MultiplayerRewardsDlg},
                                                              {WinBonus, NS::MultiplayerCollectWinBonusRewardDlg},
                                                              {DefeatOffer, NS::MultiplayerDefeatCollectRewardDlg},
                                                              {DefeatClaim, NS::MultiplayerDefeatClaimRewardDlg},
                                                              {Results, NS::MultiplayerResultsDlg}};
    for (const auto& [step, event] : Multiplayer::AfterTheGame::Dialogs()) {
        const NS state = shownAt.at(step);
        EXPECT_TRUE(
            std::ranges::any_of(Transitions().at(state), [&](const Transition& row) { return row.event == event; }))
            << ToString(state) << " has no row for " << ToString(event);
    }
    // A dialog between the board and the results is cut short by an accepted rematch and by a hard reconnection.
    for (const auto& [step, state] : shownAt) {
        if (step == GameEnded || step == Results) {
            continue;
        }
        for (const NavigatorEvent cut : {NavigatorEvent::SHOW_LOBBY, NavigatorEvent::SHOW_MULTIPLAYER}) {
            EXPECT_TRUE(
                std::ranges::any_of(Transitions().at(state), [&](const Transition& row) { return row.event == cut; }))
                << ToString(state) << " is not cut short by " << ToString(cut);
        }
    }
}

} // namespace
} // namespace Quorvex
