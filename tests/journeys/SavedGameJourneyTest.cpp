/*
 * Saves, resumes and ends games against the computer, and checks that the board, the move list and
 * the server's record agree afterwards. The computer's replies are scripted, so positions can be
 * compared exactly. Tests leave a game through its menu, by pausing the app or by resigning, and
 * some do so while a reply is still pending. The way back in leads through the computer card in
 * the lobby.
 */
#include "contracts/cpu/ICPUGameModel.h"
#include "contracts/navigation/NavigatorSignals.h"
#include "features/cpu/GameSignals.h"
#include "features/cpu/model/IChessboardModel.h"
#include "features/cpu/screen/GameView.h"
#include "journeys/ChessJourney.h"
#include "platform/scene/Context.h"

namespace Quorvex {
namespace {

using testing::HasSubstr;
using V = NavigatorViewId;

class SavedGameJourney : public ChessJourney {
protected:
    void SetUp() override { Journey::LaunchToLobby(); }

    // Works only with a saved game in progress, since the card's button must read Resume.
    void ResumeFromLobby() {
        Until(V::LOBBY);
        Wait(1);
        SwipeToCard("CPUCardView");
        EXPECT_EQ(TextOf("CPUCardView/playButton"), "Resume");
        Tap("CPUCardView/playButton");
        Until(V::CPU);
        Wait(0.5);
    }

    // Waits for a reply after each move, so the script needs a reply for each. A move that gets
    // none, or is to be interrupted, is tapped directly instead.
    void Play(const std::vector<std::string>& moves) {
        for (const std::string& move : moves) {
            TapMove(move);
            AwaitComputer();
        }
    }

    /// The position, which way up it is, and what each side has captured.
    auto Screen() {
        const auto& board = CurrentContext().ViewOf<CPU::GameView>().board;
        // The height of a1 tells the orientation: the square lies at the bottom for White and at
        // the top for Black.
        return std::tuple(DrawnPosition(), Find("a1")->Centre().y, board.playerStrip.Captured(),
                          board.opponentStrip.Captured());
    }
};

TEST_F(SavedGameJourney, SaveAndExitThenARestartBringsTheSameGameBack) {
    ScriptComputer({"e2e4", "e4d5", "b1c3"});
    StartComputerGame(ChessColor::BLACK);
    // The computer has White and opens, so its first move is awaited before the player's.
    AwaitComputer();
    Play({"d7d5", "d8d5"});
    const auto before = std::pair(Screen(), Fen());

    Tap("menuButton");
    Tap("saveAndExitButton");
    Until(V::LOBBY);
    Wait(1);
    Restart();
    ResumeFromLobby();
    Look("resumed");
    EXPECT_EQ(std::pair(Screen(), Fen()), before);

    Play({"d5a5"});
    // Five moves were made before the exit, d5a5 is the sixth and the reply the seventh. The
    // script's three moves are used up by then.
    EXPECT_EQ(Get<CPU::IChessboardModel>().moveList.size(), 7) << "the real engine plays on";
}

TEST_F(SavedGameJourney, PausingSavesAndAFailedUploadIsRepeated) {
    ScriptComputer({"e7e5"});
    StartComputerGame(ChessColor::WHITE);
    Play({"e2e4"});
    const auto pause = [this] {
        Pause();
        Wait(20);
        Resume();
        Wait(1);
    };

    // The failed upload leaves the record empty; the next pause must send the game again without a
    // new move.
    server->Fail("saveCpuProgress");
    pause();
    EXPECT_EQ(OnServer().cpuStats, "");
    server->StopFailing();
    pause();
    EXPECT_THAT(OnServer().cpuStats, HasSubstr(R"(["e2e4","e7e5"])"));
}

TEST_F(SavedGameJourney, LeavingWhileTheComputerThinksLeavesNoStrayMove) {
    ScriptComputer({"e7e5", "b8c6", "g8f6"});
    StartComputerGame(ChessColor::WHITE);
    Play({"e2e4"});
    TapMove("g1f3");
    Back();
    Tap("saveAndExitButton");
    Until(V::LOBBY);
    Wait(3);
    // e2e4, e7e5 and g1f3 make three. The reply b8c6 was pending on leaving and must not be added.
    EXPECT_EQ(Get<CPU::IChessboardModel>().moveList.size(), 3);

    ResumeFromLobby();
    AwaitComputer();
    // The resumed computer plays the next scripted move, g8f6, while the other knight is still on
    // b8.
    EXPECT_EQ(DrawnPosition(), "rnbqkb1r/pppp1ppp/5n2/4p3/4P3/5N2/PPPP1PPP/RNBQKB1R");
}

TEST_F(SavedGameJourney, ResigningWhileTheComputerThinksPaysAndLetsTheOfferExpire) {
    const auto coins = OnServer().coins;
    ScriptComputer({"e7e5"});
    StartComputerGame(ChessColor::WHITE);
    TapMove("e2e4");
    Back();
    Tap("resignButton");
    Until(V::CPU_RESULTS_MIRROR_DLG);
    Wait(2);
    Look("results-lost");
    // The scripted e7e5 must not land after resigning.
    EXPECT_EQ(DrawnPosition(), "rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR");

    // Nobody answers the offer; the results have to come back by themselves.
    Until(V::CPU_RV_NON_VICTORY_DLG);
    Wait(1);
    Look("results-offer");
    Until(V::CPU_RESULTS_MIRROR_DLG, 10);
    Wait(2);
    Look("results-continue");
    Tap("CPUResultsMirrorDlgView/continueButton");
    Until(V::LOBBY);
    EXPECT_GT(OnServer().coins, coins);
    EXPECT_THAT(OnServer().cpuStats, HasSubstr(R"("inProgress":false)"));
}

TEST_F(SavedGameJourney, AMateThatFallsWhileTheMenuIsOpenStillReachesTheResults) {
    ScriptComputer({"e7e5", "d8h4"});
    StartComputerGame(ChessColor::WHITE);
    Play({"f2f3"});
    // The scripted d8h4 mates in reply, while the exit menu is open.
    TapMove("g2g4");
    Back();
    ASSERT_EQ(CurrentView(), V::CPU_EXIT_DLG);
    Tap("declineButton");
    Tap("CPUResultsMirrorDlgView/continueButton");
    Until(V::LOBBY);
}

// A game that waits in the lobby to be resumed keeps its screen; once it is over the lobby lets the screen go.
TEST_F(SavedGameJourney, AGameLeftToBeResumedKeepsItsScreenAndAFinishedOneLetsItGo) {
    ScriptComputer({"e7e5"});
    StartComputerGame(ChessColor::WHITE);
    Play({"e2e4"});
    const auto before = std::pair(Screen(), Fen());
    Tap("menuButton");
    Tap("saveAndExitButton");
    Until(V::LOBBY);
    Wait(1);
    EXPECT_TRUE(Node::Of(Layer::Screens).Has("CPUGameView"));

    ResumeFromLobby();
    EXPECT_EQ(std::pair(Screen(), Fen()), before);
    Tap("menuButton");
    Tap("resignButton");
    Until(V::CPU_RESULTS_MIRROR_DLG);
    // Leaves the results by a navigation event instead of their button; the screen must be
    // released this way too.
    Get<NavigatorEventSignal>().Dispatch(NavigatorEvent::SHOW_LOBBY);
    Until(V::LOBBY);
    Wait(1);
    EXPECT_FALSE(Node::Of(Layer::Screens).Has("CPUGameView"));
    EXPECT_FALSE(Get<CPU::ICPUGameModel>().inProgress);
}

} // namespace
} // namespace Quorvex
