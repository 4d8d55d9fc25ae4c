/*
 * Plays a match between this program and another, and estimates the difference in rating. Each
 * engine runs as a child process behind a Player and is driven by text commands, which RunEngine
 * answers on the engine's side. RunMatch prepares the openings first, then lets each worker thread
 * keep two processes and draw game numbers from a shared counter. Play keeps its own board and
 * decides legality and results itself, so an engine only proposes moves. The tallies are shared
 * under a mutex and read for the result after the threads have joined.
 */
#include "benchmarks/EngineProcess.h"
#include "benchmarks/versus/Versus.h"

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

#include <unistd.h>

namespace Quorvex::Versus {

using namespace Ai;

namespace {

/// One engine in a child process.
class Player {
public:
    // The other program must understand the --engine argument too, as both are started alike.
    explicit Player(const std::string& program) : engine({program, "--engine"}, program) {}
    Player(const Player&) = delete;
    Player& operator=(const Player&) = delete;
    void Send(const std::string& command) { engine.Send(command); }

    /// The move and its score for the side to move.
    std::pair<std::string, int> Go(const std::string& position, const std::string& limits) {
        Send(position);
        Send("go " + limits);
        int score = 0;
        for (;;) {
            const std::string line = engine.ReadLine();
            // The text \" nodes \" is seven characters long, so \"info depth 9 nodes 5000\" adds
            // 5000. Each such line counts as one search.
            if (const auto at = line.find(" nodes "); line.starts_with("info ") && at != std::string::npos) {
                nodes += std::strtoull(line.c_str() + at + 7, nullptr, 10);
                ++searches;
            }
            // Reads the first number after the comma, as atoi stops at the next one. Without this
            // line the score stays 0, which never counts towards giving up.
            if (line.starts_with("moveScores,")) score = std::atoi(line.c_str() + 11);
            if (line.starts_with("bestmove")) return {line.size() > 9 ? line.substr(9) : "", score};
        }
    }

    /// What the searches so far have cost.
    std::uint64_t nodes = 0;
    std::uint64_t searches = 0;

private:
    Benchmarks::EngineProcess engine;
};

// Told from white's side, as the first player has white; RunMatch turns it into a win or loss for
// ours.
enum class Result { FirstWins, Draw, SecondWins };

/// Plays one game; `first` has white.
Result Play(Player& first, Player& second, const std::vector<std::string>& opening, const std::string& limits) {
    Position position = *Position::FromFen(START);
    std::vector<std::uint64_t> keys{position.Key()};
    std::string moves;
    // Board, keys and move text advance together; an unknown move returns false before any of them
    // changes.
    const auto play = [&](const std::string& name) {
        const auto move = Find(position, name);
        if (!move) return false;
        position.Play(*move);
        keys.push_back(position.Key());
        moves += ' ' + name;
        return true;
    };
    for (const std::string& name : opening)
        play(name);

    for (Player* player : {&first, &second})
        player->Send("ucinewgame");
    // Indexed by isFirst: entry 1 is white's run of lost scores, entry 0 black's.
    int losing[2] = {0, 0};
    for (int ply = 0; ply < MAX_PLIES; ++ply) {
        const bool isFirst = position.side == White;
        // Tested before the draw rules, so a mate given on the hundredth quiet half move still
        // wins.
        if (LegalMoves(position).empty())
            return !position.IsInCheck(position.side) ? Result::Draw : isFirst ? Result::SecondWins : Result::FirstWins;
        // The newest key counts itself, so 3 means that the position now stands for the third
        // time.
        if (position.halfMoveClock >= 100 || IsDeadDraw(position) ||
            std::count(keys.begin(), keys.end(), keys.back()) >= 3)
            return Result::Draw;
        Player& mover = isFirst ? first : second;
        const auto [name, score] = mover.Go(fmt::format("position startpos moves{}", moves), limits);
        // Only scores in a row count: one better score sets the side's run back to 0.
        losing[isFirst] = score <= -RESIGN_SCORE ? losing[isFirst] + 1 : 0;
        if (losing[isFirst] >= RESIGN_MOVES) return isFirst ? Result::SecondWins : Result::FirstWins;
        if (!play(name)) {
            fmt::print(stderr, "illegal move {} after{}\n", name, moves);
            return isFirst ? Result::SecondWins : Result::FirstWins;
        }
    }
    return Result::Draw;
}

} // namespace

int RunEngine() {
    std::mutex mutex;
    // The lock keeps lines whole if the engine reports from more than one thread. The flush is
    // needed because output to a pipe is buffered, and the parent waits for each line.
    Engine engine([&](const std::string& line) {
        const std::scoped_lock lock(mutex);
        fmt::print("{}\n", line);
        std::fflush(stdout);
    });
    engine.Send("setoption name DrawClock value 100");
    // A side gives up at RESIGN_SCORE of the search's own centipawns, whatever the scale that the game is shown.
    engine.Send("setoption name SearchScores value true");
    for (std::string line; std::getline(std::cin, line);)
        engine.Send(line);
    return 0;
}

int RunMatch(const Options& options) {
    char self[4096];
    // readlink adds no terminating zero, so one byte is left free for it.
    const ssize_t length = readlink("/proc/self/exe", self, sizeof self - 1);
    if (length <= 0) throw std::runtime_error("cannot find this program");
    self[length] = 0;
    // A depth runs without the clock: the node count only stands in for it, far above what the depth needs.
    const std::string limits = options.depth > 0      ? fmt::format("depth {} nodes 2000000000", options.depth)
                               : options.movetime > 0 ? fmt::format("movetime {}", options.movetime)
                                                      : fmt::format("nodes {}", options.nodes);
    // Rounded up, as each opening is played twice with colours changed: 5 games asked for become 3
    // pairs, so 6 games.
    const int pairs = (options.games + 1) / 2;

    std::vector<std::vector<std::string>> openings(pairs);
    std::atomic<int> nextOpening = 0;
    std::vector<std::thread> makers;
    for (int job = 0; job < options.jobs; ++job)
        makers.emplace_back([&] {
            // The vector already has its full size and each index goes to one thread, so no lock
            // is needed. The seed depends on the index, not on which thread takes it.
            for (int index; (index = nextOpening++) < pairs;)
                openings[index] = Opening(options.seed * 7919 + index);
        });
    for (std::thread& maker : makers)
        maker.join();

    std::atomic<int> nextGame = 0;
    std::mutex mutex;
    int wins = 0, draws = 0, losses = 0;
    std::uint64_t ourNodes = 0, ourSearches = 0, theirNodes = 0, theirSearches = 0;
    std::vector<std::thread> workers;
    for (int job = 0; job < options.jobs; ++job)
        workers.emplace_back([&] {
            Player ours(self), theirs(options.other);
            for (Player* player : {&ours, &theirs})
                player->Send(fmt::format("setoption name Contempt value {}", options.contempt));
            for (int game; (game = nextGame++) < 2 * pairs;) {
                // Games 6 and 7 share opening 3; ours has white in 6 and black in 7.
                const bool isOursWhite = game % 2 == 0;
                const Result result = isOursWhite ? Play(ours, theirs, openings[game / 2], limits)
                                                  : Play(theirs, ours, openings[game / 2], limits);
                const std::scoped_lock lock(mutex);
                if (result == Result::Draw)
                    ++draws;
                else if ((result == Result::FirstWins) == isOursWhite)
                    ++wins;
                else
                    ++losses;
                const int played = wins + draws + losses;
                if (played % 40 == 0) fmt::print(stderr, "{} games: +{} ={} -{}\n", played, wins, draws, losses);
            }
            const std::scoped_lock lock(mutex);
            // Added once the worker has no games left, since until then the counts belong to its
            // own players.
            ourNodes += ours.nodes;
            ourSearches += ours.searches;
            theirNodes += theirs.nodes;
            theirSearches += theirs.searches;
        });
    for (std::thread& worker : workers)
        worker.join();

    const int played = wins + draws + losses;
    const double score = (wins + draws / 2.0) / played;
    // The error of the mean score over the games, and what it is worth in rating.
    const double variance =
        (wins * std::pow(1 - score, 2) + draws * std::pow(0.5 - score, 2) + losses * score * score) / played / played;
    // A share of 0.75 gives about +191. The clamp keeps the logarithm finite when a side wins
    // everything, which limits the figure to about 1200 either way.
    const auto elo = [](double share) {
        share = std::clamp(share, 0.001, 0.999);
        return -400 * std::log10(1 / share - 1);
    };
    // With +40 =40 -20 the score is 0.6 and the margin about 0.073, printed as +70 Elo, from +19
    // to +126. The bounds are converted separately, so they lie unevenly around the middle.
    const double margin = 1.96 * std::sqrt(variance);
    fmt::print("{} games ({}): +{} ={} -{}, {:.1f} % , {:+.0f} Elo (95 %: {:+.0f} to {:+.0f})\n", played, limits, wins,
               draws, losses, 100 * score, elo(score), elo(score - margin), elo(score + margin));
    fmt::print("nodes a move: ours {}, theirs {}\n", ourNodes / std::max<std::uint64_t>(1, ourSearches),
               theirNodes / std::max<std::uint64_t>(1, theirSearches));
    return 0;
}

} // namespace Quorvex::Versus
