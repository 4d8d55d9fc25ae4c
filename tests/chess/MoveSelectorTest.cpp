/*
 * Checks which of the offered moves MoveSelector picks for a given level, phase of the game and
 * position. Position sets up the board and the input the selector reads, and Choices runs the
 * selector many times over one list and gathers the places chosen. The tests alter the shared
 * input between calls, so a setting stays in force until it is changed again. Places count from 0,
 * and stronger levels choose nearer the front.
 */
#include "chess/MoveSelector.h"

#include "chess/ChessService.h"

#include <gmock/gmock.h>

namespace Quorvex {
namespace {

using testing::ElementsAre;

const std::string TEN_QUIET_MOVES = "a2a3 b2b3 c2c3 d2d3 e2e3 f2f3 g2g3 h2h3 a2a4 b2b4";

/// The computer plays White, in mid-game, against a player with time to spare.
class MoveSelectorTest : public testing::Test {
protected:
    void SetUp() override { Position(""); }

    void Position(const std::string& fen, const std::string& playerMove = "") {
        chess.NewGame(fen, vo.squares);
        vo.lastPlayerMove.reset();
        if (playerMove.empty()) return;
        ChessMove& move = vo.lastPlayerMove.emplace(ChessMove::Parse(playerMove));
        // The piece has to be read before the move is made, because MakeMove refills the grid and
        // the starting square is then empty.
        move.piece = vo.squares[move.from].piece;
        chess.MakeMove(move.from, move.to, move.promo, true, vo.squares);
    }

    /// The places in the list of all the moves that many tries choose.
    std::set<int> Choices(const std::string& list) {
        std::vector<ChessMove> candidates;
        std::istringstream words(list);
        for (std::string word; words >> word;)
            candidates.push_back(ChessMove::Parse(word));
        std::set<int> choices;
        // SelectMove returns a reference into the list it was given, so subtracting the start of
        // the list yields the place; with a copy this would not work. The choice varies, hence the
        // hundred tries: a place with a chance of one in ten would be missed about once in 37,000
        // runs.
        for (int round = 0; round < 100; ++round)
            choices.insert(static_cast<int>(&MoveSelector(chess, vo, candidates).SelectMove() - candidates.data()));
        return choices;
    }

    ChessService chess;
    AiMoveInputVO vo{.aiColor = ChessColor::WHITE,
                     .playerColor = ChessColor::BLACK,
                     .aiMoveDelay = AiMoveDelay::CPU,
                     .aiMoveNumber = 20,
                     .cpuStrengthPct = 0.5f};
};

TEST_F(MoveSelectorTest, WeakerLevelsPickDeeperInTheList) {
    const std::set<int> byLevel[] = {{8, 9},    {7, 8, 9}, {6, 7, 8}, {5, 6, 7}, {4, 5, 6},
                                     {2, 3, 4}, {2, 3, 4}, {0, 1, 2}, {0, 1, 2}, {0}};
    for (int level = 1; level <= 10; ++level) {
        vo.cpuStrengthPct = static_cast<float>(level) / 10;
        // Level 1 is at index 0. With ten moves it picks the last two places, 8 and 9, while level
        // 10 keeps to the first.
        EXPECT_EQ(Choices(TEN_QUIET_MOVES), byLevel[level - 1]) << level;
    }
    EXPECT_ANY_THROW(Choices(""));
}

TEST_F(MoveSelectorTest, VariesTheOpeningPanicsOnlineAndPlaysEndingsBest) {
    vo.aiMoveNumber = 3;
    // At level 5 the usual places are 4 to 6; this early in the game the first three may be chosen
    // as well.
    EXPECT_THAT(Choices(TEN_QUIET_MOVES), ElementsAre(0, 1, 2, 4, 5, 6));
    vo.aiMoveNumber = 4;
    vo.aiMoveDelay = AiMoveDelay::LESS_10_S;
    vo.opponentTimer = 9999;
    // With 9999 left on the opponent's timer, the last place of the list joins the usual ones.
    EXPECT_THAT(Choices(TEN_QUIET_MOVES), ElementsAre(4, 5, 6, 9));
    vo.opponentTimer = 10'000;
    Position("4k3/ppp5/8/8/8/8/PPPPPPPP/4K3 w");
    EXPECT_THAT(Choices(TEN_QUIET_MOVES), ElementsAre(0));
}

TEST_F(MoveSelectorTest, RecapturesWhatPays) {
    Position("3qk3/pppp4/4p3/8/5P2/8/PPP5/4K3 b", "d8g5");
    EXPECT_THAT(Choices("a2a3 f4g5 b2b3 c2c3 a2a4 b2b4"), ElementsAre(1));
    EXPECT_TRUE(MoveSelector::IsReactionaryCaptureAvailable(chess, vo));

    Position("4k3/ppp4p/5p2/6p1/8/8/PPP5/4K1R1 b", "a7a6");
    // Replaces the move just played with a pawn's step to g5. The rook could take it, but f6
    // guards the square. The change to e5 below points at an empty square, where there is nothing
    // to take back.
    vo.lastPlayerMove = ChessMove{{6, 6}, {6, 4}, ChessPiece{"p", ChessColor::BLACK}};
    EXPECT_FALSE(MoveSelector::IsReactionaryCaptureAvailable(chess, vo));
    vo.lastPlayerMove->to = {4, 4};
    EXPECT_FALSE(MoveSelector::IsReactionaryCaptureAvailable(chess, vo));
}

TEST_F(MoveSelectorTest, EvadesWithTheWorstSafeRetreat) {
    Position("4k3/pppp4/8/4N3/8/8/PPPP4/4K3 b", "d7d6");
    // The pawn on d6 attacks the knight. Its retreats are at places 0, 2 and 4, but c6 is covered
    // by the pawn on b7, so g4 is the last safe one.
    EXPECT_THAT(Choices("e5f3 a2a3 e5g4 b2b3 e5c6 c2c3"), ElementsAre(2));
}

TEST_F(MoveSelectorTest, StepsBackFromCancelledMoves) {
    const std::string fen = "4k3/pppp4/8/8/8/8/PPPP4/4K2R w";
    Position(fen);
    EXPECT_THAT(Choices("a2a3 b2b3 e1e2 e1f1 e1f2 e1d1"), ElementsAre(1));
    EXPECT_THAT(Choices("a2a3 b2b3 h1h2 h1h3 h1h4 h1h5"), ElementsAre(2, 3, 4));
    vo.aiMoveNumber = 10;
    // The same list gave the rook's moves at move 20; at move 10 the choice goes back to the last
    // move before them.
    EXPECT_THAT(Choices("a2a3 b2b3 h1h2 h1h3 h1h4 h1h5"), ElementsAre(1));

    Position("4k3/pppp4/8/7n/8/8/PPPP4/4K2R w");
    vo.aiMoveNumber = 11;
    EXPECT_THAT(Choices("a2a3 h1h5 b2b3 c2c3 d2d3 a2a4"), ElementsAre(1));
    Position("8/ppppk2P/8/8/8/8/PPPP4/4K3 w");
    EXPECT_THAT(Choices("a2a3 h7h8q h7h8n b2b3 c2c3 d2d3"), ElementsAre(1));
}

TEST_F(MoveSelectorTest, OnlyACarelessBotMindsItsQueen) {
    Position("4k3/pppp4/8/8/8/8/PPP5/3QK3 w");
    vo.cpuStrengthPct = 0;
    // Taking on d7 loses the queen to the king. At strength 0 the last place is chosen all the
    // same, unless the computer plays as a bot.
    EXPECT_THAT(Choices("a2a3 b2b3 d1d7"), ElementsAre(2));
    vo.isBot = true;
    EXPECT_THAT(Choices("a2a3 b2b3 d1d7"), ElementsAre(1));
}

} // namespace
} // namespace Quorvex
