/*
 * Feeds a GameAnalysis through signals alone and reads back its list of moves. A played move
 * arrives first and waits there; its verdict comes later by the same signal and is matched by game
 * id and move. Setting up a board decides whether the list is kept or started again.
 */
#include "features/multiplayer/analysis/GameAnalysis.h"

#include <gtest/gtest.h>

namespace Quorvex::Multiplayer {
namespace {

class GameAnalysisTest : public testing::Test {
protected:
    // The constructor body runs after the members below are initialised, so the analysis already
    // exists when this signal is sent.
    GameAnalysisTest() { SetUpBoard("game"); }

    void SetUpBoard(const std::string& id) { injector.Get<SetupChessboardSignal>().Dispatch({.challengeId = id}); }

    // The absent match analysis is what marks this as a move just played; Grade() sends one, even
    // if empty, to mark a verdict.
    void Play(const std::string& move) {
        injector.Get<MoveAnalysiedSignal>().Dispatch("game", {.playerMove = ChessMove::Parse(move)}, std::nullopt);
    }

    void Grade(const std::string& move, MoveQuality quality, const std::string& id = "game") {
        const MoveAnalysis verdict{.playerMove = ChessMove::Parse(move), .moveQuality = quality};
        injector.Get<MoveAnalysiedSignal>().Dispatch(id, verdict, MatchAnalysis{});
    }

    // Declared before the analysis that is created from it, and therefore destroyed after it.
    Injector injector;
    const std::unique_ptr<GameAnalysis> analysis = injector.Create<GameAnalysis>();
};

TEST_F(GameAnalysisTest, VerdictsGoToTheFirstWaitingMoveOfTheirOwnGame) {
    // The knights go out and back, so g1f3 stands at index 0 and again at index 4. The first
    // verdict for it must go to 0 and the next to 4.
    for (const char* move : {"g1f3", "g8f6", "f3g1", "f6g8", "g1f3"})
        Play(move);
    // Neither verdict may land: one names another game, the other a move that was not played.
    Grade("g1f3", MoveQuality::BLUNDER, "earlier game");
    Grade("e2e4", MoveQuality::BLUNDER);
    EXPECT_EQ(analysis->GradedCount(), 0);
    EXPECT_EQ(analysis->moves[0].Quality(), MoveQuality::NORMAL) << "an ungraded move is no blunder";

    Grade("g1f3", MoveQuality::PERFECT);
    Grade("g1f3", MoveQuality::MISTAKE);
    EXPECT_EQ(analysis->moves[0].Quality(), MoveQuality::PERFECT);
    EXPECT_EQ(analysis->moves[4].Quality(), MoveQuality::MISTAKE);
    EXPECT_EQ(analysis->moves[4].Advantage(), std::nullopt);
    EXPECT_FALSE(analysis->IsComplete());
}

TEST_F(GameAnalysisTest, AReconnectionKeepsTheMovesAndANewGameStartsLocked) {
    Play("e2e4");
    // The same id means a reconnection, so the move survives. A different id, further down, clears
    // the list and takes back the unlock.
    SetUpBoard("game");
    EXPECT_EQ(analysis->moves.size(), 1u);

    analysis->isUnlocked = true;
    SetUpBoard("next game");
    EXPECT_TRUE(analysis->moves.empty());
    EXPECT_FALSE(analysis->isUnlocked);
}

} // namespace
} // namespace Quorvex::Multiplayer
