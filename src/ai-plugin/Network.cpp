#include "ai-plugin/Network.h"

#include "ai-plugin/Position.h"

#include <bit>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <string>

namespace Quorvex::Ai {
#ifdef QUORVEX_NETWORK_BUILT_IN
namespace Detail {

// Written by the build from the net file that it embeds.
extern const unsigned char EMBEDDED_NETWORK[];
extern const std::size_t EMBEDDED_NETWORK_SIZE;

} // namespace Detail
#endif

namespace {

static_assert(std::endian::native == std::endian::little, "the net file is read as it lies in memory");

constexpr char MAGIC[] = {'Q', 'X', 'N', 'N'};
using Accumulator = Network::Accumulator;

template <typename Value>
Value Read(std::span<const std::byte> bytes, std::size_t& offset) {
    Value value;
    std::memcpy(&value, bytes.data() + offset, sizeof(Value));
    offset += sizeof(Value);
    return value;
}

// The loops below are written for the compiler to turn into vector instructions: once for the processor that every
// 64-bit x86 build may count on and once for those with the wider registers, chosen once, at the first evaluation.
/// Calls `body` for each of the net's hidden sums, in a loop of a fixed length for the usual sizes, which the compiler
/// turns into whole vectors without a remainder.
template <typename Body>
[[gnu::always_inline]] inline void ForEachSum(int count, Body body) {
    switch (count) {
    case 256:
        for (int i = 0; i < 256; ++i)
            body(i);
        return;
    case 128:
        for (int i = 0; i < 128; ++i)
            body(i);
        return;
    case 64:
        for (int i = 0; i < 64; ++i)
            body(i);
        return;
    default:
        for (int i = 0; i < count; ++i)
            body(i);
    }
}

[[gnu::always_inline]] inline void AddRow(std::int16_t* __restrict sums, const std::int16_t* __restrict row,
                                          int count) {
    ForEachSum(count, [&](int i) { sums[i] = static_cast<std::int16_t>(sums[i] + row[i]); });
}

[[gnu::always_inline]] inline void RemoveRow(std::int16_t* __restrict sums, const std::int16_t* __restrict row,
                                             int count) {
    ForEachSum(count, [&](int i) { sums[i] = static_cast<std::int16_t>(sums[i] - row[i]); });
}

[[gnu::always_inline]] inline void ReplaceRow(std::int16_t* __restrict sums, const std::int16_t* __restrict removed,
                                              const std::int16_t* __restrict added, int count) {
    ForEachSum(count, [&](int i) { sums[i] = static_cast<std::int16_t>(sums[i] - removed[i] + added[i]); });
}

/// The squared, clipped activations times their weights. The product of an activation and a weight fits in 16 bits,
/// which the loader makes sure of, so that the processor multiplies and adds them in pairs; the total wraps as the
/// processor's does.
[[gnu::always_inline]] inline std::int32_t Activated(const std::int16_t* sums, const std::int16_t* weights, int count) {
    std::uint32_t total = 0;
    ForEachSum(count, [&](int i) {
        const auto clipped = static_cast<std::int16_t>(std::clamp<int>(sums[i], 0, Network::ACTIVATION_ONE));
        const auto weighted = static_cast<std::int16_t>(clipped * weights[i]);
        total += static_cast<std::uint32_t>(weighted * clipped);
    });
    return static_cast<std::int32_t>(total);
}

#if defined(__x86_64__)
#define QUORVEX_WIDE_VECTORS 1
const bool HAS_AVX2 = __builtin_cpu_supports("avx2");

[[gnu::target("avx2")]] void AddRowWide(std::int16_t* sums, const std::int16_t* row, int count) {
    AddRow(sums, row, count);
}
[[gnu::target("avx2")]] void RemoveRowWide(std::int16_t* sums, const std::int16_t* row, int count) {
    RemoveRow(sums, row, count);
}
[[gnu::target("avx2")]] void ReplaceRowWide(std::int16_t* sums, const std::int16_t* removed, const std::int16_t* added,
                                            int count) {
    ReplaceRow(sums, removed, added, count);
}
[[gnu::target("avx2")]] std::int32_t ActivatedWide(const std::int16_t* sums, const std::int16_t* weights, int count) {
    return Activated(sums, weights, count);
}
#endif

void Add(Accumulator& accumulator, const std::int16_t* row, int count) {
#ifdef QUORVEX_WIDE_VECTORS
    if (HAS_AVX2) return AddRowWide(accumulator.sums.data(), row, count);
#endif
    AddRow(accumulator.sums.data(), row, count);
}

void Remove(Accumulator& accumulator, const std::int16_t* row, int count) {
#ifdef QUORVEX_WIDE_VECTORS
    if (HAS_AVX2) return RemoveRowWide(accumulator.sums.data(), row, count);
#endif
    RemoveRow(accumulator.sums.data(), row, count);
}

void Replace(Accumulator& accumulator, const std::int16_t* removed, const std::int16_t* added, int count) {
#ifdef QUORVEX_WIDE_VECTORS
    if (HAS_AVX2) return ReplaceRowWide(accumulator.sums.data(), removed, added, count);
#endif
    ReplaceRow(accumulator.sums.data(), removed, added, count);
}

std::int32_t Activated(const Accumulator& accumulator, const std::int16_t* weights, int count) {
#ifdef QUORVEX_WIDE_VECTORS
    if (HAS_AVX2) return ActivatedWide(accumulator.sums.data(), weights, count);
#endif
    return Activated(accumulator.sums.data(), weights, count);
}

} // namespace

std::unique_ptr<Network> Network::FromBytes(std::span<const std::byte> bytes) {
    if (bytes.size() < 16 || std::memcmp(bytes.data(), MAGIC, sizeof(MAGIC)) != 0)
        throw std::invalid_argument("no net: the file does not start with QXNN");
    std::size_t offset = sizeof(MAGIC);
    const auto version = Read<std::uint32_t>(bytes, offset);
    const auto inputs = Read<std::uint32_t>(bytes, offset);
    const auto hidden = Read<std::uint32_t>(bytes, offset);
    if (version != VERSION && version != RESIDUAL_VERSION)
        throw std::invalid_argument("a net of version " + std::to_string(version));
    if (inputs != INPUTS || hidden == 0 || hidden > MAX_HIDDEN || hidden % HIDDEN_STEP != 0)
        throw std::invalid_argument("a net of " + std::to_string(inputs) + " inputs and " + std::to_string(hidden) +
                                    " hidden sums, where the engine reads " + std::to_string(INPUTS) +
                                    " and a multiple of " + std::to_string(HIDDEN_STEP) + " up to " +
                                    std::to_string(MAX_HIDDEN));
    if (bytes.size() != FileSize(static_cast<int>(hidden)))
        throw std::invalid_argument("a net of " + std::to_string(bytes.size()) + " bytes, where its shape takes " +
                                    std::to_string(FileSize(static_cast<int>(hidden))));

    auto network = std::unique_ptr<Network>(new Network);
    network->hidden = static_cast<int>(hidden);
    network->isResidual = version == RESIDUAL_VERSION;
    const std::size_t row = hidden * sizeof(std::int16_t);
    const auto readRow = [&](std::int16_t* into) {
        std::memcpy(into, bytes.data() + offset, row);
        offset += row;
    };
    for (auto& weights : network->inputWeights)
        readRow(weights.data());
    readRow(network->biases.sums.data());
    readRow(network->outputWeights.data());
    readRow(&network->outputWeights[MAX_HIDDEN]);
    network->outputBias = Read<std::int32_t>(bytes, offset);
    for (const std::int16_t weight : network->outputWeights)
        if (std::abs(weight) > MAX_OUTPUT_WEIGHT)
            throw std::invalid_argument("an output weight of " + std::to_string(weight) + ", beyond " +
                                        std::to_string(MAX_OUTPUT_WEIGHT));
    return network;
}

#ifdef QUORVEX_NETWORK_BUILT_IN
const Network& Network::Embedded() {
    static const std::unique_ptr<Network> network = [] {
        try {
            return FromBytes(std::as_bytes(std::span(Detail::EMBEDDED_NETWORK, Detail::EMBEDDED_NETWORK_SIZE)));
        } catch (const std::exception& error) {
            std::fprintf(stderr, "The engine's built-in net does not load: %s\n", error.what());
            std::abort();
        }
    }();
    return *network;
}
#endif

void Network::Accumulate(const Position& position, Color perspective, Accumulator& accumulator) const {
    accumulator = biases;
    for (const Color color : {White, Black})
        for (int kind = Pawn; kind <= King; ++kind)
            for (Bitboard pieces = position.Pieces(color, static_cast<Kind>(kind)); pieces;) {
                const int square = PopFirst(pieces);
                Ai::Add(accumulator, inputWeights[Input(perspective, color, static_cast<Kind>(kind), square)].data(),
                        hidden);
            }
}

void Network::Add(Accumulator& accumulator, int input) const {
    Ai::Add(accumulator, inputWeights[input].data(), hidden);
}

void Network::Remove(Accumulator& accumulator, int input) const {
    Ai::Remove(accumulator, inputWeights[input].data(), hidden);
}

void Network::Replace(Accumulator& accumulator, int removed, int added) const {
    Ai::Replace(accumulator, inputWeights[removed].data(), inputWeights[added].data(), hidden);
}

int Network::Output(const Accumulator& ours, const Accumulator& theirs) const {
    const auto sum =
        static_cast<std::int32_t>(static_cast<std::uint32_t>(Activated(ours, outputWeights.data(), hidden)) +
                                  static_cast<std::uint32_t>(Activated(theirs, &outputWeights[MAX_HIDDEN], hidden)));
    const std::int64_t output = std::int64_t{sum} / ACTIVATION_ONE + outputBias;
    return static_cast<int>(output * SCALE / (ACTIVATION_ONE * OUTPUT_ONE));
}

int Network::Evaluate(const Position& position) const {
    Accumulator white, black;
    Accumulate(position, White, white);
    Accumulate(position, Black, black);
    return position.side == White ? Output(white, black) : Output(black, white);
}

#ifdef QUORVEX_NETWORK_BUILT_IN
int Network::EvaluateKept(const Position& position) const {
    return Output(position.Sums(position.side), position.Sums(Other(position.side)));
}
#endif

} // namespace Quorvex::Ai
