#include "app/shared-server/ComputerPlayer.h"

#include "ai-plugin/Engine.h"
#include "chess/ChessAiService.h"
#include "chess/RankedMoves.h"
#include "chessboard/Move.h"

#include <condition_variable>
#include <mutex>
#include <set>

namespace Quorvex {
namespace {

/// Answers as the game's computer would be answered, with a node count in place of the device's clock.
class ComputerPlayer : public Server::IComputerPlayer {
public:
    explicit ComputerPlayer(std::uint64_t nodesPerSearch) : nodesPerSearch(nodesPerSearch) {}

    // The game searches to its level's depth, or less where its clock runs out first; every depth down to the
    // shallowest is allowed for by searching at both ends.
    std::vector<std::string> Choices(const std::vector<std::string>& moves, float strength) override {
        const std::scoped_lock serving(oneAtATime);
        Start();
        const AiMoveInputVO request{.cpuStrengthPct = strength, .mayClaimFiftyMoveDraw = true, .isBot = true};
        std::set<int> depths = {ChessAiConfig::ENGINE_MIN_SEARCH_DEPTH, GetSearchDepth(request)};
        std::vector<std::string> choices;
        for (const int depth : depths) {
            for (std::string& move : Search(moves, depth)) {
                if (std::ranges::find(choices, move) == choices.end()) choices.push_back(std::move(move));
            }
        }
        return choices;
    }

private:
    void Start() {
        if (engine) return;
        engine.emplace([this](const std::string& line) { Hear(line); });
        // The options with which the game's bridge starts a game.
        engine->Send(std::string("setoption name Contempt value ") + ChessAiConfig::ENGINE_CONTEMPT);
        engine->Send(std::string("setoption name MultiPV value ") + ChessAiConfig::ENGINE_MULTIPV);
        engine->Send("setoption name DrawClock value " + std::to_string(Rules::Move::FiftyMoveLimit));
        engine->Send("setoption name Nodes value " + std::to_string(nodesPerSearch));
    }

    std::vector<std::string> Search(const std::vector<std::string>& moves, int depth) {
        std::string position = "position startpos moves";
        for (const std::string& move : moves)
            position += ' ' + move;
        {
            const std::scoped_lock lock(mutex);
            results = {};
            isAnswered = false;
        }
        // Each search starts afresh, so that the same game is always judged the same.
        engine->Send("ucinewgame");
        engine->Send(position);
        engine->Send("go depth " + std::to_string(depth));

        std::unique_lock lock(mutex);
        answered.wait(lock, [this] { return isAnswered; });
        std::vector<std::string> found;
        for (const ChessMove& move : RankedMoves(results).moves)
            found.push_back(move.MoveToString() +
                            (move.promo ? std::string(1, std::tolower(move.promo->front())) : ""));
        return found;
    }

    /// On the engine's thread.
    void Hear(const std::string& line) {
        const std::scoped_lock lock(mutex);
        if (line.starts_with("moveOptions")) results.aiSearchResultMovesStr = line;
        if (line.starts_with("moveScores")) results.aiSearchResultScoresStr = line;
        if (line.starts_with("bestmove")) {
            results.aiBestMoveStr = line;
            isAnswered = true;
            answered.notify_one();
        }
    }

    const std::uint64_t nodesPerSearch;
    std::mutex oneAtATime;
    std::mutex mutex;
    std::condition_variable answered;
    AiResults results;
    bool isAnswered = false;
    std::optional<Ai::Engine> engine; ///< Made at the first question, so that a server that asks none has no table.
};

} // namespace

std::unique_ptr<Server::IComputerPlayer> NewComputerPlayer(std::uint64_t nodesPerSearch) {
    return std::make_unique<ComputerPlayer>(nodesPerSearch);
}

} // namespace Quorvex
