#include "benchmarks/versus/SelfPlay.h"

#include "ai-plugin/Engine.h"
#include "ai-plugin/Evaluation.h"
#include "ai-plugin/EvaluationWeights.h"
#include "ai-plugin/MoveGeneration.h"
#include "ai-plugin/MovePicker.h"
#include "benchmarks/EngineProcess.h"
#include "nnue/Records.h"

#include <fmt/format.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <mutex>
#include <numeric>
#include <optional>
#include <random>
#include <set>
#include <thread>

namespace Quorvex::Versus {

using namespace Ai;

namespace {

/// The first searched plies of a game, whose positions are left out: they are still much like the openings.
constexpr int DATA_SKIPPED_PLIES = 4;
/// A score this far from zero is a mate's or close to one, no label for an evaluation.
constexpr int DATA_SCORE_LIMIT = 2500;

/// An opening of `Opening`, then up to four moves picked at random among all, kept if a short search still finds the
/// position within a few pawns of even: the games start from more positions than the near-best moves reach.
std::vector<std::string> DataOpening(unsigned seed) {
    std::vector<std::string> moves = Opening(seed);
    Position start = *Position::FromFen(START);
    for (const std::string& name : moves)
        start.Play(*Find(start, name));
    std::mt19937 random(seed * 2'654'435'761u + 1);
    TranspositionTable table;
    for (int attempt = 0; attempt < 8; ++attempt) {
        Position position = start;
        std::vector<std::string> more;
        const int plies = static_cast<int>(random() % 5);
        for (int ply = 0; ply < plies; ++ply) {
            const std::vector<Move> legal = LegalMoves(position);
            if (legal.empty()) break;
            const Move move = legal[random() % legal.size()];
            more.push_back(move.ToString());
            position.Play(move);
        }
        table.Clear();
        const SearchResult result = Search(position, {.depth = 6, .time = std::nullopt}, table).Run();
        if (result.lines.empty() || std::abs(result.lines.front().score) > 250) continue;
        moves.insert(moves.end(), more.begin(), more.end());
        return moves;
    }
    return moves;
}

/// Game `game` of the engine against itself: the position before each move that the search chose as its best, with
/// the search's score, where nobody stands in check, the move neither captures nor promotes, and the score is no
/// mate's. `deviated` counts the moves that were not the best.
std::vector<Nnue::Record> DataGame(int game, const Options& options, TranspositionTable& table, int& deviated) {
    std::vector<std::pair<Position, int>> kept;
    const std::vector<std::string> opening = DataOpening(options.seed * 104'729 + static_cast<unsigned>(game));
    const std::optional<float> result = PlaySelf(
        opening, game, options, table,
        [&](const Position& position, const ScoredMove& best, int ply) {
            if (ply >= DATA_SKIPPED_PLIES && !position.IsInCheck(position.side) && position.IsQuiet(best.move) &&
                std::abs(best.score) < DATA_SCORE_LIMIT)
                kept.emplace_back(position, best.score);
        },
        &deviated);
    if (!result) return {};
    // The records keep white's result as 0, 1 or 2: lost, drawn, won.
    const int whiteResult = static_cast<int>(*result * 2);
    std::vector<Nnue::Record> records;
    for (const auto& [each, score] : kept)
        records.push_back(Nnue::Record::Of(each, score, whiteResult, static_cast<std::uint32_t>(game)));
    return records;
}

} // namespace

int RunData(const Options& options) {
    // A record cut short by a run that was stopped is cut off, so that what follows lines up again.
    std::set<std::uint32_t> played;
    std::size_t positions = 0;
    if (FILE* existing = std::fopen(options.data.c_str(), "rb")) {
        std::fclose(existing);
        for (const Nnue::Record& record : Nnue::ReadRecords(options.data))
            played.insert(record.game);
        std::error_code error;
        const auto size = std::filesystem::file_size(options.data, error);
        positions = size / Nnue::Record::SIZE;
        if (!error && size % Nnue::Record::SIZE != 0)
            std::filesystem::resize_file(options.data, positions * Nnue::Record::SIZE);
    }
    FILE* file = std::fopen(options.data.c_str(), "ab");
    if (!file) throw std::runtime_error("cannot write " + options.data);
    fmt::print(stderr, "{}: {} positions of {} games so far\n", options.data, positions, played.size());

    std::mutex mutex;
    std::atomic<int> next = 0;
    int games = 0;
    std::size_t added = 0;
    int deviations = 0;
    const auto start = std::chrono::steady_clock::now();
    std::vector<std::thread> threads;
    for (int job = 0; job < options.jobs; ++job)
        threads.emplace_back([&] {
            auto table = std::make_unique<TranspositionTable>();
            for (int game; (game = next++) < options.games;) {
                if (played.contains(static_cast<std::uint32_t>(game))) continue;
                int deviated = 0;
                const std::vector<Nnue::Record> records = DataGame(game, options, *table, deviated);
                const std::scoped_lock lock(mutex);
                deviations += deviated;
                for (const Nnue::Record& record : records)
                    std::fwrite(record.Bytes().data(), 1, Nnue::Record::SIZE, file);
                std::fflush(file);
                added += records.size();
                if (++games % 50 == 0) {
                    const double seconds =
                        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
                    fmt::print(stderr, "{} games, {} positions, {:.0f} positions a second{}\n", games, added,
                               added / seconds,
                               options.deviate > 0 ? fmt::format(", {} moves not the best", deviations) : "");
                }
            }
        });
    for (std::thread& thread : threads)
        thread.join();
    std::fclose(file);
    fmt::print(stderr, "{} games, {} positions added{}\n", games, added,
               options.deviate > 0 ? fmt::format(", {} moves not the best", deviations) : "");
    return 0;
}

} // namespace Quorvex::Versus
