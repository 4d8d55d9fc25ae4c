/*
 * Plays against a scripted opponent to check the player's aids: safe moves, steps back and
 * forward, hints, the move meter and the capture tooltips. Tests start or resume a game, send
 * signals and read the lists that Record fills, which are taken before the signals are sent.
 */
#include "contracts/economy/StoreSignals.h"
#include "features/cpu/GameFixture.h"

namespace Quorvex::CPU {
namespace {

using enum ChessColor;
using testing::ElementsAre;

using Aids = GameFixture;

TEST_F(Aids, ASafeMoveCostsOnlyWhenItIsTakenBack) {
    const auto& consumed = Record<ConsumeVirtualGoodSignal>();
    Start(BLACK, {"d2d4", "c2c4"});
    AwaitReply();
    const std::string fen = Fen();

    Send<ToggleSafeModeSignal>();
    Play({"e7e5"});
    EXPECT_EQ(navigation.back(), NavigatorEvent::SHOW_CPU_SAFE_MOVE_DLG);
    Send<SafeMoveSignal>(false);
    // The second refusal finds no move of the player's to take back.
    Send<SafeMoveSignal>(false);
    EXPECT_EQ(Fen(), fen) << "the computer's opening move stands";
    EXPECT_TRUE(Board().usedHelp);

    Send<ToggleSafeModeSignal>();
    Move("d7d5");
    Send<SafeMoveSignal>(true);
    AwaitReply();
    EXPECT_EQ(Moves(), "d2d4 d7d5 c2c4");
    // Two safe moves were played but one charge was made, for the move taken back; the confirmed
    // d7d5 was free.
    EXPECT_THAT(consumed, ElementsAre("PowerUpSafeMove"));
}

TEST_F(Aids, StepsGoBackToTheFirstMoveAndForwardAgain) {
    const auto& canGoBack = Record<ToggleStepBackwardSignal>();
    const auto& canGoForward = Record<ToggleStepForwardSignal>();
    Resume(BLACK, {"e2e4", "e7e5", "g1f3", "b8c6", "f1b5"});
    const std::string fen = Fen();

    // A step covers a move of each side: five half-moves become three and then one, the computer's
    // opening, where stepping back ends.
    Send<StepSignal>(false);
    EXPECT_TRUE(canGoBack.back() && canGoForward.back());
    Send<StepSignal>(false);
    AwaitReply();
    EXPECT_EQ(Moves(), "e2e4");
    EXPECT_FALSE(canGoBack.back());

    Send<StepSignal>(true);
    Send<StepSignal>(true);
    EXPECT_EQ(Fen(), fen);
    EXPECT_FALSE(canGoForward.back());
    EXPECT_EQ(Board().notation.size(), 5);
    EXPECT_TRUE(Board().usedHelp);
}

TEST_F(Aids, AMoveAfterAStepBackDiscardsTheOldLine) {
    Resume(WHITE, {"e2e4", "e7e5", "g1f3", "b8c6"}, {"d7d6"});
    Send<StepSignal>(false);
    Play({"f1c4"});
    // The new move has replaced the line that was stepped back over, so stepping forward finds
    // nothing to restore.
    Send<StepSignal>(true);
    EXPECT_EQ(Moves(), "e2e4 e7e5 f1c4 d7d6");
    EXPECT_EQ(opponent.requests.back().aiMoveNumber, 2);
}

TEST_F(Aids, AHintIsSearchedForThePlayersSide) {
    const auto& hints = Record<RenderHintSignal>();
    Start(WHITE);
    opponent.hint = "e2e4";
    Send<GetHintSignal>(true);
    AwaitReply();
    EXPECT_EQ(opponent.requests.back().aiColor, WHITE);
    ASSERT_EQ(hints.size(), 1);
    EXPECT_EQ(hints[0].toSquare.fileRank.GetAlgebraicLocation(), "e4");
    EXPECT_EQ(hints[0].piece, "Wp");
}

TEST_F(Aids, TheMoveMeterNamesThePieceThatMoved) {
    const auto& hints = Record<RenderHintSignal>();
    // The meter judges the player's last move, even after a reply. A pawn taken on d5 is named as
    // captured; one taken en passant is not, since the capture lands on d6, and it scores 0.
    const struct {
        ChessColor color;
        std::vector<std::string> moves;
        const char* piece;
        float strength;
    } cases[] = {
        {WHITE, {"g1f3", "e7e5"}, "Wn", 0.8f},
        {BLACK, {"e2e4", "d7d5", "e4d5"}, "bcaptured", 0.8f},
        {BLACK, {"e2e4", "a7a6", "e4e5", "d7d5", "e5d6"}, "bp", 0},
    };
    for (const auto& [color, moves, piece, strength] : cases) {
        Resume(color, moves);
        Send<GetHintSignal>(false);
        AwaitReply();
        EXPECT_EQ(hints.back().piece, piece);
        EXPECT_FLOAT_EQ(hints.back().strength, strength);
    }
}

TEST_F(Aids, AHintThatCannotBeGivenIsReportedAsFailed) {
    const auto& hints = Record<RenderHintSignal>();
    const int& failures = Count<HintFailedSignal>();
    Start(WHITE);
    Send<GetHintSignal>(true);
    AwaitReply();
    EXPECT_EQ(failures, 1);

    opponent.hint = "e2e4";
    Send<GetHintSignal>(true);
    // Resigning while the search is still running turns the pending hint into a failure, and
    // nothing is drawn.
    Send<ResignSignal>();
    AwaitReply();
    EXPECT_EQ(failures, 2);
    EXPECT_TRUE(hints.empty());
}

TEST_F(Aids, EachFirstCaptureTooltipIsShownOnce) {
    const auto& coach = Record<ShowCoachOnboardingTooltipSignal>();
    // Each side captures twice, the computer by d5e4 and d8d2, the player by c3e4 and c1d2, yet
    // only two tooltips appear.
    Start(WHITE, {"d7d5", "d5e4", "d8d2"});
    Play({"e2e4", "b1c3", "c3e4", "c1d2"});
    EXPECT_THAT(coach, ElementsAre(true, false));
}

} // namespace
} // namespace Quorvex::CPU
