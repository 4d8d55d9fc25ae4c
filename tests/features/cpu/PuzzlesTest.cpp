/*
 * Plays every configured puzzle through the chess rules and uses a mate solver to confirm that its
 * solution is forced and unique. A puzzle's moves alternate, beginning with the opponent's, so the
 * player's are at the odd indices.
 */
#include "chess/ChessService.h"
#include "platform/Strings.h"
#include "puzzles/MateSolver.h"
#include "server/config/Config.h"

#include <gmock/gmock.h>

namespace Quorvex {
namespace {

// Half of the moves are the player's, so a list of four is a mate in 2.
int MateIn(const Server::Puzzle& puzzle) {
    return static_cast<int>(puzzle.moves.size() / 2);
}

/// Each move of the player must force mate, and be the only one that does: any other is rejected as wrong.
void Prove(const Server::Puzzle& puzzle) {
    ChessService chess;
    ChessGrid squares;
    chess.NewGame(puzzle.fen, squares);
    // A failed assertion leaves only this function, so the remaining puzzles are still checked.
    ASSERT_EQ(puzzle.moves.size() % 2, 0);

    ChessMoveResult result;
    for (std::size_t ply = 0; ply < puzzle.moves.size(); ++ply) {
        const ChessMove move = ChessMove::Parse(puzzle.moves[ply]);
        const bool isPlayerMove = ply % 2 == 1;
        if (isPlayerMove) {
            // In a list of four, ply 1 must mate in 2 and ply 3 in 1. The solver has to be asked
            // before the move is made on the board.
            const int movesLeft = MateIn(puzzle) - static_cast<int>(ply / 2);
            const auto keys = MateSolver::MatingMoves(*chess.game.playerToPlay, movesLeft);
            ASSERT_EQ(keys.size(), 1);
            EXPECT_EQ(move.from, (FileRank{keys[0].from->File(), keys[0].from->Rank()}));
            EXPECT_EQ(move.to, (FileRank{keys[0].to->File(), keys[0].to->Rank()}));
        }
        result = chess.MakeMove(move.from, move.to, std::nullopt, isPlayerMove, squares);
        // Moves are compared by their squares alone and are made without a promotion piece, so no
        // puzzle may contain a promotion.
        EXPECT_FALSE(chess.game.moveHistory.back().IsPromotion());
    }
    EXPECT_EQ(result.gameEndReason, GameEndReason::CHECKMATE);
}

TEST(Puzzles, EachIsAForcedMateWithOneSolutionAndTheyGrowLonger) {
    const auto puzzles = Server::Config::Load({}).puzzles;
    EXPECT_GE(puzzles.size(), 60);
    EXPECT_TRUE(std::ranges::is_sorted(puzzles, {}, MateIn));
    for (const auto& puzzle : puzzles) {
        SCOPED_TRACE(puzzle.fen);
        Prove(puzzle);
        EXPECT_THAT(Tr("LobbyPopupsTable", puzzle.description, "White").Text(),
                    testing::HasSubstr(fmt::format("Mate in {}", MateIn(puzzle))));
    }
}

} // namespace
} // namespace Quorvex
