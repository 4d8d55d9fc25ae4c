/*
 * Checks that the training side and the engine agree on training records, network files and
 * scores. Random float networks are quantized and written to bytes, which are then read by the
 * engine's Ai::Network or back by QuantizedNetwork. The fixed positions serve both the records and
 * the comparison of scores, and the seeds make each network the same on every run.
 */
#include "nnue/Network.h"

#include <gmock/gmock.h>
#include <random>

namespace Quorvex::Nnue {
namespace {

using namespace testing;

// Both sides get to move in these, because results and scores are taken from the view of the side
// to move.
const char* const FENS[] = {
    "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1",
    "r1bqk2r/pppp1ppp/2n2n2/2b1p3/2B1P3/3P1N2/PPP2PPP/RNBQK2R b KQkq - 0 5",
    "8/5k2/3p4/1p1Pp3/pP2P3/P4K2/8/8 w - - 0 50",
    "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1",
    "4k3/8/8/8/8/8/8/4KQ2 b - - 0 1",
};

Ai::Position At(const char* fen) {
    return Ai::Position::FromFen(fen).value();
}

/// A small network of random weights; with `isOnGrid`, every weight is one that the integers hold exactly.
FloatNetwork RandomNetwork(int hidden, bool isOnGrid, unsigned seed) {
    std::mt19937 random(seed);
    std::normal_distribution<float> feature(0.0f, 0.1f), output(0.0f, 0.5f);
    FloatNetwork net(hidden);
    // Rounds to the nearest multiple of 1 / unit: with a unit of 64, 0.3 becomes 19 / 64. Off the
    // grid the value passes unchanged.
    const auto onGrid = [&](float value, float unit) { return isOnGrid ? std::round(value * unit) / unit : value; };
    for (float& weight : net.featureWeights)
        weight = onGrid(feature(random), QA);
    for (float& bias : net.featureBias)
        bias = onGrid(feature(random) + 0.3f, QA);
    for (float& weight : net.outputWeights)
        weight = onGrid(std::clamp(output(random), -OUTPUT_WEIGHT_LIMIT, OUTPUT_WEIGHT_LIMIT), QB);
    // The output bias has a finer grid than the weights, in steps of 1 / (QA * QB).
    net.outputBias = onGrid(0.05f, QA * QB);
    return net;
}

TEST(NnueRecordTest, KeepsThePositionAndItsLabelsThroughItsBytes) {
    for (const char* fen : FENS) {
        const Ai::Position position = At(fen);
        // The score is negative to test its sign, and the game number is above 65'535, so 16 bits
        // would not hold it.
        const Record record = Record::Of(position, -1234, 2, 70'000);
        const std::array<std::uint8_t, Record::SIZE> bytes = record.Bytes();
        const Record read = Record::FromBytes(bytes.data());
        EXPECT_EQ(read.Bytes(), bytes) << fen;
        EXPECT_TRUE(read.IsSound()) << fen;
        EXPECT_EQ(read.score, -1234);
        EXPECT_EQ(read.game, 70'000u);
        // The stored 2 is a win for White, whoever is to move; Result turns it into 1 for White to
        // move and 0 for Black.
        EXPECT_EQ(read.Result(), position.side == Ai::White ? 1.0f : 0.0f) << fen;
        std::vector<std::tuple<int, int, int>> pieces, expected;
        read.ForEachPiece([&](Piece piece) { pieces.emplace_back(piece.square, piece.color, piece.kind); });
        for (const Piece& piece : PiecesOf(position))
            expected.emplace_back(piece.square, piece.color, piece.kind);
        // Vectors compare in order, so the record has to list its pieces in the same order as
        // PiecesOf.
        EXPECT_EQ(pieces, expected) << fen;
    }
    Record noKing = Record::Of(At(FENS[0]), 0, 1, 0);
    noKing.pieces[2] = 0; // the white king on e1 becomes a pawn
    EXPECT_FALSE(noKing.IsSound());
}

// Hands the engine a view of the bytes. Some callers pass a temporary vector that is gone after
// the statement, so the network must not go on referring to it.
std::unique_ptr<Ai::Network> Read(const std::vector<std::uint8_t>& bytes) {
    return Ai::Network::FromBytes(std::as_bytes(std::span(bytes)));
}

TEST(NnueNetworkTest, TheEngineReadsWhatIsWrittenAndRefusesWhatIsNoNetwork) {
    const std::vector<std::uint8_t> bytes = QuantizedNetwork::Of(RandomNetwork(16, false, 1)).Bytes();
    ASSERT_EQ(bytes.size(), Ai::Network::FileSize(16));
    // After the four letters come little-endian numbers of four bytes: version 1, then 0x0300 =
    // 768, then the 16 hidden units.
    EXPECT_THAT(std::vector(bytes.begin(), bytes.begin() + 16),
                ElementsAre('Q', 'X', 'N', 'N', 1, 0, 0, 0, 0, 3, 0, 0, 16, 0, 0, 0));
    const std::unique_ptr<Ai::Network> read = Read(bytes);
    EXPECT_EQ(read->Hidden(), 16);
    EXPECT_FALSE(read->IsResidual());
    EXPECT_TRUE(Read(QuantizedNetwork::Of(RandomNetwork(32, false, 1), RESIDUAL).Bytes())->IsResidual());

    // Each copy is spoiled in one way only: a byte too few, a byte too many, a wrong first letter,
    // or a version that is not known.
    std::vector<std::uint8_t> short_(bytes.begin(), bytes.end() - 1), long_(bytes), other(bytes), version(bytes);
    long_.push_back(0);
    other[0] = 'X';
    version[4] = 3;
    for (const auto* wrong : {&short_, &long_, &other, &version})
        EXPECT_THROW(Read(*wrong), std::invalid_argument);
}

TEST(NnueNetworkTest, TheTrainerReadsBackTheWeightsOfAFile) {
    // Training that starts from a net file starts from the very weights that the file holds.
    const FloatNetwork net = RandomNetwork(32, true, 3);
    const std::vector<std::uint8_t> bytes = QuantizedNetwork::Of(net, RESIDUAL).Bytes();
    const QuantizedNetwork read = QuantizedNetwork::FromBytes(bytes);
    EXPECT_EQ(read.version, RESIDUAL);
    EXPECT_EQ(read.hidden, 32);
    const FloatNetwork floating = read.Float();
    // The floats are compared exactly, which works only because the network was made on the grid;
    // otherwise quantizing would already have rounded them.
    EXPECT_EQ(floating.featureWeights, net.featureWeights);
    EXPECT_EQ(floating.featureBias, net.featureBias);
    EXPECT_EQ(floating.outputWeights, net.outputWeights);
    EXPECT_EQ(floating.outputBias, net.outputBias);
    EXPECT_EQ(QuantizedNetwork::Of(floating, RESIDUAL).Bytes(), bytes);

    std::vector<std::uint8_t> cut(bytes.begin(), bytes.end() - 2);
    EXPECT_THROW(QuantizedNetwork::FromBytes(cut), std::invalid_argument);
}

TEST(NnueNetworkTest, TheEngineScoresAsTheFloatNetwork) {
    // Weights that the integers hold exactly leave only the integer divisions to differ, so that a difference in the
    // inputs, the layout or the arithmetic shows.
    const FloatNetwork net = RandomNetwork(16, true, 7);
    const std::unique_ptr<Ai::Network> read = Read(QuantizedNetwork::Of(net).Bytes());
    for (const char* fen : FENS) {
        const Ai::Position position = At(fen);
        const float floating = net.Evaluate(PiecesOf(position), position.side) * SCALE;
        // A score near zero would prove little: the tolerance of 1 below would accept an engine
        // that answers 0. Beyond 20, a wrong sign shows as well.
        EXPECT_GT(std::abs(floating), 20) << fen;
        EXPECT_NEAR(read->Evaluate(position), floating, 1.0) << fen;
    }
}

} // namespace
} // namespace Quorvex::Nnue
