// Measures the computer opponent against a strong judge, an engine from the Debian package `stockfish`, spoken to
// over UCI: the hint's move, the grades of the twenty lines, a match of the top level, and the ladder of the levels.
// Our engine is asked the way the game asks it, through `ChessAiService`. See docs/tools.md and docs/performance.md.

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
namespace {

using Benchmarks::Mean;
using Benchmarks::Median;
using Clock = std::chrono::steady_clock;

constexpr char START[] = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1";
constexpr char USAGE[] = R"(usage: judge PART [options]
  PART: hint (the hint's move and the twenty lines' grades), ceiling (the grades that the judge's own shallower
        searches give), match, ladder, all, positions FILE (writes a new set), or report FILE (the tables again from
        the result lines that a run printed to its error output)
  --quick             a small run: a quarter of the positions, judge depths 12 and 16, 4 games an Elo, 2 a pair
  --jobs N            processes at once (4)
  --positions FILE    the benchmark positions (tools/benchmarks/positions/positions.txt)
  --openings FILE     the openings of games (tools/benchmarks/positions/openings.txt)
  --cache FILE        keeps the judge's analyses between runs
  --depths A,B        the judge's depths for the hint's loss (16,20); for `ceiling`, those graded (10,12,14)
  --grade-depth N     the judge's depth for the grades of the twenty lines (20), every legal move scored
  --nodes N           our engine's node limit in place of its clock (1000000000: depth 12 always finishes, as the
                      game's top level asks); 0: the engine's own clock cuts a search short
  --games N           games a step of the match (32); the ladder plays 10 a pair
  --elos A,B,...      the match's UCI_Elo steps (2000,2200,2300,2400)
  --movetime MS       the judge's time a move in the match (300)
  --ladder-nodes N    every search of the ladder (60000)
  --seed N            the first game of `positions` (0): another seed gives a set apart from the benchmark's
)";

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

std::vector<int> Numbers(const std::string& text) {
    std::vector<int> numbers;
    std::istringstream stream(text);
    for (std::string item; std::getline(stream, item, ',');)
        numbers.push_back(std::stoi(item));
    return numbers;
}

Options Parse(int argc, char** argv) {
    Options options;
    for (int index = 1; index < argc; ++index) {
        const std::string argument = argv[index];
        const auto value = [&] {
            if (++index >= argc) throw std::invalid_argument(argument + " needs a value");
            return std::string(argv[index]);
        };
        if (argument == "--shard") {
            const std::string text = value();
            options.shard = std::stoi(text);
            options.shards = std::stoi(text.substr(text.find('/') + 1));
            continue;
        }
        if (!argument.starts_with("--")) {
            (options.part.empty() ? options.part : options.output) = argument;
            continue;
        }
        options.arguments.push_back(argument);
        if (argument == "--quick")
            options.quick = true;
        else if (argument == "--jobs")
            options.jobs = std::stoi(options.arguments.emplace_back(value()));
        else if (argument == "--positions")
            options.positions = options.arguments.emplace_back(value());
        else if (argument == "--openings")
            options.openings = options.arguments.emplace_back(value());
        else if (argument == "--cache")
            options.cache = options.arguments.emplace_back(value());
        else if (argument == "--depths")
            options.depths = Numbers(options.arguments.emplace_back(value()));
        else if (argument == "--grade-depth")
            options.gradeDepth = std::stoi(options.arguments.emplace_back(value()));
        else if (argument == "--nodes")
            options.nodes = options.arguments.emplace_back(value());
        else if (argument == "--games")
            options.games = std::stoi(options.arguments.emplace_back(value()));
        else if (argument == "--elos")
            options.elos = Numbers(options.arguments.emplace_back(value()));
        else if (argument == "--movetime")
            options.moveTime = std::stoi(options.arguments.emplace_back(value()));
        else if (argument == "--ladder-nodes")
            options.ladderNodes = options.arguments.emplace_back(value());
        else if (argument == "--seed")
            options.seed = std::stoi(options.arguments.emplace_back(value()));
        else
            throw std::invalid_argument("unknown option " + argument);
    }
    if (options.part.empty()) throw std::invalid_argument("no part named");
    if (options.quick) {
        if (std::ranges::find(options.arguments, "--depths") == options.arguments.end()) options.depths = {12, 16};
        if (std::ranges::find(options.arguments, "--grade-depth") == options.arguments.end()) options.gradeDepth = 16;
        if (std::ranges::find(options.arguments, "--games") == options.arguments.end()) options.games = 4;
    }
    if (options.part == "ceiling" && std::ranges::find(options.arguments, "--depths") == options.arguments.end())
        options.depths = {10, 12, 14};
    return options;
}

// --- Positions ---

/// A position as the game sends it: a start and the moves that followed, if the game's history goes with it.
struct Item {
    /// "game", "tactic" or "history".
    std::string kind;
    std::string fen;
    std::vector<std::string> moves;

    std::string Command() const {
        std::string command = "position fen " + fen;
        if (!moves.empty()) command += " moves";
        for (const std::string& move : moves)
            command += ' ' + move;
        return command;
    }
};

/// Lines of "KIND FEN [moves MOVE...]"; a '#' begins a comment.
std::vector<Item> ReadItems(const std::string& path, bool kindFirst = true) {
    std::ifstream file(path);
    if (!file) throw std::runtime_error("cannot read " + path);
    std::vector<Item> items;
    for (std::string text; std::getline(file, text);) {
        text = text.substr(0, text.find('#'));
        std::istringstream words(text);
        Item item;
        if (kindFirst && !(words >> item.kind)) continue;
        std::vector<std::string> fen(6);
        for (std::string& field : fen)
            words >> field;
        if (fen.back().empty()) continue;
        item.fen = fmt::format("{}", fmt::join(fen, " "));
        std::string word;
        if (words >> word && word == "moves")
            while (words >> word)
                item.moves.push_back(word);
        items.push_back(item);
    }
    return items;
}

/// An opening: moves from the start, one line each.
std::vector<std::vector<std::string>> ReadOpenings(const std::string& path) {
    std::ifstream file(path);
    if (!file) throw std::runtime_error("cannot read " + path);
    std::vector<std::vector<std::string>> openings;
    for (std::string text; std::getline(file, text);) {
        std::istringstream words(text.substr(0, text.find('#')));
        std::vector<std::string> moves;
        for (std::string move; words >> move;)
            moves.push_back(move);
        if (!moves.empty()) openings.push_back(moves);
    }
    return openings;
}

std::string MoveText(const ChessMove& move) {
    std::string text = move.MoveToString();
    if (move.promo && !move.promo->empty()) text += static_cast<char>(std::tolower(move.promo->front()));
    return text;
}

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

/// How long the judge waits for a search of ours. On fixed work a search ends by its nodes, not by the engine's
/// clock, and a depth of 12 may then take minutes (more on a loaded machine); the game's own limit, a few seconds
/// for a clock of 750 ms, would give up on it, and so did five minutes. The judge waits for the work to be done, as
/// long as a slow machine takes over the node limit, and only an engine that hangs ends a game without a move.
std::chrono::milliseconds SearchTimeOut() {
    constexpr double SLOWEST_NODES_A_SECOND = 100'000;
    constexpr auto LEAST = std::chrono::minutes(5);
    const char* nodes = std::getenv("QUORVEX_ENGINE_NODES");
    if (!nodes) return LEAST;
    const auto seconds = std::chrono::duration<double>(std::strtod(nodes, nullptr) / SLOWEST_NODES_A_SECOND);
    return std::max<std::chrono::milliseconds>(LEAST, std::chrono::duration_cast<std::chrono::milliseconds>(seconds));
}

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
RankedMoves OurLines(const AiMoveInputVO& vo) {
    ChessAiPlugin plugin;
    plugin.NewGame(ChessAiConfig::ENGINE_ANALYSIS_MULTIPV);
    plugin.SetContempt(ChessAiConfig::ENGINE_APPRAISAL_CONTEMPT);
    plugin.SetGradeDrops(RankedMoves::GRADE_DROPS);
    plugin.SetDrawClock(Rules::Move::SeventyFiveMoveLimit);
    plugin.SetPosition(vo.fen, vo.history);
    plugin.GoDepth(ChessAiConfig::ENGINE_ANALYSIS_SEARCH_DEPTH);
    std::optional<AiResults> results;
    while (!(results = plugin.Results()))
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return RankedMoves(*results);
}

/// NORMAL, MISTAKE or BLUNDER: the three grades of a move that is not the best.
std::string GradeOf(const RankedMoves& ranking, const ChessMove& move) {
    const std::string text = *ranking.GetMoveAnalysis(move).text;
    const std::string grade = text.substr(0, text.find('|'));
    return grade == "PERFECT" ? "NORMAL" : grade;
}

int GradeIndex(const std::string& grade) {
    return grade == "NORMAL" ? 0 : grade == "MISTAKE" ? 1 : 2;
}

int Clamped(int score) {
    return std::clamp(score, -DECIDED, DECIDED);
}

/// The moves with their scores, as the engine reports a search: the first is the best, from which the drops count.
RankedMoves Ranking(const std::vector<std::string>& moves, const std::vector<int>& scores) {
    return RankedMoves(AiResults{fmt::format("moveOptions,{}", fmt::join(moves, ",")),
                                 fmt::format("moveScores,{}", fmt::join(scores, ",")), "bestmove"});
}

/// The judge's grades of `moves` from its analysis of every legal move (best first): its own best heads the ranking,
/// so that each move's drop counts from the judge's best, and a move missing from the analysis counts as lost.
RankedMoves JudgesRanking(const std::vector<Line>& judged, const std::vector<std::string>& moves) {
    std::vector<std::string> ranked{judged.at(0).move};
    std::vector<int> scores{judged.at(0).score};
    for (const std::string& move : moves) {
        const auto found = std::ranges::find(judged, move, &Line::move);
        ranked.push_back(move);
        scores.push_back(found != judged.end() ? found->score : -DECIDED);
    }
    return Ranking(ranked, scores);
}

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

/// "hint INDEX KIND HINT SECONDS JUDGE_MOVE FIRST_LINE TIES LOSS... | GRADES (ours by the judge's) | DROP_ERRORS |
/// JUDGE_BEST MOVE:OUR_SCORE:JUDGE_SCORE...", the twenty lines in order.
void HintItem(const Options& options, const Item& item, int index, Uci& judge) {
    Table table;
    table.SetUp(item.fen, item.moves);
    AiMoveInputVO vo = table.Request();
    vo.isHint = true;
    const auto started = Clock::now();
    const auto [from, to, text] = table.Await(table.Ai().GetAiMoveStrength(vo));
    const double seconds = std::chrono::duration<double>(Clock::now() - started).count();
    table.StopAi();
    const std::string hint = ChessMove::MoveToString(from, to) +
                             (table.squares[from].piece && table.squares[from].piece->Kind() == 'p' &&
                                      (to.GetAlgebraicLocation()[1] == '8' || to.GetAlgebraicLocation()[1] == '1')
                                  ? "q"
                                  : "");

    const std::string position = item.Command();
    std::string losses, judgeMove;
    // Both moves are scored in one search, so that they are measured alike.
    for (const int depth : options.depths) {
        judgeMove = judge.Analyse(position, depth, 1).at(0).move;
        int loss = 0;
        if (hint != judgeMove) {
            const auto both = judge.Analyse(position, depth, 2, {judgeMove, hint});
            loss = std::max(0, both.front().score - std::ranges::find(both, hint, &Line::move)->score);
        }
        losses += fmt::format(" {}", loss);
    }

    // The grades of the twenty lines, ours and the judge's, on the game's thresholds.
    const RankedMoves ours = OurLines(vo);
    std::vector<std::string> lineMoves;
    for (const ChessMove& move : ours.moves)
        lineMoves.push_back(MoveText(move));
    // Every legal move, so that the judge's best is among them and the analysis does not depend on our lines.
    const auto judged = judge.Analyse(position, options.gradeDepth, ALL_MOVES);
    std::map<std::string, int> judgeScores;
    for (const Line& line : judged)
        judgeScores[line.move] = line.score;
    const int best = judged.at(0).score;

    const RankedMoves theirs = JudgesRanking(judged, lineMoves);

    std::array<int, 9> confusion{};
    std::vector<int> dropErrors;
    std::vector<std::string> scores;
    int ties = 0;
    for (std::size_t line = 0; line < ours.moves.size(); ++line) {
        const ChessMove& move = ours.moves[line];
        ++confusion[GradeIndex(GradeOf(ours, move)) * 3 + GradeIndex(GradeOf(theirs, move))];
        scores.push_back(fmt::format("{}:{}:{}", lineMoves[line], Clamped(ours.scores[line]),
                                     judgeScores.contains(lineMoves[line]) ? judgeScores[lineMoves[line]] : -DECIDED));
        if (line == 0) continue;
        ties += ours.scores[line] == ours.scores[0];
        const int ourDrop = Clamped(ours.scores[0]) - Clamped(ours.scores[line]);
        const int judgeDrop = best - (judgeScores.contains(lineMoves[line]) ? judgeScores[lineMoves[line]] : -DECIDED);
        dropErrors.push_back(std::abs(ourDrop - judgeDrop));
    }
    Result("hint {} {} {} {:.4f} {} {} {}{} | {} | {} | {} {}\n", index, item.kind, hint, seconds, judgeMove,
           lineMoves.empty() ? "-" : lineMoves.front(), ties, losses, fmt::join(confusion, " "),
           fmt::join(dropErrors, " "), best, fmt::join(scores, " "));
}

/// "ceiling INDEX KIND | ours MOVE:SCORE... | DEPTH MOVE:SCORE... | ...": our twenty lines with our scores, then the
/// judge's analysis of every legal move, best first, at each of `--depths` and at `--grade-depth`, so that the report
/// can grade the lines that a search of each depth would give against those of the deepest.
void CeilingItem(const Options& options, const Item& item, int index, Uci& judge) {
    Table table;
    table.SetUp(item.fen, item.moves);
    AiMoveInputVO vo = table.Request();
    vo.isHint = true;
    // The hint first, as `hint` asks it, so that the engine comes to the twenty lines as it does there.
    table.Await(table.Ai().GetAiMoveStrength(vo));
    table.StopAi();
    const RankedMoves ours = OurLines(vo);
    std::string text = fmt::format("ceiling {} {} | ours", index, item.kind);
    for (std::size_t line = 0; line < ours.moves.size(); ++line)
        text += fmt::format(" {}:{}", MoveText(ours.moves[line]), ours.scores[line]);
    std::vector<int> depths = options.depths;
    if (std::ranges::find(depths, options.gradeDepth) == depths.end()) depths.push_back(options.gradeDepth);
    for (const int depth : depths) {
        text += fmt::format(" | {}", depth);
        for (const Line& line : judge.Analyse(item.Command(), depth, ALL_MOVES))
            text += fmt::format(" {}:{}", line.move, line.score);
    }
    Result("{}\n", text);
}

/// "match ELO GAME OUR_COLOUR POINTS REASON HALF_MOVES SLOWEST@PLY MOVES": our top level against the judge at a
/// strength; SLOWEST@PLY is the longest that our engine took over a move, in seconds, and the count of half-moves
/// before it. POINTS "-" and REASON NO_MOVE: our engine gave no move, and the game counts for neither side.
void MatchItem(const Options& options, const std::vector<std::string>& opening, int elo, int game, Uci& judge) {
    Table table;
    table.SetUp(START, opening);
    judge.Send("ucinewgame");
    judge.LimitStrength(elo);
    const ChessColor ours = game % 2 == 0 ? ChessColor::WHITE : ChessColor::BLACK;
    std::vector<std::string> moves = opening;
    GameEndReason reason = GameEndReason::NONE;
    ChessColor mover = ChessColor::NONE;
    int aiMoveNumber = 0;
    double slowest = 0;
    std::ptrdiff_t slowestPly = 0;
    const auto report = [&](std::string_view points, std::string_view why) {
        Result("match {} {} {} {} {} {} {:.2f}@{} {}\n", elo, game, ours == ChessColor::WHITE ? "white" : "black",
               points, why, moves.size(), slowest, slowestPly, fmt::join(moves, " "));
    };
    while (reason == GameEndReason::NONE && std::ssize(moves) < LONGEST_GAME) {
        mover = table.chess.GetNextMoveColor();
        std::string move;
        if (mover == ours) {
            AiMoveInputVO vo = table.Request();
            vo.aiMoveDelay = AiMoveDelay::CPU;
            vo.aiMoveNumber = ++aiMoveNumber;
            vo.cpuStrengthPct = TOP_LEVEL;
            const auto asked = Clock::now();
            const auto [from, to, promo] = table.Await(table.Ai().GetAiMove(vo));
            if (const double seconds = std::chrono::duration<double>(Clock::now() - asked).count(); seconds > slowest) {
                slowest = seconds;
                slowestPly = std::ssize(moves);
            }
            if (promo == BOT_MOVE_CRASHED) {
                // The game is left out of the score, not the run: the line says so, and the error output why.
                fmt::print(stderr,
                           "match {} {}: our engine gave no move in {}\nmoves {}\nthe last of the exchange:\n{}\n", elo,
                           game, vo.fen, fmt::join(moves, " "), Exchange::Text());
                report("-", "NO_MOVE");
                return;
            }
            move = MoveText({from, to, std::nullopt, promo});
        } else {
            move = judge.Go(Item{"", START, moves}.Command(), fmt::format("movetime {}", options.moveTime));
        }
        moves.push_back(move);
        const ChessMoveResult result = table.Play(move);
        reason = result.gameEndReason != GameEndReason::NONE ? result.gameEndReason
                 : result.isFiftyMoveRuleActive              ? GameEndReason::DRAW_BY_FIFTY_MOVE_RULE_WITH_MOVE
                 : result.isThreefoldRepeatRuleActive        ? GameEndReason::DRAW_BY_THREEFOLD_REPEAT_RULE_WITH_MOVE
                                                             : GameEndReason::NONE;
    }
    const double points = reason != GameEndReason::CHECKMATE ? 0.5 : mover == ours ? 1 : 0;
    report(fmt::format("{}", points), reason == GameEndReason::NONE ? "LONG" : ToString(reason));
}

/// "ladder LEVEL GAME POINTS": a level against the one two below, on the ladder's fixed work.
void LadderItem(const std::vector<std::string>& opening, int level, int game) {
    std::string fen;
    {
        Table table;
        table.SetUp(START, opening);
        fen = table.chess.GetFen();
    }
    Random::Seed(static_cast<std::uint64_t>(level * 1000 + game));
    const ChessColor own = game % 2 == 0 ? ChessColor::WHITE : ChessColor::BLACK;
    const auto outcome =
        own == ChessColor::WHITE ? SelfPlay().Play(fen, level, level - 2) : SelfPlay().Play(fen, level - 2, level);
    const double points = outcome.winner == own ? 1 : outcome.winner == ChessColor::NONE ? 0.5 : 0;
    Result("ladder {} {} {} {}\n", level, game, points, ToString(outcome.reason));
}

/// "candidate KIND GAME PLY FEN | MOVES": positions from a game between two weakened judges, sorted by what they are.
void PositionsItem(const std::vector<std::string>& opening, int game, Uci& judge) {
    Random::Seed(static_cast<std::uint64_t>(game));
    constexpr std::array elos{1400, 1700, 2000, 2300};
    Uci white, black;
    white.LimitStrength(elos[static_cast<std::size_t>(Random::Range(0, 4))]);
    black.LimitStrength(elos[static_cast<std::size_t>(Random::Range(0, 4))]);
    Table table;
    table.SetUp(START, opening);
    std::vector<std::string> moves = opening;
    std::optional<FileRank> lastCaptureSquare;
    for (int ply = static_cast<int>(moves.size()); ply < 120; ++ply) {
        const std::string position = Item{"", START, moves}.Command();
        if (ply >= 12 && ply % 2 == game % 2 && table.chess.GetLegalMoves().size() > 1) {
            const auto lines = judge.Analyse(position, 12, 2);
            const std::string fen = table.chess.GetFen();
            const int gap = lines.size() < 2 ? 0 : lines[0].score - lines[1].score;
            const bool recaptures = lastCaptureSquare && ChessMove::Parse(lines[0].move).to == *lastCaptureSquare;
            if (gap >= 200 && lines[0].score >= -150 && lines[0].score <= 700 && !recaptures)
                fmt::print("candidate tactic {} {} {} | {}\n", game, ply, fen, fmt::join(moves, " "));
            else if (std::abs(lines[0].score) <= 200 && ply >= 20 && ply <= 60 &&
                     table.chess.GetPieceCount(ChessColor::WHITE) >= 10 &&
                     table.chess.GetPieceCount(ChessColor::BLACK) >= 10)
                fmt::print("candidate history {} {} {} | {}\n", game, ply, fen, fmt::join(moves, " "));
            else if (std::abs(lines[0].score) <= 250)
                fmt::print("candidate game {} {} {} | {}\n", game, ply, fen, fmt::join(moves, " "));
        }
        Uci& mover = table.chess.GetNextMoveColor() == ChessColor::WHITE ? white : black;
        const std::string move = mover.Go(position, "movetime 40");
        if (move.empty() || move == "(none)") break;
        const ChessMove parsed = ChessMove::Parse(move);
        lastCaptureSquare = table.squares[parsed.to].piece ? std::optional(parsed.to) : std::nullopt;
        moves.push_back(move);
        const auto result = table.Play(move);
        if (result.gameEndReason != GameEndReason::NONE || result.isThreefoldRepeatRuleActive) break;
    }
    fflush(stdout);
}

// --- Gathering ---

/// The work items of a part, in a fixed order; a worker takes every `shards`-th one.
struct Work {
    std::vector<Item> items;
    std::vector<std::vector<std::string>> openings;
};

/// The position of the hint's `index`-th item: a quick run takes every fourth, so that it keeps the set's mix.
std::size_t HintPosition(const Options& options, int index) {
    return static_cast<std::size_t>(options.quick ? index * 4 : index);
}

int ItemCount(const Options& options, const Work& work) {
    if (options.part == "hint" || options.part == "ceiling") {
        const int all = static_cast<int>(work.items.size());
        return options.quick ? (all + 3) / 4 : all;
    }
    if (options.part == "match") return options.games * static_cast<int>(options.elos.size());
    if (options.part == "ladder") return 8 * (options.quick ? 2 : 10);
    if (options.part == "positions") return options.quick ? 8 : 64;
    throw std::invalid_argument("unknown part " + options.part);
}

/// Runs this worker's share of the items.
void RunShard(const Options& options, const Work& work) {
    const int count = ItemCount(options, work);
    std::optional<Uci> judge;
    if (options.part != "ladder") judge.emplace();
    const int perPair = options.quick ? 2 : 10;
    for (int index = options.shard; index < count; index += options.shards) {
        if (options.part == "hint") HintItem(options, work.items[HintPosition(options, index)], index, *judge);
        if (options.part == "ceiling") CeilingItem(options, work.items[HintPosition(options, index)], index, *judge);
        if (options.part == "match") {
            const int game = index % options.games;
            const auto& opening = work.openings[static_cast<std::size_t>(game / 2) % work.openings.size()];
            MatchItem(options, opening, options.elos[static_cast<std::size_t>(index / options.games)], game, *judge);
        }
        if (options.part == "ladder") {
            const int game = index % perPair;
            LadderItem(work.openings[static_cast<std::size_t>(game / 2) % work.openings.size()], 3 + index / perPair,
                       game);
        }
        if (options.part == "positions") {
            const int game = options.seed + index;
            PositionsItem(work.openings[static_cast<std::size_t>(game) % work.openings.size()], game, *judge);
        }
        fflush(stdout);
        fmt::print(stderr, "{} {}/{}\n", options.part, index + 1, count);
    }
}

/// Starts `jobs` workers on the same arguments and returns their lines of results.
std::vector<std::string> RunWorkers(const Options& options, const std::string& part) {
    const std::string self = std::filesystem::read_symlink("/proc/self/exe");
    std::vector<FILE*> workers;
    for (int shard = 0; shard < options.jobs; ++shard) {
        std::string command = "exec " + self + ' ' + part;
        for (const std::string& argument : options.arguments)
            command += " '" + argument + "'";
        command += fmt::format(" --shard {}/{}", shard, options.jobs);
        workers.push_back(popen(command.c_str(), "r"));
        if (!workers.back()) throw std::runtime_error("cannot start a worker");
    }
    std::vector<std::string> lines;
    for (FILE* worker : workers) {
        char* text = nullptr;
        std::size_t size = 0;
        for (ssize_t length; (length = getline(&text, &size, worker)) > 0;)
            lines.emplace_back(text, static_cast<std::size_t>(length) - 1);
        free(text);
        if (pclose(worker) != 0) throw std::runtime_error("a worker failed");
    }
    return lines;
}

/// The positions where the hint lost most at the judge's deepest depth, so that one may look at them: the hint's move
/// and the judge's. `items` are the benchmark positions, in the order of the result lines' indices.
void ReportWorstHints(const Options& options, const std::vector<Item>& items, const std::vector<std::string>& lines) {
    constexpr std::size_t SHOWN = 12;
    struct Worst {
        int index;
        std::string kind, hint, judgesMove;
        std::vector<int> losses;
    };
    std::vector<Worst> worst;
    const std::size_t depths = std::min<std::size_t>(options.depths.size(), 2);
    for (const std::string& line : lines) {
        const auto words = Words(line);
        if (words.size() < 10 || words[0] != "hint") continue;
        Worst entry{std::stoi(words[1]), words[2], words[3], words[5], {}};
        for (std::size_t depth = 0; depth < depths; ++depth)
            entry.losses.push_back(std::stoi(words[8 + depth]));
        if (entry.losses.back() > 0) worst.push_back(entry);
    }
    std::ranges::stable_sort(worst, std::greater{}, [](const Worst& entry) { return entry.losses.back(); });
    if (worst.size() > SHOWN) worst.resize(SHOWN);
    if (worst.empty()) return;
    fmt::print("\nThe largest losses of the hint, at the judge's depth {} (and {}):\n\n| position | kind | hint | the "
               "judge's move | loss | FEN |\n|---|---|---|---|---|---|\n",
               options.depths.at(depths - 1), options.depths.at(0));
    for (const Worst& entry : worst) {
        const std::size_t at = HintPosition(options, entry.index);
        std::string fen = "?";
        if (at < items.size()) {
            Table table;
            table.SetUp(items[at].fen, items[at].moves);
            fen = table.chess.GetFen();
        }
        fmt::print("| {} | {} | {} | {} | {} cp ({} cp) | `{}` |\n", at + 1, entry.kind, entry.hint, entry.judgesMove,
                   entry.losses.back(), entry.losses.front(), fen);
    }
}

void ReportHints(const Options& options, const std::vector<std::string>& lines) {
    struct Group {
        std::vector<double> seconds, losses[2], dropErrors;
        int positions = 0, judgesMove = 0, firstLineIsHint = 0, ties = 0, lineCount = 0, agreeing = 0;
        std::array<int, 9> confusion{};
    };
    std::map<std::string, Group> groups;
    for (const std::string& line : lines) {
        const auto words = Words(line);
        if (words.size() < 10 || words[0] != "hint") continue;
        for (Group* group : {&groups[words[2]], &groups["all"]}) {
            ++group->positions;
            group->seconds.push_back(std::stod(words[4]));
            group->judgesMove += words[3] == words[5];
            group->firstLineIsHint += words[3] == words[6];
            group->ties += std::stoi(words[7]);
            for (std::size_t depth = 0; depth < options.depths.size() && depth < 2; ++depth)
                group->losses[depth].push_back(std::stod(words[8 + depth]));
            std::size_t at = std::ranges::find(words, "|") - words.begin() + 1;
            for (int cell = 0; cell < 9; ++cell, ++at) {
                const int count = std::stoi(words[at]);
                group->confusion[static_cast<std::size_t>(cell)] += count;
                group->lineCount += count;
                group->agreeing += cell % 4 == 0 ? count : 0;
            }
            for (++at; at < words.size() && words[at] != "|"; ++at)
                group->dropErrors.push_back(std::stod(words[at]));
        }
    }
    if (groups.empty()) return;
    const int first = options.depths.at(0), second = options.depths.size() > 1 ? options.depths[1] : first;
    fmt::print("\nThe hint (positions of {}):\n\n", options.positions);
    fmt::print("| positions | n | mean loss, depth {} | mean loss, depth {} | the judge's move (depth {}) | "
               "time, median | time, worst |\n|---|---|---|---|---|---|---|\n",
               second, first, second);
    for (const auto& [name, group] : groups)
        fmt::print("| {} | {} | {:.1f} cp | {:.1f} cp | {} of {} | {:.2f} s | {:.2f} s |\n", name, group.positions,
                   Mean(group.losses[options.depths.size() > 1 ? 1 : 0]), Mean(group.losses[0]), group.judgesMove,
                   group.positions, Median(group.seconds), std::ranges::max(group.seconds));
    fmt::print("\nThe first of the twenty lines was the hint's move in {} of {} positions.\n",
               groups["all"].firstLineIsHint, groups["all"].positions);
    fmt::print("\nThe twenty lines' grades against the judge's at depth {}, which scored every legal move (rows ours, "
               "columns the judge's: NORMAL / MISTAKE / BLUNDER; the agreement with its 95 % range):\n\n",
               options.gradeDepth);
    fmt::print(
        "| positions | n | lines | agree | drop error, median | lines 2-20 tied with line 1 | NORMAL | MISTAKE | "
        "BLUNDER |\n|---|---|---|---|---|---|---|---|---|\n");
    for (const auto& [name, group] : groups) {
        const auto row = [&](int grade) {
            return fmt::format("{} / {} / {}", group.confusion[grade * 3], group.confusion[grade * 3 + 1],
                               group.confusion[grade * 3 + 2]);
        };
        const double share = static_cast<double>(group.agreeing) / std::max(1, group.lineCount);
        // The lines of one position are not independent of each other, so the range is, if anything, too narrow.
        const double range = 1.96 * std::sqrt(share * (1 - share) / std::max(1, group.lineCount));
        fmt::print("| {} | {} | {} | {:.1f} % (± {:.1f}) | {:.0f} cp | {} | {} | {} | {} |\n", name, group.positions,
                   group.lineCount, 100 * share, 100 * range, Median(group.dropErrors), group.ties, row(0), row(1),
                   row(2));
    }
}

/// How far grades from a search of a given depth can agree with the judge's at `--grade-depth`: our twenty lines, the
/// judge's grades of the same lines from its shallower analyses, and the twenty lines that the judge itself would
/// list at each depth, each graded on `RankedMoves`' thresholds as `hint` grades them.
void ReportCeiling(const Options& options, const std::vector<std::string>& lines) {
    struct Position {
        std::string kind;
        std::vector<std::string> moves;
        std::vector<int> scores;
        std::map<int, std::vector<Line>> analyses;
    };
    std::map<int, Position> positions;
    for (const std::string& line : lines) {
        if (!line.starts_with("ceiling ") || line.find('|') == std::string::npos) continue;
        std::vector<std::vector<std::string>> parts{{}};
        for (const std::string& word : Words(line)) {
            if (word == "|")
                parts.emplace_back();
            else
                parts.back().push_back(word);
        }
        if (parts.size() < 3 || parts[0].size() < 3) continue;
        Position& position = positions[std::stoi(parts[0][1])];
        position.kind = parts[0][2];
        for (std::size_t at = 1; at < parts.size(); ++at) {
            std::vector<Line> scored;
            for (std::size_t word = 1; word < parts[at].size(); ++word) {
                const std::string& pair = parts[at][word];
                scored.push_back({pair.substr(0, pair.find(':')), std::stoi(pair.substr(pair.find(':') + 1))});
            }
            if (parts[at].at(0) == "ours") {
                for (const Line& scoredLine : scored) {
                    position.moves.push_back(scoredLine.move);
                    position.scores.push_back(scoredLine.score);
                }
            } else if (!scored.empty()) {
                position.analyses[std::stoi(parts[at][0])] = scored;
            }
        }
    }
    if (positions.empty()) return;

    // For each group of positions, the lines that agree: all of them, and lines 2 to 20 alone.
    struct Agreement {
        int lines = 0, agreeing = 0;
    };
    using Tally = std::map<std::string, std::array<Agreement, 2>>;
    const auto count = [](Tally& tally, const std::string& kind, const RankedMoves& listed,
                          const std::vector<std::string>& moves, const std::vector<Line>& reference) {
        const RankedMoves theirs = JudgesRanking(reference, moves);
        for (std::size_t line = 0; line < moves.size(); ++line) {
            const ChessMove move = ChessMove::Parse(moves[line]);
            const bool agrees = GradeOf(listed, move) == GradeOf(theirs, move);
            for (const std::string& group : {kind, std::string("all")}) {
                for (std::size_t part = 0; part < (line == 0 ? 1U : 2U); ++part) {
                    ++tally[group][part].lines;
                    tally[group][part].agreeing += agrees;
                }
            }
        }
    };
    const auto cell = [](const Agreement& agreement, bool withRange) {
        const double share = static_cast<double>(agreement.agreeing) / std::max(1, agreement.lines);
        const double range = 1.96 * std::sqrt(share * (1 - share) / std::max(1, agreement.lines));
        return withRange ? fmt::format("{:.1f} % (± {:.1f})", 100 * share, 100 * range)
                         : fmt::format("{:.1f} %", 100 * share);
    };
    const auto row = [&](const std::string& name, Tally& tally) {
        fmt::print("| {} | {} of {} | {} of {} | {} | {} | {} |\n", name, cell(tally["all"][0], false),
                   tally["all"][0].lines, cell(tally["all"][1], true), tally["all"][1].lines,
                   cell(tally["game"][1], false), cell(tally["history"][1], false), cell(tally["tactic"][1], false));
    };
    const char* header = "| lines graded | all lines | lines 2 to 20 | from games | with history | tactical |\n"
                         "|---|---|---|---|---|---|\n";

    const int truth = options.gradeDepth;
    fmt::print("\nGrades against the judge's at depth {} from its analysis of every legal move ({} positions; the "
               "last three columns lines 2 to 20; the ranges take the lines as independent, which those of one "
               "position are not):\n\n{}",
               truth, positions.size(), header);
    Tally ourTally;
    for (const auto& [index, position] : positions)
        if (position.analyses.contains(truth))
            count(ourTally, position.kind, Ranking(position.moves, position.scores), position.moves,
                  position.analyses.at(truth));
    row("our twenty lines, our grades", ourTally);
    for (const int depth : options.depths) {
        if (depth == truth) continue;
        Tally same, fromOurFirst, own;
        for (const auto& [index, position] : positions) {
            if (!position.analyses.contains(truth) || !position.analyses.contains(depth)) continue;
            const std::vector<Line>& shallow = position.analyses.at(depth);
            count(same, position.kind, JudgesRanking(shallow, position.moves), position.moves,
                  position.analyses.at(truth));
            // The drops counted from the judge's score of our first line, as ours count from it, not from its best.
            std::vector<int> scores;
            for (const std::string& move : position.moves) {
                const auto found = std::ranges::find(shallow, move, &Line::move);
                scores.push_back(found != shallow.end() ? found->score : -DECIDED);
            }
            count(fromOurFirst, position.kind, Ranking(position.moves, scores), position.moves,
                  position.analyses.at(truth));
            // The judge's own best lines, as many as we list.
            std::vector<std::string> ownMoves;
            std::vector<int> ownScores;
            for (std::size_t line = 0; line < std::min(shallow.size(), position.moves.size()); ++line) {
                ownMoves.push_back(shallow[line].move);
                ownScores.push_back(shallow[line].score);
            }
            count(own, position.kind, Ranking(ownMoves, ownScores), ownMoves, position.analyses.at(truth));
        }
        row(fmt::format("our twenty lines, the judge's grades at depth {}", depth), same);
        row(fmt::format("our twenty lines, the judge's grades at depth {}, drops from its score of our line 1", depth),
            fromOurFirst);
        row(fmt::format("the judge's own twenty best at depth {}, its grades", depth), own);
    }

    fmt::print("\nOur twenty lines, our grades, against the judge's at each depth:\n\n{}", header);
    std::vector<int> references = options.depths;
    if (std::ranges::find(references, truth) == references.end()) references.push_back(truth);
    for (const int depth : references) {
        Tally tally;
        for (const auto& [index, position] : positions)
            if (position.analyses.contains(depth))
                count(tally, position.kind, Ranking(position.moves, position.scores), position.moves,
                      position.analyses.at(depth));
        row(fmt::format("against the judge at depth {}", depth), tally);
    }
}

/// The rating at which a score of `share` against `elo` is expected.
double RatingAt(int elo, double share) {
    share = std::clamp(share, 0.01, 0.99);
    return elo + 400 * std::log10(share / (1 - share));
}

void ReportMatch(const Options& options, const std::vector<std::string>& lines) {
    struct Step {
        int won = 0, drawn = 0, lost = 0, failed = 0;
        double points = 0, squares = 0, slowest = -1;
    };
    std::map<int, Step> steps;
    for (const std::string& line : lines) {
        const auto words = Words(line);
        if (words.size() < 7 || words[0] != "match") continue;
        Step& step = steps[std::stoi(words[1])];
        // Lines of older runs go from the count of half-moves straight to the moves.
        if (std::isdigit(static_cast<unsigned char>(words[7].front())))
            step.slowest = std::max(step.slowest, std::stod(words[7]));
        if (words[4] == "-") {
            ++step.failed;
            continue;
        }
        const double points = std::stod(words[4]);
        ++(points == 1 ? step.won : points == 0.5 ? step.drawn : step.lost);
        step.points += points;
        step.squares += points * points;
    }
    if (steps.empty()) return;
    fmt::print(
        "\nThe top level against the judge at UCI_Elo, {} ms a move (the rating that the score implies, with its "
        "95 % range from the spread of the games' points):\n\n| UCI_Elo | games | won-drawn-lost | points | "
        "the level's rating | games without a move of ours | our slowest move |\n|---|---|---|---|---|---|---|\n",
        options.moveTime);
    for (const auto& [elo, step] : steps) {
        const int games = step.won + step.drawn + step.lost;
        const double share = games ? step.points / games : 0.5;
        const double spread = games ? std::sqrt(std::max(0.0, step.squares / games - share * share) / games) : 0;
        // A score of all or nothing says only on which side of the step the level lies.
        const std::string rating =
            games == 0   ? "-"
            : share == 1 ? fmt::format("above {}", elo)
            : share == 0 ? fmt::format("below {}", elo)
                         : fmt::format("{:.0f} ({:.0f} to {:.0f})", RatingAt(elo, share),
                                       RatingAt(elo, share - 1.96 * spread), RatingAt(elo, share + 1.96 * spread));
        fmt::print("| {} | {} | {}-{}-{} | {}/{} | {} | {} | {} |\n", elo, games, step.won, step.drawn, step.lost,
                   step.points, games, rating, step.failed,
                   step.slowest < 0 ? "-" : fmt::format("{:.1f} s", step.slowest));
    }
}

void ReportLadder(const std::vector<std::string>& lines) {
    std::map<int, std::array<int, 3>> pairs;
    for (const std::string& line : lines) {
        const auto words = Words(line);
        if (words.size() < 5 || words[0] != "ladder") continue;
        const double points = std::stod(words[3]);
        ++pairs[std::stoi(words[1])][points == 1 ? 0 : points == 0.5 ? 1 : 2];
    }
    if (pairs.empty()) return;
    fmt::print("\nThe ladder: each level against the one two below (won-drawn-lost):\n\n|");
    for (const auto& [level, result] : pairs)
        fmt::print(" {} against {} |", level, level - 2);
    fmt::print("\n|");
    for (std::size_t index = 0; index < pairs.size(); ++index)
        fmt::print("---|");
    fmt::print("\n|");
    for (const auto& [level, result] : pairs)
        fmt::print(" {}-{}-{} |", result[0], result[1], result[2]);
    fmt::print("\n");
}

/// Picks the benchmark set from the candidates: 30 positions from games, 30 tactical, 40 middle games with their
/// history, at most two of a kind from one game.
void WritePositions(const std::string& path, const std::vector<std::string>& lines) {
    const std::map<std::string, int> wanted{{"game", 30}, {"tactic", 30}, {"history", 40}};
    std::map<std::string, std::vector<std::string>> chosen;
    std::map<std::pair<std::string, int>, int> perGame;
    std::set<std::string> fens;
    // Each game prefers positions near a ply of its own, so that the set spreads over the game's phases.
    std::vector<std::string> ordered = lines;
    const auto distance = [](const std::string& line) {
        const auto words = Words(line);
        if (words.size() < 4 || words[0] != "candidate") return 0;
        const int game = std::stoi(words[2]), ply = std::stoi(words[3]);
        return std::abs(ply - (words[1] == "history" ? 20 + game * 13 % 41 : 12 + game * 17 % 70));
    };
    std::ranges::stable_sort(ordered, {}, distance);
    // A first pass takes one of a kind from each game, the second a second one where the first fell short.
    for (const int mostFromAGame : {1, 2}) {
        for (const std::string& line : ordered) {
            const auto words = Words(line);
            if (words.size() < 11 || words[0] != "candidate") continue;
            const std::string& kind = words[1];
            const int game = std::stoi(words[2]);
            const std::string placement = words[4] + ' ' + words[5];
            if (std::ssize(chosen[kind]) >= wanted.at(kind) || perGame[{kind, game}] >= mostFromAGame ||
                fens.contains(placement))
                continue;
            ++perGame[{kind, game}];
            fens.insert(placement);
            if (kind == "history")
                chosen[kind].push_back(
                    fmt::format("history {} moves {}", START, fmt::join(words.begin() + 11, words.end(), " ")));
            else
                chosen[kind].push_back(
                    fmt::format("{} {}", kind, fmt::join(words.begin() + 4, words.begin() + 10, " ")));
        }
    }
    std::ofstream file(path);
    file << "# The benchmark positions of tools/benchmarks/judge: KIND FEN [moves MOVE...]\n"
            "# game: from games between engines, undecided; tactic: a single move keeps the balance or wins;\n"
            "# history: a middle game sent with its start and moves, as the game sends it.\n";
    for (const char* kind : {"game", "tactic", "history"})
        for (const std::string& line : chosen[kind])
            file << line << '\n';
    fmt::print("wrote {}: {} from games, {} tactical, {} with history\n", path, chosen["game"].size(),
               chosen["tactic"].size(), chosen["history"].size());
}

int Run(int argc, char** argv) {
    Options options = Parse(argc, argv);
    if (access(JUDGE_PROGRAM, X_OK) != 0) {
        fmt::print(stderr, "The judge {} is missing: install it with `sudo apt-get install stockfish`.\n",
                   JUDGE_PROGRAM);
        return 2;
    }
    if (!options.cache.empty()) Uci::UseCache(options.cache);
    Work work;
    work.openings = ReadOpenings(options.openings);
    if (options.part == "hint" || options.part == "ceiling" || options.part == "report" || options.part == "all")
        work.items = ReadItems(options.positions);

    if (options.part == "report") {
        std::ifstream file(options.output);
        std::vector<std::string> lines;
        for (std::string line; std::getline(file, line);)
            lines.push_back(line);
        ReportHints(options, lines);
        ReportWorstHints(options, work.items, lines);
        ReportCeiling(options, lines);
        ReportMatch(options, lines);
        ReportLadder(lines);
        return 0;
    }
    Quorvex::Clock::UseVirtualTime(0);
    if (options.shard >= 0) {
        // A worker ends with the process that gathers its results.
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        const std::string& nodes = options.part == "ladder" ? options.ladderNodes : options.nodes;
        if (nodes != "0") setenv("QUORVEX_ENGINE_NODES", nodes.c_str(), 1);
        RunShard(options, work);
        return 0;
    }
    const std::vector<std::string> parts =
        options.part == "all" ? std::vector<std::string>{"hint", "match", "ladder"} : std::vector{options.part};
    for (const std::string& part : parts) {
        options.part = part;
        const auto lines = RunWorkers(options, part);
        if (part == "hint") {
            ReportHints(options, lines);
            ReportWorstHints(options, work.items, lines);
        }
        if (part == "ceiling") ReportCeiling(options, lines);
        if (part == "match") ReportMatch(options, lines);
        if (part == "ladder") ReportLadder(lines);
        if (part == "positions") WritePositions(options.output.empty() ? options.positions : options.output, lines);
    }
    return 0;
}

} // namespace
} // namespace Quorvex::Judge

int main(int argc, char** argv) try {
    return Quorvex::Judge::Run(argc, argv);
} catch (const std::invalid_argument& error) {
    fmt::print(stderr, "judge: {}\n{}", error.what(), Quorvex::Judge::USAGE);
    return 1;
} catch (const std::exception& error) {
    fmt::print(stderr, "judge: {}\n", error.what());
    return 1;
}
