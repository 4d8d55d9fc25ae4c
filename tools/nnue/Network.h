#pragma once

// The evaluation's network as the trainer holds it (in float) and as the engine reads it (in integers), with its
// file. 768 inputs, one for each colour (the viewer's own or the other's), kind and square from a side's view, feed an
// accumulator of `hidden` values for each side; the side to move's and the other's, squared after a clamp, make the
// score for the side to move.
//
// The file, little-endian: "QXNN", uint32 version, uint32 inputs 768, uint32 hidden; int16
// featureWeights[768][hidden] (input-major), int16 featureBias[hidden], int16 outputWeights[2 * hidden] (those of the
// side to move's accumulator first), int32 outputBias. Version 1 is the whole evaluation; version 2 what the
// hand-written evaluation lacks, to be added to it.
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

inline constexpr int INPUTS = 768;
/// The integers' units: an accumulator's 1.0 is `QA`, an output weight's 1.0 is `QB`.
inline constexpr int QA = 255;
inline constexpr int QB = 64;
/// The network's output of 1.0 is this many centipawns.
inline constexpr int SCALE = 400;
/// The largest output weight that the integers hold: the clamped accumulator times it stays within int16.
inline constexpr float OUTPUT_WEIGHT_LIMIT = 127.0f / QB;

/// The input that a piece is for the side `perspective`: its colour as the viewer's own or the other's, its kind, and
/// its square with the board turned for Black.
inline int FeatureIndex(Ai::Color perspective, const Piece& piece) {
    return ((piece.color == perspective ? 0 : 1) * 6 + piece.kind) * 64 +
           (perspective == Ai::White ? piece.square : piece.square ^ 56);
}

/// The pieces of a position.
inline std::vector<Piece> PiecesOf(const Ai::Position& position) {
    std::vector<Piece> pieces;
    for (Ai::Bitboard rest = position.Occupied(); rest; rest &= rest - 1) {
        const int square = std::countr_zero(rest);
        const auto color = (position.Pieces(Ai::White) >> square) & 1 ? Ai::White : Ai::Black;
        pieces.push_back({color, position.KindAt(square), square});
    }
    return pieces;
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
inline constexpr std::uint32_t WHOLE = 1;
inline constexpr std::uint32_t RESIDUAL = 2;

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
            quantized.outputWeights.push_back(round16(weight, QB, 127));
        quantized.outputBias = static_cast<std::int32_t>(std::lround(static_cast<double>(net.outputBias) * QA * QB));
        return quantized;
    }

    /// The accumulator of `perspective`, in int16 as the engine keeps it.
    std::vector<std::int16_t> Accumulator(std::span<const Piece> pieces, Ai::Color perspective) const {
        std::vector<std::int16_t> accumulator = featureBias;
        for (const Piece& piece : pieces) {
            const std::int16_t* row =
                &featureWeights[static_cast<std::size_t>(FeatureIndex(perspective, piece)) * hidden];
            for (int at = 0; at < hidden; ++at)
                accumulator[at] = static_cast<std::int16_t>(accumulator[at] + row[at]);
        }
        return accumulator;
    }

    /// Centipawns for the side to move `side`.
    int Evaluate(std::span<const Piece> pieces, Ai::Color side) const {
        std::int32_t sum = 0;
        for (const Ai::Color perspective : {side, Ai::Other(side)}) {
            const std::vector<std::int16_t> accumulator = Accumulator(pieces, perspective);
            const std::int16_t* weights = &outputWeights[perspective == side ? 0 : hidden];
            for (int at = 0; at < hidden; ++at) {
                const auto clamped = static_cast<std::int16_t>(std::clamp<int>(accumulator[at], 0, QA));
                sum += static_cast<std::int16_t>(clamped * weights[at]) * clamped;
            }
        }
        return (sum / QA + outputBias) * SCALE / (QA * QB);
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

    /// Throws on anything but a whole file of version 1 or 2 with 768 inputs.
    static QuantizedNetwork FromBytes(std::span<const std::uint8_t> bytes) {
        std::size_t at = 0;
        const auto take = [&](int size) {
            if (at + size > bytes.size()) throw std::runtime_error("the network's file is cut short");
            std::uint32_t value = 0;
            for (int each = 0; each < size; ++each)
                value |= static_cast<std::uint32_t>(bytes[at++]) << (8 * each);
            return value;
        };
        if (bytes.size() < 4 || std::memcmp(bytes.data(), "QXNN", 4) != 0)
            throw std::runtime_error("not a network's file");
        at = 4;
        QuantizedNetwork net;
        net.version = take(4);
        if (net.version != WHOLE && net.version != RESIDUAL)
            throw std::runtime_error("a network's file of another version");
        if (take(4) != INPUTS) throw std::runtime_error("a network of other inputs");
        const std::uint32_t hidden = take(4);
        if (hidden == 0 || hidden > 4096) throw std::runtime_error("a network of no sensible size");
        net.hidden = static_cast<int>(hidden);
        const auto read = [&](std::vector<std::int16_t>& part, std::size_t count) {
            for (std::size_t each = 0; each < count; ++each)
                part.push_back(static_cast<std::int16_t>(static_cast<std::uint16_t>(take(2))));
        };
        read(net.featureWeights, static_cast<std::size_t>(INPUTS) * hidden);
        read(net.featureBias, hidden);
        read(net.outputWeights, 2 * static_cast<std::size_t>(hidden));
        net.outputBias = static_cast<std::int32_t>(take(4));
        if (at != bytes.size()) throw std::runtime_error("the network's file runs on past its end");
        return net;
    }
};

} // namespace Quorvex::Nnue
