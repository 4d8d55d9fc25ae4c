#include "ai-plugin/Engine.h"

#include "ai-plugin/MoveGeneration.h"
#include "ai-plugin/Network.h"

#include <charconv>
#include <fmt/format.h>
#include <sstream>

namespace Quorvex::Ai {
namespace {

constexpr std::string_view STOP = "stop";
constexpr std::string_view START = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1";
constexpr std::string_view MOVES = " moves";
/// The answer where the game is over.
constexpr std::string_view NO_MOVE = "bestmove (none)";

bool Consume(std::string_view& text, std::string_view prefix) {
    if (!text.starts_with(prefix)) return false;
    text.remove_prefix(prefix.size());
    return true;
}

/// More than any position is worth short of mate.
constexpr int MAX_CONTEMPT = 5000;

/// The number that `text` begins with, or `fallback` where it begins with none or with one too large for the type.
template <typename Number = int>
Number NumberOr(std::string_view text, Number fallback) {
    std::from_chars(text.data(), text.data() + text.size(), fallback);
    return fallback;
}

/// Where the stretch of the reported scores ends, and what it reaches there.
constexpr int STRETCHED_UP_TO = 225;
constexpr int STRETCHED_TO = STRETCHED_UP_TO * 7 / 5;

} // namespace

int ReportedScore(int score) {
    const int size = std::abs(score);
    if (size > MATE_BOUND) return score;
    const int reported = size <= STRETCHED_UP_TO ? size * 7 / 5 : STRETCHED_TO + (size - STRETCHED_UP_TO) * 2 / 5;
    return score < 0 ? -reported : reported;
}

Engine::Engine(Output output) : output(std::move(output)) {
#ifdef QUORVEX_NETWORK_BUILT_IN
    // A build whose net does not load stops here, saying why, rather than at its first evaluation.
    Network::Embedded();
#endif
}

Engine::~Engine() {
    Send(std::string(STOP));
    {
        const std::scoped_lock lock(mutex);
        isClosing = true;
    }
    wakeUp.notify_one();
    thread.join();
}

void Engine::Send(std::string command) {
    {
        const std::scoped_lock lock(mutex);
        if (command == STOP) ++waitingStops;
        commands.push_back(std::move(command));
    }
    wakeUp.notify_one();
}

void Engine::Work() {
    table.emplace();
    limits.isStopped = [this] { return waitingStops > 0; };
    while (const auto command = NextCommand())
        Execute(*command);
}

std::optional<std::string> Engine::NextCommand() {
    std::unique_lock lock(mutex);
    wakeUp.wait(lock, [this] { return isClosing || !commands.empty(); });
    if (commands.empty()) return std::nullopt;
    std::string command = std::move(commands.front());
    commands.pop_front();
    return command;
}

void Engine::Execute(std::string_view command) {
    if (command == STOP) {
        --waitingStops;
    } else if (command == "ucinewgame") {
        table->Clear();
    } else if (command == "isready") {
        output("readyok");
    } else if (Consume(command, "echo ")) {
        output(std::string(command));
    } else if (Consume(command, "setoption name MultiPV value ")) {
        limits.lines = std::max(1, NumberOr(command, limits.lines));
    } else if (Consume(command, "setoption name Nodes value ")) {
        // A limit beyond 32 bits is still a limit: read as 0, it would hand the searches back to the clock.
        const std::uint64_t nodes = NumberOr<std::uint64_t>(command, 0);
        limits.nodes = nodes > 0 ? std::optional(nodes) : std::nullopt;
    } else if (Consume(command, "setoption name Contempt value ")) {
        const int contempt = std::clamp(NumberOr(command, 0), -MAX_CONTEMPT, MAX_CONTEMPT);
        // The table's scores were found with the draws' old price.
        if (contempt != limits.contempt) table->Clear();
        limits.contempt = contempt;
    } else if (Consume(command, "setoption name SearchScores value ")) {
        reportsSearchScores = command == "true";
    } else if (Consume(command, "setoption name GradeDrops value ")) {
        limits.gradeDrops.clear();
        std::istringstream words{std::string(command)};
        for (std::string word; words >> word;)
            if (const int drop = NumberOr(word, 0); drop > 0) limits.gradeDrops.push_back(drop);
    } else if (Consume(command, "setoption name DrawClock value ")) {
        limits.drawClock = std::max(1, NumberOr(command, SEVENTY_FIVE_MOVES));
    } else if (Consume(command, "position")) {
        SetPosition(command);
    } else if (command == "go" || Consume(command, "go ")) {
        Go(command);
    }
}

void Engine::SetPosition(std::string_view text) {
    const std::size_t movesAt = text.find(MOVES);
    std::string_view start = text.substr(0, movesAt);
    position = Consume(start, " fen ")                        ? Position::FromFen(start)
               : Consume(start, " startpos") && start.empty() ? Position::FromFen(START)
                                                              : std::nullopt;
    history.clear();
    if (movesAt == std::string_view::npos) return;

    std::istringstream moves{std::string(text.substr(movesAt + MOVES.size()))};
    for (std::string name; position && moves >> name;) {
        const std::vector<Move> legal = LegalMoves(*position);
        const auto move = std::ranges::find(legal, name, &Move::ToString);
        if (move == legal.end()) {
            position.reset();
        } else {
            history.push_back(position->Key());
            position->Play(*move);
        }
    }
}

void Engine::Go(std::string_view arguments) {
    SearchLimits search = limits;
    search.depth = Search::MAX_DEPTH;
    // A depth alone keeps the clock of a hint; with neither a depth nor a move time, the search goes on until stopped.
    bool hasBound = false;
    std::istringstream words{std::string(arguments)};
    for (std::string word; words >> word;) {
        if (word == "infinite") {
            search.time.reset();
            continue;
        }
        std::string value;
        words >> value;
        const std::int64_t number = NumberOr<std::int64_t>(value, -1);
        if (word == "depth") {
            search.depth = static_cast<int>(std::clamp<std::int64_t>(number, 0, Search::MAX_DEPTH));
            hasBound = true;
        } else if (word == "movetime") {
            search.time = std::chrono::milliseconds(std::max<std::int64_t>(1, number));
            hasBound = true;
        } else if (word == "nodes" && number > 0) {
            search.nodes = number;
        }
    }
    if (!hasBound) search.time.reset();
    const SearchResult result = position ? Search(*position, search, *table, history).Run() : SearchResult{};

    std::string moves = "moveOptions";
    std::string scores = "moveScores";
    for (const ScoredMove& line : result.lines) {
        moves += ',' + line.move.ToString();
        scores += ',' + std::to_string(reportsSearchScores ? line.score : ReportedScore(line.score));
    }
    // A position without a legal move is a finished game, which the answer says apart from one that could not be
    // searched: mated or stalemated, and no move.
    const bool isFinished = position && result.lines.empty();
    if (isFinished)
        output(position->IsInCheck(position->side) ? "info depth 0 score mate 0" : "info depth 0 score cp 0");
    else
        output(fmt::format("info depth {} nodes {}", result.depth, result.nodes));
    output(moves);
    output(scores);
    output(isFinished             ? std::string(NO_MOVE)
           : result.lines.empty() ? "bestmove"
                                  : "bestmove " + result.lines.front().move.ToString());
}

} // namespace Quorvex::Ai
