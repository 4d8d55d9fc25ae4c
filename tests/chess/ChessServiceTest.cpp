/*
 * Checks the rules of chess through ChessService: kinds of move, captures, checks, endings,
 * refusals and the judgement of exchanges. Play starts a new game from a FEN text, plays a line of
 * moves given as squares and returns the result of the last one. Tests then compare that result,
 * the grid that the service refilled, or the answers to further questions about the position.
 * Because Play starts anew, the cases in a table do not influence one another.
 */
#include "chess/ChessService.h"

#include <gmock/gmock.h>

namespace Quorvex {
namespace {

using enum GameEndReason;

// Reads the first two characters unchecked, so the name must have at least a file and a rank.
FileRank At(std::string_view name) {
    return FileRank::FromAlgebraic(name[0], name[1]);
}

class ChessServiceTest : public testing::Test {
protected:
    /// Sets the position up and answers the last move's result.
    ChessMoveResult Play(const std::string& fen, const std::string& line = "", bool isPlayerTurn = true) {
        chess.NewGame(fen, squares);
        ChessMoveResult result;
        std::istringstream words(line);
        // Reading word by word ignores extra spaces, so lines may end in one and be joined. An
        // empty line leaves the default result. The same isPlayerTurn goes with every move of the
        // line, whichever colour makes it.
        for (std::string word; words >> word;) {
            const ChessMove move = ChessMove::Parse(word);
            result = chess.MakeMove(move.from, move.to, move.promo, isPlayerTurn, squares);
        }
        return result;
    }

    ChessService chess;
    ChessGrid squares;
};

TEST_F(ChessServiceTest, ReportsTheKindOfMoveAndRefillsTheGrid) {
    // For castling, the square looked at is the rook's new one, which shows that both pieces
    // moved. A promotion without a letter means a queen, and a capital letter is accepted too.
    const struct {
        const char* move;
        ChessMoveFlag flag;
        const char *square, *piece;
    } cases[] = {
        {"e1e2", ChessMoveFlag::STANDARD, "e2", "K"},
        {"e1g1", ChessMoveFlag::CASTLE_KING_SIDE, "f1", "R"},
        {"e1c1", ChessMoveFlag::CASTLE_QUEEN_SIDE, "d1", "R"},
        {"b7b8", ChessMoveFlag::PAWN_PROMOTION_QUEEN, "b8", "Q"},
        {"b7b8r", ChessMoveFlag::PAWN_PROMOTION_ROOK, "b8", "R"},
        {"b7b8b", ChessMoveFlag::PAWN_PROMOTION_BISHOP, "b8", "B"},
        {"b7b8N", ChessMoveFlag::PAWN_PROMOTION_KNIGHT, "b8", "N"},
        {"e5d6", ChessMoveFlag::EN_PASSANT, "d6", "P"},
    };
    for (const auto& [move, flag, square, piece] : cases) {
        EXPECT_EQ(Play("6k1/1P6/8/3pP3/8/8/8/R3K2R w KQ d6", move).moveFlag, flag) << move;
        EXPECT_EQ(squares[At(square)].piece, (ChessPiece{piece, ChessColor::WHITE})) << move;
    }
}

TEST_F(ChessServiceTest, ReportsCapturesChecksAndScores) {
    const ChessMoveResult capture = Play("", "e2e4 a7a6 e4e5 d7d5 e5d6");
    // In an en passant capture the pawn taken stands on d5, not on d6 where the capturing pawn
    // lands, so d5 must also be emptied in the grid.
    EXPECT_EQ(capture.capturedSquare->fileRank, At("d5"));
    EXPECT_EQ(capture.capturedSquare->piece, (ChessPiece{"p", ChessColor::BLACK}));
    EXPECT_FALSE(squares[At("d5")].piece);
    EXPECT_EQ(chess.GetScore(ChessColor::BLACK), -1);
    EXPECT_EQ(chess.GetPieceCount(ChessColor::BLACK), 15);

    // The same check is reported for the opponent or for the player, depending on whose turn the
    // caller said it was.
    for (const bool isPlayerTurn : {true, false}) {
        const ChessMoveResult check = Play("", "e2e4 f7f6 d1h5", isPlayerTurn);
        EXPECT_EQ(check.isOpponentInCheck, isPlayerTurn);
        EXPECT_EQ(check.isPlayerInCheck, !isPlayerTurn);
        EXPECT_EQ(check.description, "Qh5+");
    }
}

TEST_F(ChessServiceTest, EndsGames) {
    // Both knights go out and come back, so each use of this line repeats the starting position.
    // Two uses make it appear three times, which only raises the flag; four make it five times,
    // which ends the game.
    const std::string there = "g1f3 g8f6 f3g1 f6g8 ";
    // The FEN clock counts half-moves: from 98 one quiet move makes 99 and changes nothing, from
    // 99 it makes 100 and raises the fifty-move flag without ending the game.
    const struct {
        std::string fen, line;
        GameEndReason reason;
        bool fifty, threefold;
    } cases[] = {
        {"", "f2f3 e7e5 g2g4 d8h4", CHECKMATE},
        {"k7/8/8/2Q5/8/8/8/K7 w", "c5b6", STALEMATE},
        {"kb6/8/8/8/8/8/8/KNN5 w", "a1a2", DRAW_BY_INSUFFICIENT_MATERIAL},
        {"k7/8/8/8/8/8/8/KNB5 w", "a1a2", NONE},
        {"k7/8/8/8/8/8/7P/K7 w", "a1a2", NONE},
        {"k7/8/8/8/8/8/7P/K7 w - - 98 80", "a1a2", NONE},
        {"k7/8/8/8/8/8/7P/K7 w - - 99 80", "a1a2", NONE, true},
        {"", there, NONE},
        {"", there + there, NONE, false, true},
        {"", there + there + there + there, DRAW_BY_THREEFOLD_REPEAT_RULE_WITHOUT_MOVE, false, true},
    };
    for (const auto& [fen, line, reason, fifty, threefold] : cases) {
        const ChessMoveResult result = Play(fen, line);
        EXPECT_EQ(result.gameEndReason, reason) << fen << line;
        EXPECT_EQ(result.isFiftyMoveRuleActive, fifty) << fen << line;
        EXPECT_EQ(result.isThreefoldRepeatRuleActive, threefold) << fen << line;
    }
}

TEST_F(ChessServiceTest, SeventyFiveQuietMovesEndTheGame) {
    // The kings walk rounds of three and four squares, so no position comes five times.
    const char* const white[] = {"a1a2", "a2b1", "b1a1"};
    const char* const black[] = {"a8a7", "a7b7", "b7b8", "b8a8"};
    std::string line;
    for (int move = 0; move < 25; ++move)
        line += fmt::format("{} {} ", white[move % 3], black[move % 4]);
    // The clock starts at 99 and 25 moves by each side bring it to 149, where play goes on. The
    // one extra move by White makes 150 and ends the game. The walk repeats after twelve moves by
    // each side, so a position comes three times at most.
    const std::string fen = "k7/8/8/8/8/8/7P/K7 w - - 99 80";
    EXPECT_EQ(Play(fen, line).gameEndReason, NONE);
    EXPECT_EQ(Play(fen, line + white[25 % 3]).gameEndReason, DRAW_BY_FIFTY_MOVE_RULE_WITHOUT_MOVE);
}

TEST_F(ChessServiceTest, RefusesIllegalMovesAndChangesNothing) {
    Play("", "e2e4 e7e5");
    const std::string fen = chess.GetFen();
    // In order: a piece of the side not to move, an empty square, a blocked pawn, a start and a
    // target off the board, and a promotion piece for a pawn that does not promote.
    const ChessMove illegal[] = {{At("d7"), At("d5")}, {At("d4"), At("d5")}, {At("e4"), At("e5")},
                                 {{-1, 0}, At("a3")},  {At("a2"), {16, 2}},  {At("a2"), At("a3"), {}, "q"}};
    for (const ChessMove& move : illegal) {
        EXPECT_THROW(chess.MakeMove(move.from, move.to, move.promo, true, squares), IllegalMoveError);
        EXPECT_THROW(chess.NewGame("no position", squares), std::runtime_error);
        EXPECT_EQ(chess.GetFen(), fen);
    }
    EXPECT_TRUE(chess.GetPossibleMoves(At("d4"), squares).empty());
    // The same pawn move without the promotion piece is accepted, so the "q" alone was the reason
    // for the refusal.
    EXPECT_EQ(chess.MakeMove(At("a2"), At("a3"), "", true, squares).description, "a3");
}

TEST_F(ChessServiceTest, APinnedPieceDefendsButCannotCapture) {
    Play("4r1k1/8/8/3n4/4P3/8/8/3QK3 w");
    // The rook on e8 pins the pawn on e4 to its king, which leaves the queen as the cheapest piece
    // able to take on d5. The pawn still counts as a defender of f5.
    EXPECT_EQ(chess.GetCheapestAttackingMoveToSquare(At("d5"))->from, At("d1"));
    EXPECT_TRUE(chess.IsSquareDefended(At("f5"), ChessColor::WHITE));
    Play("6k1/8/8/3n4/4P3/8/8/3QK3 w");
    EXPECT_EQ(chess.GetCheapestAttackingMoveToSquare(At("d5"))->from, At("e4"));
    // The queen could move to a1, but there is nothing to capture, so the question is refused.
    EXPECT_THROW(chess.GetCheapestAttackingMoveToSquare(At("a1")), IllegalMoveError);
}

TEST_F(ChessServiceTest, JudgesExchangesAndLeavesTheGameAsItWas) {
    // A knight that a pawn can take is a bad trade even when defended, a knight for a knight is
    // even, and a rook for a queen pays although the rook is lost.
    const struct {
        const char *fen, *move;
        bool isWeak;
    } cases[] = {
        {"4k3/8/8/3p4/8/2N2P2/8/4K3 w - - 0 1", "c3e4", true},
        {"4k3/8/5n2/8/8/2N2P2/8/4K3 w - - 0 1", "c3e4", false},
        {"4k3/8/2p5/3q4/8/8/8/3RK3 w - - 0 1", "d1d5", false},
        // The knight loses its only defender.
        {"3rk3/8/8/8/3N4/8/8/3RK3 w - - 0 1", "d1a1", true},
    };
    for (const auto& [fen, text, isWeak] : cases) {
        Play(fen);
        const ChessMove move = ChessMove::Parse(text);
        EXPECT_EQ(chess.WillMoveCauseWeakExchangeOrFeed(move.from, move.to, {}), isWeak) << fen;
        // The judgement must leave no trial move behind on the board.
        EXPECT_EQ(chess.GetFen(), fen);
    }

    Play("4k3/p1p5/1p1r4/4P3/7n/8/8/1R2K2R w");
    // The pawn gains by taking the rook on d6 even if c7 takes back, and the knight on h4 is
    // undefended. The pawn on b6 is missing from the answer because pawns guard it against the
    // rook.
    EXPECT_THAT(chess.GetProfitableCapturesAvailable(ChessColor::WHITE),
                testing::UnorderedElementsAre(At("d6"), At("h4")));
    EXPECT_EQ(chess.GetCheapestAttackingMoveToSquareAfterMove(At("b1"), At("b6"), {})->piece->name, "p");
    EXPECT_TRUE(chess.WillSquareBeDefendedAfterMove(At("e5"), At("d6"), {}, ChessColor::BLACK));
}

} // namespace
} // namespace Quorvex
