/*
 * Times the chess rules, the search and whole games of self-play. Perft checks its leaf counts as
 * it goes, so a fast but wrong move generator fails. Analysis measures one search on a position,
 * while BareKing and Match play games to their end under virtual time and report the outcome in
 * counters and labels. Each benchmark is registered with `Once`, so its figures come from a single
 * pass.
 */
#include "ai-plugin/Search.h"
#include "benchmarks/SelfPlay.h"
#include "chessboard/Game.h"
#include "core/Random.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>

namespace Quorvex {
namespace {

using benchmark::Counter;
using benchmark::State;

constexpr char OPENING[] = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1";
constexpr char MIDDLE_GAME[] = "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1";
constexpr char ENDING[] = "8/2p5/3p4/KP5r/1R3p1k/8/4P1P1/8 w - - 0 1";
constexpr char SIXTEEN_QUEENS[] = "kb6/pp6/1qQqQqQq/1QqQqQqQ/2Q1q3/8/6PP/6BK w - - 0 1";

// One iteration, because a pass is long and the counters describe that pass. Real time also makes
// the rate counters count per second of wall time rather than of this thread's CPU time.
void Once(benchmark::internal::Benchmark* run) {
    run->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);
}

/// Counts the leaves of a position whose published count is known, and fails on any other count.
void Perft(State& state, const char* fen, int depth, std::uint64_t published) {
    Rules::Game game;
    game.New(fen);
    for (auto _ : state) {
        const std::uint64_t leaves = Rules::Perft(*game.playerToPlay, depth);
        if (leaves != published) state.SkipWithError(fmt::format("{} leaves, not {}", leaves, published).c_str());
        // As a rate, the count is divided by the elapsed time and shows leaves per second.
        state.counters["leaves"] = Counter(static_cast<double>(leaves), Counter::kIsRate);
    }
}
BENCHMARK_CAPTURE(Perft, opening, OPENING, 5, 4'865'609)->Apply(Once);
BENCHMARK_CAPTURE(Perft, middleGame, MIDDLE_GAME, 4, 4'085'603)->Apply(Once);
BENCHMARK_CAPTURE(Perft, enPassant, ENDING, 5, 674'624)->Apply(Once);
BENCHMARK_CAPTURE(Perft, promotions, "r3k2r/Pppp1ppp/1b3nbN/nP6/BBP1P3/q4N2/Pp1P2PP/R2Q1RK1 w kq - 0 1", 4, 422'333)
    ->Apply(Once);
BENCHMARK_CAPTURE(Perft, checks, "rnbq1k1r/pp1Pbppp/2p5/8/2B5/8/PPP1NnPP/RNBQK2R w KQ - 1 8", 4, 2'103'487)
    ->Apply(Once);
BENCHMARK_CAPTURE(Perft, underPromotions, "n1n5/PPPk4/8/8/8/8/4Kppp/5N1N b - - 0 1", 4, 182'838)->Apply(Once);

/// The heaviest search that the game asks for; it must take less than a second.
void Analysis(State& state, const char* fen) {
    // Empty at the start of each benchmark, so no position profits from another's search.
    Ai::TranspositionTable table;
    for (auto _ : state) {
        const auto result = Ai::Search(Ai::Position::FromFen(fen).value(), {.depth = 12, .lines = 20}, table).Run();
        state.counters["nodes"] = Counter(static_cast<double>(result.nodes), Counter::kIsRate);
        // The depth reached, to be read beside the time: a search that ends early is not a faster
        // one.
        state.counters["depth"] = result.depth;
    }
}
BENCHMARK_CAPTURE(Analysis, opening, OPENING)->Apply(Once);
BENCHMARK_CAPTURE(Analysis, middleGame, MIDDLE_GAME)->Apply(Once);
BENCHMARK_CAPTURE(Analysis, ending, ENDING)->Apply(Once);
BENCHMARK_CAPTURE(Analysis, sixteenQueens, SIXTEEN_QUEENS)->Apply(Once);

void BareKing(State& state, const char* fen) {
    Clock::UseVirtualTime(0);
    for (auto _ : state) {
        const SelfPlay::Outcome outcome = SelfPlay().Play(fen, 10, 10);
        // White moves first, so an odd count is rounded up: 19 half-moves and 20 both make 10
        // moves.
        state.counters["moves"] = (outcome.halfMoves + 1) / 2;
        state.SetLabel(ToString(outcome.reason));
    }
}
BENCHMARK_CAPTURE(BareKing, queen, "8/8/8/4k3/8/8/8/KQ6 w")->Apply(Once);
BENCHMARK_CAPTURE(BareKing, rook, "8/8/8/3k4/8/8/8/K6R w")->Apply(Once);
BENCHMARK_CAPTURE(BareKing, twoBishops, "8/8/8/3k4/8/8/8/KBB5 w")->Apply(Once);
BENCHMARK_CAPTURE(BareKing, bishopAndKnight, "8/8/8/3k4/8/8/8/KBN5 w")->Apply(Once);

/// The first level's results against the second, with alternating colours, on fixed work.
void Match(State& state) {
    // Keep this even, so that each level has White equally often.
    constexpr int games = 4;
    const auto level = static_cast<int>(state.range(0));
    const auto rival = static_cast<int>(state.range(1));
    // Must stay in scope for all the games.
    const FixedWork fixedWork;
    Clock::UseVirtualTime(0);
    // A fixed seed, so that random choices don't differ from run to run.
    Random::Seed(1);
    for (auto _ : state) {
        for (int game = 0; game < games; ++game) {
            const ChessColor own = game % 2 == 0 ? ChessColor::WHITE : ChessColor::BLACK;
            const auto outcome =
                own == ChessColor::WHITE ? SelfPlay().Play("", level, rival) : SelfPlay().Play("", rival, level);
            // Counted from the first level's side: in game 1 it has Black, so a win for White adds
            // to "lost". The counters add up over the games.
            state.counters[outcome.winner == own ? "won" : outcome.winner == ChessColor::NONE ? "drawn" : "lost"] += 1;
        }
    }
}
BENCHMARK(Match)->Args({10, 6})->Args({6, 2})->Apply(Once);

} // namespace
} // namespace Quorvex
