#include "app/shared-server/ComputerPlayer.h"

#include "ai-plugin/Engine.h"
#include "chess/ChessAiService.h"
#include "chess/ChessService.h"
#include "chess/MoveSelector.h"
#include "chess/RankedMoves.h"
#include "chessboard/Move.h"

#include <condition_variable>
#include <limits>
#include <mutex>
#include <set>

namespace Quorvex {
namespace {

/// Gives each draw of the selection every outcome in turn: `Next` moves on to the next combination.
class EveryChance : public SelectionChance {
public:
    bool Roll(int percent) override { return percent >= 100 || (percent > 0 && Choose(2) == 0); }
    bool Below(float share) override { return share >= 1 || (share > 0 && Choose(2) == 0); }
    int Range(int min, int max) override { return max <= min ? min : min + Choose(max - min); }

    /// False once every combination has been tried.
    bool Next() {
        next = 0;
        while (!path.empty() && ++path.back().option == path.back().options)
            path.pop_back();
        return !path.empty();
    }

private:
    struct Draw {
        int option;
        int options;
    };

    int Choose(int options) {
        if (next == path.size()) path.push_back({0, options});
        return path[next++].option;
    }

    std::vector<Draw> path;
    std::size_t next = 0;
};

std::string NameOf(const ChessMove& move) {
    return move.MoveToString() +
           (move.promo ? std::string(1, static_cast<char>(std::tolower(move.promo->front()))) : "");
}

/// Answers as the game's computer would be answered, with a node count in place of the device's clock.
class ComputerPlayer : public Server::IComputerPlayer {
public:
    explicit ComputerPlayer(std::uint64_t nodesPerSearch) : nodesPerSearch(nodesPerSearch) {}

    // The game searches to its level's depth, or less where its clock runs out first, and lists ten moves, or twenty
    // when an analysis of the game's moves has asked for twenty before: every such list is tried, and in each every
    // outcome of the selection's chances.
    std::vector<std::string> Choices(const std::vector<std::string>& moves, float strength,
                                     bool isShortOfTime) override {
        const std::scoped_lock serving(oneAtATime);
        AiMoveInputVO vo{.aiMoveDelay = AiMoveDelay::ONLINE_BOT,
                         .aiMoveNumber = static_cast<int>(moves.size() / 2) + 1,
                         .cpuStrengthPct = strength,
                         .mayClaimFiftyMoveDraw = true,
                         .isBot = true};
        ChessService chess;
        if (!Replay(chess, moves, vo)) return {};
        vo.opponentTimer = isShortOfTime ? 0 : std::numeric_limits<std::int64_t>::max();

        Start();
        std::vector<std::string> choices;
        const std::set<int> depths = {ChessAiConfig::ENGINE_MIN_SEARCH_DEPTH, GetSearchDepth(vo)};
        for (const int depth : depths) {
            for (const char* lines : {ChessAiConfig::ENGINE_MULTIPV, ChessAiConfig::ENGINE_ANALYSIS_MULTIPV}) {
                const std::vector<ChessMove> candidates = Search(moves, depth, lines);
                if (candidates.empty()) continue;
                EveryChance chance;
                do {
                    const std::string chosen = NameOf(MoveSelector(chess, vo, candidates, chance).SelectMove());
                    if (std::ranges::find(choices, chosen) == choices.end()) choices.push_back(chosen);
                } while (chance.Next());
            }
        }
        return choices;
    }

private:
    /// Plays the game so far, and fills in what the selection knows of it.
    static bool Replay(ChessService& chess, const std::vector<std::string>& moves, AiMoveInputVO& vo) {
        chess.NewGame(vo.squares);
        try {
            for (const std::string& name : moves) {
                ChessMove move = ChessMove::Parse(name);
                chess.MakeMove(move.from, move.to, move.promo, true, vo.squares);
                move.piece = chess.GetPieceAtLocation(move.to);
                vo.lastPlayerMove = move;
            }
        } catch (const std::exception&) {
            return false;
        }
        vo.aiColor = chess.GetNextMoveColor();
        vo.playerColor = Opposite(vo.aiColor);
        return true;
    }

    void Start() {
        if (engine) return;
        engine.emplace([this](const std::string& line) { Hear(line); });
        // The options with which the game's bridge starts a game.
        engine->Send(std::string("setoption name Contempt value ") + ChessAiConfig::ENGINE_CONTEMPT);
        engine->Send("setoption name DrawClock value " + std::to_string(Rules::Move::FiftyMoveLimit));
        engine->Send("setoption name Nodes value " + std::to_string(nodesPerSearch));
    }

    std::vector<ChessMove> Search(const std::vector<std::string>& moves, int depth, const char* lines) {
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
        engine->Send(std::string("setoption name MultiPV value ") + lines);
        engine->Send(position);
        engine->Send("go depth " + std::to_string(depth));

        std::unique_lock lock(mutex);
        answered.wait(lock, [this] { return isAnswered; });
        return RankedMoves(results).moves;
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
