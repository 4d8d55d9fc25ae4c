#include "app/shared-server/ComputerPlayer.h"

#include "ai-plugin/Engine.h"
#include "chess/ChessAiService.h"
#include "chess/ChessService.h"
#include "chess/MoveSelector.h"
#include "chess/RankedMoves.h"
#include "chessboard/Move.h"

#include <algorithm>
#include <condition_variable>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <mutex>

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

/// Beyond this both searches see a game decided, where the distance to a mate depends on how deep each looked: a bot
/// that is being mated may play any of its moves that its own search found no worse.
constexpr int DECIDED = 2000;

/// Within this both searches still see a game to be played: only positions whose best line scores within it count
/// towards a game's loss.
constexpr int UNDECIDED = 1000;

/// Two searches may score moves that are equally good this far apart.
constexpr int EQUALLY_GOOD = 5;

/// The shallowest search whose picks stand at a level that searches deeper: from two half-moves on, a search sees a
/// mate in reply, so that none of these picks walks into one.
constexpr int SHALLOWEST_PICKING_DEPTH = 2;

int Bounded(int score) {
    return std::clamp(score, -DECIDED, DECIDED);
}

/// Answers as the game's computer would be answered, with a node count in place of the device's clock.
class ComputerPlayer : public Server::IComputerPlayer {
public:
    ComputerPlayer(std::uint64_t nodesPerSearch, int scoreTolerance)
        : nodesPerSearch(nodesPerSearch), scoreTolerance(scoreTolerance) {}

    // The game searches to its level's depth, or less where its clock runs out first, and lists ten moves, whatever
    // an analysis of the game's moves has asked for before: the list of ten of every depth up to the level's is tried,
    // and in each every outcome of the selection's chances. A level that does not search is reproduced exactly by its
    // list of ten, and its share of twenty, which the game never lists for a move, would reach moves that its own
    // never does: at the lowest level, the referee's worst. A level that searches deeper
    // than the least depth keeps its hash table between moves and may search deeper than the referee's node count
    // reaches, both of which reorder its candidates beyond reproducing: at such a level, a candidate of the deepest
    // search also stands if it scores nearly as well as the worst rank that the level's choice reaches there, and any
    // candidate when its clock may run out.
    std::vector<std::string> Choices(const std::vector<std::string>& moves, float strength, bool isBot,
                                     bool isShortOfTime) override {
        const std::scoped_lock serving(oneAtATime);
        return Judge(moves, strength, isBot, isShortOfTime).choices;
    }

    bool CouldChoose(const std::vector<std::string>& moves, const std::string& move, float strength, bool isBot,
                     bool isShortOfTime) override {
        return Weigh(moves, move, strength, isBot, isShortOfTime).couldChoose;
    }

    // Where the deepest list of twenty is full and its last line still scores within the tolerance, a move beyond the
    // list may score as well: the position after it is searched one half-move shallower, and the move stands if that
    // scores it within the tolerance too. The loss is measured against the deepest list of twenty, and only where
    // its best line is within the undecided band.
    Weighed Weigh(const std::vector<std::string>& moves, const std::string& move, float strength, bool isBot,
                  bool isShortOfTime) override {
        const std::scoped_lock serving(oneAtATime);
        const Judged judged = Judge(moves, strength, isBot, isShortOfTime);
        Weighed weighed{.couldChoose = std::ranges::find(judged.choices, move) != judged.choices.end(),
                        .isShallowerPick =
                            std::ranges::find(judged.shallowerPicks, move) != judged.shallowerPicks.end()};
        const bool isSelected = std::ranges::find(judged.selected, move) != judged.selected.end();
        const bool isUndecided = judged.wide && std::abs(Bounded(judged.wide->bestScore)) <= UNDECIDED;
        if (isSelected) {
            if (isUndecided) weighed.loss = 0;
            return weighed;
        }
        std::optional<int> after;
        if (!weighed.couldChoose && judged.openBand) {
            after = ScoreAfter(moves, move, judged.openBand->depth - 1, isBot);
            weighed.couldChoose = after && *after >= judged.openBand->bar;
        }
        if (!isUndecided || !weighed.couldChoose) return weighed;
        // The lines below the first are searched four half-moves less deeply than the first, so the position after
        // the move is searched too, as deeply as the first line. A shallow list may miss a mate in reply: where that
        // search finds the mover mated, the mate stands over the listed score. It may also miss what makes a move as
        // good as the best, which the device's own first line, searched deeper, may have seen in the move: where the
        // search after it scores it with the best, the move may have been the device's first line, and the better
        // score stands.
        std::optional<int> score = ListedScore(*judged.wide, move);
        if (!(after && judged.openBand->depth == judged.wide->depth))
            after = ScoreAfter(moves, move, judged.wide->depth - 1, isBot);
        const bool isMated = after && *after <= -DECIDED;
        const bool isWithTheBest = after && *after >= Bounded(judged.wide->bestScore) - EQUALLY_GOOD;
        if (!score || isMated) score = after;
        if (isWithTheBest) score = std::max(*score, *after);
        if (score) weighed.loss = std::max(0, Bounded(judged.wide->reachScore) - *score);
        return weighed;
    }

private:
    struct Judged {
        std::vector<std::string> choices;
        /// The deepest list of twenty ends within the tolerance: its depth, and the least score that stands.
        struct Band {
            int depth = 0;
            int bar = 0;
        };
        std::optional<Band> openBand;
        std::vector<std::string> selected; ///< What the selection itself picks, at some depth and list length.
        /// What it picks at each depth from `SHALLOWEST_PICKING_DEPTH` on, where the level searches deeper.
        std::vector<std::string> shallowerPicks;
        /// The deepest list of twenty, where the level searches.
        struct Wide {
            std::vector<ChessMove> candidates;
            std::vector<int> scores;
            int depth = 0;
            int bestScore = 0;
            int reachScore = 0; ///< Of the worst rank that the level's choice reaches.
        };
        std::optional<Wide> wide;
    };

    /// The bounded score of `move` in the deepest list of twenty, where it is listed.
    static std::optional<int> ListedScore(const Judged::Wide& wide, const std::string& move) {
        const auto listed =
            std::ranges::find_if(wide.candidates, [&](const ChessMove& candidate) { return candidate.Name() == move; });
        if (listed == wide.candidates.end()) return std::nullopt;
        return Bounded(wide.scores[static_cast<std::size_t>(listed - wide.candidates.begin())]);
    }

    /// The bounded score of `move` for the side that plays it, by a search of the position after it to `depth`.
    /// None when it is no legal move.
    std::optional<int> ScoreAfter(const std::vector<std::string>& moves, const std::string& move, int depth,
                                  bool isBot) {
        ChessService chess;
        AiMoveInputVO vo;
        if (!Replay(chess, moves, vo)) return std::nullopt;
        GameEndReason end = GameEndReason::NONE;
        try {
            const ChessMove played = ChessMove::Parse(move);
            end = chess.MakeMove(played.from, played.to, played.promo, true, vo.squares).gameEndReason;
        } catch (const std::exception&) {
            return std::nullopt;
        }
        if (end != GameEndReason::NONE) return end == GameEndReason::CHECKMATE ? DECIDED : 0;
        std::vector<std::string> after = moves;
        after.push_back(move);
        const Searched reply = Search(after, std::max(depth, 0), "1", isBot);
        if (reply.candidates.empty()) return std::nullopt;
        return Bounded(-reply.scores.front());
    }

    Judged Judge(const std::vector<std::string>& moves, float strength, bool isBot, bool isShortOfTime) {
        // As the bot and the game against the computer ask the engine.
        AiMoveInputVO vo{.aiMoveDelay = isBot ? AiMoveDelay::ONLINE_BOT : AiMoveDelay::CPU,
                         .aiMoveNumber = static_cast<int>(moves.size() / 2) + 1,
                         .cpuStrengthPct = strength,
                         .mayClaimFiftyMoveDraw = isBot,
                         .isBot = isBot};
        ChessService chess;
        Judged judged;
        if (!Replay(chess, moves, vo)) return judged;
        vo.opponentTimer = isBot && isShortOfTime ? 0 : std::numeric_limits<std::int64_t>::max();

        Start();
        std::vector<std::string>& choices = judged.choices;
        const auto add = [&](const std::string& move) {
            if (std::ranges::find(choices, move) == choices.end()) choices.push_back(move);
        };
        const int levelDepth = GetSearchDepth(vo);
        const bool searches = levelDepth > ChessAiConfig::ENGINE_MIN_SEARCH_DEPTH;
        for (const char* lines : {ChessAiConfig::ENGINE_MULTIPV, ChessAiConfig::ENGINE_ANALYSIS_MULTIPV}) {
            const bool isTen = lines == std::string(ChessAiConfig::ENGINE_MULTIPV);
            if (!isTen && !searches) break;
            Searched deepest;
            for (int depth = ChessAiConfig::ENGINE_MIN_SEARCH_DEPTH; depth <= levelDepth; ++depth) {
                Searched searched = Search(moves, depth, lines, vo.mayClaimFiftyMoveDraw);
                if (searched.candidates.empty()) break;
                // The selection's picks from twenty stand where the level searches, as part of what its ranking,
                // which the referee cannot reproduce, may have picked; the bounds were measured with them.
                EveryChance chance;
                do {
                    const std::string chosen = MoveSelector(chess, vo, searched.candidates, chance).SelectMove().Name();
                    if (std::ranges::find(searched.selected, chosen) == searched.selected.end())
                        searched.selected.push_back(chosen);
                } while (chance.Next());
                // A device's search, with its table kept between moves, may miss a tactic that this one, from an empty
                // table, sees, and rank a move as a shallower search does.
                if (searches && depth >= SHALLOWEST_PICKING_DEPTH) {
                    for (const std::string& move : searched.selected)
                        if (std::ranges::find(judged.shallowerPicks, move) == judged.shallowerPicks.end())
                            judged.shallowerPicks.push_back(move);
                }
                deepest = std::move(searched);
                // The node count stopped this search short of its depth, as it will every deeper one.
                if (deepest.depth < depth) break;
            }
            for (const std::string& move : deepest.selected) {
                add(move);
                if (std::ranges::find(judged.selected, move) == judged.selected.end()) judged.selected.push_back(move);
            }
            if (!searches || deepest.candidates.empty()) continue;
            // What a shallower search could pick stands only as a candidate of the deepest one that is not far worse
            // than the level's worst choice, unlike a move that walks into a mate. A side already lost beyond the
            // undecided band may walk into one too: a search that its nodes cut short before it looked at a move as
            // deeply as at the best gives that move the best one's score, and the lost side plays any move that its
            // own search found no worse.
            const int reachScore = deepest.scores[Reach(vo, deepest.candidates.size())];
            const bool isLost = Bounded(deepest.scores.front()) < -UNDECIDED;
            const int bar = isLost ? -DECIDED : Bounded(reachScore) - scoreTolerance;
            for (std::size_t index = 0; index < deepest.candidates.size(); ++index)
                if (isShortOfTime || Bounded(deepest.scores[index]) >= bar) add(deepest.candidates[index].Name());
            const bool isFull = std::to_string(deepest.candidates.size()) == lines;
            if (isFull && Bounded(deepest.scores.back()) >= bar) judged.openBand = Judged::Band{deepest.depth, bar};
            if (!isTen)
                judged.wide =
                    Judged::Wide{deepest.candidates, deepest.scores, deepest.depth, deepest.scores.front(), reachScore};
        }
        for (const std::string& move : judged.shallowerPicks)
            add(move);
        return judged;
    }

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
        engine->Send("setoption name Nodes value " + std::to_string(nodesPerSearch));
    }

    /// The worst rank that the level's usual choice reaches: its own, one worse, and in the opening any of the first
    /// few.
    static std::size_t Reach(const AiMoveInputVO& vo, std::size_t count) {
        const auto level = static_cast<int>((1 - vo.cpuStrengthPct) * static_cast<float>(count));
        int reach = level + ChessAiConfig::DIFFICULTY_VARIANCE;
        if (vo.aiMoveNumber <= ChessAiConfig::OPENING_MOVES_COUNT)
            reach = std::max(reach, ChessAiConfig::OPENING_MOVES_SELECT_COUNT - 1);
        return std::clamp<std::size_t>(static_cast<std::size_t>(std::max(reach, 0)), 0, count - 1);
    }

    struct Searched {
        std::vector<ChessMove> candidates;
        std::vector<int> scores;
        std::vector<std::string> selected; ///< What the selection can pick from the candidates.
        int depth = 0;                     ///< Reached: less than asked when the node count ran out.
    };

    Searched Search(const std::vector<std::string>& moves, int depth, const char* lines, bool mayClaimFiftyMoveDraw) {
        std::string position = "position startpos moves";
        for (const std::string& move : moves)
            position += ' ' + move;
        {
            const std::scoped_lock lock(mutex);
            results = {};
            reachedDepth = 0;
            isAnswered = false;
        }
        // Each search starts afresh, so that the same game is always judged the same.
        engine->Send("ucinewgame");
        // The tolerance and the limits of a game's losses were measured in the search's own centipawns.
        engine->Send("setoption name SearchScores value true");
        engine->Send(std::string("setoption name MultiPV value ") + lines);
        // The half-move clock at which the engine sees the game drawn, as the game's bridge sets it.
        const int drawClock = mayClaimFiftyMoveDraw ? Rules::Move::FiftyMoveLimit : Rules::Move::SeventyFiveMoveLimit;
        engine->Send("setoption name DrawClock value " + std::to_string(drawClock));
        engine->Send(position);
        engine->Send("go depth " + std::to_string(depth));

        std::unique_lock lock(mutex);
        answered.wait(lock, [this] { return isAnswered; });
        RankedMoves ranked(results);
        return {std::move(ranked.moves), std::move(ranked.scores), {}, reachedDepth};
    }

    /// On the engine's thread.
    void Hear(const std::string& line) {
        const std::scoped_lock lock(mutex);
        if (line.starts_with("info depth ")) reachedDepth = std::atoi(line.c_str() + std::strlen("info depth "));
        if (line.starts_with("moveOptions")) results.aiSearchResultMovesStr = line;
        if (line.starts_with("moveScores")) results.aiSearchResultScoresStr = line;
        if (line.starts_with("bestmove")) {
            results.aiBestMoveStr = line;
            isAnswered = true;
            answered.notify_one();
        }
    }

    const std::uint64_t nodesPerSearch;
    const int scoreTolerance;
    std::mutex oneAtATime;
    std::mutex mutex;
    std::condition_variable answered;
    AiResults results;
    int reachedDepth = 0;
    bool isAnswered = false;
    std::optional<Ai::Engine> engine; ///< Made at the first question, so that a server that asks none has no table.
};

} // namespace

std::unique_ptr<Server::IComputerPlayer> NewComputerPlayer(std::uint64_t nodesPerSearch, int scoreTolerance) {
    return std::make_unique<ComputerPlayer>(nodesPerSearch, scoreTolerance);
}

} // namespace Quorvex
