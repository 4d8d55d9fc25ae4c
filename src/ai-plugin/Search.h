#pragma once

#include "ai-plugin/MovePicker.h"
#include "ai-plugin/TranspositionTable.h"

#include <chrono>
#include <functional>
#include <span>

namespace Quorvex::Ai {

/// Mate in n half-moves scores `MATE` - n.
inline constexpr int MATE = 20'000;
/// Scores beyond this are mates.
inline constexpr int MATE_BOUND = MATE - 1000;
/// The half-move clock at which a game that nobody claims a draw in ends drawn, unless the move mates.
inline constexpr int SEVENTY_FIVE_MOVES = 150;

struct SearchLimits {
    /// Depth 0 ranks by one half-move and the captures after it.
    int depth = 0;
    /// How many of the best moves to score exactly.
    int lines = 1;
    /// When set, it replaces the clock, which makes the search repeatable.
    std::optional<std::uint64_t> nodes;
    std::function<bool()> isStopped;
    /// The half-move clock at which a position counts as drawn: 100 where the fifty-move draw may be claimed.
    int drawClock = SEVENTY_FIVE_MOVES;
    /// Centipawns that the side to move at the root gives up to avoid a draw, or gains by one when negative.
    int contempt = 0;
    /// The drops below the first line, in scores as the engine reports them (`ReportedScore`), at which a caller
    /// grades the other lines differently. A line whose drop lies near one is searched again as deeply as the first,
    /// so that its grade does not rest on the shallower search.
    std::vector<int> gradeDrops;
    /// What the search may take on the clock; without it, only the depth, the nodes or a stop end it. The default
    /// leaves room within the second that a caller may be kept waiting.
    std::optional<std::chrono::milliseconds> time = std::chrono::milliseconds{750};
};

struct ScoredMove {
    Move move;
    /// Centipawns for the side to move.
    int score;
};

struct SearchResult {
    /// Best first.
    std::vector<ScoredMove> lines;
    /// The last depth that was finished.
    int depth = 0;
    std::uint64_t nodes = 0;
};

/// How far the search's results have lain from the evaluation, by the side to move and where the pawns stand: what
/// the evaluation misjudges in a pawn structure tends to hold for every position that shares it.
class CorrectionHistory {
public:
    /// Entries for each side.
    static constexpr int SIZE = 16'384;
    /// An entry's units in a centipawn.
    static constexpr int GRAIN = 256;
    /// The largest correction, in centipawns.
    static constexpr int LIMIT = 100;

    /// Centipawns to add to the evaluation of `position`.
    int Of(const Position& position) const { return Entry(position) / GRAIN; }
    /// Starts bringing in the entry of `position`, which the entries' size keeps out of the nearest caches: a node
    /// asks for it only after the table and the evaluation, time in which it arrives.
    void Prefetch(const Position& position) const { __builtin_prefetch(&Entry(position)); }
    /// Moves the entry towards `difference`, the searched score less the evaluation, the more so the deeper the search
    /// that found it. Each new result weighs against the old, which thus fade.
    void Learn(const Position& position, int difference, int depth) {
        std::int32_t& entry = Entry(position);
        const int weight = std::min(depth + 1, MAX_WEIGHT);
        const int target = std::clamp(difference, -LIMIT, LIMIT) * GRAIN;
        entry = (entry * (WEIGHT_SCALE - weight) + target * weight) / WEIGHT_SCALE;
    }

private:
    static constexpr int MAX_WEIGHT = 16;
    static constexpr int WEIGHT_SCALE = 128;

    std::int32_t& Entry(const Position& position) { return (*entries)[position.side][position.PawnKey() % SIZE]; }
    const std::int32_t& Entry(const Position& position) const {
        return (*entries)[position.side][position.PawnKey() % SIZE];
    }

    std::unique_ptr<std::array<std::array<std::int32_t, SIZE>, 2>> entries =
        std::make_unique<std::array<std::array<std::int32_t, SIZE>, 2>>();
};

class EvaluationCaches;

/// One search of one position: iterative deepening over a principal-variation alpha-beta with quiescence.
/// The best move is searched to the full depth; how the further lines are ranked and scored is the policy of
/// `OtherLines`, which asks this search for scores of the root's moves.
class Search {
public:
    static constexpr int MAX_DEPTH = 40;

    /// `history` holds the keys of the positions that came before the root, oldest first. A position that repeats
    /// one on the way from the root is a draw, and so is one that the history and the root hold twice.
    Search(const Position& root, SearchLimits limits, TranspositionTable& table,
           std::span<const std::uint64_t> history = {});

    SearchResult Run();

    // What the ranking of the root's lines asks of the tree search.

    /// Deepens the ranking of `moves`, of which the first `lines` get exact scores, as far as `depth` and the
    /// share of the work allow. Answers the depth last finished, 0 if none was, and keeps the best score of each
    /// finished depth in `bestScores` where given.
    int Deepen(std::vector<ScoredMove>& moves, int lines, int depth, double share, std::span<int> bestScores = {});
    /// The score of the root's `move` at `depth` inside a window from (`alpha`, `beta`), widened by `window` and more
    /// after each failure; a result at or above `beta` is taken as it is where `isBoundAbove`. None where the search
    /// was cut short.
    std::optional<int> ScoreMove(Move move, int depth, int alpha, int beta, int window, bool isBoundAbove);
    /// The exact score of the root's `move` at `depth`, looked for about `guess`.
    std::optional<int> ExactScore(Move move, int depth, int guess);
    /// From here on the search ends after `nodes` in all, and on the clock after `share` of its time.
    void SpendAtMost(std::uint64_t nodes, double share);
    /// Lifts the limit of `SpendAtMost` on the nodes.
    void SpendFreely() { workLimit = 0; }
    /// Whether the search was cut short, or has spent what `SpendAtMost` allowed.
    bool IsSpent() const;
    bool IsCutShort() const { return isAborted; }
    std::uint64_t Nodes() const { return nodes; }

private:
    static constexpr int MAX_PLY = 96;

    /// What is known on entering a position, before its moves are tried.
    struct Node {
        const Position& position;
        int depth;
        int ply;
        bool isPrincipal;
        bool isInCheck;
        /// Whether unpromising moves may be skipped unseen.
        bool mayPrune;
        int staticScore;
        /// Whether the evaluation stands above that of the same side's last position on the path.
        bool isImproving;
        Move tableMove;
        /// Plies more for the table's move, when it stands alone above the others.
        int tableMoveExtension;
        /// A move left out, to see what the others are worth without it.
        Move excluded;
    };

    std::optional<std::vector<ScoredMove>> RankRootMoves(std::vector<ScoredMove> moves, int depth, int lines);
    /// The first window of an exact score at `depth`: none below the depths searched at full width.
    static int ExactWindow(int depth);
    int ExactRootScore(const Position& child, int depth, int guess);
    /// The score inside a window from (`alpha`, `beta`), widened by `window` and more after each failure; a result
    /// at or above `beta` is taken as it is where `isBoundAbove`.
    int WidenedRootScore(const Position& child, int depth, int alpha, int beta, int window, bool isBoundAbove);
    int RootScore(const Position& child, int depth, int alpha, int beta);

    int AlphaBeta(const Position& position, int depth, int ply, int alpha, int beta, bool mayPass = true,
                  Move excluded = {});
    std::optional<int> CutOffEarly(const Node& node, int beta, bool mayPass);
    ScoredMove SearchMoves(const Node& node, int alpha, int beta);
    int SearchChild(const Node& node, const Position& child, int reduction, bool isFirst, int alpha, int beta);
    /// Whether `move`, which may give check, is a check worth a ply more.
    bool ChecksSafely(const Node& node, Move move, bool givesCheck) const;
    int Reduction(const Node& node, Move move, int movesTried) const;
    /// The history of a quiet move, here and after the moves that led to this position.
    int QuietScore(const Node& node, Move move) const;
    Continuations ContinuationsAt(int ply) const;
    /// The continuation table of the move played at `ply`; none before the root.
    ContinuationHistory::Table* PlayedAt(int ply) const;
    /// Notes the move played at `ply`, whose replies are then scored after it.
    void Playing(int ply, const Position& position, Move move);
    /// The refutation of the opponent's last move, if any.
    Move CounterAt(int ply) const;
    void RememberRefutation(const Node& node, Move move, std::span<const Move> failedMoves);
    /// The evaluation of `position`, not in check, with what the search has learnt of its pawn structure.
    int CorrectedScore(const Position& position, int evaluation) const;
    /// Learns from a node's result how far its evaluation was off, where the result says something of it.
    void Correct(const Node& node, int evaluation, ScoredMove found, int alpha, int beta);
    int Quiescence(const Position& position, int ply, int alpha, int beta, int captures = 0);
    /// Quiescence's moves, the table's first: the captures, the escapes from a check, and where it starts the quiet
    /// checks.
    ScoredMove Exchanges(const Position& position, std::uint64_t key, int ply, int alpha, int beta, int captures,
                         Move tableMove);

    /// Starts bringing in the table's slot and the evaluation's entry of a position about to be searched.
    void Prefetch(std::uint64_t key) const;
    bool IsDraw(const Position& position, int ply) const;
    /// What a draw is worth to the side to move.
    int DrawScore(int ply) const { return ply % 2 == 0 ? -limits.contempt : limits.contempt; }
    /// Counts a node and answers whether the search must end.
    bool Visit();
    std::chrono::steady_clock::duration Elapsed() const { return std::chrono::steady_clock::now() - start; }

    /// Where set, the node count at which the search is called off, whatever the limits.
    std::uint64_t workLimit = 0;
    const Position root;
    const SearchLimits limits;
    TranspositionTable& table;
    const std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
    History history;
    std::array<Killers, MAX_PLY> killers{};
    /// The evaluation of the position at each distance from the root, below any score for one in check.
    std::array<int, MAX_PLY> staticScores{};
    ContinuationHistory continuation;
    CorrectionHistory corrections;
    /// The continuation table of the move played at each distance from the root, none for a passed turn.
    std::array<ContinuationHistory::Table*, MAX_PLY> played{};
    /// The piece and the target of the move played at each distance from the root, none for a passed turn.
    std::array<std::optional<std::pair<int, int>>, MAX_PLY> playedMoves{};
    /// The quiet move that last refuted each piece's move to each square.
    std::array<std::array<Move, SQUARE_COUNT>, 2 * KIND_COUNT> counters{};

    /// The keys of the positions from the game's start to the current one. The root's is at `rootIndex`.
    std::vector<std::uint64_t> path;
    const int rootIndex;
    std::uint64_t nodes = 0;
    /// The evaluations' caches of the thread that runs the search, found once.
    EvaluationCaches* caches = nullptr;
    /// What the current part of the search may spend on the clock, when it runs on one.
    std::optional<std::chrono::steady_clock::duration> timeLimit;
    std::uint64_t nodeLimit = 0;
    /// The depth being searched.
    int iteration = 0;
    bool isAborted = false;
};

} // namespace Quorvex::Ai
