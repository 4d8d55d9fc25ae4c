#include "ai-plugin/Engine.h"

#include <charconv>
#include <fmt/format.h>

namespace Quorvex::Ai {
namespace {

constexpr std::string_view STOP = "stop";

bool Consume(std::string_view& text, std::string_view prefix) {
    if (!text.starts_with(prefix)) return false;
    text.remove_prefix(prefix.size());
    return true;
}

int NumberOr(std::string_view text, int fallback) {
    std::from_chars(text.data(), text.data() + text.size(), fallback);
    return fallback;
}

} // namespace

Engine::Engine(Output output) : output(std::move(output)) {}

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
        table.Clear();
    } else if (command == "isready") {
        output("readyok");
    } else if (Consume(command, "echo ")) {
        output(std::string(command));
    } else if (Consume(command, "setoption name MultiPV value ")) {
        limits.lines = std::max(1, NumberOr(command, limits.lines));
    } else if (Consume(command, "setoption name Nodes value ")) {
        const int nodes = NumberOr(command, 0);
        limits.nodes = nodes > 0 ? std::optional<std::uint64_t>(nodes) : std::nullopt;
    } else if (Consume(command, "position")) {
        position = Consume(command, " fen ") ? Position::FromFen(command) : std::nullopt;
    } else if (command == "go" || Consume(command, "go ")) {
        Go(Consume(command, "depth ") ? NumberOr(command, 0) : Search::MAX_DEPTH);
    }
}

void Engine::Go(int depth) {
    limits.depth = std::max(0, depth);
    const SearchResult result = position ? Search(*position, limits, table).Run() : SearchResult{};

    std::string moves = "moveOptions";
    std::string scores = "moveScores";
    for (const ScoredMove& line : result.lines) {
        moves += ',' + line.move.ToString();
        scores += ',' + std::to_string(line.score);
    }
    output(fmt::format("info depth {} nodes {}", result.depth, result.nodes));
    output(moves);
    output(scores);
    output(result.lines.empty() ? "bestmove" : "bestmove " + result.lines.front().move.ToString());
}

} // namespace Quorvex::Ai
