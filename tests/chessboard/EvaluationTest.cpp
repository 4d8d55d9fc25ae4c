/*
 * Checks the points that single pieces get for their placement, and then the sum for a side.
 * Positions are set up from FEN text or by playing a line on one Game, whose pawn hash table also
 * serves the second test.
 */
#include "chessboard/Evaluation.h"

#include "chessboard/Playing.h"

#include <gtest/gtest.h>

namespace Quorvex::Rules {
namespace {

TEST(Evaluation, PiecesScoreTheirPlacement) {
    const struct {
        // The sums are written out term by term and use whole-number division: 2 * 10 + 10 / 4 +
        // 20 makes 42, as 10 / 4 is 2.
        const char *fen, *line, *square;
        int points;
    } cases[] = {
        {"", "", "e2", 32 - 200},
        {"", "e2e4", "e4", 32 + 150 - 30},
        {"", "g1f3", "f3", 8 * 18 + 60},
        {"", "", "c1", 2 * 10 + 10 / 4 + 20},
        // Isolated, unsupported and passed, with no other material left.
        {"7k/8/P7/8/8/8/8/7K w", "", "a6", -10 - 10 - 100 - 30 + 80 + 2 * 240},
        {"7k/8/8/8/4K3/8/8/8 w", "", "e4", 27 + 8 * 10},
        {"7k/8/8/8/8/8/8/R6K w", "", "a1", (10 + 13 * 10) / 4 - 14},
        // Sheltered in front, open along the back rank and two diagonals' ends.
        {"q6k/8/8/8/8/8/5PPP/6K1 w", "", "g1", -200 - 4 * 75 + 1 + 2 * 10},
    };
    Game game;
    for (const auto& [fen, line, square, points] : cases) {
        game.New(fen);
        Play(game, line);
        EXPECT_EQ(Evaluation::PositionalPoints(*game.board.GetSquare(square)->piece), points) << square;
    }
}

TEST(Evaluation, SidesSumUpAndPawnScoresAreCached) {
    Game game;
    EXPECT_EQ(Evaluation::Score(game.playerWhite), 0);
    EXPECT_EQ(game.hashTablePawn.stats.hits, 0);
    EXPECT_EQ(Evaluation::Score(game.playerBlack), 0);
    // The first score found nothing and stored two entries; the second finds both and adds none.
    EXPECT_EQ(game.hashTablePawn.stats.hits, 2);
    EXPECT_EQ(game.hashTablePawn.SlotsUsed(), 2);

    Play(game, "f2f3 e7e5 g2g4 d8h4");
    // White has been mated, which must outweigh any count of material.
    EXPECT_LT(Evaluation::Score(game.playerWhite), -999'000'000);
}

} // namespace
} // namespace Quorvex::Rules
