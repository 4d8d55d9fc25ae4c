#include "app/shared-server/ComputerPlayer.h"
#include "ai-plugin/Evaluation.h"
#include "server/game/LevelCheck.h"
#include "wire/Bots.h"

#include <gtest/gtest.h>

#include <sstream>

namespace Quorvex {
namespace {

std::vector<std::string> Moves(const std::string& text) {
    std::istringstream list(text);
    std::vector<std::string> moves;
    for (std::string move; list >> move;)
        moves.push_back(move);
    return moves;
}

/// An honest game of the bot at the rating 2200, white, on 35,000 nodes a search, before its 92nd move: its two knights
/// (c3, e4) and king (c2) against the player's queen (d4) and king (b6). Ne4-f6 looks like a knight given away, but
/// Qxf6 is met by Nc3-e4+, which forks king and queen.
const std::vector<std::string> KnightsAgainstTheQueen =
    Moves("e2e4 e7e6 e4e5 d7d6 d2d4 d6e5 d4e5 d8d1 e1d1 f8c5 f2f3 b8c6 f3f4 g8e7 b1c3 e7f5 g2g3 e8g8 f1d3 c6b4 c3e4 "
          "f5e3 c1e3 c5e3 g1f3 c8d7 a2a4 a8d8 d1e2 f7f5 e5f6 b4d5 d3c4 e3b6 a4a5 b6e3 h1d1 c7c6 a1a3 b7b5 c4a2 g7f6 "
          "a3e3 d5e3 d1d7 d8d7 a2e6 g8g7 e6d7 e3c2 e2d2 c2b4 e4c5 g7f7 d7e6 f7e7 e6f5 f8d8 d2c3 b4a2 c3b3 a2c1 b3b4 "
          "c1a2 b4a3 d8d5 c5b3 d5f5 f3d4 b5b4 a3a2 f5h5 d4c6 e7d6 c6a7 d6c7 b3d4 h5h2 a7c6 h2d2 d4b3 d2g2 c6b4 g2g3 "
          "b4d5 c7d6 d5f6 g3f3 f6e4 d6d5 e4f6 d5d6 f6e4 d6d5 a5a6 f3f4 b3c5 d5c6 a2b3 c6b6 b3c4 h7h5 c4d4 h5h4 d4e3 "
          "f4f5 b2b3 h4h3 b3b4 h3h2 e4g3 f5f1 e3d4 f1g1 a6a7 b6a7 c5e4 a7b6 d4c4 b6c6 c4d4 c6b6 d4c4 b6c6 c4c3 g1b1 "
          "c3c4 b1d1 e4c3 d1c1 c4d3 c1g1 c3e2 c6b5 d3c3 g1g2 c3d2 g2g1 d2e3 g1f1 g3f1 h2h1q f1g3 h1h6 e3d3 h6h3 d3d2 "
          "b5b4 g3e4 b4c4 e4d6 c4b4 d6e4 b4c4 e4d6 c4c5 d6e4 c5b4 e2f4 h3h2 f4e2 h2h3 e2f4 h3h2 f4e2 h2h1 e2c3 h1f3 "
          "d2c2 f3f7 c2d2 f7d7 d2c2 d7d4 c2b2 d4c4 b2c2 c4d4 c3a2 b4a5 a2c3 a5b6");

// The referee's list ranks the lines below its first with a search four half-moves shallower, which sees Ne4-f6 lose
// the knight; a search on the bot's 35,000 nodes reaches deeper and has it as its first line. A search as deep as the
// referee's first line scores it with the best, and the move loses nothing, while a knight that is really given away
// still loses more than the level would. The game is one of the hand-written evaluation, which the referee uses here:
// it judges the ending as the judge does (after Ne4-f6 Qd4-f2+, about -0.6 and the judge -1.0 for the knights), where
// a learned evaluation may put the queen two pawns or more further ahead (one net did, at -3.4), and its search then
// sees Ne4-f6 lose.
TEST(ComputerPlayer, AMoveThatTheListScoresShallowlyIsWeighedAsDeeplyAsTheFirstLine) {
    const struct HandWritten {
        Ai::Evaluator chosen = Ai::CurrentEvaluator();
        HandWritten() { Ai::UseEvaluator(Ai::Evaluator::HandWritten); }
        ~HandWritten() { Ai::UseEvaluator(chosen); }
    } handWritten;
    const auto referee = NewComputerPlayer();
    const float level = Quorvex::Wire::Bots::DifficultyFor(2200);
    const struct {
        const char* move;
        bool losesAPiece;
    } cases[] = {{"e4f6", false}, {"e4d6", true}, {"c3a4", true}};
    for (const auto& [move, losesAPiece] : cases) {
        SCOPED_TRACE(move);
        const auto weighed = referee->Weigh(KnightsAgainstTheQueen, move, level, true, false);
        EXPECT_TRUE(weighed.couldChoose);
        ASSERT_TRUE(weighed.loss.has_value()) << "the game is still open";
        const auto objection = Server::LevelObjection({{KnightsAgainstTheQueen.size(), move, weighed}}, "bot");
        if (losesAPiece) {
            EXPECT_GE(*weighed.loss, 400);
            EXPECT_TRUE(objection.has_value());
        } else {
            EXPECT_LT(*weighed.loss, 50);
            EXPECT_EQ(objection, std::nullopt);
        }
    }
}

} // namespace
} // namespace Quorvex
