#pragma once

// The engine's policy for the lines after the first, which hints, a move's strength and the grades of an analysis
// read: how deeply each is searched, which are searched again, and how their scores are made comparable with the
// first line's. It asks the tree search only for the scores of the root's moves.

#include "ai-plugin/Search.h"

namespace Quorvex::Ai {

class OtherLines {
public:
    OtherLines(Search& search, const SearchLimits& limits) : search(search), limits(limits) {}

    /// Ranks and scores the moves other than the first line's, `firstScores` holding the first line's best score at
    /// each depth that it finished, and lists them after it.
    void Rank(SearchResult& result, std::vector<ScoredMove> others, std::span<const int> firstScores);

private:
    /// `reference` is the first line's best score at the depth that the others' scores come from, where it finished it.
    void EvenWithTheFirst(std::span<ScoredMove> others, int lines, ScoredMove best, int depth,
                          std::optional<int> reference);
    void DeepenNearGradeDrops(std::span<ScoredMove> others, int lines, ScoredMove best, int depth);
    /// The score of a move that the first line's search found no better than its own score, `first`. A result above
    /// `first` is a bound, not a score. None where the search was cut short.
    std::optional<int> ScoreBelowTheFirst(Move move, int depth, int first);

    Search& search;
    const SearchLimits& limits;
};

} // namespace Quorvex::Ai
