/*
 * Covers the two kinds of game that follow a script: the coached first game and the warm-up
 * puzzle. In both the other side's moves come from the script and not from a search, and the
 * player's moves are compared with it. The first game refuses whatever the script does not ask
 * for, while the puzzle lets a wrong move be made and then takes it back. The tests also check
 * that neither one disturbs ordinary progress, rewards or saved games.
 */
#include "contracts/cpu/IOnboardingModel.h"
#include "contracts/models/IPlayerModel.h"
#include "features/cpu/GameFixture.h"
#include "features/cpu/puzzle/PuzzleService.h"

namespace Quorvex::CPU {
namespace {

using testing::ElementsAre;

class FirstGame : public GameFixture {
protected:
    FirstGame() {
        onboarding.coinsReward = 500;
        // Moves the onboarding on by one step per signal, in place of the part that normally does
        // so. It is connected before the game starts, so that no early step is missed.
        listener.Listen(Get<OnboardingNextStepSignal>(), [this] {
            onboarding.onboardingProgress = OnboardingStep(static_cast<int>(onboarding.onboardingProgress) + 1);
        });
        Send<StartOnboardingSignal>();
    }

    // Waits longer than AwaitReply, 2.5 seconds against 1.5, to leave room for the script's reply
    // and its next step.
    void PlayStep(const char* move) {
        Move(move);
        Clock::Advance(2.5);
    }

    // Initialised after the GameFixture base and before the constructor's body, which already uses
    // it.
    IOnboardingModel& onboarding = Get<IOnboardingModel>();
};

TEST_F(FirstGame, OnlyTheScriptCanBePlayedAndItEndsInMate) {
    const auto& results = Record<UpdateResultDialogSignal>();
    const auto& hints = Record<RenderHintSignal>();
    // Only e2 and e4 belong to the script. Unlike in a free game, the wrong clicks in between do
    // not drop the pawn, so e4 still completes the move; a1 comes when it is no longer the
    // player's turn.
    for (const char* square : {"d2", "d4", "e2", "??", "e3", "g1", "e4", "a1"})
        Click(square);
    EXPECT_EQ(Board().currentState, CCS::OpponentTurn);
    Clock::Advance(2.5);

    Send<GetHintSignal>(true);
    EXPECT_EQ(ChessMove::MoveToString(hints.at(0).fromSquare.fileRank, hints.at(0).toSquare.fileRank), "f1c4");
    PlayStep("f1c4");
    PlayStep("d1f3");
    // No move leads on from this step, so the test sends the signal itself.
    Send<OnboardingNextStepSignal>();
    PlayStep("f3f7");

    EXPECT_EQ(Moves(), "e2e4 a7a6 f1c4 b8c6 d1f3 h7h6 f3f7");
    EXPECT_EQ(results.at(0).coins, 500);
    EXPECT_EQ(Calls("endOnboarding"), 1);
    // The first game pays its own reward and must not touch the level's coins or the saved
    // progress.
    EXPECT_EQ(Calls("save") + Calls("coins 50"), 0);
    EXPECT_EQ(Game().unlockedLevel, 1);
    EXPECT_TRUE(opponent.requests.empty());
}

// Each hint of the script starts from the piece that its step asks for: picking that up leaves the hint on the
// board, and the move withdraws it. Elsewhere any click on the board does.
TEST_F(FirstGame, OnlyTheMoveWithdrawsTheCoachsHint) {
    // Refers to the live counter, so later reads see new signals; the loop copies it before a
    // click in order to compare.
    const int& cancels = Count<CancelHintSingal>();
    PlayStep("e2e4");
    for (const auto& [square, step, withdrawn] :
         {std::tuple("f1", OnboardingStep::MoveBishop1, false), {"c4", OnboardingStep::MoveBishop2, true}}) {
        ASSERT_EQ(onboarding.onboardingProgress, step);
        const int before = cancels;
        Click(square);
        EXPECT_EQ(cancels > before, withdrawn) << square;
    }

    onboarding.isOnboardingInProgress = false;
    Start(ChessColor::WHITE);
    const int before = cancels;
    Click("e2");
    EXPECT_GT(cancels, before) << "a piece picked up in a later game";
}

TEST_F(FirstGame, SkippingCountsAsAWinAndLaterGamesAreFree) {
    const auto& results = Record<UpdateResultDialogSignal>();
    failing = {"endOnboarding"};
    Move("e2e4");
    // Ending the game by an event stands for skipping. The three seconds that follow would be
    // enough for a reply, and none may be drawn.
    Send<ChessboardEventSignal>(ChessboardEvent::GAME_ENDED);
    Clock::Advance(3);
    EXPECT_TRUE(results.at(0).playerWins);
    EXPECT_THAT(drawn, ElementsAre("e2e4"));

    onboarding.SetOnboardingComplete();
    Start(ChessColor::WHITE);
    // The script refuses d2d4, so this move shows that the restriction is gone.
    Move("d2d4");
    EXPECT_EQ(Moves(), "d2d4");
}

class WarmUp : public GameFixture {
protected:
    // The first move belongs to the side to move in the FEN, the opponent. Waiting here lets it be
    // played, so tests start on the player's turn.
    void Open(std::string fen, std::vector<std::string> moves) {
        Get<ISettingsModel>().puzzleCompletedCoinsReward = 40;
        Get<IPlayerModel>().chessPuzzle = {std::move(fen), std::move(moves), ""};
        Get<IPuzzleService>().StartPuzzle();
        AwaitReply();
    }

    // After a8e8 the queen gives herself up on g8, the rook must take her, and the knight mates on
    // f7 because the king is shut in by its own pieces.
    void OpenSmotheredMate() { Open("r6k/6pp/7N/3Q4/8/8/6PP/7K b - - 0 1", {"a8e8", "d5g8", "e8g8", "h6f7"}); }

    const std::deque<bool>& verdicts = RecordVerdicts();
    const std::deque<int>& coinsShown = Record<PuzzleSolvedSignal>();

private:
    // Record keeps only a signal's first value, but the verdict is the second. The listener shares
    // ownership of the list, which keeps the returned reference valid while it is connected.
    std::deque<bool>& RecordVerdicts() {
        const auto all = std::make_shared<std::deque<bool>>();
        listener.Listen(Get<UpdatePuzzleMoveSignal>(), [all](const MoveVO&, bool right) { all->push_back(right); });
        return *all;
    }
};

TEST_F(WarmUp, AWrongMoveIsTakenBackEvenIfAPieceIsTouchedMeanwhile) {
    OpenSmotheredMate();
    const std::string fen = Fen();
    Move("d5d4");
    // Touches another piece while the wrong move is being taken back; the selection must not stop
    // the rollback.
    Click("g2");
    AwaitReply();
    EXPECT_EQ(Fen(), fen);

    Play({"d5g8", "h6f7"});
    EXPECT_THAT(verdicts, ElementsAre(false, true, true));
    EXPECT_THAT(coinsShown, ElementsAre(40));
    EXPECT_EQ(navigation.back(), NavigatorEvent::SHOW_WARMUP_PUZZLE_RESULT_DLG);
}

TEST_F(WarmUp, AnUnlistedMoveCountsOnlyIfItMates) {
    Open("6k1/2P5/6K1/8/8/8/8/R4Q2 b - - 0 1", {"g8h8", "f1f8"});
    // f1f7 leaves the king on h8 without a move and is stalemate, and the knight on c8 gives no
    // mate. Both are taken back, so the list holds only the opponent's first move.
    Play({"f1f7", "c7c8"});
    Send<PromoSelectedSignal>("n");
    AwaitReply();
    EXPECT_EQ(Moves(), "g8h8");
    EXPECT_EQ(Calls("endPuzzle"), 0);

    // The listed solution is f1f8, but a1a8 mates as well and therefore solves the puzzle.
    Play({"a1a8"});
    EXPECT_THAT(verdicts, ElementsAre(false, false, true)) << "a stalemate, a promotion and another mate";
    EXPECT_EQ(Calls("endPuzzle"), 1);
}

TEST_F(WarmUp, OnlyCreditedCoinsAreShown) {
    failing = {"endPuzzle"};
    OpenSmotheredMate();
    Play({"d5g8", "h6f7"});
    // The puzzle is solved, but the request that credits it fails, so the screen must show 0 and
    // not the configured 40.
    EXPECT_THAT(coinsShown, ElementsAre(0));
}

TEST_F(WarmUp, TheSavedGameSurvivesIt) {
    Resume(ChessColor::BLACK, {"e2e4", "e7e5", "g1f3"});
    Send<LoadGameSignal>();
    OpenSmotheredMate();
    // Saves while the puzzle is on the board. The stored game must not be overwritten with the
    // puzzle's moves.
    Send<SaveGameSignal>(false, -1);
    Get<IPuzzleService>().ClosePuzzle();
    Send<LoadGameSignal>();
    Send<StartCPUGameSignal>(false);
    EXPECT_EQ(Moves(), "e2e4 e7e5 g1f3");
}

TEST_F(WarmUp, WithoutAPuzzleTheLobbyGoesOn) {
    const int& closed = Count<PuzzleClosedSignal>();
    Get<IPuzzleService>().StartPuzzle();
    // With nothing to show, the closing signal comes at once, so whatever waits for it can
    // continue.
    EXPECT_EQ(closed, 1);
    EXPECT_TRUE(navigation.empty());
}

} // namespace
} // namespace Quorvex::CPU
