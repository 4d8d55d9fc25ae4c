#pragma once

// What the first line's search and the other lines' share: the root's moves and the tuning that both follow.

#include "ai-plugin/Search.h"

namespace Quorvex::Ai::Root {

inline constexpr int ASPIRATION_WINDOW = 24;
/// The first iterations prune nothing, so that no short mate is overlooked.
inline constexpr int FULL_WIDTH_DEPTH = 3;
/// The share of the time or the work that the first line may take when there are others.
inline constexpr double FIRST_LINE_SHARE = 2.0 / 3;

inline Position After(Position position, Move move) {
    position.Play(move);
    return position;
}

inline void SortBestFirst(std::span<ScoredMove> moves) {
    std::ranges::stable_sort(moves, std::greater(), &ScoredMove::score);
}

} // namespace Quorvex::Ai::Root
