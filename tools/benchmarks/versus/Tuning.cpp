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

} // namespace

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

} // namespace Quorvex::Versus
