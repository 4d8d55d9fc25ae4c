#include "ai-plugin/Engine.h"
#include "ai-plugin/Evaluation.h"
#include "ai-plugin/EvaluationWeights.h"
#include "ai-plugin/MovePicker.h"
#include "ai-plugin/Network.h"

#include "chessboard/Playing.h"
#include "core/Random.h"

#include <fmt/format.h>
#include <future>
#include <gmock/gmock.h>
#include <random>
#include <ranges>
#include <sstream>
#include <thread>

namespace Quorvex::Ai {
namespace {

using namespace testing;

constexpr std::uint64_t NODE_LIMIT = 400'000;
const std::string START(Rules::Fen::GameStartPosition);

SearchResult Analyse(const std::string& fen, int depth, int lines, int drawClock = SEVENTY_FIVE_MOVES) {
    TranspositionTable table;
    return Search(Position::FromFen(fen).value(), {depth, lines, NODE_LIMIT, {}, drawClock}, table).Run();
}

/// An engine that is asked one list of commands after another.
class Session {
public:
    /// Everything but the information lines that the engine answers to `commands`.
    std::vector<std::string> Ask(const std::vector<std::string>& commands) {
        lines.clear();
        ready = {};
        for (const std::string& command : commands)
            engine.Send(command);
        engine.Send("isready");
        ready.get_future().wait();
        return lines;
    }

private:
    std::vector<std::string> lines;
    std::promise<void> ready;
    Engine engine{[this](const std::string& line) {
        if (line == "readyok")
            ready.set_value();
        else if (!line.starts_with("info"))
            lines.push_back(line);
    }};
};

/// Everything but the information lines that a new engine answers before it shuts down.
std::vector<std::string> Answers(const std::vector<std::string>& commands) {
    return Session().Ask(commands);
}

std::vector<Move> QuietChecks(const Position& position) {
    MoveList list;
    GenerateQuietChecks(position, list);
    return {list.begin(), list.end()};
}

/// The same moves picked out of all, by the piece on its target square.
std::vector<Move> QuietChecksAmongAll(const Position& position) {
    MoveList all;
    GenerateMoves(position, MoveScope::All, all);
    std::vector<Move> checks;
    for (const Move move : all) {
        const Kind kind = position.KindAt(move.from);
        const Bitboard occupied = (position.Occupied() ^ Bit(move.from)) | Bit(move.to);
        const Bitboard reach =
            kind == Pawn ? PawnAttacks(position.side, Bit(move.to)) : Attacks(kind, move.to, occupied);
        if (kind != King && position.IsQuiet(move) && reach & position.Pieces(Other(position.side), King))
            checks.push_back(move);
    }
    return checks;
}

TEST(Engine, AgreesWithTheRulesLibraryThroughRandomGames) {
    const auto code = [](int from, int to, char promotion) { return (from * 64 + to) * 128 + promotion; };
    const auto engineCode = [&](Move move) { return code(move.from, move.to, "PNBRQ"[move.promotion]); };
    const auto rulesCode = [&](const Rules::Move& move) {
        return code(8 * move.from->Rank() + move.from->File(), 8 * move.to->Rank() + move.to->File(),
                    Rules::TypeOf(move.PromotedTo().value_or(Rules::PieceNames::Pawn)).abbreviation);
    };

    // One start is set up with an en-passant capture, which the written position must keep, and one with an
    // en-passant capture that the rules forbid: the pawn taken leaves the bishop's diagonal to the king open.
    std::vector<std::string> starts = {"rnbqkbnr/ppp1pppp/8/3pP3/8/8/PPPP1PPP/RNBQKBNR w KQkq d6 0 3",
                                       "4k3/5b2/8/3pP3/8/1K6/8/8 w - d6 0 2"};
    for (const Rules::PerftCase& start : Rules::PERFT_CASES)
        starts.emplace_back(start.fen);

    Rules::Game game;
    for (int round = 0; round < 2000; ++round) {
        const std::string& start = Random::Pick(starts);
        game.New(start);
        Position position = Position::FromFen(Rules::Fen::GetBoardPosition(game)).value();
        ASSERT_EQ(position.Key(), Position::FromFen(start)->Key()) << start;
        for (int ply = 0; ply < 80; ++ply) {
            const Rules::Moves theirs = Rules::LegalMoves(game);
            const std::vector<Move> ours = LegalMoves(position);
            std::vector<int> expected, actual;
            for (const Rules::Move& move : theirs)
                expected.push_back(rulesCode(move));
            for (const Move move : ours)
                actual.push_back(engineCode(move));
            std::sort(expected.data(), expected.data() + expected.size());
            std::sort(actual.data(), actual.data() + actual.size());
            ASSERT_EQ(actual, expected) << Rules::Fen::GetBoardPosition(game);
            if (ours.empty()) break;
            ASSERT_EQ(QuietChecks(position), QuietChecksAmongAll(position)) << Rules::Fen::GetBoardPosition(game);
            // Told whether the mover stands in check, the test of a move looks again only where the king may be
            // exposed, and must find what the whole test finds.
            MoveList generated;
            GenerateMoves(position, MoveScope::All, generated);
            const bool isInCheck = position.IsInCheck(position.side);
            for (const Move tried : generated)
                ASSERT_EQ(Position(position).Play(tried, isInCheck), Position(position).Play(tried))
                    << Rules::Fen::GetBoardPosition(game) << " " << tried.ToString();

            const Rules::Move& move = Random::Pick(theirs);
            position.Play(*std::ranges::find(ours, rulesCode(move), engineCode));
            game.MakeAMove(move.name, *move.piece, *move.to);
        }
        const Position written = Position::FromFen(Rules::Fen::GetBoardPosition(game)).value();
        ASSERT_EQ(position.Key(), written.Key());
        ASSERT_EQ(position.PawnKey(), written.PawnKey());
    }
}

// Boards from nearly empty to nearly full, on every square.
TEST(Engine, TheSlidersTablesAgreeWithTheirRays) {
    std::mt19937_64 generator;
    for (int square = 0; square < SQUARE_COUNT; ++square) {
        for (int round = 0; round < 3000; ++round) {
            const Bitboard occupied = round % 3 == 0   ? generator() & generator() & generator()
                                      : round % 3 == 1 ? generator()
                                                       : generator() | generator();
            ASSERT_EQ(BishopAttacks(square, occupied), Detail::TracedBishopAttacks(square, occupied)) << square;
            ASSERT_EQ(RookAttacks(square, occupied), Detail::TracedRookAttacks(square, occupied)) << square;
        }
    }
}

/// The same position with the colours swapped and the board turned over.
std::string Mirrored(const std::string& fen) {
    std::istringstream fields(fen);
    std::string placement, side, castling, enPassant, rest;
    fields >> placement >> side >> castling >> enPassant;
    std::getline(fields, rest);
    std::vector<std::string> ranks;
    for (std::istringstream rows(placement); std::getline(rows, ranks.emplace_back(), '/');) {
    }
    ranks.pop_back();
    std::string turned;
    for (auto rank = ranks.rbegin(); rank != ranks.rend(); ++rank)
        turned += (turned.empty() ? "" : "/") + *rank;
    const auto swapCase = [](std::string text) {
        for (char& letter : text)
            letter = std::isupper(letter) ? static_cast<char>(std::tolower(letter))
                                          : static_cast<char>(std::toupper(letter));
        return text;
    };
    if (enPassant != "-") enPassant[1] = enPassant[1] == '3' ? '6' : '3';
    return fmt::format("{} {} {} {}{}", swapCase(turned), side == "w" ? "b" : "w", swapCase(castling), enPassant, rest);
}

/// The hand-written evaluation in place of the net, for as long as it lives.
class HandWrittenEvaluation {
public:
    HandWrittenEvaluation() { UseEvaluator(Evaluator::HandWritten); }
    ~HandWrittenEvaluation() { UseEvaluator(chosen); }
    HandWrittenEvaluation(const HandWrittenEvaluation&) = delete;
    HandWrittenEvaluation& operator=(const HandWrittenEvaluation&) = delete;

private:
    const Evaluator chosen = CurrentEvaluator();
};

/// The parts of a net file, to be written as the engine reads them.
struct NetFile {
    std::uint32_t version = Network::VERSION;
    std::uint32_t inputs = Network::INPUTS;
    std::uint32_t hidden;
    std::vector<std::int16_t> inputWeights, biases, outputWeights;
    std::int32_t outputBias = 0;

    /// All zero.
    explicit NetFile(int hidden = Network::MAX_HIDDEN)
        : hidden(hidden), inputWeights(std::size_t{Network::INPUTS} * hidden), biases(hidden),
          outputWeights(2 * std::size_t(hidden)) {}

    /// Weights drawn at random, in the ranges that a trained net's take.
    static NetFile Random(unsigned seed, int hidden = Network::MAX_HIDDEN) {
        NetFile file(hidden);
        std::mt19937 generator(seed);
        const auto draw = [&](std::vector<std::int16_t>& values, int low, int high) {
            std::uniform_int_distribution<int> range(low, high);
            for (std::int16_t& value : values)
                value = static_cast<std::int16_t>(range(generator));
        };
        draw(file.inputWeights, -60, 60);
        draw(file.biases, -50, 200);
        draw(file.outputWeights, -Network::MAX_OUTPUT_WEIGHT, Network::MAX_OUTPUT_WEIGHT);
        file.outputBias = std::uniform_int_distribution<int>(-20'000, 20'000)(generator);
        return file;
    }

    std::vector<std::byte> Bytes() const {
        std::vector<std::byte> bytes;
        const auto append = [&](const void* data, std::size_t size) {
            const auto* first = static_cast<const std::byte*>(data);
            bytes.insert(bytes.end(), first, first + size);
        };
        append("QXNN", 4);
        for (const std::uint32_t value : {version, inputs, hidden})
            append(&value, sizeof(value));
        for (const auto* values : {&inputWeights, &biases, &outputWeights})
            append(values->data(), values->size() * sizeof(std::int16_t));
        append(&outputBias, sizeof(outputBias));
        return bytes;
    }
    std::unique_ptr<Network> Load() const { return Network::FromBytes(Bytes()); }
};

// Every term of the evaluation counts for black as it does for white, through the positions of random games, and so
// does every input of a net whatever its weights: the net sees the position from the side to move's side.
TEST(Engine, TheEvaluationSeesBothColoursAlike) {
    const std::unique_ptr<Network> randomNets[] = {NetFile::Random(7).Load(), NetFile::Random(8, 112).Load()};
    Rules::Game game;
    for (int round = 0; round < 200; ++round) {
        game.New(START);
        for (int ply = 0; ply < 120; ++ply) {
            const Rules::Moves moves = Rules::LegalMoves(game);
            if (moves.empty()) break;
            const std::string fen = Rules::Fen::GetBoardPosition(game);
            const Position position = Position::FromFen(fen).value();
            const Position mirrored = Position::FromFen(Mirrored(fen)).value();
            for (const auto& net : randomNets)
                ASSERT_EQ(net->Evaluate(position), net->Evaluate(mirrored)) << fen;
            ASSERT_EQ(Evaluate(position), Evaluate(mirrored)) << fen;
            {
                const HandWrittenEvaluation handWritten;
                ASSERT_EQ(Evaluate(position), Evaluate(mirrored)) << fen;
            }
            const Rules::Move& move = Random::Pick(moves);
            game.MakeAMove(move.name, *move.piece, *move.to);
        }
    }
}

// A file that is not a net of the engine's shape is refused, whatever part of it is wrong.
TEST(Network, ReadsOnlyNetsOfItsShape) {
    using Written = std::vector<std::byte> (*)(NetFile);
    const struct {
        Written written;
        const char* why; ///< Nothing for a file that loads.
    } cases[] = {
        {[](NetFile file) { return file.Bytes(); }, nullptr},
        {[](NetFile file) {
             auto bytes = file.Bytes();
             bytes[3] = std::byte{'X'};
             return bytes;
         },
         "another magic"},
        {[](NetFile file) {
             file.version = 3;
             return file.Bytes();
         },
         "another version"},
        {[](NetFile file) {
             file.inputs = 640;
             return file.Bytes();
         },
         "fewer inputs"},
        {[](NetFile file) {
             file.hidden = 128;
             return file.Bytes();
         },
         "fewer hidden sums, the size unchanged"},
        {[](NetFile) { return NetFile::Random(5, 128).Bytes(); }, nullptr},
        {[](NetFile) { return NetFile::Random(5, 120).Bytes(); }, "hidden sums of no whole vector"},
        {[](NetFile) { return NetFile::Random(5, 272).Bytes(); }, "more hidden sums than a position keeps"},
        {[](NetFile) {
             NetFile residual = NetFile::Random(5);
             residual.version = Network::RESIDUAL_VERSION;
             return residual.Bytes();
         },
         nullptr},
        {[](NetFile file) {
             auto bytes = file.Bytes();
             bytes.pop_back();
             return bytes;
         },
         "a byte short"},
        {[](NetFile file) {
             auto bytes = file.Bytes();
             bytes.push_back({});
             return bytes;
         },
         "a byte over"},
        {[](NetFile file) {
             auto bytes = file.Bytes();
             bytes.resize(10);
             return bytes;
         },
         "a header cut short"},
        {[](NetFile file) {
             file.outputWeights[300] = -Network::MAX_OUTPUT_WEIGHT - 1;
             return file.Bytes();
         },
         "an output weight beyond the bound"},
    };
    const NetFile file = NetFile::Random(3);
    for (const auto& [written, why] : cases)
        if (why)
            EXPECT_THROW(Network::FromBytes(written(file)), std::invalid_argument) << why;
        else
            EXPECT_NO_THROW(Network::FromBytes(written(file)));
}

// One hidden sum, the last, fed by one input: a king on e1 as its own side sees it, which is black's king on e8 seen by
// black. Its activation is whole for the side whose king stands there, and its two weights make the score.
TEST(Network, ScoresThePositionForTheSideToMove) {
    for (const int hidden : {16, 128, Network::MAX_HIDDEN}) {
        NetFile file(hidden);
        const int last = hidden - 1;
        std::int16_t& input = file.inputWeights[std::size_t{Network::Input(White, White, King, 4)} * hidden + last];
        input = Network::ACTIVATION_ONE;
        file.outputWeights[last] = Network::OUTPUT_ONE; // the side to move's sum: one
        file.outputWeights[hidden + last] = -32;        // the other's: a half, against
        const std::unique_ptr<Network> net = file.Load();
        const struct {
            const char* fen;
            int score;
        } cases[] = {
            {"4k3/8/8/8/8/8/8/4K3 w - - 0 1", Network::SCALE / 2},
            {"4k3/8/8/8/8/8/8/4K3 b - - 0 1", Network::SCALE / 2},
            {"4k3/8/8/8/8/8/8/6K1 w - - 0 1", -Network::SCALE / 2},
            {"4k3/8/8/8/8/8/8/6K1 b - - 0 1", Network::SCALE},
            {"6k1/8/8/8/8/8/8/6K1 w - - 0 1", 0},
        };
        for (const auto& [fen, score] : cases)
            EXPECT_EQ(net->Evaluate(Position::FromFen(fen).value()), score) << fen << ", " << hidden << " hidden";

        // A half-clipped activation counts squared, and the output's bias comes on top.
        input = 128;
        file.outputWeights[hidden + last] = 0;
        file.outputBias = Network::ACTIVATION_ONE * Network::OUTPUT_ONE / 4;
        EXPECT_EQ(file.Load()->Evaluate(Position::FromFen("4k3/8/8/8/8/8/8/4K3 w - - 0 1").value()),
                  (128 * 128 * Network::OUTPUT_ONE / Network::ACTIVATION_ONE + file.outputBias) * Network::SCALE /
                      (Network::ACTIVATION_ONE * Network::OUTPUT_ONE))
            << hidden << " hidden";
    }
}

#ifdef QUORVEX_NETWORK_BUILT_IN
// The sums that a position keeps as its pieces move are those of its pieces counted afresh, through random games with
// every kind of move (captures, castling, en passant, promotions), looked at after each ply or after several, the moves
// played on the position or from it.
TEST(Network, TheKeptSumsAreThoseOfThePieces) {
    const Network& net = Network::Embedded();
    std::mt19937 generator(11);
    for (int game = 0; game < 200; ++game) {
        Position position = Position::FromFen(START).value();
        const int every = 1 + game % 6;
        for (int ply = 0; ply < 200; ++ply) {
            for (const Color perspective : {White, Black}) {
                if (ply % every != 0) break;
                Network::Accumulator afresh;
                net.Accumulate(position, perspective, afresh);
                ASSERT_TRUE(std::ranges::equal(position.Sums(perspective), std::span(afresh.sums).first(net.Hidden())))
                    << "game " << game << ", ply " << ply;
            }
            if (ply % every == 0) ASSERT_EQ(net.EvaluateKept(position), net.Evaluate(position));
            MoveList moves;
            GenerateMoves(position, MoveScope::All, moves);
            // Played on a copy in half of the games, from the position in one pass in the others, as the search plays.
            std::vector<Position> children;
            const bool isInCheck = position.IsInCheck(position.side);
            for (const Move move : moves) {
                Position child = position;
                if (game % 2 == 0 ? child.Play(move) : child.Play(position, move, isInCheck)) children.push_back(child);
            }
            if (children.empty()) break;
            position = children[std::uniform_int_distribution<std::size_t>(0, children.size() - 1)(generator)];
        }
    }
}

// The net built into the engine knows material, and it is what the engine's evaluation gives, alone or added to the
// hand-written evaluation.
TEST(Network, TheBuiltInNetSeesMaterial) {
    const Network& net = Network::Embedded();
    const struct {
        const char* fen;
        int low, high;
        const char* why;
    } cases[] = {
        {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1", -60, 60, "the start"},
        {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR b KQkq - 0 1", -60, 60, "the start, black to move"},
        {"rnb1kbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1", 600, 10'000, "a queen up"},
        {"rnb1kbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR b KQkq - 0 1", -10'000, -600, "a queen down"},
        {"r1bqkb1r/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR b KQkq - 0 1", -10'000, -400, "two knights down"},
        {"4k3/8/8/8/8/8/PPPP4/4K3 w - - 0 1", 150, 10'000, "four pawns to none"},
    };
    for (const auto& [fen, low, high, why] : cases) {
        const Position position = Position::FromFen(fen).value();
        const int handWritten = [&] {
            const HandWrittenEvaluation alone;
            return Evaluate(position);
        }();
        const int score = net.IsResidual() ? handWritten + net.Evaluate(position) : net.Evaluate(position);
        EXPECT_THAT(score, AllOf(Ge(low), Le(high))) << why;
        EXPECT_EQ(Evaluate(position), score) << why;
    }
}
#endif

// What the evaluation remembers of the pawns goes with the weights it was found under.
TEST(Engine, TheEvaluationFollowsNewWeights) {
    const HandWrittenEvaluation handWritten;
    const Position position = Position::FromFen("4k3/pp3ppp/8/8/8/8/P1P2PPP/4K3 w - - 0 1").value();
    const EvaluationWeights start = Weights();
    const int before = Evaluate(position);
    EvaluationWeights changed = start;
    changed.isolatedPawn += Tapered{-40, -40};
    UseWeights(changed);
    const int after = Evaluate(position);
    UseWeights(start);
    EXPECT_EQ(after, before - 80) << "two isolated pawns";
    EXPECT_EQ(Evaluate(position), before);
}

// The king's shelter is kept with the pawns for the square it was found for: the same pawns with the king elsewhere
// are scored as they would be afresh.
TEST(Engine, TheKingsShelterGoesWithItsSquare) {
    const HandWrittenEvaluation handWritten;
    for (const char* fen : {"6k1/5ppp/8/8/8/8/5PPP/6K1 w - - 0 1", "6k1/5ppp/8/8/8/8/5PPP/2K5 w - - 0 1",
                            "6k1/5ppp/8/8/8/8/5PPP/6K1 b - - 0 1", "2k5/5ppp/8/8/8/8/5PPP/6K1 b - - 0 1"}) {
        const Position position = Position::FromFen(fen).value();
        const int afterOthers = Evaluate(position);
        // New weights, even the same ones, empty what the evaluation keeps.
        UseWeights(Weights());
        EXPECT_EQ(afterOthers, Evaluate(position)) << fen;
    }
}

// Each term counts where it should, and for the side that it should: the position's score for the side to move with
// the term and without it.
TEST(Engine, EachTermOfTheEvaluationCountsTheSoundWay) {
    const HandWrittenEvaluation handWritten;
    using Without = void (*)(EvaluationWeights&);
    const struct {
        const char* fen;
        Without without;
        int forTheSideToMove; ///< The sign of what the term adds.
        const char* why;
    } cases[] = {
        {"r1b2rk1/ppp2p1p/2n3pQ/8/8/2N3R1/PPP2PPP/R5K1 w", [](EvaluationWeights& w) { w.kingDangerCap = 0; }, 1,
         "a queen and a rook at the enemy king"},
        {"r1b2rk1/ppp2p1p/2n3pQ/8/8/2N3R1/PPP2PPP/R5K1 b", [](EvaluationWeights& w) { w.kingDangerCap = 0; }, -1,
         "the same, for the king's side"},
        {"r1b2rk1/ppp2ppp/2n5/6N1/8/8/PPP2PPP/R4RK1 w", [](EvaluationWeights& w) { w.kingDangerCap = 0; }, 0,
         "a knight alone at the king, without the queen"},
        {"6k1/5ppp/2n5/8/3P4/8/5PPP/6K1 w", [](EvaluationWeights& w) { w.pawnPushThreat = {}; }, 1,
         "a pawn step that would attack a knight"},
    };
    const EvaluationWeights all = Weights();
    for (const auto& [fen, without, sign, why] : cases) {
        const Position position = Position::FromFen(fen).value();
        const int with = Evaluate(position);
        EvaluationWeights fewer = all;
        without(fewer);
        UseWeights(fewer);
        const int before = Evaluate(position);
        UseWeights(all);
        EXPECT_EQ((with > before) - (with < before), sign) << why << ": " << with << " against " << before;
    }
}

// Each of these terms, given a weight where it had none: what it adds for the side to move is the weight as many
// times as the term is found, and the same for black in the mirrored position.
TEST(Engine, EachTermCountsAsOftenAsItIsFound) {
    const HandWrittenEvaluation handWritten;
    using Set = void (*)(EvaluationWeights&, Tapered);
    const struct {
        const char* fen;
        Set set;
        int times;
        const char* why;
    } cases[] = {
        {"4k3/p7/8/3n4/4P3/8/7P/4K3 w - - 0 1", [](EvaluationWeights& w, Tapered v) { w.threatBySafePawn = v; }, 1,
         "a pawn that nothing attacks at a knight"},
        {"4k3/p7/8/2nn4/4P3/8/7P/4K3 w - - 0 1", [](EvaluationWeights& w, Tapered v) { w.threatBySafePawn = v; }, 0,
         "the same pawn attacked and not guarded"},
        {"4k3/8/8/8/6p1/8/5PPP/6K1 w - - 0 1", [](EvaluationWeights& w, Tapered v) { w.pawnStorm[4] = v; }, 1,
         "an enemy pawn on the fourth rank before the king, of three files near it"},
        {"4k3/8/8/8/3PP3/8/8/4K3 w - - 0 1", [](EvaluationWeights& w, Tapered v) { w.space = v; }, 6,
         "ten squares and four behind the pawns, against eight that the pawns leave"},
        {"4k3/8/8/8/8/8/P7/4K3 w - - 0 1", [](EvaluationWeights& w, Tapered v) { w.kingPawnDistance = v; }, -2,
         "the kings four and six steps from the pawn"},
        {"4k2r/8/8/P7/8/8/8/R3K3 w - - 0 1", [](EvaluationWeights& w, Tapered v) { w.rookBehindPassed = v; }, 1,
         "a rook behind its passed pawn"},
        {"4k2r/8/8/P7/8/8/N7/R3K3 w - - 0 1", [](EvaluationWeights& w, Tapered v) { w.rookBehindPassed = v; }, 0,
         "a knight between them"},
        {"4k2r/8/8/P7/8/8/8/R3K3 w - - 0 1", [](EvaluationWeights& w, Tapered v) { w.passedFree = v; }, 2,
         "a passed pawn on the fifth whose stop is free"},
        {"4k3/8/7r/P7/8/8/8/R3K3 w - - 0 1", [](EvaluationWeights& w, Tapered v) { w.passedFree = v; }, 0,
         "its stop held by the enemy rook"},
        {"4k3/p7/8/8/3N4/8/7P/4K3 w - - 0 1", [](EvaluationWeights& w, Tapered v) { w.mobilityByCount[0][8] = v; }, 1,
         "a knight with all its eight squares"},
        {"4k3/p7/8/8/3N4/8/7P/4K3 w - - 0 1", [](EvaluationWeights& w, Tapered v) { w.mobilityByCount[0][7] = v; }, 0,
         "the same knight, not counted at seven"},
    };
    const EvaluationWeights all = Weights();
    // A weight alike in the middle game and the ending, and a multiple of the phases, adds to the blended score
    // whole, but for the rounding of the rest.
    constexpr Tapered WEIGHT{24, 24};
    for (const auto& [fen, set, times, why] : cases)
        for (const std::string& each : {std::string(fen), Mirrored(fen)}) {
            const Position position = Position::FromFen(each).value();
            EvaluationWeights with = all;
            set(with, {});
            UseWeights(with);
            const int without = Evaluate(position);
            set(with, WEIGHT);
            UseWeights(with);
            const int added = Evaluate(position) - without;
            UseWeights(all);
            EXPECT_NEAR(added, times * WEIGHT.middle, 1) << why << ": " << each;
        }
}

TEST(Engine, FindsMatesAndCountsThemInHalfMoves) {
    const struct {
        const char *fen, *move;
        int depth, score;
    } cases[] = {
        {"6k1/5ppp/8/8/8/8/8/R3K3 w", "a1a8", 0, MATE - 1},
        {"kbK5/pp6/1P6/8/8/8/8/R7 w", "a1a6", 7, MATE - 3},
        {"r1b1kb1r/pppp1ppp/5q2/4n3/3KP3/2N3PN/PPP4P/R1BQ1B1R b kq", "f8c5", 12, MATE - 5},
        {"r5rk/5p1p/5R2/4B3/8/8/7P/7K w", "f6a6", 12, MATE - 5},
        {"2r3k1/p4p2/3Rp2p/1p2P1pK/8/1P4P1/P3Q2P/1q6 b", "b1g6", 12, MATE - 5},
        {"k7/8/1K6/8/8/8/8/7R b", "a8b8", 7, -(MATE - 2)},
        // Mate outranks the move limits.
        {"k7/8/1K6/8/8/8/8/7R w - - 99 90", "h1h8", 7, MATE - 1},
        {"k7/8/1K6/8/8/8/8/7R w - - 149 120", "h1h8", 7, MATE - 1},
    };
    for (const auto& [fen, move, depth, score] : cases) {
        for (const int drawClock : {100, SEVENTY_FIVE_MOVES}) {
            const ScoredMove best = Analyse(fen, depth, 10, drawClock).lines.at(0);
            EXPECT_EQ(best.move.ToString(), move) << fen;
            EXPECT_EQ(best.score, score) << fen;
        }
    }
}

// Where a draw may be claimed at fifty moves the clock draws from 100 on, elsewhere only from 150, at every clock.
TEST(Engine, TheMoveLimitIsTheOneItIsGiven) {
    const struct {
        int drawClock, clock;
        bool isDrawn;
    } cases[] = {
        {100, 0, false},  {100, 97, true},   {100, 99, true},   {100, 100, true}, {100, 130, true}, {150, 97, false},
        {150, 99, false}, {150, 100, false}, {150, 140, false}, {150, 147, true}, {150, 148, true}, {150, 149, true},
    };
    for (const auto& [drawClock, clock, isDrawn] : cases) {
        // A rook ahead, with neither a capture nor a pawn move to reset the clock, nor a mate within reach.
        const std::string fen = fmt::format("8/8/3k4/8/8/8/5R2/K7 w - - {} 100", clock);
        const int score = Analyse(fen, 4, 1, drawClock).lines.at(0).score;
        if (isDrawn)
            EXPECT_EQ(score, 0) << drawClock << " " << clock;
        else
            EXPECT_GT(score, 300) << drawClock << " " << clock;
    }
}

TEST(Engine, DepthZeroSeesRecapturesAndStalemate) {
    const auto scoreOf = [](const std::string& fen, const std::string& move) {
        for (const ScoredMove& line : Analyse(fen, 0, 99).lines)
            if (line.move.ToString() == move) return line.score;
        throw std::out_of_range(move);
    };
    EXPECT_LT(scoreOf("4k3/pp6/2p5/3p4/8/8/PP6/3QK3 w", "d1d5"), 0);
    EXPECT_GT(scoreOf("4k3/pp6/8/3p4/8/8/PP6/3QK3 w", "d1d5"), 800);
    EXPECT_EQ(scoreOf("k7/p7/P7/2Q5/8/8/8/K7 w", "c5c7"), 0);
}

TEST(Engine, TheFewBestLinesAreTheHeadOfTheFullRanking) {
    for (const Rules::PerftCase& start : Rules::PERFT_CASES) {
        const auto all = Analyse(start.fen, 2, 99).lines;
        const auto few = Analyse(start.fen, 2, 5).lines;
        ASSERT_EQ(all.size(), LegalMoves(*Position::FromFen(start.fen)).size());
        ASSERT_EQ(few.size(), 5);
        EXPECT_TRUE(std::ranges::is_sorted(all, std::greater(), &ScoredMove::score));
        for (std::size_t index = 0; index < few.size(); ++index)
            EXPECT_EQ(few[index].score, all[index].score) << start.fen;
    }
}

// The first of several lines is searched as if it were the only one; the others never outrank it.
TEST(Engine, TheFirstOfManyLinesIsAsDeepAsASingleLine) {
    for (const Rules::PerftCase& start : Rules::PERFT_CASES) {
        const SearchResult one = Analyse(start.fen, 6, 1);
        const SearchResult many = Analyse(start.fen, 6, 20);
        EXPECT_EQ(many.depth, 6);
        EXPECT_EQ(many.lines.at(0).move, one.lines.at(0).move) << start.fen;
        EXPECT_EQ(many.lines.at(0).score, one.lines.at(0).score) << start.fen;
        EXPECT_TRUE(std::ranges::is_sorted(many.lines, std::greater(), &ScoredMove::score)) << start.fen;
        EXPECT_EQ(many.lines.size(), std::min<std::size_t>(20, LegalMoves(*Position::FromFen(start.fen)).size()));
    }
}

// Two plies deep, taking the bishop on c5 wins a piece; at the first's depth the queen that left c3 lets Black mate.
// The line is searched again as deeply as the first and keeps the mate that it finds there, far below the first.
TEST(Engine, ALineThatOnlyTheShallowerSearchLikesGetsTheDeeperScore) {
    const std::string fen = "6k1/8/2p2p1B/2b1P1p1/6P1/2Q2b1P/2B1qP2/6K1 w - - 0 39";
    const auto grab = [](const ScoredMove& line) { return line.move.ToString() == "c3c5"; };
    ASSERT_TRUE(grab(Analyse(fen, 2, 20).lines.at(0)));
    const SearchResult deeper = Analyse(fen, 6, 20);
    ASSERT_FALSE(grab(deeper.lines.at(0)));
    const auto line = std::ranges::find_if(deeper.lines, grab);
    ASSERT_NE(line, deeper.lines.end());
    EXPECT_LT(line->score, -MATE_BOUND);
}

// On the work of the server's referee a level's ten lines run out of nodes before the lines that the shallower search
// put above the first are searched again. They keep their drops below the first line's score of their own depth, and
// with them their order and a score of their own, where six and seven of them stood level with the first.
TEST(Engine, LinesLeftShortOfTheFirstsDepthKeepScoresOfTheirOwn) {
    for (const char* fen : {"2r1k2r/pb3ppp/1qn2n2/4p3/1b2P3/2NP1NP1/PP3PBP/R1BQK2R b KQk e3 0 10",
                            "r1bqk2r/p4pbp/1pn1p1p1/2pn4/P7/2N2NP1/1PPP1PBP/R1BQK2R w KQkq - 0 10"}) {
        TranspositionTable table;
        const SearchResult result =
            Search(Position::FromFen(fen).value(), {.depth = 12, .lines = 10, .nodes = 10'000}, table).Run();
        ASSERT_EQ(result.lines.size(), 10);
        EXPECT_TRUE(std::ranges::is_sorted(result.lines, std::greater(), &ScoredMove::score)) << fen;
        const int first = result.lines.front().score;
        EXPECT_LE(std::ranges::count(result.lines | std::views::drop(1), first, &ScoredMove::score), 1) << fen;
    }
}

// A line whose reported drop from the first lies at a grade's drop is searched again as deeply as the first; drops
// that no line comes near change nothing, and neither does the first line.
TEST(Engine, ALineNearAGradesDropIsSearchedAgain) {
    const std::string fen = "r1bqkb1r/pppp1ppp/2n2n2/4p3/2B1P3/5N2/PPPP1PPP/RNBQK2R w KQkq - 4 4";
    const auto search = [&](std::vector<int> drops) {
        TranspositionTable table;
        SearchLimits limits{.depth = 8, .lines = 20, .nodes = NODE_LIMIT * 10};
        limits.gradeDrops = std::move(drops);
        return Search(Position::FromFen(fen).value(), limits, table).Run();
    };
    const SearchResult plain = search({});
    ASSERT_EQ(plain.depth, 8);
    const auto drop = [&](const ScoredMove& line) {
        return ReportedScore(plain.lines.front().score) - ReportedScore(line.score);
    };
    const int atALine = drop(plain.lines.at(5));
    int farFromAll = 1;
    while (std::ranges::any_of(plain.lines,
                               [&](const ScoredMove& line) { return std::abs(drop(line) - farFromAll) < 40; }))
        farFromAll += 40;

    const SearchResult far = search({farFromAll});
    EXPECT_EQ(far.nodes, plain.nodes);
    const SearchResult near = search({atALine});
    EXPECT_GT(near.nodes, plain.nodes);
    EXPECT_EQ(near.lines.front().move, plain.lines.front().move);
    EXPECT_EQ(near.lines.front().score, plain.lines.front().score);
    EXPECT_EQ(near.lines.size(), plain.lines.size());
    EXPECT_TRUE(std::ranges::is_sorted(near.lines, std::greater(), &ScoredMove::score));

    // The option that sets them, and 0 for none, as a level's search has.
    const std::vector<std::string> ask = {"setoption name MultiPV value 20", "position fen " + fen,
                                          "go depth 8 nodes 4000000"};
    std::vector<std::string> toldAndUntold = {"setoption name GradeDrops value 120 900",
                                              "setoption name GradeDrops value 0"};
    toldAndUntold.insert(toldAndUntold.end(), ask.begin(), ask.end());
    EXPECT_EQ(Answers(toldAndUntold), Answers(ask));
}

TEST(Engine, JudgesExchanges) {
    const std::pair<const char*, bool> rookTakesOnD5[] = {
        {"4k3/8/8/3p4/8/8/3R4/4K3 w", false},   {"4k3/8/2p5/3n4/8/8/3R4/4K3 w", true},
        {"3rk3/8/8/3p4/8/8/3R4/3RK3 w", false}, {"3rk3/3r4/8/3p4/8/8/3R4/3RK3 w", true},
        {"8/8/4k3/3p4/8/8/3R4/3RK3 w", false},  {"4k3/8/2p5/3n4/8/8/3R4/3RK3 w", true},
    };
    for (const auto& [fen, loses] : rookTakesOnD5)
        EXPECT_EQ(LosesMaterial(*Position::FromFen(fen), {11, 35, Pawn}), loses) << fen;
}

TEST(Engine, HandsOutTheMostPromisingMovesFirst) {
    // A knight that can take either of two loose pawns, a rook that can take a defended one, and quiet moves.
    const Position position = *Position::FromFen("4k1n1/8/7p/8/4N3/2p3p1/8/4K2R w");
    const Move tableMove{28, 45, Pawn}, takesC3{28, 18, Pawn}, takesG3{28, 22, Pawn}, takesH6{7, 47, Pawn};
    const Killers killers{Move{7, 31, Pawn}, Move{4, 3, Pawn}};
    // One quiet move did well anywhere, another a little less well as a reply to the opponent's last move.
    const Move rewarded{4, 12, Pawn}, reply{7, 23, Pawn};
    History history;
    history.Reward(White, rewarded, 1'000);
    ContinuationHistory continuation;
    ContinuationHistory::Table& lastMove = continuation.After(ContinuationHistory::Piece(Black, Pawn), 22);
    ContinuationHistory::Reward(&lastMove, ContinuationHistory::Piece(White, Rook), reply, 600);

    MovePicker picker(position, MoveScope::All, tableMove, killers, history, {&lastMove, nullptr});
    std::vector<Move> order;
    while (const auto move = picker.Next())
        order.push_back(*move);
    ASSERT_GE(order.size(), 8u);
    EXPECT_EQ(order[0], tableMove);
    EXPECT_THAT(std::span(order).subspan(1, 2), UnorderedElementsAre(takesC3, takesG3));
    EXPECT_THAT(std::span(order).subspan(3, 4), ElementsAre(killers[0], killers[1], rewarded, reply));
    EXPECT_EQ(order.back(), takesH6);

    // Quiescence's picker leaves the quiet moves and the losing capture out.
    MovePicker tactical(position, MoveScope::Tactical, {}, {}, History{});
    EXPECT_THAT((std::array{*tactical.Next(), *tactical.Next()}), UnorderedElementsAre(takesC3, takesG3));
    EXPECT_EQ(tactical.Next(), std::nullopt);
}

TEST(Engine, CorrectsTheEvaluationByWhatTheSearchFoundOfThePawns) {
    const Position position = *Position::FromFen("4k3/pp3ppp/8/3p4/3P4/8/PP3PPP/4K3 w - - 0 1");
    // The same pawns with other pieces, the same pawns with the other side to move, and other pawns.
    const Position samePawns = *Position::FromFen("r3k3/pp3ppp/8/3p4/3P4/8/PP3PPP/R3K3 w - - 0 1");
    const Position otherSide = *Position::FromFen("4k3/pp3ppp/8/3p4/3P4/8/PP3PPP/4K3 b - - 0 1");
    const Position otherPawns = *Position::FromFen("4k3/pp3ppp/8/3p4/8/3P4/PP3PPP/4K3 w - - 0 1");

    CorrectionHistory shallow, deep;
    EXPECT_EQ(shallow.Of(position), 0);
    std::vector<int> learnt, learntDeeply;
    for (int time = 0; time < 200; ++time) {
        shallow.Learn(position, 60, 1);
        deep.Learn(position, 60, 12);
        learnt.push_back(shallow.Of(position));
        learntDeeply.push_back(deep.Of(position));
    }
    // It comes nearer to what the search found with each result, the sooner the deeper the search, and stops there.
    EXPECT_TRUE(std::ranges::is_sorted(learnt));
    EXPECT_GT(learnt[10], 0);
    EXPECT_GT(learntDeeply[10], learnt[10]);
    EXPECT_THAT(learnt.back(), AllOf(Ge(50), Le(60)));
    EXPECT_THAT(learntDeeply.back(), AllOf(Ge(59), Le(60)));
    EXPECT_EQ(shallow.Of(samePawns), shallow.Of(position));
    EXPECT_EQ(shallow.Of(otherSide), 0);
    EXPECT_EQ(shallow.Of(otherPawns), 0);

    // Results the other way take it back, and no result takes it beyond its limit.
    for (int time = 0; time < 200; ++time)
        deep.Learn(position, -5'000, 12);
    EXPECT_THAT(deep.Of(position), AllOf(Ge(-CorrectionHistory::LIMIT), Le(1 - CorrectionHistory::LIMIT)));
}

TEST(Engine, AnswersEveryGoWhateverCameBefore) {
    const auto bareLabels = ElementsAre("moveOptions", "moveScores", "bestmove");
    EXPECT_THAT(Answers({"", "nonsense", "setoption name MultiPV value x", "go depth x"}), bareLabels);
    for (const char* fen : {"", "8/8/8/8/8/8/8/8 w", "k7/8/8/8/8/8/8/K8 w", "k7/8/8/8/8/8/8/R6K w", "kK6/9/x"})
        EXPECT_THAT(Answers({"position fen " + START, std::string("position fen ") + fen, "go depth 3"}), bareLabels)
            << fen;
    // A stalemate or a mate is a finished game, which has no move, at every depth.
    for (const char* fen : {"k7/8/1Q6/8/8/8/8/K7 b", "k7/1Q6/1K6/8/8/8/8/8 b"})
        for (const char* go : {"go depth 0", "go depth 12"})
            EXPECT_THAT(Answers({"setoption name MultiPV value 20", std::string("position fen ") + fen, go}),
                        ElementsAre("moveOptions", "moveScores", "bestmove (none)"))
                << fen;

    EXPECT_THAT(Answers({"setoption name MultiPV value 20", "position fen 8/P7/8/8/8/8/5k2/7K w", "go depth 4"}),
                ElementsAre(MatchesRegex("moveOptions(,[a-h1-8]{4}[qrbn]?){5}"),
                            MatchesRegex("moveScores(,-?[0-9]+){5}"), "bestmove a7a8q"));
    EXPECT_THAT(Answers({"position fen " + START, "go depth 40", "go depth 40", "stop"}),
                Contains(MatchesRegex("bestmove ....")).Times(2));
    // Cut short, a search still scores every line it lists.
    EXPECT_THAT(Answers({"setoption name MultiPV value 20", "position fen " + START, "go depth 40", "stop"}),
                Contains(MatchesRegex("moveScores(,-?[0-9]{1,3}){20}")));

    // Moves that the position does not allow leave nothing to search.
    for (const char* moves : {"e2e5", "e2e4 e2e4", "e2e4 e7e5 x", "e7e5"})
        EXPECT_THAT(Answers({"position startpos moves " + std::string(moves), "go depth 2"}), bareLabels) << moves;
    EXPECT_THAT(Answers({"position startpos moves", "go depth 2"}), Contains(MatchesRegex("bestmove ....")));
}

TEST(Engine, AGameIsTheStartAndTheMovesSinceIt) {
    // Every move and its score, one ply deep, where the history can make no difference.
    const auto best = [](const std::string& position) {
        return Answers({"setoption name MultiPV value 99", position, "go depth 2"});
    };
    const std::string fen = "r1bqkbnr/pppp1ppp/2n5/4p3/4P3/5N2/PPPP1PPP/RNBQKB1R w KQkq - 2 3";
    EXPECT_EQ(best("position startpos moves e2e4 e7e5 g1f3 b8c6"), best("position fen " + fen));
    EXPECT_EQ(best("position fen " + START + " moves e2e4 e7e5 g1f3 b8c6"), best("position fen " + fen));
    // Castling is the king's double step, a promotion names its piece.
    EXPECT_EQ(best("position fen 4k3/8/8/8/8/8/8/R3K2R w KQ - 0 1 moves e1c1 e8e7"),
              best("position fen 8/4k3/8/8/8/8/8/2KR3R w - - 2 2"));
    EXPECT_EQ(best("position fen 4k3/P7/8/8/8/8/8/4K3 w - - 0 1 moves a7a8n"),
              best("position fen N3k3/8/8/8/8/8/8/4K3 b - - 0 1"));
    EXPECT_NE(best("position fen 4k3/P7/8/8/8/8/8/4K3 w - - 0 1 moves a7a8q"),
              best("position fen N3k3/8/8/8/8/8/8/4K3 b - - 0 1"));
}

TEST(Engine, ReportsScoresOnTheDeeperScaleAndMatesAsFoundOrTheSearchsOwnOnRequest) {
    // Neither the order of the lines nor the sides' view of a score may change.
    for (int score = -3000; score < 3000; ++score) {
        ASSERT_LE(ReportedScore(score), ReportedScore(score + 1)) << score;
        ASSERT_EQ(ReportedScore(-score), -ReportedScore(score)) << score;
    }
    // A drop of 86 in a quiet position is a mistake's 120, one of 85 not; a lead of a queen and a pawn is reported
    // three eighths smaller.
    for (const auto& [found, reported] : std::vector<std::pair<int, int>>{{0, 0},
                                                                          {85, 119},
                                                                          {86, 120},
                                                                          {225, 315},
                                                                          {226, 315},
                                                                          {230, 317},
                                                                          {1000, 625},
                                                                          {-1000, -625},
                                                                          {MATE_BOUND, 7'825},
                                                                          {MATE - 5, MATE - 5},
                                                                          {-MATE + 8, -MATE + 8}})
        EXPECT_EQ(ReportedScore(found), reported) << found;
    EXPECT_THAT(Answers({"position fen 6k1/5ppp/8/8/8/8/8/R5K1 w - - 0 1", "go depth 3"}),
                Contains(StartsWith(fmt::format("moveScores,{}", MATE - 1))));

    // A reader in the search's scale (the server's referee) gets exactly what the search found; the same engine
    // may be asked the other way again.
    const std::string position = "position fen r1bqkbnr/pppp1ppp/2n5/4p3/4P3/5N2/PPPP1PPP/RNBQKB1R w KQkq - 2 3";
    const std::vector<std::string> ask = {"setoption name MultiPV value 99", position, "go depth 3"};
    const auto scores = [](const std::vector<std::string>& lines) {
        std::vector<int> found;
        std::istringstream fields(lines.at(1).substr(std::string_view("moveScores,").size()));
        for (std::string field; std::getline(fields, field, ',');)
            found.push_back(std::stoi(field));
        return found;
    };
    Session session;
    std::vector<std::string> commands = ask;
    commands.insert(commands.begin(), {"setoption name SearchScores value true", "ucinewgame"});
    const std::vector<int> searched = scores(session.Ask(commands));
    commands.front() = "setoption name SearchScores value false";
    const std::vector<std::string> reportedLines = session.Ask(commands);
    EXPECT_EQ(reportedLines, Answers(ask));
    const std::vector<int> reported = scores(reportedLines);
    ASSERT_EQ(searched.size(), reported.size());
    std::vector<int> expected;
    std::ranges::transform(searched, std::back_inserter(expected), ReportedScore);
    EXPECT_EQ(reported, expected);
    EXPECT_NE(reported, searched);
}

// Black is ahead in a minor-piece ending and has twice gone back and forth between g6 and h6 while White's bishop
// did the same between c7 and d8.
TEST(Engine, APositionOfTheGameDrawsAtItsThirdTime) {
    const std::string start = "position fen 8/2B5/6k1/p4p1p/5P1r/4p3/6K1/3B4 b - - 3 55 moves ";
    const std::string shuffle = "g6h6 c7d8 h6g6 d8c7 g6h6 c7d8 h6g6 d8c7";
    const auto search = [](int contempt, const std::string& position) {
        const auto lines =
            Answers({"setoption name Nodes value 300000", "setoption name MultiPV value 1",
                     fmt::format("setoption name Contempt value {}", contempt), position, "go depth 10"});
        return lines.at(1).substr(std::string_view("moveScores,").size()) + " " + lines.at(2);
    };
    for (const int contempt : {0, 100})
        EXPECT_THAT(search(contempt, start + shuffle), Not(EndsWith("g6h6"))) << contempt;
    // White, to move after Black's king has come back to h6 once, may repeat the position with the bishop; but that
    // is its second time, and Black may go another way, so White stays the exchange behind.
    const std::string once = search(0, start + "g6h6 c7d8 h6g6 d8c7 g6h6");
    EXPECT_LT(std::stoi(once), -50) << once;
}

// A hint searches with Contempt 0 and the computer's next move with 100: what the first found of a draw must not
// stand in the second, which sees as a fresh engine does.
TEST(Engine, ASearchUnderAnotherContemptKeepsNothingOfTheLast) {
    const std::string perpetual = "position fen 6k1/6p1/8/8/8/rr6/q4PPP/4Q1K1 w - - 0 1";
    const std::vector<std::string> computer = {"setoption name MultiPV value 10", "setoption name Contempt value 100",
                                               perpetual, "go depth 8"};
    std::vector<std::string> afterHint = {"setoption name MultiPV value 20", "setoption name Contempt value 0",
                                          perpetual, "go depth 10"};
    afterHint.insert(afterHint.end(), computer.begin(), computer.end());
    const std::vector<std::string> fresh = Answers(computer);
    const std::vector<std::string> both = Answers(afterHint);
    ASSERT_EQ(both.size(), 2 * fresh.size());
    EXPECT_EQ(std::vector(both.begin() + std::ssize(fresh), both.end()), fresh);
}

// A queen and two rooks behind, White checks on e8 and h5 for ever: from the position alone, the search's own
// return to a position draws.
TEST(Engine, APerpetualCheckDraws) {
    const ScoredMove best = Analyse("6k1/6p1/8/8/8/rr6/q4PPP/4Q1K1 w - - 0 1", 10, 1).lines.at(0);
    EXPECT_EQ(best.move.ToString(), "e1e8");
    EXPECT_EQ(best.score, 0);
}

// Positions that share a slot: the deepest result of the current search stays, a shallower one gives way, and a
// deep one that several searches have outlived gives way too.
TEST(Engine, TheTableKeepsItsBestEntries) {
    using Bound = TranspositionTable::Bound;
    constexpr std::uint64_t apart = 1 << 18;
    const auto entry = [](std::uint64_t key, int depth) {
        return TranspositionTable::Entry{.key = key,
                                         .score = 5,
                                         .move = {12, 28, Pawn},
                                         .depth = static_cast<std::int8_t>(depth),
                                         .bound = Bound::Exact};
    };
    TranspositionTable table;
    table.Store(entry(7, 10));
    table.Store(entry(7 + apart, 2));
    table.Store(entry(7 + 2 * apart, 3));
    EXPECT_TRUE(table.Find(7).has_value());
    EXPECT_FALSE(table.Find(7 + apart).has_value());
    EXPECT_TRUE(table.Find(7 + 2 * apart).has_value());

    // The same position keeps a much deeper bound, and takes an exact result of any depth.
    table.Store({.key = 7, .score = 9, .move = {}, .depth = 4, .bound = Bound::Lower});
    EXPECT_EQ(table.Find(7)->depth, 10);
    table.Store({.key = 7, .score = 9, .move = {}, .depth = 4, .bound = Bound::Exact});
    EXPECT_EQ(table.Find(7)->depth, 4);
    EXPECT_EQ(table.Find(7)->move, (Move{12, 28, Pawn}));

    table.Store(entry(7, 10));
    for (int search = 0; search < 3; ++search)
        table.Age();
    table.Store(entry(7 + 3 * apart, 1));
    table.Store(entry(7 + 4 * apart, 1));
    EXPECT_FALSE(table.Find(7).has_value());
    EXPECT_TRUE(table.Find(7 + 4 * apart).has_value());
}

// Sixteen pawns about to promote: every capture makes another possible, and Black mates.
TEST(Engine, EveryIterationKeepsToItsBounds) {
    const Position promotions = Position::FromFen("8/PPPPPPPP/8/2k5/8/8/pppppppp/2K5 w - - 0 1").value();
    TranspositionTable table;
    const SearchResult onNodes = Search(promotions, {.depth = 12, .nodes = 2000}, table).Run();
    EXPECT_LT(onNodes.nodes, 20'000);
    table.Clear();
    const SearchResult onTheClock = Search(promotions, {.depth = 12}, table).Run();
    EXPECT_GE(onTheClock.depth, 1);
    EXPECT_LT(onTheClock.lines.at(0).score, 0);
}

// Both queens give check after check here. With every check extended, however far from the root and whatever it
// cost, depth 10 took about 2 M nodes, and depth 12 more than 8 M where most positions need well under one.
TEST(Engine, ChecksOnBothSidesDoNotHoldTheDepth) {
    const Position queens = Position::FromFen("r3k2r/p1P1n1pp/8/2Q1p3/4N1p1/5q2/PPB2P1P/1K1R4 b - - 0 28").value();
    TranspositionTable table;
    const SearchResult result = Search(queens, {.depth = 10, .nodes = 1'200'000, .time = std::nullopt}, table).Run();
    EXPECT_EQ(result.depth, 10);
    EXPECT_LT(result.nodes, 1'200'000);
}

// Only a depth on its own keeps a hint's clock; a move time sets it, and without either the search waits for "stop".
TEST(Engine, GoesOnForAsLongAsItIsTold) {
    using Clock = std::chrono::steady_clock;
    std::mutex mutex;
    std::vector<Clock::time_point> answers;
    Engine engine([&](const std::string& line) {
        const std::scoped_lock lock(mutex);
        if (line.starts_with("bestmove")) answers.push_back(Clock::now());
    });
    const auto answered = [&] {
        const std::scoped_lock lock(mutex);
        return answers.size();
    };
    const auto awaitAnswer = [&](std::size_t count) {
        while (answered() < count)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        return answers.back();
    };
    engine.Send("position fen " + START);

    Clock::time_point start = Clock::now();
    engine.Send("go movetime 1500");
    EXPECT_GE(awaitAnswer(1) - start, std::chrono::milliseconds(1000));
    for (const char* go : {"go infinite", "go", "go nodes 1000000000"}) {
        const std::size_t before = answered();
        engine.Send(go);
        std::this_thread::sleep_for(std::chrono::milliseconds(1500));
        EXPECT_EQ(answered(), before) << go;
        engine.Send("stop");
        awaitAnswer(before + 1);
    }
    // A hint's search ends by the clock.
    start = Clock::now();
    engine.Send("go depth 40");
    EXPECT_LT(awaitAnswer(5) - start, std::chrono::seconds(5));
}

// On a node limit the clock has no say, and a new game keeps nothing of the searches before it: the server's referee
// and the benchmarks count on the same answers however loaded the machine and whatever was searched first.
TEST(Engine, RepeatsItselfUnderANodeLimit) {
    const std::string position = "position fen " + START;
    const std::vector<std::string> commands = {"setoption name Nodes value 50000", "setoption name MultiPV value 20",
                                               position, "go depth 12"};
    const std::vector<std::string> answers = Answers(commands);
    EXPECT_EQ(Answers(commands), answers);
    EXPECT_EQ(Answers({"setoption name Nodes value 50000", "setoption name MultiPV value 20", position,
                       "go depth 12 movetime 1"}),
              answers);

    // Searches of the same position and the next that fill the table, the histories and the evaluation's caches.
    Session session;
    session.Ask({"setoption name MultiPV value 1", position, "go nodes 200000", "setoption name MultiPV value 5",
                 position + " moves e2e4", "go nodes 100000"});
    std::vector<std::string> afterOthers = {"ucinewgame"};
    afterOthers.insert(afterOthers.end(), commands.begin(), commands.end());
    EXPECT_EQ(session.Ask(afterOthers), answers);

    // A limit too large for 32 bits still keeps the clock out.
    const std::vector<std::string> deep = {"setoption name MultiPV value 20", position, "go depth 8 movetime 1"};
    std::vector<std::string> huge = {"setoption name Nodes value 5000000000"};
    std::vector<std::string> large = {"setoption name Nodes value 1000000000"};
    huge.insert(huge.end(), deep.begin(), deep.end());
    large.insert(large.end(), deep.begin(), deep.end());
    EXPECT_EQ(Answers(huge), Answers(large));
}

// The server's referee repeats the shallowest level's searches each from an empty table, and must find what the game
// found after the searches of its earlier moves and of the player's hints: here, the engine's game against itself.
TEST(Engine, TheShallowestRankingIsTheSameAfterEarlierSearches) {
    Session game;
    std::string position = "position startpos moves";
    for (int ply = 0; ply < 80 && !HasFailure(); ++ply) {
        game.Ask({"setoption name Nodes value 20000", "setoption name MultiPV value 20",
                  "setoption name GradeDrops value 120 900", position, "go depth 12"});
        const std::vector<std::string> answers =
            game.Ask({"setoption name Nodes value 0", "setoption name MultiPV value 10",
                      "setoption name GradeDrops value 0", position, "go depth 0"});
        ASSERT_EQ(answers.size(), 3u);
        EXPECT_EQ(answers, Answers({"setoption name MultiPV value 10", position, "go depth 0"})) << position;
        if (answers.back() == "bestmove") break;
        position += answers.back().substr(std::string("bestmove").size());
    }
}

} // namespace
} // namespace Quorvex::Ai
