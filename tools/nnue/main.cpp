// Trains the evaluation's network on the positions of the engine's self-play games (`versus --data`):
//
//     nnue-train --out NET [--epochs N] [--lambda L] [--batch N] [--rate X] [--hidden N] [--residual | --scaled]
//                [--from NET] [--jobs N] [--seed N] FILE...
//
// One game in twenty of each file is held out, whole, and the loss on those games is printed after each epoch. The
// network learns, for each position, `lambda * sigmoid(score / K) + (1 - lambda) * result` for the side to move
// (K = 400 centipawns, the score the search's, the result 1, 0.5 or 0) from `sigmoid(output * 400 / K)`, by Adam on
// minibatches with a rate that falls along a cosine to a fiftieth. NET is written in the integers after every epoch;
// at the end it is read back, and its integer evaluation of held-out positions is checked against the float
// network's. With `--residual` the network learns what the hand-written evaluation lacks (the engine adds the two);
// with `--scaled`, what that evaluation times its best-fitting constant lacks, written over the constant. `--from`
// starts from the weights of a net file (its hidden sums and kind those of the run) in place of random ones.
//
//     nnue-train --eval NET < FENS
//
// prints the integer evaluation of NET for the side to move of each position read (with the hand-written one added
// for a residual network).
#include "Arguments.h"
#include "ai-plugin/Evaluation.h"
#include "nnue/Network.h"

#include <fmt/format.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <memory>
#include <numbers>
#include <numeric>
#include <optional>
#include <random>
#include <set>
#include <thread>

namespace Quorvex::Nnue {
namespace {

/// Centipawns at which the sigmoid of a score is 1 / (1 + e^-1).
constexpr double K = 400;
/// How far the integer evaluation may stray from the float one, on average and at worst, for the check to pass: the
/// feature weights' rounding to 1/255 alone moves a trained network's score by a couple of centipawns.
constexpr double MOST_MEAN_QUANTIZATION_ERROR = 4;
constexpr int MOST_QUANTIZATION_ERROR = 40;

struct Options {
    std::vector<std::string> files;
    std::string out;
    std::string eval;
    int epochs = 12;
    double lambda = 0.75;
    int batch = 16'384;
    double rate = 0.001;
    int hidden = 256;
    /// Whether the network learns what the hand-written evaluation lacks: the engine adds the two.
    bool isResidual = false;
    /// Whether what the residual network adds to is the hand-written evaluation times the constant that fits best;
    /// the file's network is then divided by that constant, so that the engine's sum keeps the hand-written scale.
    bool isScaled = false;
    /// The net file whose weights training starts from, if any.
    std::string from;
    int jobs = 4;
    unsigned seed = 1;
};

struct Sample {
    Record record;
    /// Which file, so that the games of different files stay apart.
    std::uint32_t file;
    /// The hand-written evaluation's centipawns for the side to move.
    std::int16_t handWritten = 0;
    /// What the network's output adds to: the hand-written evaluation in the output's units when the network learns
    /// what that evaluation lacks, else nought.
    float base = 0;
};

/// The sample's game, told apart from the same number's in another file.
std::uint64_t GameOf(const Sample& sample) {
    return static_cast<std::uint64_t>(sample.file) << 32 | sample.record.game;
}

bool IsHeldOut(const Sample& sample) {
    std::uint64_t hash = GameOf(sample) + 0x9e3779b97f4a7c15;
    hash = (hash ^ (hash >> 30)) * 0xbf58476d1ce4e5b9;
    hash = (hash ^ (hash >> 27)) * 0x94d049bb133111eb;
    return (hash ^ (hash >> 31)) % 20 == 0;
}

double Sigmoid(double x) {
    return 1 / (1 + std::exp(-x));
}

double Target(const Record& record, double lambda) {
    return lambda * Sigmoid(record.score / K) + (1 - lambda) * record.Result();
}

/// The inputs of a record for the side to move and for the other side.
int Features(const Record& record, std::array<int, 32>& own, std::array<int, 32>& other) {
    const auto side = static_cast<Ai::Color>(record.side);
    int count = 0;
    record.ForEachPiece([&](Piece piece) {
        own[count] = FeatureIndex(side, piece);
        other[count++] = FeatureIndex(Ai::Other(side), piece);
    });
    return count;
}

/// What one thread adds up over its part of a minibatch.
struct Gradient {
    explicit Gradient(int hidden) : net(hidden) {}
    FloatNetwork net;
    double loss = 0;
    void Clear() {
        std::ranges::fill(net.featureWeights, 0.0f);
        std::ranges::fill(net.featureBias, 0.0f);
        std::ranges::fill(net.outputWeights, 0.0f);
        net.outputBias = 0;
        loss = 0;
    }
};

/// The float network's output for a record, and with `gradient` the slopes of its squared error added to it.
double Pass(const FloatNetwork& net, const Sample& sample, double lambda, Gradient* gradient,
            std::vector<float>& scratch) {
    const Record& record = sample.record;
    const int hidden = net.hidden;
    std::array<int, 32> own{}, other{};
    const int count = Features(record, own, other);
    float* accumulators = scratch.data();
    for (int side = 0; side < 2; ++side) {
        float* accumulator = accumulators + side * hidden;
        std::copy(net.featureBias.begin(), net.featureBias.end(), accumulator);
        const std::array<int, 32>& features = side == 0 ? own : other;
        for (int each = 0; each < count; ++each) {
            const float* row = &net.featureWeights[static_cast<std::size_t>(features[each]) * hidden];
            for (int at = 0; at < hidden; ++at)
                accumulator[at] += row[at];
        }
    }
    float output = net.outputBias + sample.base;
    for (int at = 0; at < 2 * hidden; ++at) {
        const float clamped = std::clamp(accumulators[at], 0.0f, 1.0f);
        output += clamped * clamped * net.outputWeights[at];
    }
    if (!gradient) return output;

    const double predicted = Sigmoid(output * SCALE / K);
    const double error = predicted - Target(record, lambda);
    gradient->loss += error * error;
    const auto slope = static_cast<float>(2 * error * predicted * (1 - predicted) * SCALE / K);
    FloatNetwork& sums = gradient->net;
    sums.outputBias += slope;
    float* back = accumulators + 2 * hidden;
    for (int at = 0; at < 2 * hidden; ++at) {
        const float value = accumulators[at];
        const float clamped = std::clamp(value, 0.0f, 1.0f);
        sums.outputWeights[at] += slope * clamped * clamped;
        back[at] = value > 0 && value < 1 ? slope * net.outputWeights[at] * 2 * clamped : 0.0f;
    }
    for (int side = 0; side < 2; ++side) {
        const float* delta = back + side * hidden;
        for (int at = 0; at < hidden; ++at)
            sums.featureBias[at] += delta[at];
        const std::array<int, 32>& features = side == 0 ? own : other;
        for (int each = 0; each < count; ++each) {
            float* row = &sums.featureWeights[static_cast<std::size_t>(features[each]) * hidden];
            for (int at = 0; at < hidden; ++at)
                row[at] += delta[at];
        }
    }
    return output;
}

/// Runs `work(job)` for each job on a thread of its own.
template <typename Work>
void OnThreads(int jobs, Work work) {
    std::vector<std::thread> threads;
    for (int job = 0; job < jobs; ++job)
        threads.emplace_back(work, job);
    for (std::thread& thread : threads)
        thread.join();
}

/// The network with its output's weights and bias taken through `change`, as between a scaled net and its file, which
/// holds it over the base's constant.
template <class Change>
FloatNetwork WithOutput(FloatNetwork net, Change change) {
    for (float& weight : net.outputWeights)
        weight = static_cast<float>(change(weight));
    net.outputBias = static_cast<float>(change(net.outputBias));
    return net;
}

/// The parameters of a network one after the other, for Adam and for adding up the threads' slopes.
std::vector<std::span<float>> Parts(FloatNetwork& net) {
    return {net.featureWeights, net.featureBias, net.outputWeights, std::span<float>(&net.outputBias, 1)};
}

struct Figures {
    /// The mean squared error against the targets.
    double loss = 0;
    /// The mean distance of the network's centipawns from the search's score, and the search's mean size.
    double distance = 0;
    double scoreSize = 0;
    /// The network's centipawns fitted as a multiple of the search's score.
    double slope = 0;
    /// The mean squared error against the games' results alone, which does not depend on lambda.
    double resultLoss = 0;
    /// The mean distance from the search's score where that score is below `NEAR_EVEN`.
    double nearEvenDistance = 0;
};

/// Where a position counts as near even for the figures: where the evaluation chooses between moves most often.
constexpr int NEAR_EVEN = 300;

/// The figures of `score(sample, scratch)`, the score in the output's units, on the samples of `indices`.
template <typename Output>
Figures MeasureOf(Output score, const std::vector<Sample>& samples, const std::vector<std::uint32_t>& indices,
                  double lambda, int jobs) {
    std::vector<std::array<double, 8>> totals(jobs, std::array<double, 8>{});
    OnThreads(jobs, [&](int job) {
        std::vector<float> scratch(4 * 4096);
        for (std::size_t at = job; at < indices.size(); at += jobs) {
            const Record& record = samples[indices[at]].record;
            const double output = score(samples[indices[at]], scratch);
            const double error = Sigmoid(output * SCALE / K) - Target(record, lambda);
            const double centipawns = output * SCALE;
            totals[job][0] += error * error;
            totals[job][1] += std::abs(centipawns - record.score);
            totals[job][2] += std::abs(record.score);
            totals[job][3] += centipawns * record.score;
            totals[job][4] += static_cast<double>(record.score) * record.score;
            totals[job][5] += std::pow(Sigmoid(output * SCALE / K) - record.Result(), 2);
            if (std::abs(record.score) < NEAR_EVEN) {
                totals[job][6] += std::abs(centipawns - record.score);
                ++totals[job][7];
            }
        }
    });
    std::array<double, 8> sum{};
    for (const auto& each : totals)
        for (int at = 0; at < 8; ++at)
            sum[at] += each[at];
    const double count = std::max<double>(1, static_cast<double>(indices.size()));
    return {sum[0] / count, sum[1] / count,
            sum[2] / count, sum[3] / std::max(1.0, sum[4]),
            sum[5] / count, sum[6] / std::max(1.0, sum[7])};
}

Figures Measure(const FloatNetwork& net, const std::vector<Sample>& samples, const std::vector<std::uint32_t>& indices,
                double lambda, int jobs) {
    return MeasureOf(
        [&](const Sample& sample, std::vector<float>& scratch) { return Pass(net, sample, lambda, nullptr, scratch); },
        samples, indices, lambda, jobs);
}

std::vector<std::uint8_t> ReadFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) throw std::runtime_error("cannot read " + path);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

void WriteFile(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    const std::string part = path + ".part";
    {
        std::ofstream file(part, std::ios::binary | std::ios::trunc);
        file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        if (!file.flush()) throw std::runtime_error("cannot write " + part);
    }
    std::filesystem::rename(part, path);
}

/// The net of a file, as the engine reads it.
std::unique_ptr<Ai::Network> ReadNetwork(const std::string& path) {
    const std::vector<std::uint8_t> bytes = ReadFile(path);
    return Ai::Network::FromBytes(std::as_bytes(std::span(bytes)));
}

/// The engine's integer centipawns of the net for the side to move, with the hand-written evaluation's added for a
/// residual one.
int Evaluate(const Ai::Network& net, const Ai::Position& position) {
    return net.Evaluate(position) + (net.IsResidual() ? Ai::Evaluate(position) : 0);
}

/// A few positions whose scores a reader can judge at a glance.
void PrintSanity(const Ai::Network& net) {
    const std::pair<const char*, const char*> positions[] = {
        {"start", "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1"},
        {"start, Black to move", "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR b KQkq - 0 1"},
        {"Black without the queen", "rnb1kbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1"},
        {"the same, Black to move", "rnb1kbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR b KQkq - 0 1"},
        {"White without a knight", "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/R1BQKBNR w KQkq - 0 1"},
        {"after 1. e4", "rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq - 0 1"},
        {"king and queen against king", "8/8/8/4k3/8/8/3QK3/8 w - - 0 1"},
    };
    for (const auto& [name, fen] : positions) {
        const Ai::Position position = *Ai::Position::FromFen(fen);
        fmt::print(stderr, "  {}: {:+} cp for the side to move\n", name, Evaluate(net, position));
    }
}

int RunEval(const Options& options) {
    const std::unique_ptr<Ai::Network> net = ReadNetwork(options.eval);
    for (std::string fen; std::getline(std::cin, fen);) {
        const std::optional<Ai::Position> position = Ai::Position::FromFen(fen);
        if (!position)
            fmt::print("{}: not a position\n", fen);
        else
            fmt::print("{}: {:+}\n", fen, Evaluate(*net, *position));
    }
    return 0;
}

int RunTraining(const Options& options) {
    std::vector<Sample> samples;
    for (std::size_t file = 0; file < options.files.size(); ++file)
        for (const Record& record : ReadRecords(options.files[file]))
            samples.push_back({record, static_cast<std::uint32_t>(file)});
    std::vector<std::uint32_t> training, heldOut;
    std::set<std::uint64_t> games, heldOutGames;
    for (std::uint32_t index = 0; index < samples.size(); ++index) {
        const std::uint64_t game = GameOf(samples[index]);
        games.insert(game);
        if (IsHeldOut(samples[index])) {
            heldOut.push_back(index);
            heldOutGames.insert(game);
        } else {
            training.push_back(index);
        }
    }
    if (training.empty() || heldOut.empty()) throw std::runtime_error("too few games to train and to check");
    fmt::print(stderr, "{} positions of {} games; {} positions of {} games held out\n", samples.size(), games.size(),
               heldOut.size(), heldOutGames.size());

    // The hand-written evaluation of every position: the figures to beat, and what a residual network adds to.
    double baseScale = 1;
    OnThreads(options.jobs, [&](int job) {
        for (std::size_t at = job; at < samples.size(); at += options.jobs) {
            Sample& sample = samples[at];
            const std::optional<Ai::Position> position = Ai::Position::FromFen(sample.record.Fen());
            if (!position) throw std::runtime_error("a record that is no position: " + sample.record.Fen());
            sample.handWritten = static_cast<std::int16_t>(std::clamp(Ai::Evaluate(*position), -30'000, 30'000));
        }
    });
    const auto print = [&](const std::string& what, const Figures& figures) {
        fmt::print(stderr,
                   "{}held-out loss {:.6f} (against the results alone {:.6f}), held-out |net - score| {:.0f} cp "
                   "(|score| {:.0f}; {:.0f} cp where |score| < {}), net = {:.2f} x score",
                   what, figures.loss, figures.resultLoss, figures.distance, figures.scoreSize,
                   figures.nearEvenDistance, NEAR_EVEN, figures.slope);
    };
    print("the hand-written evaluation: ",
          MeasureOf([](const Sample& sample, std::vector<float>&) { return sample.handWritten / double(SCALE); },
                    samples, heldOut, options.lambda, options.jobs));
    fmt::print(stderr, "\n");
    // The same times the constant that fits the trained positions best: how much of a network's gain is scale alone.
    {
        const auto lossAt = [&](double factor) {
            double total = 0;
            for (std::size_t at = 0; at < training.size(); at += 10) {
                const Sample& sample = samples[training[at]];
                total += std::pow(Sigmoid(factor * sample.handWritten / K) - Target(sample.record, options.lambda), 2);
            }
            return total;
        };
        double low = 0.3, high = 3;
        for (int step = 0; step < 40; ++step) {
            const double a = low + (high - low) * 0.382, b = low + (high - low) * 0.618;
            if (lossAt(a) < lossAt(b))
                high = b;
            else
                low = a;
        }
        const double factor = (low + high) / 2;
        print(fmt::format("the hand-written evaluation times {:.3f}: ", factor),
              MeasureOf([&](const Sample& sample,
                            std::vector<float>&) { return factor * sample.handWritten / double(SCALE); },
                        samples, heldOut, options.lambda, options.jobs));
        fmt::print(stderr, "\n");
        if (options.isScaled) baseScale = factor;
    }
    if (options.isResidual)
        for (Sample& sample : samples)
            sample.base = static_cast<float>(baseScale * sample.handWritten / SCALE);

    std::mt19937 random(options.seed);
    FloatNetwork net(options.hidden);
    if (!options.from.empty()) {
        const QuantizedNetwork start = QuantizedNetwork::FromBytes(ReadFile(options.from));
        if (start.hidden != options.hidden || (start.version == RESIDUAL) != options.isResidual)
            throw std::runtime_error(fmt::format("{} has {} hidden sums and is {}a residual net; the run asks for {}{}",
                                                 options.from, start.hidden, start.version == RESIDUAL ? "" : "not ",
                                                 options.hidden, options.isResidual ? ", residual" : ""));
        // The file holds a scaled net over its constant.
        net = WithOutput(start.Float(), [&](double value) { return value * baseScale; });
    } else {
        std::normal_distribution<float> feature(0.0f, 0.09f), output(0.0f, 0.05f);
        for (float& weight : net.featureWeights)
            weight = feature(random);
        // A residual network starts at the hand-written evaluation.
        for (float& weight : net.outputWeights)
            weight = options.isResidual ? 0.0f : output(random);
    }
    const std::uint32_t version = options.isResidual ? RESIDUAL : WHOLE;
    // The file's network: with a scaled base, the trained one over the base's constant.
    const auto fileNetwork = [&] {
        return QuantizedNetwork::Of(WithOutput(net, [&](double value) { return value / baseScale; }), version);
    };
    const Figures before = Measure(net, samples, heldOut, options.lambda, options.jobs);
    fmt::print(stderr, "before training: held-out loss {:.6f}\n", before.loss);

    std::vector<Gradient> gradients;
    for (int job = 0; job < options.jobs; ++job)
        gradients.emplace_back(options.hidden);
    FloatNetwork first(options.hidden), second(options.hidden);
    const std::vector<std::span<float>> parameters = Parts(net), firsts = Parts(first), seconds = Parts(second);
    std::vector<std::vector<std::span<float>>> sums;
    for (Gradient& gradient : gradients)
        sums.push_back(Parts(gradient.net));
    constexpr double BETA1 = 0.9, BETA2 = 0.999, EPSILON = 1e-8;
    const std::size_t batches = (training.size() + options.batch - 1) / options.batch;
    const std::size_t steps = batches * options.epochs;
    std::size_t step = 0;
    const auto start = std::chrono::steady_clock::now();
    // A last epoch, at the last rate, with the output weights and bias held at what the integers can hold: the
    // rounding of those, coarse for the weights, is then what the feature weights learn around.
    for (int epoch = 1; epoch <= options.epochs + 1; ++epoch) {
        const bool isSettling = epoch > options.epochs;
        if (isSettling) {
            for (float& weight : net.outputWeights)
                weight = static_cast<float>(std::round(weight / baseScale * QB) / QB * baseScale);
            net.outputBias =
                static_cast<float>(std::round(net.outputBias / baseScale * QA * QB) / (QA * QB) * baseScale);
        }
        std::ranges::shuffle(training, random);
        double trainingLoss = 0;
        for (std::size_t batch = 0; batch < batches; ++batch) {
            const std::size_t from = batch * options.batch, to = std::min(training.size(), from + options.batch);
            OnThreads(options.jobs, [&](int job) {
                Gradient& gradient = gradients[job];
                gradient.Clear();
                std::vector<float> scratch(4 * options.hidden);
                for (std::size_t at = from + job; at < to; at += options.jobs)
                    Pass(net, samples[training[at]], options.lambda, &gradient, scratch);
            });
            step = std::min(step + 1, steps);
            const double rate =
                options.rate * (0.02 + 0.98 * 0.5 * (1 + std::cos(std::numbers::pi * (step - 1) / steps)));
            const double correction1 = 1 - std::pow(BETA1, static_cast<double>(step));
            const double correction2 = 1 - std::pow(BETA2, static_cast<double>(step));
            const auto size = static_cast<float>(to - from);
            // Each thread adds up the slopes of a slice of the parameters and moves them.
            OnThreads(options.jobs, [&](int job) {
                for (std::size_t part = 0; part < (isSettling ? 2 : parameters.size()); ++part) {
                    const std::size_t count = parameters[part].size();
                    const std::size_t slice = (count + options.jobs - 1) / options.jobs;
                    for (std::size_t at = job * slice; at < std::min(count, (job + 1) * slice); ++at) {
                        float slope = 0;
                        for (const auto& each : sums)
                            slope += each[part][at];
                        slope /= size;
                        float& m = firsts[part][at];
                        float& v = seconds[part][at];
                        m = static_cast<float>(BETA1 * m + (1 - BETA1) * slope);
                        v = static_cast<float>(BETA2 * v + (1 - BETA2) * slope * slope);
                        float& weight = parameters[part][at];
                        weight -= static_cast<float>(rate * (m / correction1) / (std::sqrt(v / correction2) + EPSILON));
                        if (part == 2) weight = std::clamp(weight, -OUTPUT_WEIGHT_LIMIT, OUTPUT_WEIGHT_LIMIT);
                    }
                }
            });
            for (const Gradient& gradient : gradients)
                trainingLoss += gradient.loss;
        }
        const Figures figures = Measure(net, samples, heldOut, options.lambda, options.jobs);
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        fmt::print(stderr,
                   "{} {}: training loss {:.6f}, held-out loss {:.6f} (against the results alone {:.6f}), held-out "
                   "|net - score| {:.0f} cp (|score| {:.0f}; {:.0f} cp where |score| < {}), net = {:.2f} x score; "
                   "{:.0f} s\n",
                   isSettling ? "settling" : "epoch", epoch, trainingLoss / training.size(), figures.loss,
                   figures.resultLoss, figures.distance, figures.scoreSize, figures.nearEvenDistance, NEAR_EVEN,
                   figures.slope, seconds);
        WriteFile(options.out, fileNetwork().Bytes());
    }

    // The file as written, read back by the engine, against the float network on held-out positions.
    const std::vector<std::uint8_t> bytes = ReadFile(options.out);
    if (bytes != fileNetwork().Bytes()) throw std::runtime_error("the network read back differs from the one written");
    const std::unique_ptr<Ai::Network> written = Ai::Network::FromBytes(std::as_bytes(std::span(bytes)));
    int worst = 0;
    double total = 0, integerLoss = 0, floatLoss = 0;
    const std::size_t checked = std::min<std::size_t>(heldOut.size(), 20'000);
    std::vector<float> scratch(4 * options.hidden);
    for (std::size_t at = 0; at < checked; ++at) {
        const Record& record = samples[heldOut[at]].record;
        // Both in the file's scale: the trained sum over the base's constant.
        const double floating = Pass(net, samples[heldOut[at]], options.lambda, nullptr, scratch) * SCALE / baseScale;
        const int integer = written->Evaluate(*Ai::Position::FromFen(record.Fen())) +
                            (options.isResidual ? samples[heldOut[at]].handWritten : 0);
        const int difference = static_cast<int>(std::lround(std::abs(integer - floating)));
        worst = std::max(worst, difference);
        total += std::abs(integer - floating);
        const double target = Target(record, options.lambda);
        integerLoss += std::pow(Sigmoid(baseScale * integer / K) - target, 2);
        floatLoss += std::pow(Sigmoid(baseScale * floating / K) - target, 2);
    }
    fmt::print(stderr,
               "the integer network against the float one on {} held-out positions: mean {:.2f} cp, worst {} cp; "
               "loss {:.6f} (float {:.6f})\n",
               checked, total / checked, worst, integerLoss / checked, floatLoss / checked);
    PrintSanity(*written);
    if (total / checked > MOST_MEAN_QUANTIZATION_ERROR || worst > MOST_QUANTIZATION_ERROR) {
        fmt::print(stderr, "the integer network strays too far from the float one\n");
        return 1;
    }
    return 0;
}

Options Parse(int argc, char** argv) {
    Options options;
    Tools::ReadArguments(argc, argv, [&](const std::string& argument, const auto& text) {
        if (argument == "--out")
            options.out = text();
        else if (argument == "--eval")
            options.eval = text();
        else if (argument == "--epochs")
            options.epochs = std::max(1, std::stoi(text()));
        else if (argument == "--lambda")
            options.lambda = std::clamp(std::stod(text()), 0.0, 1.0);
        else if (argument == "--batch")
            options.batch = std::max(1, std::stoi(text()));
        else if (argument == "--rate")
            options.rate = std::stod(text());
        else if (argument == "--hidden")
            options.hidden = std::clamp(std::stoi(text()), 1, 4096);
        else if (argument == "--residual")
            options.isResidual = true;
        else if (argument == "--scaled")
            options.isResidual = options.isScaled = true;
        else if (argument == "--from")
            options.from = text();
        else if (argument == "--jobs")
            options.jobs = std::max(1, std::stoi(text()));
        else if (argument == "--seed")
            options.seed = static_cast<unsigned>(std::stoul(text()));
        else if (!argument.starts_with("--"))
            options.files.push_back(argument);
        else
            return false;
        return true;
    });
    if (options.eval.empty() && (options.out.empty() || options.files.empty()))
        throw std::runtime_error(
            "usage: nnue-train --out NET [--epochs N] [--lambda L] [--batch N] [--rate X] "
            "[--hidden N] [--residual | --scaled] [--from NET] [--jobs N] [--seed N] FILE... | --eval NET < FENS");
    return options;
}

} // namespace
} // namespace Quorvex::Nnue

int main(int argc, char** argv) try {
    const auto options = Quorvex::Nnue::Parse(argc, argv);
    // What the nets learn beside or add to is the hand-written evaluation, whatever net the build has.
    Quorvex::Ai::UseEvaluator(Quorvex::Ai::Evaluator::HandWritten);
    return options.eval.empty() ? Quorvex::Nnue::RunTraining(options) : Quorvex::Nnue::RunEval(options);
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
}
