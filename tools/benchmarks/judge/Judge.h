#pragma once

// What the parts of `judge` share: the options, the positions, the game's services around a game, and the
// rankings that grade a move.

#include "benchmarks/SelfPlay.h"
#include "benchmarks/Statistics.h"
#include "benchmarks/judge/Uci.h"
#include "chess/ChessAiService.h"
#include "chessboard/Move.h"
#include "contracts/chess/ChessAiConfig.h"
#include "contracts/cpu/ICPUGameModel.h"
#include "core/Random.h"
#include "models/ModelsBindings.h"

#include <array>
#include <cmath>
#include <deque>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <set>
#include <thread>

namespace Quorvex::Judge {

using Benchmarks::Mean;
using Benchmarks::Median;
using Clock = std::chrono::steady_clock;

constexpr char START[] = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1";

/// The level that the game asks of its top level.
constexpr float TOP_LEVEL = static_cast<float>(CPU::CPUSettings::MAX_STRENGTH) / CPU::CPUSettings::MAX_STRENGTH;
/// More lines than any position has moves: the judge then scores every legal move.
constexpr int ALL_MOVES = 256;
/// A game still going after this many half-moves is scored a draw.
constexpr int LONGEST_GAME = 400;

struct Options {
    std::string part;
    std::string output;
    bool quick = false;
    int jobs = 4;
    int shard = -1, shards = 1;
    std::string positions = "tools/benchmarks/positions/positions.txt";
    std::string openings = "tools/benchmarks/positions/openings.txt";
    std::string cache;
    std::vector<int> depths{16, 20};
    int gradeDepth = 20;
    std::string nodes = "1000000000";
    int games = 32;
    std::vector<int> elos{2000, 2200, 2300, 2400};
    int moveTime = 300;
    std::string ladderNodes = "60000";
    int seed = 0;
    std::vector<std::string> arguments;
};

// --- Positions ---

/// A position as the game sends it: a start and the moves that followed, if the game's history goes with it.
struct Item {
    /// "game", "tactic" or "history".
    std::string kind;
    std::string fen;
    std::vector<std::string> moves;
    /// The move that the side to move played next in the game that the position comes from, where the set says it.
    std::string played;

    std::string Command() const {
        std::string command = "position fen " + fen;
        if (!moves.empty()) command += " moves";
        for (const std::string& move : moves)
            command += ' ' + move;
        return command;
    }
};

/// Lines of "KIND FEN [moves MOVE...] [played MOVE]"; a '#' begins a comment.
std::vector<Item> ReadItems(const std::string& path, bool kindFirst = true);
/// An opening: moves from the start, one line each.
std::vector<std::vector<std::string>> ReadOpenings(const std::string& path);
std::string MoveText(const ChessMove& move);

/// The last commands that our engine was sent and the lines that it wrote, with the seconds since the first, kept so
/// that a game in which it gave no move can show what passed between the service and the engine.
class Exchange {
public:
    /// Our engine's entry points, with every command and line written down on the way.
    static EngineEntryPoints Load() {
        real = LoadEnginePlugin();
        EngineEntryPoints logged = real;
        logged.setOutFuncPtr = [](EngineEntryPoints::EngineOutDelegate out) {
            written = out;
            real.setOutFuncPtr([](const char* line) {
                Note("< ", line);
                written(line);
            });
        };
        logged.init = [] {
            Note("", "(engine started)");
            real.init();
        };
        logged.cmd = [](const char* command) {
            Note("> ", command);
            real.cmd(command);
        };
        logged.shutdown = [] {
            Note("", "(engine ended)");
            real.shutdown();
        };
        return logged;
    }

    static std::string Text() {
        const std::scoped_lock lock(mutex);
        return fmt::format("{}", fmt::join(notes, "\n"));
    }

private:
    static void Note(const char* direction, std::string_view text) {
        static const auto start = Clock::now();
        const std::scoped_lock lock(mutex);
        // The lines of a search are long; their start says enough.
        notes.push_back(fmt::format("{:9.3f} {}{}", std::chrono::duration<double>(Clock::now() - start).count(),
                                    direction, text.substr(0, 160)));
        if (notes.size() > KEPT) notes.pop_front();
    }

    static constexpr std::size_t KEPT = 60;
    static inline EngineEntryPoints real{};
    static inline EngineEntryPoints::EngineOutDelegate written = nullptr;
    static inline std::mutex mutex;
    static inline std::deque<std::string> notes;
};

/// How long the judge waits for a search of ours (`Shared.cpp`).
std::chrono::milliseconds SearchTimeOut();

/// The game's own services around one game: the rules, the computer opponent, and the board that both read.
class Table : Owner {
    Injector injector;

public:
    IChessService& chess;
    ChessGrid squares;

    Table() : chess(Bound(injector)) {}

    void SetUp(const std::string& fen, const std::vector<std::string>& moves) {
        chess.NewGame(fen, squares);
        for (const std::string& move : moves)
            Play(move);
    }

    ChessMoveResult Play(const std::string& text) {
        const ChessMove move = ChessMove::Parse(text);
        lastMove = {move.from, move.to, squares[move.from].piece, move.promo};
        return chess.MakeMove(move.from, move.to, move.promo, false, squares);
    }

    /// The request that the game makes for the side to move.
    AiMoveInputVO Request() {
        AiMoveInputVO vo{.aiColor = chess.GetNextMoveColor(), .lastPlayerMove = lastMove, .squares = squares};
        vo.playerColor = Opposite(vo.aiColor);
        vo.fen = chess.GetFen();
        vo.history = chess.GetHistory();
        return vo;
    }

    ChessAiService& Ai() {
        if (!ai) {
            ai = injector.Create<ChessAiService>(&Exchange::Load);
            ai->searchTimeOut = SearchTimeOut();
            ai->AiMoveRequestInit();
            ai->NewGame(ChessAiConfig::ENGINE_MULTIPV);
        }
        return *ai;
    }
    void StopAi() { ai.reset(); }

    /// Runs frames until the answer comes, as the game's main loop would.
    template <class... Values>
    std::tuple<Values...> Await(const Promise<Values...>& promise) {
        std::optional<std::tuple<Values...>> answer;
        promise.Then(*this, [&](const Values&... values) { answer.emplace(values...); });
        while (!answer) {
            Quorvex::Clock::Advance(Quorvex::Clock::FRAME_SECONDS);
            // A search that holds the clock for long lets its frames run free; they need not take a core of their own.
            if (!answer) std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        return *answer;
    }

private:
    static IChessService& Bound(Injector& injector) {
        BindChess(injector);
        BindModels(injector);
        return injector.Get<IChessService>();
    }

    std::unique_ptr<ChessAiService> ai;
    std::optional<ChessMove> lastMove;
};

/// The twenty lines that grade a player's move, searched as `ChessAiService` searches them for an analysis.
RankedMoves OurLines(const AiMoveInputVO& vo);
/// NORMAL, MISTAKE or BLUNDER: the three grades of a move that is not the best.
std::string GradeOf(const RankedMoves& ranking, const ChessMove& move);
int GradeIndex(const std::string& grade);
int Clamped(int score);
/// The moves with their scores, as the engine reports a search: the first is the best, from which the drops count.
RankedMoves Ranking(const std::vector<std::string>& moves, const std::vector<int>& scores);
/// The judge's grades of `moves` from its analysis of every legal move, best first.
RankedMoves JudgesRanking(const std::vector<Line>& judged, const std::vector<std::string>& moves);

// --- Parts: each work item prints one line of results, which the first process gathers ---

/// A line of results: to the first process, and at once to the error output, where a run cut short leaves those that
/// it finished for `judge report`.
template <class... Values>
void Result(fmt::format_string<Values...> format, Values&&... values) {
    const std::string line = fmt::format(format, std::forward<Values>(values)...);
    fmt::print("{}", line);
    fflush(stdout);
    fmt::print(stderr, "{}", line);
}

/// The position of the hint's `index`-th item: a quick run takes every fourth, so that it keeps the set's mix.
inline std::size_t HintPosition(const Options& options, int index) {
    return static_cast<std::size_t>(options.quick ? index * 4 : index);
}

/// The parts, one file each: a work item prints one line of results, and the report reads them all.
void HintItem(const Options& options, const Item& item, int index, Uci& judge);
void ReportHints(const Options& options, const std::vector<std::string>& lines);
void ReportWorstHints(const Options& options, const std::vector<Item>& items, const std::vector<std::string>& lines);
void CeilingItem(const Options& options, const Item& item, int index, Uci& judge);
void ReportCeiling(const Options& options, const std::vector<std::string>& lines);
void MatchItem(const Options& options, const std::vector<std::string>& opening, int elo, int game, Uci& judge);
void ReportMatch(const Options& options, const std::vector<std::string>& lines);
void LadderItem(const std::vector<std::string>& opening, int level, int game);
void ReportLadder(const std::vector<std::string>& lines);
void PositionsItem(const std::vector<std::string>& opening, int game, Uci& judge);
void WritePositions(const std::string& path, const std::vector<std::string>& lines);

} // namespace Quorvex::Judge
