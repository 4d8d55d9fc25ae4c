#pragma once

#include "ai-plugin/MovePicker.h"
#include "ai-plugin/TranspositionTable.h"

#include <chrono>
#include <functional>
#include <span>

namespace Quorvex::Ai {

/// Mate in n half-moves scores `MATE` - n.
inline constexpr int MATE = 20'000;

struct SearchLimits {
    /// Depth 0 ranks by one half-move and the captures after it.
    int depth = 0;
    /// How many of the best moves to score exactly.
    int lines = 1;
    /// When set, it replaces the clock, which makes the search repeatable.
    std::optional<std::uint64_t> nodes;
    std::function<bool()> isStopped;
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

/// One search of one position: iterative deepening over a principal-variation alpha-beta with quiescence.
class Search {
public:
    static constexpr int MAX_DEPTH = 40;
    /// Leaves room within the second that a caller may be kept waiting.
    static constexpr std::chrono::milliseconds TIME_BUDGET{750};

    Search(const Position& root, SearchLimits limits, TranspositionTable& table);

    SearchResult Run();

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
        Move tableMove;
    };

    std::optional<std::vector<ScoredMove>> RankRootMoves(std::vector<ScoredMove> moves, int depth);
    int ExactRootScore(const Position& child, int depth, int guess);
    int RootScore(const Position& child, int depth, int alpha, int beta);

    int AlphaBeta(const Position& position, int depth, int ply, int alpha, int beta, bool mayPass = true);
    std::optional<int> CutOffEarly(const Node& node, int beta, bool mayPass);
    ScoredMove SearchMoves(const Node& node, int alpha, int beta);
    int SearchChild(const Node& node, const Position& child, int reduction, bool isFirst, int alpha, int beta);
    int Reduction(const Node& node, Move move, int movesTried) const;
    void RememberRefutation(const Node& node, Move move, std::span<const Move> failedMoves);
    int Quiescence(const Position& position, int ply, int alpha, int beta);

    bool IsDraw(const Position& position, int ply) const;
    /// Counts a node and answers whether the search must end.
    bool Visit();
    std::chrono::steady_clock::duration Elapsed() const { return std::chrono::steady_clock::now() - start; }

    const Position root;
    const SearchLimits limits;
    TranspositionTable& table;
    const std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
    History history;
    std::array<Killers, MAX_PLY> killers{};
    /// The keys of the positions from the root to the current one.
    std::array<std::uint64_t, MAX_PLY> path{};
    std::uint64_t nodes = 0;
    /// The depth being searched.
    int iteration = 0;
    bool isAborted = false;
};

} // namespace Quorvex::Ai
