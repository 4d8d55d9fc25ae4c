#pragma once

#include "contracts/chess/ChessTypes.h"

#include <functional>
#include <optional>
#include <span>
#include <string>

namespace Quorvex {

/// The entry points through which the bridge drives an engine.
struct EngineEntryPoints {
    using EngineOutDelegate = void (*)(const char* line);

    void (*setOutFuncPtr)(EngineOutDelegate);
    void (*init)();
    void (*cmd)(const char* command);
    void (*shutdown)();
};

/// Finds the plug-in in the `lib` folder beside the program's own, or else on the system's path. Throws if it cannot.
EngineEntryPoints LoadEnginePlugin();

/// The engine's command for the position to search: `fen`, or where the history's moves lead from its start.
std::string PositionCommand(const std::string& fen, const GameHistory& history = {});

/// The three lines with which the engine answers a search.
struct AiResults {
    std::string aiSearchResultMovesStr;
    std::string aiSearchResultScoresStr;
    std::string aiBestMoveStr;
};

/// The bridge to the engine plug-in, for the main thread. A process has one engine, so one bridge may run at a time.
///
/// The environment variable QUORVEX_ENGINE_NODES, read when the engine starts, limits every search to that many
/// nodes in place of the clock: tests then run fast and repeat exactly.
class ChessAiPlugin {
public:
    using Loader = std::function<EngineEntryPoints()>;

    explicit ChessAiPlugin(Loader load = LoadEnginePlugin) : load(std::move(load)) {}
    ChessAiPlugin(const ChessAiPlugin&) = delete;
    ChessAiPlugin& operator=(const ChessAiPlugin&) = delete;
    ~ChessAiPlugin() { Shutdown(); }

    bool IsInitialized() const { return engine.has_value(); }
    /// Starts the engine if need be and sets its options.
    void NewGame(const std::string& multiPV);
    /// The position to search: `fen`, or where the history's moves lead, which the engine then knows of.
    void SetPosition(const std::string& fen, const GameHistory& history = {});
    /// What a draw costs the side to move at the root, in centipawns.
    void SetContempt(const std::string& centipawns);
    /// The half-move clock at which a position counts as drawn.
    void SetDrawClock(int halfMoves);
    /// The number of lines that the next searches rank.
    void SetLines(const std::string& multiPV);
    /// The drops below the best line at which the lines are graded differently, so that the engine searches those
    /// near one again; none for a search whose lines are not graded.
    void SetGradeDrops(std::span<const int> drops);
    void GoDepth(int depth);
    /// Ends the search under way. None of its lines will be taken for a later search's.
    void Stop();
    void Shutdown();

    /// The answer to the last `GoDepth`, once all three lines have come.
    std::optional<AiResults> Results() const;

private:
    void SetOption(const std::string& name, const std::string& value);
    void Send(const std::string& command);

    const Loader load;
    std::optional<EngineEntryPoints> engine;
};

} // namespace Quorvex
