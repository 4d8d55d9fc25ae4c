#pragma once

#include "ai-plugin/Bitboards.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>

namespace Quorvex::Ai {

class Position;

/// The learned evaluation: one layer of hidden sums over the pieces on their squares, seen from each side, and one
/// output over the two, in integers as the net file holds them.
///
/// The file, little-endian: the magic "QXNN", the version, the number of inputs and of hidden sums H (32 bits each);
/// the inputs' weights (16 bits, the H of input 0, then those of input 1...), the hidden sums' biases, the output's
/// weights (first the H of the side to move's sums, then those of the other side's), all 16 bits; the output's bias
/// (32 bits). A net of version 1 is the evaluation; one of version 2 is what to add to the hand-written evaluation.
class Network {
public:
    static constexpr int INPUTS = 2 * KIND_COUNT * SQUARE_COUNT;
    /// The hidden sums that a net may have: a multiple of `HIDDEN_STEP`, at most `MAX_HIDDEN`.
    static constexpr int MAX_HIDDEN = 256;
    static constexpr int HIDDEN_STEP = 16;
    static constexpr int VERSION = 1;
    static constexpr int RESIDUAL_VERSION = 2;
    /// A hidden sum of `ACTIVATION_ONE` stands for 1, an output weight of `OUTPUT_ONE` for 1.
    static constexpr int ACTIVATION_ONE = 255;
    static constexpr int OUTPUT_ONE = 64;
    /// The centipawns of an output of 1.
    static constexpr int SCALE = 400;
    /// The largest output weight, which the trainer writes within and the loader checks: its product with a whole
    /// activation must fit in 16 bits.
    static constexpr int MAX_OUTPUT_WEIGHT = 128;
    static_assert(MAX_OUTPUT_WEIGHT * ACTIVATION_ONE <= INT16_MAX);
    static constexpr std::size_t FileSize(int hidden) {
        return 16 + 2 * (std::size_t{INPUTS} * hidden + 3 * std::size_t(hidden)) + sizeof(std::int32_t);
    }

    /// The hidden sums from one side's point of view.
    struct alignas(64) Accumulator {
        /// Only the net's first `Hidden()` count.
        std::array<std::int16_t, MAX_HIDDEN> sums;
    };
#ifdef QUORVEX_NETWORK_BUILT_IN
    /// The built-in net's hidden sums, which the build reads from its file, so that the sums that every position keeps
    /// (and the search copies at each move) take the room of that net's and no more.
    static constexpr int EMBEDDED_HIDDEN = QUORVEX_NETWORK_HIDDEN;
    static_assert(EMBEDDED_HIDDEN > 0 && EMBEDDED_HIDDEN <= MAX_HIDDEN && EMBEDDED_HIDDEN % HIDDEN_STEP == 0);
    /// Both sides' sums for the built-in net, white's first.
    struct alignas(64) KeptSums {
        std::array<std::array<std::int16_t, EMBEDDED_HIDDEN>, 2> sums;
    };
#endif

    /// What one move does to the inputs, as each side sees them: the pieces taken off their squares and those put on.
    /// A move takes off at most two (a capture, castling) and puts down at most two (castling).
    struct Change {
        static constexpr int MOST = 2;
        std::array<std::array<std::int16_t, MOST>, 2> removed, added;
        int removedCount = 0, addedCount = 0;

        void Remove(Color color, Kind kind, int square) {
            for (const Color perspective : {White, Black})
                removed[perspective][removedCount] = static_cast<std::int16_t>(Input(perspective, color, kind, square));
            ++removedCount;
        }
        void Add(Color color, Kind kind, int square) {
            for (const Color perspective : {White, Black})
                added[perspective][addedCount] = static_cast<std::int16_t>(Input(perspective, color, kind, square));
            ++addedCount;
        }
    };

    /// Throws `std::invalid_argument`, saying what is wrong, for bytes that are no net of this shape.
    static std::unique_ptr<Network> FromBytes(std::span<const std::byte> bytes);
#ifdef QUORVEX_NETWORK_BUILT_IN
    static constexpr bool IS_BUILT_IN = true;
    /// The net built into the engine; a build whose net does not load stops here, with the reason, at its first use.
    static const Network& Embedded();
#else
    static constexpr bool IS_BUILT_IN = false;
#endif

    /// The input of a piece as `perspective` sees it: its own pieces first, and the board turned for black.
    static constexpr int Input(Color perspective, Color color, Kind kind, int square) {
        return ((color == perspective ? 0 : 1) * KIND_COUNT + kind) * SQUARE_COUNT + Relative(perspective, square);
    }

    /// `perspective`'s sums for every piece of the position, from nothing.
    void Accumulate(const Position& position, Color perspective, Accumulator& accumulator) const;
    int Hidden() const { return hidden; }
    /// Whether the net's score is to be added to the hand-written evaluation's.
    bool IsResidual() const { return isResidual; }
    /// Centipawns for the side whose sums are `ours`.
    int Output(const Accumulator& ours, const Accumulator& theirs) const;
    /// Centipawns for the side to move, from nothing.
    int Evaluate(const Position& position) const;
#ifdef QUORVEX_NETWORK_BUILT_IN
    /// The same, from the sums that the position keeps for the built-in net.
    int EvaluateKept(const Position& position) const;
    /// The sums of `from` with a move's change, into `to`, in one pass over both sides' sums; `to` may be `from`.
    void Apply(const KeptSums& from, KeptSums& to, const Change& change) const;
#endif

private:
    Network() = default;
    const std::int16_t* Row(int input) const { return &inputWeights[std::size_t(input) * hidden]; }

    int hidden = 0;
    bool isResidual = false;
    /// Each input's row of `hidden` weights, one after the other, so that the rows in use lie close together; the
    /// output's weights for each side, padded to `MAX_HIDDEN`.
    alignas(64) std::array<std::int16_t, std::size_t{INPUTS} * MAX_HIDDEN> inputWeights{};
    Accumulator biases{};
    alignas(64) std::array<std::int16_t, 2 * MAX_HIDDEN> outputWeights{};
    std::int32_t outputBias;
};

} // namespace Quorvex::Ai
