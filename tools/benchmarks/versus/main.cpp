// Plays two builds of the engine against each other, to tell whether a change made it stronger:
//
//     versus OTHER [--games N] [--nodes N | --movetime MS | --depth N] [--jobs N] [--seed N] [--contempt N]
//
// This program's own engine plays OTHER (another build of this program) from varied, roughly even openings, each
// played twice with the colours swapped. Both run as child processes (`versus --engine` speaks the engine's commands
// on its standard input and output), on fixed work by default, so that a match repeats whatever the load. Both
// search without contempt, unless `--contempt` gives both sides the centipawns that the game's levels give.
//
//     versus --tune [--games N] [--nodes N] [--jobs N] [--seed N] [--samples FILE]... [--per-game N] [--pull X]
//                   [--steps N] [--keep-squares | --lines-only]
//
// fits the evaluation's weights to game results: the engine plays itself, and the weights are moved so that the
// evaluation of the quiet positions of those games foretells their results as well as it can (a logistic fit, each
// weight pulled toward its old value, the pawn's middle-game value held). It prints the weights it found, in the
// order of `EvaluationWeights::Values()`, to be put in place of the defaults.
//
//     versus --explain < FENS
//
// prints, for each position on the standard input, the evaluation for the side to move and what each group of its
// terms adds to it: the score with the group's weights and without them. Both this and the fitting are of the
// hand-written evaluation; the matches play the engine as it is, with its learned evaluation.
//
//     versus --data FILE [--games N] [--nodes N] [--jobs N] [--seed N] [--deviate N]
//
// plays the engine as it is against itself for the evaluation's network to learn from, and appends to FILE, as each
// game ends, its positions with the search's score and the game's result (the records of tools/nnue/Records.h). A
// run that was stopped carries on where it stood: the games that FILE holds are not played again. With `--deviate`,
// about one move in N is another of the search's next lines, so that the games also reach the positions after a
// move that is not the best; the position before such a move is not kept.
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
namespace {

using namespace Ai;

constexpr std::string_view START = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1";
/// A game this long is scored as a draw.
constexpr int MAX_PLIES = 400;
/// A side whose own score stays this far below zero for `RESIGN_MOVES` of its moves loses.
constexpr int RESIGN_SCORE = 1000;
constexpr int RESIGN_MOVES = 3;

struct Options {
    bool isTuning = false;
    std::string other;
    int games = 200;
    int nodes = 60'000;
    int movetime = 0;
    /// A fixed depth in place of the nodes, as the computer's levels search.
    int depth = 0;
    /// What a draw costs each side, as the engine's option Contempt.
    int contempt = 0;
    int jobs = 4;
    unsigned seed = 1;
    /// Whether the tuning leaves the pieces' squares as they are.
    bool keepsSquares = false;
    /// Whether it moves what the pieces' files and ranks add but leaves what single squares add beyond them.
    bool keepsSingleSquares = false;
    /// Where the tuning's positions are kept between runs: games are played for the first and added to it; the
    /// others are only read.
    std::vector<std::string> samples;
    /// How many quiet positions the tuning keeps of each game.
    int perGame = 10;
    /// The pull of each weight toward its old value; below zero, the one that foretells the held-out games best.
    double strength = -1;
    /// The steps of each round of the fit.
    int steps = 600;
    /// Where the positions of self-play games for the evaluation's network go.
    std::string data;
    /// About one move in this many of the data's games is another than the search's best; 0 for none.
    int deviate = 0;
};

/// One engine in a child process.
class Player {
public:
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
            if (const auto at = line.find(" nodes "); line.starts_with("info ") && at != std::string::npos) {
                nodes += std::strtoull(line.c_str() + at + 7, nullptr, 10);
                ++searches;
            }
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

std::optional<Move> Find(const Position& position, const std::string& name) {
    for (const Move move : LegalMoves(position))
        if (move.ToString() == name) return move;
    return std::nullopt;
}

/// A few plies from the start, each picked at random among the moves that a short search finds near the best, kept
/// only when the position is still about even.
std::vector<std::string> Opening(unsigned seed) {
    std::mt19937 random(seed);
    TranspositionTable table;
    for (;;) {
        Position position = *Position::FromFen(START);
        std::vector<std::string> moves;
        const int plies = 6 + static_cast<int>(random() % 3);
        bool isEven = true;
        for (int ply = 0; ply <= plies && isEven; ++ply) {
            const bool isLast = ply == plies;
            SearchLimits limits{.depth = isLast ? 8 : 4, .lines = isLast ? 1 : 6, .time = std::nullopt};
            table.Clear();
            const SearchResult result = Search(position, limits, table).Run();
            // A side mated or stalemated within a few plies is no opening to play from.
            if (result.lines.empty()) {
                isEven = false;
                break;
            }
            if (isLast) {
                isEven = std::abs(result.lines.front().score) <= 60;
                break;
            }
            std::vector<Move> near;
            for (const ScoredMove& line : result.lines)
                if (line.score >= result.lines.front().score - 40) near.push_back(line.move);
            const Move move = near[random() % near.size()];
            moves.push_back(move.ToString());
            position.Play(move);
        }
        if (isEven) return moves;
    }
}

enum class Result { FirstWins, Draw, SecondWins };

/// Plays one game; `first` has white.
Result Play(Player& first, Player& second, const std::vector<std::string>& opening, const std::string& limits) {
    Position position = *Position::FromFen(START);
    std::vector<std::uint64_t> keys{position.Key()};
    std::string moves;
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
    int losing[2] = {0, 0};
    for (int ply = 0; ply < MAX_PLIES; ++ply) {
        const bool isFirst = position.side == White;
        if (LegalMoves(position).empty())
            return !position.IsInCheck(position.side) ? Result::Draw : isFirst ? Result::SecondWins : Result::FirstWins;
        if (position.halfMoveClock >= 100 || IsDeadDraw(position) ||
            std::count(keys.begin(), keys.end(), keys.back()) >= 3)
            return Result::Draw;
        Player& mover = isFirst ? first : second;
        const auto [name, score] = mover.Go(fmt::format("position startpos moves{}", moves), limits);
        losing[isFirst] = score <= -RESIGN_SCORE ? losing[isFirst] + 1 : 0;
        if (losing[isFirst] >= RESIGN_MOVES) return isFirst ? Result::SecondWins : Result::FirstWins;
        if (!play(name)) {
            fmt::print(stderr, "illegal move {} after{}\n", name, moves);
            return isFirst ? Result::SecondWins : Result::FirstWins;
        }
    }
    return Result::Draw;
}

int RunEngine() {
    std::mutex mutex;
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
    const ssize_t length = readlink("/proc/self/exe", self, sizeof self - 1);
    if (length <= 0) throw std::runtime_error("cannot find this program");
    self[length] = 0;
    // A depth runs without the clock: the node count only stands in for it, far above what the depth needs.
    const std::string limits = options.depth > 0      ? fmt::format("depth {} nodes 2000000000", options.depth)
                               : options.movetime > 0 ? fmt::format("movetime {}", options.movetime)
                                                      : fmt::format("nodes {}", options.nodes);
    const int pairs = (options.games + 1) / 2;

    std::vector<std::vector<std::string>> openings(pairs);
    std::atomic<int> nextOpening = 0;
    std::vector<std::thread> makers;
    for (int job = 0; job < options.jobs; ++job)
        makers.emplace_back([&] {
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
    const auto elo = [](double share) {
        share = std::clamp(share, 0.001, 0.999);
        return -400 * std::log10(1 / share - 1);
    };
    const double margin = 1.96 * std::sqrt(variance);
    fmt::print("{} games ({}): +{} ={} -{}, {:.1f} % , {:+.0f} Elo (95 %: {:+.0f} to {:+.0f})\n", played, limits, wins,
               draws, losses, 100 * score, elo(score), elo(score - margin), elo(score + margin));
    fmt::print("nodes a move: ours {}, theirs {}\n", ourNodes / std::max<std::uint64_t>(1, ourSearches),
               theirNodes / std::max<std::uint64_t>(1, theirSearches));
    return 0;
}

// --- Fitting the weights ---

struct Sample {
    Position position;
    /// The game's result for white: 1, 0.5 or 0.
    float result;
    /// The game it comes from, so that one game's positions stay on one side of the held-out line.
    std::int32_t game;
};
// The samples' file holds them as they lie in memory: only a build with the same `Position` reads it.
static_assert(std::is_trivially_copyable_v<Sample>);

/// The evaluation for white.
int WhiteScore(const Position& position) {
    return position.side == White ? Evaluate(position) : -Evaluate(position);
}

/// Whether the evaluation may stand for the position: nobody is in check and no capture wins or trades material.
bool IsQuiet(const Position& position) {
    if (position.IsInCheck(position.side) || std::has_single_bit(position.Pieces(White)) ||
        std::has_single_bit(position.Pieces(Black)))
        return false;
    MoveList tactical;
    GenerateMoves(position, MoveScope::Tactical, tactical);
    for (const Move move : tactical) {
        Position child = position;
        if (child.Play(move) && !LosesMaterial(position, move)) return false;
    }
    return std::abs(Evaluate(position)) < 1500;
}

/// The moves of a data game's first searched plies are always the search's best (the data keeps none of their
/// positions).
constexpr int DEVIATION_FIRST_PLY = 4;
/// How many of the search's lines a deviating move is picked among: the best and the next ones.
constexpr int DEVIATION_LINES = 8;
/// A deviating move is one of those lines that the search puts at most this far below the best: the drops of the
/// hint's lines that tell a mistake from a good move lie within it, and a game after it is still a game.
constexpr int DEVIATION_MARGIN = 300;

/// Another of the search's lines than the best at about one move in `options.deviate` of game `game` from ply
/// DEVIATION_FIRST_PLY on, picked at random among those within DEVIATION_MARGIN of the best; nothing when the move
/// is to be the best. The chance and the pick follow the game's own seed, so that a game comes out the same whichever
/// thread plays it and whether its run was carried on.
class Deviations {
public:
    Deviations(const Options& options, int game)
        : every(options.deviate), random(options.seed * 3'266'489'917u + static_cast<unsigned>(game) * 668'265'263u) {}

    /// Whether the move at `ply` is to deviate: drawn at every ply, so that the draws do not depend on the searches.
    bool IsDue(int ply) {
        return every > 0 && random() % static_cast<unsigned>(every) == 0 && ply >= DEVIATION_FIRST_PLY;
    }

    std::optional<ScoredMove> Pick(const std::vector<ScoredMove>& lines) {
        std::vector<ScoredMove> near;
        for (std::size_t index = 1; index < lines.size(); ++index)
            if (lines[index].score >= lines.front().score - DEVIATION_MARGIN) near.push_back(lines[index]);
        if (near.empty()) return std::nullopt;
        return near[random() % near.size()];
    }

private:
    int every;
    std::mt19937 random;
};

/// Game `game` of the engine against itself from `opening`, each side searching `options.nodes` a move; `see` is shown
/// each position before a move that the search chose as its best, with that move, its score and the ply after the
/// opening. A move of `Deviations` is played without being shown. The result for white (1, 0.5 or 0), or nothing when
/// a search found no move.
template <typename See>
std::optional<float> PlaySelf(const std::vector<std::string>& opening, int game, const Options& options,
                              TranspositionTable& table, See see, int* deviated = nullptr) {
    Deviations deviations(options, game);
    Position position = *Position::FromFen(START);
    std::vector<std::uint64_t> keys;
    for (const std::string& name : opening) {
        keys.push_back(position.Key());
        position.Play(*Find(position, name));
    }
    table.Clear();
    int losing[2] = {0, 0};
    for (int ply = 0; ply < MAX_PLIES; ++ply) {
        if (LegalMoves(position).empty())
            return !position.IsInCheck(position.side) ? 0.5f : position.side == White ? 0.0f : 1.0f;
        if (position.halfMoveClock >= 100 || IsDeadDraw(position) || std::ranges::count(keys, position.Key()) >= 2)
            return 0.5f;
        // A deviating move is picked among the lines of a search that ranks several, which takes twice the nodes so
        // that its first line is searched about as deeply as a single one.
        const bool isDeviating = deviations.IsDue(ply);
        SearchLimits limits{.depth = Search::MAX_DEPTH,
                            .lines = isDeviating ? DEVIATION_LINES : 1,
                            .nodes = isDeviating ? 2 * options.nodes : options.nodes,
                            .drawClock = 100,
                            .time = std::nullopt};
        const SearchResult found = Search(position, limits, table, keys).Run();
        if (found.lines.empty()) {
            fmt::print(stderr, "game {}: the search found no move at ply {} after the opening; the game is left out\n",
                       game, ply);
            return std::nullopt;
        }
        const ScoredMove best = found.lines.front();
        const std::optional<ScoredMove> other = isDeviating ? deviations.Pick(found.lines) : std::nullopt;
        // The search's score is that of its best move: the position before another is shown to nobody.
        if (!other) see(position, best, ply);
        if (other && deviated) ++*deviated;
        const bool isWhite = position.side == White;
        losing[isWhite] = best.score <= -RESIGN_SCORE ? losing[isWhite] + 1 : 0;
        if (losing[isWhite] >= RESIGN_MOVES) return isWhite ? 0.0f : 1.0f;
        keys.push_back(position.Key());
        position.Play(other ? other->move : best.move);
    }
    return 0.5f;
}

/// Game `game` of the engine against itself from `opening`: a few of its quiet positions after the opening, picked
/// at random so that the near-copies of neighbouring moves do not weigh as many, with the result.
std::vector<Sample> SelfPlayGame(const std::vector<std::string>& opening, int game, const Options& options,
                                 TranspositionTable& table) {
    std::vector<Position> seen;
    const std::optional<float> result =
        PlaySelf(opening, game, options, table, [&](const Position& position, auto, int) {
            if (IsQuiet(position)) seen.push_back(position);
        });
    if (!result) return {};
    std::mt19937 random(options.seed * 15'485'863u + static_cast<unsigned>(game));
    std::shuffle(seen.begin(), seen.end(), random);
    seen.resize(std::min<std::size_t>(seen.size(), options.perGame));
    std::vector<Sample> samples;
    for (const Position& each : seen)
        samples.push_back({each, *result, game});
    return samples;
}

/// Runs `work(index)` for every index below `count` on `jobs` threads.
template <typename Work>
void InParallel(int jobs, int count, Work work) {
    std::atomic<int> next = 0;
    std::vector<std::thread> threads;
    for (int job = 0; job < jobs; ++job)
        threads.emplace_back([&] {
            for (int index; (index = next++) < count;)
                work(index);
        });
    for (std::thread& thread : threads)
        thread.join();
}

double Sigmoid(double k, double score) {
    return 1 / (1 + std::exp(-k * score));
}

/// The evaluation near the weights in use, as a sum over each weight's change: for every sample its score and, for
/// each weight that moves it, how much a change of one moves it.
struct Linearised {
    std::vector<float> base;
    std::vector<std::vector<std::pair<int, float>>> slopes;
};

/// Whether the fit may move a weight. The pawn's middle-game value never moves: it holds the scale of the scores.
/// With `keepsSquares`, the material of each kind moves but not what its squares add; with `keepsSingleSquares`,
/// what its files and ranks add moves too, but not what single squares add beyond them.
bool IsFitted(int weight, const Options& options) {
    constexpr int perKind = sizeof(Placement) / sizeof(int);
    constexpr int singleSquares = offsetof(Placement, bySquare) / sizeof(int);
    if (weight == 0) return false;
    if (weight >= perKind * KIND_COUNT) return true;
    return weight % perKind < (options.keepsSquares ? 2 : options.keepsSingleSquares ? singleSquares : perKind);
}

Linearised Linearise(const std::vector<Sample>& samples, int jobs, const Options& options) {
    constexpr int STEP = 8;
    Linearised model;
    model.base.resize(samples.size());
    model.slopes.resize(samples.size());
    InParallel(jobs, static_cast<int>(samples.size()),
               [&](int index) { model.base[index] = static_cast<float>(WhiteScore(samples[index].position)); });
    const EvaluationWeights start = Weights();
    const auto count = static_cast<int>(EvaluationWeights(start).Values().size());
    for (int weight = 0; weight < count; ++weight) {
        if (!IsFitted(weight, options)) continue;
        EvaluationWeights moved = start;
        moved.Values()[weight] += STEP;
        UseWeights(moved);
        InParallel(jobs, static_cast<int>(samples.size()), [&](int index) {
            const float change = static_cast<float>(WhiteScore(samples[index].position)) - model.base[index];
            if (change != 0) model.slopes[index].emplace_back(weight, change / STEP);
        });
    }
    UseWeights(start);
    return model;
}

/// The linearised evaluation of sample `index` after `change`.
double Score(const Linearised& model, const std::vector<double>& change, int index) {
    double score = model.base[index];
    for (const auto& [weight, slope] : model.slopes[index])
        score += slope * change[weight];
    return score;
}

/// The mean squared error of the logistic of the linearised evaluation against the results of samples `from` to `to`.
double MeanError(const Linearised& model, const std::vector<Sample>& samples, const std::vector<double>& change,
                 double k, int from, int to, int jobs) {
    std::vector<double> totals(jobs);
    const int slice = (to - from + jobs - 1) / jobs;
    InParallel(jobs, jobs, [&](int job) {
        for (int index = from + job * slice; index < std::min(to, from + (job + 1) * slice); ++index)
            totals[job] += std::pow(samples[index].result - Sigmoid(k, Score(model, change, index)), 2);
    });
    return std::accumulate(totals.begin(), totals.end(), 0.0) / std::max(1, to - from);
}

/// The evaluation for white of every sample, with the weights in use.
std::vector<int> WhiteScores(const std::vector<Sample>& samples, int jobs) {
    std::vector<int> scores(samples.size());
    InParallel(jobs, static_cast<int>(samples.size()),
               [&](int index) { scores[index] = WhiteScore(samples[index].position); });
    return scores;
}

/// The mean squared error of the logistic of `scores` against the results of samples `from` to `to`.
double ErrorOf(const std::vector<int>& scores, const std::vector<Sample>& samples, double k, int from, int to) {
    double total = 0;
    for (int index = from; index < to; ++index)
        total += std::pow(samples[index].result - Sigmoid(k, scores[index]), 2);
    return total / std::max(1, to - from);
}

/// The error on the fitted samples (up to `fitted`) and on those held out.
std::pair<double, double> ErrorsOf(const std::vector<int>& scores, const std::vector<Sample>& samples, double k,
                                   int fitted) {
    return {ErrorOf(scores, samples, k, 0, fitted),
            ErrorOf(scores, samples, k, fitted, static_cast<int>(scores.size()))};
}

/// The same with the evaluation itself and the weights in use, to check the linearised figures; the positions are
/// evaluated once for both.
std::pair<double, double> ExactErrors(const std::vector<Sample>& samples, double k, int fitted, int jobs) {
    return ErrorsOf(WhiteScores(samples, jobs), samples, k, fitted);
}

/// Whether a record read from a file can be a sample of this build: a file of another `Position` reads as noise.
bool IsSound(const Sample& sample) {
    const Position& position = sample.position;
    if (sample.game < 0 || (sample.result != 0 && sample.result != 0.5f && sample.result != 1) ||
        position.side > Black || position.Pieces(White) & position.Pieces(Black) ||
        !std::has_single_bit(position.Pieces(White, King)) || !std::has_single_bit(position.Pieces(Black, King)))
        return false;
    for (int square = 0; square < SQUARE_COUNT; ++square) {
        const Kind kind = position.KindAt(square);
        if (kind == NoKind ? (position.Occupied() & Bit(square)) != 0 : !(position.Pieces(kind) & Bit(square)))
            return false;
    }
    return true;
}

/// The positions kept in `path`, if any, their games numbered from `firstGame` on; a record cut short by a run that
/// was stopped is left out.
std::vector<Sample> ReadSamples(const std::string& path, int firstGame = 0) {
    std::vector<Sample> samples;
    if (FILE* file = std::fopen(path.c_str(), "rb")) {
        for (Sample sample; std::fread(&sample, sizeof sample, 1, file) == 1;) {
            if (!IsSound(sample)) {
                std::fclose(file);
                throw std::runtime_error(
                    fmt::format("{}: record {} is no position of this build's layout", path, samples.size()));
            }
            sample.game += firstGame;
            samples.push_back(sample);
        }
        std::fclose(file);
    }
    return samples;
}

/// Self-play games from varied openings, numbered from 0 to `options.games`, those that `samples` lacks; each game's
/// positions go to `options.samples` as it ends, so that a long run can be stopped and carried on later.
void PlayForSamples(const Options& options, std::vector<Sample>& samples) {
    std::vector<bool> isPlayed(options.games, false);
    for (const Sample& sample : samples)
        if (sample.game >= 0 && sample.game < options.games) isPlayed[sample.game] = true;
    std::vector<int> games;
    for (int game = 0; game < options.games; ++game)
        if (!isPlayed[game]) games.push_back(game);
    if (games.empty()) return;
    FILE* file = nullptr;
    if (!options.samples.empty() && !(file = std::fopen(options.samples.front().c_str(), "ab")))
        throw std::runtime_error("cannot write " + options.samples.front());
    std::mutex mutex;
    int played = 0;
    std::vector<std::unique_ptr<TranspositionTable>> tables;
    for (int job = 0; job < options.jobs; ++job)
        tables.push_back(std::make_unique<TranspositionTable>());
    std::atomic<int> nextTable = 0;
    std::atomic<int> next = 0;
    std::vector<std::thread> threads;
    for (int job = 0; job < options.jobs; ++job)
        threads.emplace_back([&] {
            TranspositionTable& table = *tables[nextTable++];
            for (int index; (index = next++) < static_cast<int>(games.size());) {
                const int game = games[index];
                std::vector<Sample> found = SelfPlayGame(Opening(options.seed * 104'729 + game), game, options, table);
                const std::scoped_lock lock(mutex);
                if (file) {
                    std::fwrite(found.data(), sizeof(Sample), found.size(), file);
                    std::fflush(file);
                }
                samples.insert(samples.end(), found.begin(), found.end());
                if (++played % 200 == 0) fmt::print(stderr, "{} games, {} positions\n", played, samples.size());
            }
        });
    for (std::thread& thread : threads)
        thread.join();
    if (file) std::fclose(file);
}

int RunTuning(const Options& options) {
    std::vector<Sample> samples;
    if (!options.samples.empty()) samples = ReadSamples(options.samples.front());
    PlayForSamples(options, samples);
    // The games of each further file are numbered after those read so far, so that none is taken for another.
    for (std::size_t each = 1; each < options.samples.size(); ++each) {
        const int firstGame = samples.empty() ? 0 : std::ranges::max(samples, {}, &Sample::game).game + 1;
        const std::vector<Sample> more = ReadSamples(options.samples[each], firstGame);
        samples.insert(samples.end(), more.begin(), more.end());
    }
    // The positions of one game are alike, so every tenth game is kept apart, whole, to check the fit against.
    const auto keptApart =
        std::ranges::stable_partition(samples, [](const Sample& sample) { return sample.game % 10 != 0; });
    const int total = static_cast<int>(samples.size());
    const int fitted = static_cast<int>(keptApart.begin() - samples.begin());
    if (fitted == 0 || fitted == total) throw std::runtime_error("too few games to fit and to check the fit");
    const int jobs = options.jobs;

    const EvaluationWeights start = Weights();
    const auto count = static_cast<int>(EvaluationWeights(start).Values().size());

    // The logistic's constant first, with the weights as they are: it sets what a centipawn is worth in results,
    // and stays while the weights move, which with the pawn's middle-game value held keeps the scale of the scores.
    // The positions are evaluated once: only the constant changes while it is sought.
    const std::vector<int> scoresBefore = WhiteScores(samples, jobs);
    double low = 0.0005, high = 0.02;
    for (int step = 0; step < 40; ++step) {
        const double a = low + (high - low) * 0.382, b = low + (high - low) * 0.618;
        if (ErrorOf(scoresBefore, samples, a, 0, fitted) < ErrorOf(scoresBefore, samples, b, 0, fitted))
            high = b;
        else
            low = a;
    }
    const double k = (low + high) / 2;
    const auto [errorBefore, heldOutBefore] = ErrorsOf(scoresBefore, samples, k, fitted);
    fmt::print(stderr, "{} positions of {} games, {} held out; k {:.5f}; error {:.5f}, held out {:.5f}\n", total,
               std::ranges::max(samples, {}, &Sample::game).game + 1, total - fitted, k, errorBefore, heldOutBefore);

    // Adam on the mean squared error of the fitted positions plus `strength` times the squared change of every
    // weight from where it started, so that a weight the positions seldom move stays near its old value. The fit
    // stops where the held-out games are foretold best.
    const auto fit = [&](const Linearised& model, const std::vector<double>& offset, double strength, int steps,
                         double& bestHeldOut) {
        std::vector<double> change(count, 0.0), first(count), second(count);
        std::vector<double> best = change;
        bestHeldOut = MeanError(model, samples, change, k, fitted, total, jobs);
        constexpr double RATE = 0.5, BETA1 = 0.9, BETA2 = 0.999;
        const int slice = (fitted + jobs - 1) / jobs;
        for (int step = 1; step <= steps; ++step) {
            std::vector<std::vector<double>> gradients(jobs, std::vector<double>(count));
            InParallel(jobs, jobs, [&](int job) {
                std::vector<double>& gradient = gradients[job];
                for (int index = job * slice; index < std::min(fitted, (job + 1) * slice); ++index) {
                    const double predicted = Sigmoid(k, Score(model, change, index));
                    const double factor = -2 * (samples[index].result - predicted) * predicted * (1 - predicted) * k;
                    for (const auto& [weight, slope] : model.slopes[index])
                        gradient[weight] += factor * slope;
                }
            });
            for (int weight = 0; weight < count; ++weight) {
                if (!IsFitted(weight, options)) continue;
                double gradient = 0;
                for (const auto& part : gradients)
                    gradient += part[weight];
                gradient = gradient / fitted + 2 * strength * (offset[weight] + change[weight]);
                first[weight] = BETA1 * first[weight] + (1 - BETA1) * gradient;
                second[weight] = BETA2 * second[weight] + (1 - BETA2) * gradient * gradient;
                const double corrected = first[weight] / (1 - std::pow(BETA1, step));
                const double scale = second[weight] / (1 - std::pow(BETA2, step));
                change[weight] -= RATE * corrected / (std::sqrt(scale) + 1e-12);
            }
            if (step % 10 == 0) {
                const double heldOut = MeanError(model, samples, change, k, fitted, total, jobs);
                if (heldOut < bestHeldOut) bestHeldOut = heldOut, best = change;
                if (step % 100 == 0)
                    fmt::print(stderr, "    step {}: error {:.5f}, held out {:.5f}\n", step,
                               MeanError(model, samples, change, k, 0, fitted, jobs), heldOut);
            }
        }
        return best;
    };
    const auto apply = [&](const std::vector<double>& change) {
        EvaluationWeights moved = Weights();
        for (int weight = 0; weight < count; ++weight)
            moved.Values()[weight] += static_cast<int>(std::lround(change[weight]));
        UseWeights(moved);
    };
    const auto offsetFromStart = [&] {
        std::vector<double> offset(count);
        EvaluationWeights now = Weights(), from = start;
        for (int weight = 0; weight < count; ++weight)
            offset[weight] = now.Values()[weight] - from.Values()[weight];
        return offset;
    };

    // Unless given, the pull toward the old values is the strongest of a few that keeps nine tenths of the best gain
    // on the held-out games: a weaker pull gains little more there and moves rarely seen weights far on little.
    // The first round's change for the pull taken is the one found while choosing it.
    double strength = options.strength;
    const Linearised first = Linearise(samples, jobs, options);
    double heldOut = 1;
    std::vector<double> chosen;
    if (strength < 0) {
        struct Tried {
            double strength;
            double heldOut;
            std::vector<double> change;
        };
        std::vector<Tried> tried;
        double bestHeldOut = heldOutBefore;
        for (const double candidate : {0.0, 1e-8, 3e-8, 1e-7, 3e-7, 1e-6}) {
            std::vector<double> change = fit(first, std::vector<double>(count), candidate, options.steps, heldOut);
            fmt::print(stderr, "  pull {:g}: held out {:.5f}\n", candidate, heldOut);
            tried.push_back({candidate, heldOut, std::move(change)});
            bestHeldOut = std::min(bestHeldOut, heldOut);
        }
        strength = 0;
        chosen.assign(count, 0.0);
        for (Tried& each : tried)
            if (heldOutBefore - each.heldOut >= 0.9 * (heldOutBefore - bestHeldOut))
                strength = each.strength, chosen = std::move(each.change);
    } else {
        chosen = fit(first, std::vector<double>(count), strength, options.steps, heldOut);
    }
    apply(chosen);
    const auto [error1, heldOut1] = ExactErrors(samples, k, fitted, jobs);
    fmt::print(stderr, "round 1, pull {:g}: error {:.5f}, held out {:.5f}\n", strength, error1, heldOut1);
    // Once more about the new weights, where the evaluation's slopes may differ.
    apply(fit(Linearise(samples, jobs, options), offsetFromStart(), strength, options.steps, heldOut));
    const auto [error2, heldOut2] = ExactErrors(samples, k, fitted, jobs);
    fmt::print(stderr, "round 2: error {:.5f}, held out {:.5f} (before the fit {:.5f}, {:.5f})\n", error2, heldOut2,
               errorBefore, heldOutBefore);

    EvaluationWeights tuned = Weights();
    std::string text;
    for (const int value : tuned.Values())
        text += fmt::format("{}, ", value);
    fmt::print("{}\n", text);
    return 0;
}

// --- Positions for the evaluation's network ---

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

/// The evaluation of each position read, and what each group of terms adds: the score with all weights, less the
/// score with the group's weights at nought (the winning chances then scale what is left).
int RunExplain() {
    using Clear = void (*)(EvaluationWeights&);
    const std::pair<const char*, Clear> groups[] = {
        {"passed",
         [](EvaluationWeights& w) {
             std::ranges::fill(w.passedPawnByRank, Tapered{});
             w.passedTheirKing = w.passedOurKing = w.passedBlocked = w.rookBehindPassed = w.passedFree = {};
         }},
        {"structure",
         [](EvaluationWeights& w) {
             w.doubledPawn = w.isolatedPawn = w.backwardPawn = w.connectedPawn = w.centrePawn = {};
         }},
        {"pawn squares",
         [](EvaluationWeights& w) {
             Placement& pawn = w.placements[Pawn];
             pawn = {.material = pawn.material};
         }},
        {"king",
         [](EvaluationWeights& w) {
             w.kingDangerCap = 0;
             w.shieldPawnAdvanced = w.shieldPawnMissing = w.kingPawnDistance = {};
             std::ranges::fill(w.pawnStorm, Tapered{});
             Placement& king = w.placements[King];
             king = {.material = king.material};
         }},
        {"mobility",
         [](EvaluationWeights& w) {
             std::ranges::fill(w.mobilityStep, Tapered{});
             for (auto& row : w.mobilityByCount)
                 std::ranges::fill(row, Tapered{});
         }},
        {"threats",
         [](EvaluationWeights& w) {
             w.attackedByMinor = w.queenAttackedByRook = w.hanging = w.pawnPushThreat = w.threatBySafePawn = {};
             w.officerAttackedByPawn = {};
         }},
        {"officers",
         [](EvaluationWeights& w) {
             w.bishopPair = w.rookOnOpenFile = w.rookOnHalfOpenFile = w.rookOnSeventh = w.knightOutpost = {};
             for (const Kind kind : {Knight, Bishop, Rook, Queen})
                 w.placements[kind] = {.material = w.placements[kind].material};
         }},
        {"space", [](EvaluationWeights& w) { w.space = {}; }},
    };
    const EvaluationWeights all = Weights();
    for (std::string fen; std::getline(std::cin, fen);) {
        const std::optional<Position> position = Position::FromFen(fen);
        if (!position) {
            fmt::print("{}: not a position\n", fen);
            continue;
        }
        const int whole = Evaluate(*position);
        std::string parts;
        for (const auto& [name, clear] : groups) {
            EvaluationWeights without = all;
            clear(without);
            UseWeights(without);
            parts += fmt::format(" {} {:+}", name, whole - Evaluate(*position));
            UseWeights(all);
        }
        EvaluationWeights material{};
        for (int kind = Pawn; kind <= King; ++kind)
            material.placements[kind].material = all.placements[kind].material;
        UseWeights(material);
        const int materialOnly = Evaluate(*position);
        UseWeights(all);
        fmt::print("{}: {:+} (material alone {:+}):{}\n", fen, whole, materialOnly, parts);
    }
    return 0;
}

Options Parse(int argc, char** argv) {
    Options options;
    for (int index = 1; index < argc; ++index) {
        const std::string argument = argv[index];
        const auto text = [&] {
            if (++index >= argc) throw std::runtime_error(argument + " needs a value");
            return std::string(argv[index]);
        };
        const auto value = [&] { return std::stoi(text()); };
        if (argument == "--games")
            options.games = value();
        else if (argument == "--nodes")
            options.nodes = value();
        else if (argument == "--movetime")
            options.movetime = value();
        else if (argument == "--depth")
            options.depth = value();
        else if (argument == "--contempt")
            options.contempt = value();
        else if (argument == "--jobs")
            options.jobs = std::max(1, value());
        else if (argument == "--samples")
            options.samples.push_back(text());
        else if (argument == "--per-game")
            options.perGame = std::max(1, value());
        else if (argument == "--pull")
            options.strength = std::stod(text());
        else if (argument == "--steps")
            options.steps = std::max(10, value());
        else if (argument == "--keep-squares")
            options.keepsSquares = true;
        else if (argument == "--lines-only")
            options.keepsSingleSquares = true;
        else if (argument == "--tune")
            options.isTuning = true;
        else if (argument == "--data")
            options.data = text();
        else if (argument == "--seed")
            options.seed = static_cast<unsigned>(value());
        else if (argument == "--deviate")
            options.deviate = std::max(0, value());
        else if (!argument.starts_with("--") && options.other.empty())
            options.other = argument;
        else
            throw std::runtime_error("unknown argument " + argument);
    }
    if (options.other.empty() && !options.isTuning && options.data.empty())
        throw std::runtime_error("usage: versus OTHER | --tune | --data FILE [--games N] [--nodes N | --movetime MS | "
                                 "--depth N] [--jobs N] [--seed N] [--contempt N] [--deviate N]");
    return options;
}

} // namespace
} // namespace Quorvex::Versus

int main(int argc, char** argv) try {
    if (argc == 2 && std::string_view(argv[1]) == "--engine") return Quorvex::Versus::RunEngine();
    // The fitting and the explanations are of the hand-written evaluation's terms, in its games.
    if (argc == 2 && std::string_view(argv[1]) == "--explain") {
        Quorvex::Ai::UseEvaluator(Quorvex::Ai::Evaluator::HandWritten);
        return Quorvex::Versus::RunExplain();
    }
    const auto options = Quorvex::Versus::Parse(argc, argv);
    if (!options.data.empty()) return Quorvex::Versus::RunData(options);
    if (!options.isTuning) return Quorvex::Versus::RunMatch(options);
    Quorvex::Ai::UseEvaluator(Quorvex::Ai::Evaluator::HandWritten);
    return Quorvex::Versus::RunTuning(options);
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
}
