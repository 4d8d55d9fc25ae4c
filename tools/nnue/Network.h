#pragma once

// The evaluation's network as the trainer holds it, in float, and as it writes it for the engine, in integers. The
// inputs, the file's layout and the integer evaluation are the engine's (`ai-plugin/Network.h`): the trainer writes
// what the engine reads. 768 inputs, one for each colour (the viewer's own or the other's), kind and square from a
// side's view, feed an accumulator of `hidden` values for each side; the side to move's and the other's, squared after
// a clamp, make the score for the side to move.
#include "ai-plugin/Network.h"
#include "nnue/Records.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

namespace Quorvex::Nnue {

inline constexpr int INPUTS = Ai::Network::INPUTS;
/// The integers' units: an accumulator's 1.0 is `QA`, an output weight's 1.0 is `QB`.
inline constexpr int QA = Ai::Network::ACTIVATION_ONE;
inline constexpr int QB = Ai::Network::OUTPUT_ONE;
/// The network's output of 1.0 is this many centipawns.
inline constexpr int SCALE = Ai::Network::SCALE;
/// The largest output weight that the trainer writes, the engine's bound (the clamped accumulator times it stays within
/// int16), in the float network's units.
inline constexpr float OUTPUT_WEIGHT_LIMIT = static_cast<float>(Ai::Network::MAX_OUTPUT_WEIGHT) / QB;

/// The input that a piece is for the side `perspective`.
inline int FeatureIndex(Ai::Color perspective, const Piece& piece) {
    return Ai::Network::Input(perspective, piece.color, piece.kind, piece.square);
}

struct FloatNetwork {
    int hidden = 256;
    std::vector<float> featureWeights;
    std::vector<float> featureBias;
    std::vector<float> outputWeights;
    float outputBias = 0;

    explicit FloatNetwork(int hidden = 256)
        : hidden(hidden), featureWeights(static_cast<std::size_t>(INPUTS) * hidden), featureBias(hidden),
          outputWeights(2 * static_cast<std::size_t>(hidden)) {}

    /// The output for the side to move `side`: 1.0 is `SCALE` centipawns.
    float Evaluate(std::span<const Piece> pieces, Ai::Color side) const {
        float total = outputBias;
        for (const Ai::Color perspective : {side, Ai::Other(side)}) {
            std::vector<float> accumulator = featureBias;
            for (const Piece& piece : pieces) {
                const float* row = &featureWeights[static_cast<std::size_t>(FeatureIndex(perspective, piece)) * hidden];
                for (int at = 0; at < hidden; ++at)
                    accumulator[at] += row[at];
            }
            const float* weights = &outputWeights[perspective == side ? 0 : hidden];
            for (int at = 0; at < hidden; ++at) {
                const float clamped = std::clamp(accumulator[at], 0.0f, 1.0f);
                total += clamped * clamped * weights[at];
            }
        }
        return total;
    }
};

/// The versions of the file: a network that is the evaluation, or one whose score is added to the hand-written one's.
inline constexpr std::uint32_t WHOLE = Ai::Network::VERSION;
inline constexpr std::uint32_t RESIDUAL = Ai::Network::RESIDUAL_VERSION;

struct QuantizedNetwork {
    std::uint32_t version = WHOLE;
    int hidden = 0;
    std::vector<std::int16_t> featureWeights;
    std::vector<std::int16_t> featureBias;
    std::vector<std::int16_t> outputWeights;
    std::int32_t outputBias = 0;

    /// The float network's weights rounded to the integers' units; an output weight beyond `OUTPUT_WEIGHT_LIMIT` or a
    /// feature weight beyond int16 is clamped.
    static QuantizedNetwork Of(const FloatNetwork& net, std::uint32_t version = WHOLE) {
        const auto round16 = [](float value, float unit, float limit) {
            return static_cast<std::int16_t>(
                std::clamp(std::lround(value * unit), -static_cast<long>(limit), static_cast<long>(limit)));
        };
        QuantizedNetwork quantized;
        quantized.version = version;
        quantized.hidden = net.hidden;
        for (const float weight : net.featureWeights)
            quantized.featureWeights.push_back(round16(weight, QA, 32'767));
        for (const float bias : net.featureBias)
            quantized.featureBias.push_back(round16(bias, QA, 32'767));
        for (const float weight : net.outputWeights)
            quantized.outputWeights.push_back(round16(weight, QB, Ai::Network::MAX_OUTPUT_WEIGHT));
        quantized.outputBias = static_cast<std::int32_t>(std::lround(static_cast<double>(net.outputBias) * QA * QB));
        return quantized;
    }

    /// The network of a file's bytes, which must be a net that the engine reads (`Ai::Network::FromBytes` says why
    /// not, by `std::invalid_argument`).
    static QuantizedNetwork FromBytes(std::span<const std::uint8_t> bytes) {
        const int hidden = Ai::Network::FromBytes(std::as_bytes(bytes))->Hidden();
        std::size_t at = 0;
        const auto take = [&](int size) {
            std::uint32_t value = 0;
            for (int each = 0; each < size; ++each)
                value |= std::uint32_t{bytes[at++]} << (8 * each);
            return value;
        };
        QuantizedNetwork read;
        take(4);
        read.version = take(4);
        take(4);
        read.hidden = static_cast<int>(take(4));
        const auto fill = [&](std::vector<std::int16_t>& part, std::size_t count) {
            for (std::size_t each = 0; each < count; ++each)
                part.push_back(static_cast<std::int16_t>(take(2)));
        };
        fill(read.featureWeights, static_cast<std::size_t>(INPUTS) * hidden);
        fill(read.featureBias, hidden);
        fill(read.outputWeights, 2 * static_cast<std::size_t>(hidden));
        read.outputBias = static_cast<std::int32_t>(take(4));
        return read;
    }

    /// The float network whose rounding this is.
    FloatNetwork Float() const {
        FloatNetwork net(hidden);
        std::ranges::transform(featureWeights, net.featureWeights.begin(),
                               [](std::int16_t value) { return value / float(QA); });
        std::ranges::transform(featureBias, net.featureBias.begin(),
                               [](std::int16_t value) { return value / float(QA); });
        std::ranges::transform(outputWeights, net.outputWeights.begin(),
                               [](std::int16_t value) { return value / float(QB); });
        net.outputBias = static_cast<float>(static_cast<double>(outputBias) / (QA * QB));
        return net;
    }

    std::vector<std::uint8_t> Bytes() const {
        std::vector<std::uint8_t> bytes;
        const auto put = [&](std::uint32_t value, int size) {
            for (int at = 0; at < size; ++at)
                bytes.push_back(static_cast<std::uint8_t>(value >> (8 * at)));
        };
        for (const char letter : std::string_view("QXNN"))
            bytes.push_back(static_cast<std::uint8_t>(letter));
        put(version, 4);
        put(INPUTS, 4);
        put(static_cast<std::uint32_t>(hidden), 4);
        for (const auto* part : {&featureWeights, &featureBias, &outputWeights})
            for (const std::int16_t value : *part)
                put(static_cast<std::uint16_t>(value), 2);
        put(static_cast<std::uint32_t>(outputBias), 4);
        return bytes;
    }
};

} // namespace Quorvex::Nnue
