// The engine on its own: how fast and how deep it searches, and how it treats repetitions.
#include "ai-plugin/Engine.h"
#include "benchmarks/SelfPlay.h"
#include "benchmarks/Statistics.h"
#include "chess/RankedMoves.h"
#include "contracts/chess/ChessAiConfig.h"
#include "core/Random.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <ctime>
#include <fmt/format.h>
#include <fmt/ranges.h>
#include <future>
#include <numeric>

namespace Quorvex {
namespace {

using benchmark::Counter;
using benchmark::State;
using Benchmarks::Mean;
using Benchmarks::Median;

/// Openings, middle games and endings, quiet and sharp.
constexpr const char* POSITIONS[] = {
    "r1bqk1nr/pppp1ppp/2n5/2b1p3/2B1P3/5N2/PPPP1PPP/RNBQK2R w KQkq - 4 4",
    "rnbqkb1r/ppp1pppp/5n2/3p4/3P4/5N2/PPP1PPPP/RNBQKB1R w KQkq - 2 3",
    "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1",
    "r2q1rk1/pp2bppp/2n1pn2/3p4/3P4/2NBPN2/PP3PPP/R2Q1RK1 w - - 0 10",
    "r3k2r/pp1n1ppp/2pbpn2/q7/3P4/2NBPN2/PPQ2PPP/R3K2R w KQkq - 0 11",
    "2r2rk1/pp1bqppp/2n1pn2/3p4/3P1B2/2PBPN2/PP1N1PPP/R2Q1RK1 w - - 0 12",
    "6k1/pp3pp1/4p2p/8/2r5/P4N2/1P3PPP/3R2K1 w - - 0 25",
    "8/5pk1/6p1/3R3p/r6P/6P1/5PK1/8 w - - 0 40",
    "8/2B5/6k1/p4p1p/5P1r/4p3/6K1/3B4 b - - 7 57",
    "8/2p5/3p4/KP5r/1R3p1k/8/4P1P1/8 w - - 0 1",
};

/// Far more than any search here needs: the depth alone ends it.
constexpr std::uint64_t UNLIMITED = 1'000'000'000;

double ThreadSeconds() {
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) * 1e-9;
}

void Once(benchmark::internal::Benchmark* run) {
    run->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);
}

struct Measured {
    std::vector<double> wall, cpu, depth;
    std::uint64_t nodes = 0;
    /// Each position's own, which any change to how fast the search runs must leave as they are.
    std::vector<std::uint64_t> nodesByPosition;

    void Report(State& state) const {
        state.counters["wall_median_s"] = Median(wall);
        state.counters["wall_worst_s"] = std::ranges::max(wall);
        state.counters["cpu_median_s"] = Median(cpu);
        state.counters["cpu_mean_s"] = Mean(cpu);
        state.counters["depth_mean"] = Mean(depth);
        state.counters["depth_min"] = std::ranges::min(depth);
        state.counters["nodes_per_cpu_s"] = static_cast<double>(nodes) / std::accumulate(cpu.begin(), cpu.end(), 0.0);
        state.counters["nodes"] = static_cast<double>(nodes);
        state.SetLabel(fmt::format("nodes by position {}", fmt::join(nodesByPosition, " ")));
    }
};

/// Searches every position afresh, as the game does for each hint.
Measured SearchAll(Ai::SearchLimits limits) {
    Measured measured;
    Ai::TranspositionTable table;
    for (const char* fen : POSITIONS) {
        table.Clear();
        const auto wallStart = std::chrono::steady_clock::now();
        const double cpuStart = ThreadSeconds();
        const auto result = Ai::Search(Ai::Position::FromFen(fen).value(), limits, table).Run();
        measured.cpu.push_back(ThreadSeconds() - cpuStart);
        measured.wall.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count());
        measured.depth.push_back(result.depth);
        measured.nodes += result.nodes;
        measured.nodesByPosition.push_back(result.nodes);
    }
    return measured;
}

/// The time that depth 12 takes, whatever the clock says: the node limit takes the clock's place.
void DepthTwelve(State& state) {
    for (auto _ : state)
        SearchAll({.depth = 12, .lines = static_cast<int>(state.range(0)), .nodes = UNLIMITED}).Report(state);
}
BENCHMARK(DepthTwelve)->ArgName("lines")->Arg(1)->Arg(20)->Apply(Once);

/// A hint as the game asks for it, on the clock, its lines near a grade's limit searched again.
void Hint(State& state) {
    const std::vector<int> gradeDrops(RankedMoves::GRADE_DROPS.begin(), RankedMoves::GRADE_DROPS.end());
    for (auto _ : state)
        SearchAll({.depth = 12, .lines = 20, .gradeDrops = gradeDrops}).Report(state);
}
BENCHMARK(Hint)->Apply(Once);

/// How well a hint's other nineteen lines are scored and ordered, against each move searched on its own to depth 12.
void HintLines(State& state) {
    for (auto _ : state) {
        double error = 0;
        int lines = 0, pairs = 0, pairsInOrder = 0;
        Ai::TranspositionTable table;
        for (const char* fen : POSITIONS) {
            const Ai::Position root = Ai::Position::FromFen(fen).value();
            table.Clear();
            const auto hint = Ai::Search(root, {.depth = 12, .lines = 20, .nodes = UNLIMITED}, table).Run().lines;
            std::vector<int> exact;
            for (std::size_t index = 1; index < hint.size(); ++index) {
                Ai::Position child = root;
                child.Play(hint[index].move);
                table.Clear();
                const auto reply = Ai::Search(child, {.depth = 11, .nodes = UNLIMITED}, table).Run();
                exact.push_back(reply.lines.empty() ? 0 : -reply.lines.front().score);
                error += std::abs(std::clamp(exact.back(), -2000, 2000) - std::clamp(hint[index].score, -2000, 2000));
                ++lines;
            }
            for (std::size_t first = 0; first < exact.size(); ++first)
                for (std::size_t second = first + 1; second < exact.size(); ++second, ++pairs)
                    pairsInOrder += exact[first] >= exact[second];
        }
        state.counters["score_error_mean_cp"] = error / lines;
        state.counters["pairs_in_order"] = static_cast<double>(pairsInOrder) / pairs;
    }
}
BENCHMARK(HintLines)->Apply(Once);

/// Lets an engine answer the commands and gives its best move and that move's score.
std::pair<std::string, int> BestOf(const std::vector<std::string>& commands) {
    std::string moves, scores;
    std::promise<void> done;
    {
        Ai::Engine engine([&](const std::string& line) {
            if (line.starts_with("moveOptions,")) moves = line.substr(12);
            if (line.starts_with("moveScores,")) scores = line.substr(11);
            if (line == "readyok") done.set_value();
        });
        for (const std::string& command : commands)
            engine.Send(command);
        engine.Send("isready");
        done.get_future().wait();
    }
    return {moves.substr(0, moves.find(',')), std::stoi(scores)};
}

/// A minor-piece ending in which Black is ahead and has twice shuffled its king between g6 and h6. Going back to h6
/// would repeat a position for the third time; White, behind, is glad of it once Black has, for then c7d8 draws too.
constexpr char SHUFFLE_START[] = "8/2B5/6k1/p4p1p/5P1r/4p3/6K1/3B4 b - - 3 55";
constexpr char SHUFFLE[] = "g6h6 c7d8 h6g6 d8c7 g6h6 c7d8 h6g6 d8c7";

void Repetition(State& state) {
    for (auto _ : state) {
        const std::string withHistory = fmt::format("position fen {} moves {}", SHUFFLE_START, SHUFFLE);
        const std::vector<std::string> options = {
            "setoption name Nodes value 2000000", "setoption name MultiPV value 1",
            std::string("setoption name Contempt value ") + ChessAiConfig::ENGINE_CONTEMPT};
        const auto ask = [&](const std::string& position) {
            auto commands = options;
            commands.push_back(position);
            commands.emplace_back("go depth 12");
            return BestOf(commands);
        };
        // Only the position, as the game told the engine before it sent the moves.
        const auto [alone, aloneScore] = ask("position fen 8/2B5/6k1/p4p1p/5P1r/4p3/6K1/3B4 b - - 11 59");
        const auto [ahead, aheadScore] = ask(withHistory);
        // Only a third time draws: c7d8 after the first shuffle and g6h6 would be the second, which Black may avoid.
        const auto [behind, behindScore] = ask(withHistory + " g6h6");
        state.counters["ahead_avoids"] = ahead != "g6h6";
        state.counters["ahead_score"] = aheadScore;
        state.counters["behind_repeats"] = behind == "c7d8";
        state.counters["behind_score"] = behindScore;
        state.SetLabel(fmt::format("ahead plays {} ({}), without the history {} ({}); behind plays {}", ahead,
                                   aheadScore, alone, aloneScore, behind));
    }
}
BENCHMARK(Repetition)->Apply(Once);

/// Each level against the one two below, with alternating colours, every search on the same fixed work.
void Ladder(State& state) {
    constexpr int games = 6;
    const auto level = static_cast<int>(state.range(0));
    const FixedWork fixedWork;
    Clock::UseVirtualTime(0);
    Random::Seed(static_cast<std::uint64_t>(level));
    for (auto _ : state) {
        for (int game = 0; game < games; ++game) {
            const ChessColor own = game % 2 == 0 ? ChessColor::WHITE : ChessColor::BLACK;
            const auto outcome = own == ChessColor::WHITE ? SelfPlay().Play("", level, level - 2)
                                                          : SelfPlay().Play("", level - 2, level);
            state.counters[outcome.winner == own ? "won" : outcome.winner == ChessColor::NONE ? "drawn" : "lost"] += 1;
        }
    }
}
BENCHMARK(Ladder)->ArgName("level")->DenseRange(3, 10)->Apply(Once);

/// What starting the engine costs the thread that starts it.
void EngineStart(State& state) {
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        Ai::Engine engine([](const std::string&) {});
        state.counters["caller_ms"] =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    }
}
BENCHMARK(EngineStart)->Apply(Once);

} // namespace
} // namespace Quorvex
