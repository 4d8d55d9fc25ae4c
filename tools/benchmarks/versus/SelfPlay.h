#pragma once

// The engine against itself, for the fit of the weights and for the network's data.

#include "ai-plugin/Evaluation.h"
#include "benchmarks/versus/Versus.h"

#include <fmt/format.h>

#include <algorithm>
#include <random>

namespace Quorvex::Versus {

using namespace Ai;

/// The moves of a data game's first searched plies are always the search's best (the data keeps none of their
/// positions).
constexpr int DEVIATION_FIRST_PLY = 4;
/// How many of the search's lines a deviating move is picked among: the best and the next ones.
constexpr int DEVIATION_LINES = 8;
/// A deviating move is one of those lines that the search puts at most this far below the best: the drops of the
/// hint's lines that tell a mistake from a good move lie within it, and a game after it is still a game.
constexpr int DEVIATION_MARGIN = 300;

/// Another of the search's lines than the best at about one move in `options.deviate` of game `game` from ply
/// DEVIATION_FIRST_PLY on, picked at random among those within DEVIATION_MARGIN of the best; nothing when the move
/// is to be the best. The chance and the pick follow the game's own seed, so that a game comes out the same whichever
/// thread plays it and whether its run was carried on.
class Deviations {
public:
    Deviations(const Options& options, int game)
        : every(options.deviate), random(options.seed * 3'266'489'917u + static_cast<unsigned>(game) * 668'265'263u) {}

    /// Whether the move at `ply` is to deviate: drawn at every ply, so that the draws do not depend on the searches.
    bool IsDue(int ply) {
        return every > 0 && random() % static_cast<unsigned>(every) == 0 && ply >= DEVIATION_FIRST_PLY;
    }

    std::optional<ScoredMove> Pick(const std::vector<ScoredMove>& lines) {
        std::vector<ScoredMove> near;
        for (std::size_t index = 1; index < lines.size(); ++index)
            if (lines[index].score >= lines.front().score - DEVIATION_MARGIN) near.push_back(lines[index]);
        if (near.empty()) return std::nullopt;
        return near[random() % near.size()];
    }

private:
    int every;
    std::mt19937 random;
};

/// Game `game` of the engine against itself from `opening`, each side searching `options.nodes` a move; `see` is shown
/// each position before a move that the search chose as its best, with that move, its score and the ply after the
/// opening. A move of `Deviations` is played without being shown. The result for white (1, 0.5 or 0), or nothing when
/// a search found no move.
template <typename See>
std::optional<float> PlaySelf(const std::vector<std::string>& opening, int game, const Options& options,
                              TranspositionTable& table, See see, int* deviated = nullptr) {
    Deviations deviations(options, game);
    Position position = *Position::FromFen(START);
    std::vector<std::uint64_t> keys;
    for (const std::string& name : opening) {
        keys.push_back(position.Key());
        position.Play(*Find(position, name));
    }
    table.Clear();
    int losing[2] = {0, 0};
    for (int ply = 0; ply < MAX_PLIES; ++ply) {
        if (LegalMoves(position).empty())
            return !position.IsInCheck(position.side) ? 0.5f : position.side == White ? 0.0f : 1.0f;
        if (position.halfMoveClock >= 100 || IsDeadDraw(position) || std::ranges::count(keys, position.Key()) >= 2)
            return 0.5f;
        // A deviating move is picked among the lines of a search that ranks several, which takes twice the nodes so
        // that its first line is searched about as deeply as a single one.
        const bool isDeviating = deviations.IsDue(ply);
        SearchLimits limits{.depth = Search::MAX_DEPTH,
                            .lines = isDeviating ? DEVIATION_LINES : 1,
                            .nodes = isDeviating ? 2 * options.nodes : options.nodes,
                            .drawClock = 100,
                            .time = std::nullopt};
        const SearchResult found = Search(position, limits, table, keys).Run();
        if (found.lines.empty()) {
            fmt::print(stderr, "game {}: the search found no move at ply {} after the opening; the game is left out\n",
                       game, ply);
            return std::nullopt;
        }
        const ScoredMove best = found.lines.front();
        const std::optional<ScoredMove> other = isDeviating ? deviations.Pick(found.lines) : std::nullopt;
        // The search's score is that of its best move: the position before another is shown to nobody.
        if (!other) see(position, best, ply);
        if (other && deviated) ++*deviated;
        const bool isWhite = position.side == White;
        losing[isWhite] = best.score <= -RESIGN_SCORE ? losing[isWhite] + 1 : 0;
        if (losing[isWhite] >= RESIGN_MOVES) return isWhite ? 0.0f : 1.0f;
        keys.push_back(position.Key());
        position.Play(other ? other->move : best.move);
    }
    return 0.5f;
}

} // namespace Quorvex::Versus
