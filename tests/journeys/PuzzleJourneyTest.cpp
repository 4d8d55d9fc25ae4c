/*
 * Plays the puzzle that opens on launch and follows several ways out of it: solved for coins,
 * solved with a video for gems, closed during an undo, and left with the back key. `OpenPuzzle`
 * prepares the account, launches and keeps the solution in `line`, from which `Solve` takes the
 * player's moves. The tests compare what is shown with what the server and the player model hold.
 */
#include "contracts/cpu/IPuzzleService.h"
#include "contracts/launch/LaunchPrefs.h"
#include "contracts/models/IPlayerModel.h"
#include "contracts/models/ISettingsModel.h"
#include "journeys/ChessJourney.h"

namespace Quorvex {
namespace {

using V = NavigatorViewId;

class PuzzleJourney : public ChessJourney {
protected:
    /// Launches for the second time, and waits for the computer's opening move.
    void OpenPuzzle(int index = 0) {
        LaunchPrefs::SetTermsAndConditionsAccepted(true);
        LaunchPrefs::IncrementLaunchCounter();
        Prepare([index](Server::Player& player) {
            player.coins = COINS;
            player.puzzleIndex = index;
            player.info.isOnboardingCompleted = true;
            // Puts the daily reward beyond the test's clock, so it cannot come due in the
            // meantime.
            player.entitlements.dailyRewardAt = INT64_MAX;
        });
        Launch();
        Until(V::CPU);
        AwaitComputer();
        // A copy, so the moves stay available after the puzzle is solved or closed; `value()`
        // throws if no puzzle was loaded.
        line = Get<IPlayerModel>().chessPuzzle.value().moves;
    }

    void Solve() {
        // Even entries are the computer's, odd ones the player's. In a line of four moves, entry 0
        // was played during `OpenPuzzle`, 1 and 3 are dragged here, and 2 is the computer's
        // answer.
        for (std::size_t ply = 1; ply < line.size(); ply += 2) {
            DragMove(line[ply]);
            AwaitComputer();
        }
        Until(V::WARMUP_PUZZLE_RESULT_DLG);
    }

    static constexpr int COINS = 5000;
    static constexpr int A_MATE_IN_TWO = 23;
    std::vector<std::string> line;
    Owner listener;
};

TEST_F(PuzzleJourney, AWrongMoveRollsBackAndTheSolutionPays) {
    OpenPuzzle(A_MATE_IN_TWO);
    Look("puzzle");
    // Taken after the computer's opening move, so this is the position to which the undo has to
    // return.
    const std::string position = DrawnPosition();
    const std::string task = TextOf("puzzleDescription");
    EXPECT_EQ(task, "Mate in 2: Black to move");
    TapMove("f5g4");
    Wait(2);
    Look("puzzle-wrong");
    EXPECT_EQ(DrawnPosition(), position);
    EXPECT_EQ(TextOf("puzzleMove"), "Bxg4") << "in the game's notation";
    EXPECT_EQ(TextOf("puzzleDescription"), task);

    Solve();
    EXPECT_EQ(TextOf("puzzleMove"), "Qg2#");
    EXPECT_EQ(TextOf("puzzleDescription"), "Puzzle solved!") << "after the mate nobody is to move";
    const int reward = Get<ISettingsModel>().puzzleCompletedCoinsReward;
    Until([&] { return IsVisible(std::to_string(reward)); });
    Look("puzzle-coins");
    UntilVisible("expiresInPanel");
    EXPECT_EQ(TextOf("expiresInPanel"), "Expires in 00:10");
    Wait(3);
    // Any value from 0 to 9 seconds shows that the countdown runs, without depending on the exact
    // frame.
    EXPECT_THAT(TextOf("expiresInPanel"), testing::MatchesRegex("Expires in 00:0[0-9]"));
    Look("puzzle-gift");
    // Nothing is tapped here: the wait covers what is left of the ten seconds, about seven, and
    // the change of view.
    Until(V::LOBBY, 15);
    EXPECT_EQ(OnServer().coins, COINS + reward);
    EXPECT_EQ(Get<IPlayerModel>().coins, COINS + reward);
    // Solving moves the player on by one puzzle, here from 23 to 24.
    EXPECT_EQ(OnServer().puzzleIndex, A_MATE_IN_TWO + 1);
}

TEST_F(PuzzleJourney, TheVideoOpensAChestOfGemsAndLeadsToTheLobby) {
    OpenPuzzle();
    Solve();
    // Read after solving and before the video, so the difference is the chest's content alone,
    // whatever its amount.
    const auto gems = OnServer().gems;
    Tap("showVideoButton");
    Tap("closeAdButton", 60);
    Until(V::REWARD_DLG_V2);
    UntilVisible("rewardCount");
    Wait(2);
    EXPECT_GT(OnServer().gems, gems);
    EXPECT_EQ(TextOf("rewardCount"), std::to_string(OnServer().gems - gems));
    Tap("RewardDlgV2View/continueButton");
    Until(V::LOBBY);
}

TEST_F(PuzzleJourney, ClosedWhileAWrongMoveIsDrawnBackItLeavesForTheLobby) {
    OpenPuzzle(A_MATE_IN_TWO);
    TapMove("f5g4"); // wrong, and drawn back at once
    Tap("puzzleCloseButton");
    Wait(3);
    EXPECT_EQ(CurrentView(), V::LOBBY) << "the undo that the lobby finishes finds no puzzle to go on with";
    EXPECT_TRUE(IsTappable("shopButton")) << "and the lobby's bars lead on";
}

TEST_F(PuzzleJourney, TheBackKeyLeavesItAtOnceAndItDoesNotReturnThatDay) {
    OpenPuzzle(A_MATE_IN_TWO);
    // The first move of the player's side. The back key follows without waiting for the computer's
    // answer, so the puzzle is left midway.
    DragMove(line[1]);
    bool isClosed = false;
    // Registered before the key is pressed, or a signal sent during `Back` would be missed.
    listener.ListenOnce(Get<PuzzleClosedSignal>(), [&] { isClosed = true; });
    Back();
    Wait(3);
    EXPECT_EQ(CurrentView(), V::LOBBY);
    EXPECT_TRUE(isClosed) << "the lobby's pop-ups wait for it";

    ScriptComputer({"e7e5"});
    StartComputerGame(ChessColor::WHITE);
    TapMove("e2e4");
    AwaitComputer();
    // Only the two king's pawns have moved, so nothing of the puzzle's position or line has
    // reached the ordinary game.
    EXPECT_EQ(DrawnPosition(), "rnbqkbnr/pppp1ppp/8/4p3/4P3/8/PPPP1PPP/RNBQKBNR");

    Restart();
    Until(V::LOBBY);
    // A puzzle could still open after the lobby has appeared, so the view is checked again three
    // seconds later.
    Wait(3);
    EXPECT_EQ(CurrentView(), V::LOBBY);
}

} // namespace
} // namespace Quorvex
