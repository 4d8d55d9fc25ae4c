#include "ai-plugin/Engine.h"

#include "chessboard/Playing.h"
#include "core/Random.h"

#include <future>
#include <gmock/gmock.h>

namespace Quorvex::Ai {
namespace {

using namespace testing;

constexpr std::uint64_t NODE_LIMIT = 400'000;
const std::string START(Rules::Fen::GameStartPosition);

SearchResult Analyse(const std::string& fen, int depth, int lines) {
    TranspositionTable table;
    return Search(Position::FromFen(fen).value(), {depth, lines, NODE_LIMIT}, table).Run();
}

/// Everything but the information lines that an engine answers before it shuts down.
std::vector<std::string> Answers(const std::vector<std::string>& commands) {
    std::vector<std::string> lines;
    std::promise<void> done;
    Engine engine([&](const std::string& line) {
        if (line == "readyok")
            done.set_value();
        else if (!line.starts_with("info"))
            lines.push_back(line);
    });
    for (const std::string& command : commands)
        engine.Send(command);
    engine.Send("isready");
    done.get_future().wait();
    return lines;
}

TEST(Engine, AgreesWithTheRulesLibraryThroughRandomGames) {
    const auto code = [](int from, int to, char promotion) { return (from * 64 + to) * 128 + promotion; };
    const auto engineCode = [&](Move move) { return code(move.from, move.to, "PNBRQ"[move.promotion]); };
    const auto rulesCode = [&](const Rules::Move& move) {
        return code(8 * move.from->Rank() + move.from->File(), 8 * move.to->Rank() + move.to->File(),
                    Rules::TypeOf(move.PromotedTo().value_or(Rules::PieceNames::Pawn)).abbreviation);
    };

    // One start is set up with an en-passant capture, which the written position must keep.
    std::vector<std::string> starts = {"rnbqkbnr/ppp1pppp/8/3pP3/8/8/PPPP1PPP/RNBQKBNR w KQkq d6 0 3"};
    for (const Rules::PerftCase& start : Rules::PERFT_CASES)
        starts.emplace_back(start.fen);

    Rules::Game game;
    for (int round = 0; round < 2000; ++round) {
        const std::string& start = Random::Pick(starts);
        game.New(start);
        Position position = Position::FromFen(Rules::Fen::GetBoardPosition(game)).value();
        ASSERT_EQ(position.Key(), Position::FromFen(start)->Key()) << start;
        for (int ply = 0; ply < 80; ++ply) {
            const Rules::Moves theirs = Rules::LegalMoves(game);
            const std::vector<Move> ours = LegalMoves(position);
            std::vector<int> expected, actual;
            for (const Rules::Move& move : theirs)
                expected.push_back(rulesCode(move));
            for (const Move move : ours)
                actual.push_back(engineCode(move));
            std::sort(expected.data(), expected.data() + expected.size());
            std::sort(actual.data(), actual.data() + actual.size());
            ASSERT_EQ(actual, expected) << Rules::Fen::GetBoardPosition(game);
            if (ours.empty()) break;

            const Rules::Move& move = Random::Pick(theirs);
            position.Play(*std::ranges::find(ours, rulesCode(move), engineCode));
            game.MakeAMove(move.name, *move.piece, *move.to);
        }
        ASSERT_EQ(position.Key(), Position::FromFen(Rules::Fen::GetBoardPosition(game))->Key());
    }
}

TEST(Engine, FindsMatesAndCountsThemInHalfMoves) {
    const struct {
        const char *fen, *move;
        int depth, score;
    } cases[] = {
        {"6k1/5ppp/8/8/8/8/8/R3K3 w", "a1a8", 0, MATE - 1},
        {"kbK5/pp6/1P6/8/8/8/8/R7 w", "a1a6", 7, MATE - 3},
        {"r1b1kb1r/pppp1ppp/5q2/4n3/3KP3/2N3PN/PPP4P/R1BQ1B1R b kq", "f8c5", 12, MATE - 5},
        {"r5rk/5p1p/5R2/4B3/8/8/7P/7K w", "f6a6", 12, MATE - 5},
        {"2r3k1/p4p2/3Rp2p/1p2P1pK/8/1P4P1/P3Q2P/1q6 b", "b1g6", 12, MATE - 5},
        {"k7/8/1K6/8/8/8/8/7R b", "a8b8", 7, -(MATE - 2)},
        // Mate outranks the fifty-move rule.
        {"k7/8/1K6/8/8/8/8/7R w - - 99 90", "h1h8", 7, MATE - 1},
    };
    for (const auto& [fen, move, depth, score] : cases) {
        const ScoredMove best = Analyse(fen, depth, 10).lines.at(0);
        EXPECT_EQ(best.move.ToString(), move) << fen;
        EXPECT_EQ(best.score, score) << fen;
    }
}

TEST(Engine, DepthZeroSeesRecapturesAndStalemate) {
    const auto scoreOf = [](const std::string& fen, const std::string& move) {
        for (const ScoredMove& line : Analyse(fen, 0, 99).lines)
            if (line.move.ToString() == move) return line.score;
        throw std::out_of_range(move);
    };
    EXPECT_LT(scoreOf("4k3/pp6/2p5/3p4/8/8/PP6/3QK3 w", "d1d5"), 0);
    EXPECT_GT(scoreOf("4k3/pp6/8/3p4/8/8/PP6/3QK3 w", "d1d5"), 800);
    EXPECT_EQ(scoreOf("k7/p7/P7/2Q5/8/8/8/K7 w", "c5c7"), 0);
}

TEST(Engine, TheFewBestLinesAreTheHeadOfTheFullRanking) {
    for (const Rules::PerftCase& start : Rules::PERFT_CASES) {
        const auto all = Analyse(start.fen, 2, 99).lines;
        const auto few = Analyse(start.fen, 2, 5).lines;
        ASSERT_EQ(all.size(), LegalMoves(*Position::FromFen(start.fen)).size());
        ASSERT_EQ(few.size(), 5);
        EXPECT_TRUE(std::ranges::is_sorted(all, std::greater(), &ScoredMove::score));
        for (std::size_t index = 0; index < few.size(); ++index)
            EXPECT_EQ(few[index].score, all[index].score) << start.fen;
    }
}

TEST(Engine, JudgesExchanges) {
    const std::pair<const char*, bool> rookTakesOnD5[] = {
        {"4k3/8/8/3p4/8/8/3R4/4K3 w", false},   {"4k3/8/2p5/3n4/8/8/3R4/4K3 w", true},
        {"3rk3/8/8/3p4/8/8/3R4/3RK3 w", false}, {"3rk3/3r4/8/3p4/8/8/3R4/3RK3 w", true},
        {"8/8/4k3/3p4/8/8/3R4/3RK3 w", false},  {"4k3/8/2p5/3n4/8/8/3R4/3RK3 w", true},
    };
    for (const auto& [fen, loses] : rookTakesOnD5)
        EXPECT_EQ(LosesMaterial(*Position::FromFen(fen), {11, 35, Pawn}), loses) << fen;
}

TEST(Engine, AnswersEveryGoWhateverCameBefore) {
    const auto bareLabels = ElementsAre("moveOptions", "moveScores", "bestmove");
    EXPECT_THAT(Answers({"", "nonsense", "setoption name MultiPV value x", "go depth x"}), bareLabels);
    for (const char* fen :
         {"", "8/8/8/8/8/8/8/8 w", "k7/8/8/8/8/8/8/K8 w", "k7/8/8/8/8/8/8/R6K w", "kK6/9/x", "k7/8/1Q6/8/8/8/8/K7 b"})
        EXPECT_THAT(Answers({"position fen " + START, std::string("position fen ") + fen, "go depth 3"}), bareLabels)
            << fen;

    EXPECT_THAT(Answers({"setoption name MultiPV value 20", "position fen 8/P7/8/8/8/8/5k2/7K w", "go depth 4"}),
                ElementsAre(MatchesRegex("moveOptions(,[a-h1-8]{4}[qrbn]?){5}"),
                            MatchesRegex("moveScores(,-?[0-9]+){5}"), "bestmove a7a8q"));
    EXPECT_THAT(Answers({"position fen " + START, "go depth 40", "go depth 40", "stop"}),
                Contains(MatchesRegex("bestmove ....")).Times(2));
}

TEST(Engine, RepeatsItselfUnderANodeLimit) {
    const std::vector<std::string> commands = {"setoption name Nodes value 50000", "setoption name MultiPV value 20",
                                               "position fen " + START, "go depth 12"};
    EXPECT_EQ(Answers(commands), Answers(commands));
}

} // namespace
} // namespace Quorvex::Ai
