#include "ai-plugin/Network.h"

#include "ai-plugin/Position.h"
#include "ai-plugin/Processor.h"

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

void AddRow(std::int16_t* __restrict sums, const std::int16_t* __restrict row, int count) {
    ForEachSum(count, [&](int i) { sums[i] = static_cast<std::int16_t>(sums[i] + row[i]); });
}

/// The squared, clipped activations times their weights. The product of an activation and a weight fits in 16 bits,
/// which the loader makes sure of, so that the processor multiplies and adds them in pairs; the total wraps as the
/// processor's does.
[[gnu::always_inline]] inline std::uint32_t Activated(const std::int16_t* sums, const std::int16_t* weights,
                                                      int count) {
    std::uint32_t total = 0;
    ForEachSum(count, [&](int i) {
        const auto clipped = static_cast<std::int16_t>(std::clamp<int>(sums[i], 0, Network::ACTIVATION_ONE));
        const auto weighted = static_cast<std::int16_t>(clipped * weights[i]);
        total += static_cast<std::uint32_t>(weighted * clipped);
    });
    return total;
}

/// Both sides' activations times their weights, the side to move's first in `weights`.
[[gnu::always_inline]] inline std::int32_t BothActivated(const std::int16_t* ours, const std::int16_t* theirs,
                                                         const std::int16_t* weights, int count) {
    return static_cast<std::int32_t>(Activated(ours, weights, count) +
                                     Activated(theirs, weights + Network::MAX_HIDDEN, count));
}

#ifdef QUORVEX_NETWORK_BUILT_IN
/// Sixteen sums at once, in one of the wider registers or two of the narrower ones. Unsigned, so that they wrap as the
/// sums of 16 bits do.
using Lane = std::uint16_t __attribute__((vector_size(32)));
constexpr int LANE = 16;
static_assert(Network::EMBEDDED_HIDDEN % LANE == 0);

/// One side's sums, `from` into `to`, less the rows `removed` and plus the rows `added`, in one pass: each lane is read
/// whole before it is written, so `to` may be `from`.
template <int REMOVED, int ADDED>
[[gnu::always_inline]] inline void ApplyRows(const std::int16_t* from, std::int16_t* to,
                                             const std::int16_t* const* removed, const std::int16_t* const* added) {
    // Read and written by copies, which make no claim on the alignment; no function takes or returns a lane, whose
    // way of being passed would depend on the registers at hand.
    for (int i = 0; i < Network::EMBEDDED_HIDDEN; i += LANE) {
        Lane sum, row;
        __builtin_memcpy(&sum, from + i, sizeof sum);
        for (int at = 0; at < REMOVED; ++at) {
            __builtin_memcpy(&row, removed[at] + i, sizeof row);
            sum -= row;
        }
        for (int at = 0; at < ADDED; ++at) {
            __builtin_memcpy(&row, added[at] + i, sizeof row);
            sum += row;
        }
        __builtin_memcpy(to + i, &sum, sizeof sum);
    }
}

/// Both sides' sums with a change of `REMOVED` and `ADDED` rows, its counts known to the compiler.
template <int REMOVED, int ADDED>
[[gnu::always_inline]] inline void ApplyBoth(const Network::KeptSums& from, Network::KeptSums& to,
                                             const Network::Change& change, const std::int16_t* weights) {
    for (const Color perspective : {White, Black}) {
        const std::int16_t* removed[Network::Change::MOST];
        const std::int16_t* added[Network::Change::MOST];
        for (int at = 0; at < REMOVED; ++at)
            removed[at] = weights + std::size_t(change.removed[perspective][at]) * Network::EMBEDDED_HIDDEN;
        for (int at = 0; at < ADDED; ++at)
            added[at] = weights + std::size_t(change.added[perspective][at]) * Network::EMBEDDED_HIDDEN;
        ApplyRows<REMOVED, ADDED>(from.sums[perspective].data(), to.sums[perspective].data(), removed, added);
    }
}

[[gnu::always_inline]] inline void ApplyChange(const Network::KeptSums& from, Network::KeptSums& to,
                                               const Network::Change& change, const std::int16_t* weights) {
    // An ordinary move, a capture, castling; anything else (no move plays it) row by row.
    if (change.removedCount == 1 && change.addedCount == 1) return ApplyBoth<1, 1>(from, to, change, weights);
    if (change.removedCount == 2 && change.addedCount == 1) return ApplyBoth<2, 1>(from, to, change, weights);
    if (change.removedCount == 2 && change.addedCount == 2) return ApplyBoth<2, 2>(from, to, change, weights);
    ApplyBoth<0, 0>(from, to, change, weights);
    Network::Change one;
    one.removedCount = 1;
    for (int at = 0; at < change.removedCount; ++at) {
        for (const Color perspective : {White, Black})
            one.removed[perspective][0] = change.removed[perspective][at];
        ApplyBoth<1, 0>(to, to, one, weights);
    }
    one.removedCount = 0;
    one.addedCount = 1;
    for (int at = 0; at < change.addedCount; ++at) {
        for (const Color perspective : {White, Black})
            one.added[perspective][0] = change.added[perspective][at];
        ApplyBoth<0, 1>(to, to, one, weights);
    }
}
#endif

#if defined(__x86_64__)
#define QUORVEX_WIDE_VECTORS 1

[[gnu::target("avx2")]] std::int32_t BothActivatedWide(const std::int16_t* ours, const std::int16_t* theirs,
                                                       const std::int16_t* weights, int count) {
    return BothActivated(ours, theirs, weights, count);
}
#ifdef QUORVEX_NETWORK_BUILT_IN
[[gnu::target("avx2")]] std::int32_t KeptActivatedWide(const std::int16_t* ours, const std::int16_t* theirs,
                                                       const std::int16_t* weights) {
    return BothActivated(ours, theirs, weights, Network::EMBEDDED_HIDDEN);
}
[[gnu::target("avx2")]] void ApplyChangeWide(const Network::KeptSums& from, Network::KeptSums& to,
                                             const Network::Change& change, const std::int16_t* weights) {
    ApplyChange(from, to, change, weights);
}
#endif
#endif

std::int32_t Activated(const Accumulator& ours, const Accumulator& theirs, const std::int16_t* weights, int count) {
#ifdef QUORVEX_WIDE_VECTORS
    if (HAS_AVX2) return BothActivatedWide(ours.sums.data(), theirs.sums.data(), weights, count);
#endif
    return BothActivated(ours.sums.data(), theirs.sums.data(), weights, count);
}

/// The output from the activations' weighted total.
int Scaled(std::int32_t total, std::int32_t bias) {
    const std::int64_t output = std::int64_t{total} / Network::ACTIVATION_ONE + bias;
    return static_cast<int>(output * Network::SCALE / (Network::ACTIVATION_ONE * Network::OUTPUT_ONE));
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
    for (int input = 0; input < INPUTS; ++input)
        readRow(&network->inputWeights[std::size_t(input) * hidden]);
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
            auto loaded = FromBytes(std::as_bytes(std::span(Detail::EMBEDDED_NETWORK, Detail::EMBEDDED_NETWORK_SIZE)));
            if (loaded->Hidden() != EMBEDDED_HIDDEN)
                throw std::invalid_argument("a net of " + std::to_string(loaded->Hidden()) +
                                            " hidden sums, where the build counted " + std::to_string(EMBEDDED_HIDDEN));
            return loaded;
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
                AddRow(accumulator.sums.data(), Row(Input(perspective, color, static_cast<Kind>(kind), square)),
                       hidden);
            }
}

int Network::Output(const Accumulator& ours, const Accumulator& theirs) const {
    return Scaled(Activated(ours, theirs, outputWeights.data(), hidden), outputBias);
}

int Network::Evaluate(const Position& position) const {
    Accumulator white, black;
    Accumulate(position, White, white);
    Accumulate(position, Black, black);
    return position.side == White ? Output(white, black) : Output(black, white);
}

#ifdef QUORVEX_NETWORK_BUILT_IN
int Network::EvaluateKept(const Position& position) const {
    const std::int16_t* ours = position.Sums(position.side).data();
    const std::int16_t* theirs = position.Sums(Other(position.side)).data();
#ifdef QUORVEX_WIDE_VECTORS
    if (HAS_AVX2) return Scaled(KeptActivatedWide(ours, theirs, outputWeights.data()), outputBias);
#endif
    return Scaled(BothActivated(ours, theirs, outputWeights.data(), EMBEDDED_HIDDEN), outputBias);
}

void Network::Apply(const KeptSums& from, KeptSums& to, const Change& change) const {
#ifdef QUORVEX_WIDE_VECTORS
    if (HAS_AVX2) return ApplyChangeWide(from, to, change, inputWeights.data());
#endif
    ApplyChange(from, to, change, inputWeights.data());
}
#endif

} // namespace Quorvex::Ai
