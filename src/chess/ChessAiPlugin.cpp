/*
 * Drives a chess engine plug-in with UCI text commands and collects its answer in a mailbox shared
 * by the whole process. `NewGame` starts the engine if need be, the setters prepare a search,
 * `GoDepth` empties the mailbox and starts it, and `Results` is polled until the answer is
 * complete. The engine's thread writes while the main thread reads, so every access to the mailbox
 * takes its mutex.
 */
#include "chess/ChessAiPlugin.h"

#include "contracts/chess/ChessAiConfig.h"
#include "platform/Plugin.h"

#include <mutex>

namespace Quorvex {
namespace {

constexpr char PLUGIN_NAME[] = "android-ai";
constexpr char NODE_LIMIT_VARIABLE[] = "QUORVEX_ENGINE_NODES";

/// Where the engine's thread leaves its lines. The output callback takes no context, so there is one per process.
struct Mailbox {
    std::mutex mutex;
    AiResults results;
    /// Stopped searches whose closing "readyok" has yet to come; all lines before it are theirs.
    int abandonedSearches = 0;
} mailbox;

void EngineOutCallback(const char* text) {
    const std::string_view line = text;
    const auto mentions = [line](std::string_view marker) { return line.find(marker) != std::string_view::npos; };

    const std::scoped_lock lock(mailbox.mutex);
    if (mailbox.abandonedSearches > 0) {
        // Each `Stop` asks for one "readyok", so after two stops the first only lowers the count
        // to 1 and lines are still discarded until the second.
        if (line == "readyok") --mailbox.abandonedSearches;
    } else if (mentions("moveOptions")) {
        mailbox.results.aiSearchResultMovesStr = line;
    } else if (mentions("moveScores")) {
        mailbox.results.aiSearchResultScoresStr = line;
    } else if (mentions("bestmove")) {
        mailbox.results.aiBestMoveStr = line;
    }
}

} // namespace

EngineEntryPoints LoadEnginePlugin() {
    const Plugin plugin(PLUGIN_NAME);
    return {.setOutFuncPtr = plugin.Find<void(EngineEntryPoints::EngineOutDelegate)>("qx_setOutFuncPtr"),
            .init = plugin.Find<void()>("qx_init"),
            .cmd = plugin.Find<void(const char*)>("qx_cmd"),
            .shutdown = plugin.Find<void()>("qx_shutdown")};
}

void ChessAiPlugin::NewGame(const std::string& multiPV) {
    if (!engine) {
        // If loading throws, `engine` stays empty and the next call tries again.
        engine = load();
        engine->setOutFuncPtr(EngineOutCallback);
        engine->init();
        if (const char* nodes = std::getenv(NODE_LIMIT_VARIABLE)) SetOption("Nodes", nodes);
    }
    Send("ucinewgame");
    // Contempt and the number of lines go back to these values on every call, so a caller that
    // wants others must set them afterwards.
    SetContempt(ChessAiConfig::ENGINE_CONTEMPT);
    SetOption("Ponder", ChessAiConfig::ENGINE_PONDER);
    SetLines(multiPV);
    SetOption("Skill Level", ChessAiConfig::ENGINE_SKILL_LEVEL);
}

// With a start position `fen` is ignored and the moves are replayed from there. A promotion adds
// its first letter in lower case, so "Q" appends "q"; `promo`, when present, must not be empty.
std::string PositionCommand(const std::string& fen, const GameHistory& history) {
    if (history.startFen.empty()) return "position fen " + fen;
    std::string command = "position fen " + history.startFen + " moves";
    for (const ChessMove& move : history.moves) {
        command += ' ' + move.MoveToString();
        if (move.promo) command += static_cast<char>(std::tolower(move.promo->front()));
    }
    return command;
}

void ChessAiPlugin::SetPosition(const std::string& fen, const GameHistory& history) {
    Send(PositionCommand(fen, history));
}

void ChessAiPlugin::SetContempt(const std::string& centipawns) {
    SetOption("Contempt", centipawns);
}

void ChessAiPlugin::SetDrawClock(int halfMoves) {
    SetOption("DrawClock", std::to_string(halfMoves));
}

void ChessAiPlugin::SetLines(const std::string& multiPV) {
    SetOption("MultiPV", multiPV);
}

void ChessAiPlugin::SetGradeDrops(std::span<const int> drops) {
    std::string value;
    for (const int drop : drops)
        value += (value.empty() ? "" : " ") + std::to_string(drop);
    // Drops of 50 and 100 are sent as "50 100", and an empty span as "0", which replaces the drops
    // of an earlier search.
    SetOption("GradeDrops", value.empty() ? "0" : value);
}

void ChessAiPlugin::GoDepth(int depth) {
    {
        const std::scoped_lock lock(mailbox.mutex);
        // Emptied before the command goes out, or `Results` could return the previous answer. The
        // lock is released first, since the callback needs it to store lines.
        mailbox.results = {};
    }
    Send("go depth " + std::to_string(depth));
}

void ChessAiPlugin::Stop() {
    if (!engine) return;
    {
        const std::scoped_lock lock(mailbox.mutex);
        mailbox.results = {};
        // Counted before "stop" is sent, because that command can itself bring out a "bestmove",
        // which must be discarded. The "isready" then calls forth the "readyok" that ends the
        // discarding.
        ++mailbox.abandonedSearches;
    }
    Send("stop");
    Send("isready");
}

void ChessAiPlugin::Shutdown() {
    if (!engine) return;
    engine->shutdown();
    engine.reset();
    const std::scoped_lock lock(mailbox.mutex);
    mailbox.results = {};
    // A "readyok" still owed by the old engine will not come; a count left above zero would
    // swallow the next engine's answers.
    mailbox.abandonedSearches = 0;
}

std::optional<AiResults> ChessAiPlugin::Results() const {
    const std::scoped_lock lock(mailbox.mutex);
    const auto& [moves, scores, bestMove] = mailbox.results;
    if (moves.empty() || scores.empty() || bestMove.empty()) return std::nullopt;
    return mailbox.results;
}

void ChessAiPlugin::SetOption(const std::string& name, const std::string& value) {
    Send("setoption name " + name + " value " + value);
}

void ChessAiPlugin::Send(const std::string& command) {
    if (!engine) throw std::runtime_error("The engine is not running");
    engine->cmd(command.c_str());
}

} // namespace Quorvex
