// The lines after the first: how deeply they are searched, and how their scores are made comparable with the first's.

#include "ai-plugin/OtherLines.h"

#include "ai-plugin/Engine.h"
#include "ai-plugin/RootMoves.h"

namespace Quorvex::Ai {
namespace {

using namespace Root;

/// The lines after the first are searched this much less deeply. Their scores serve to rank and to grade moves,
/// which the first line's depth would make several times dearer and hardly better.
constexpr int OTHER_LINES_REDUCTION = 4;
/// Where the first line alone took more nodes than this, the position is among the hint's dearest and the others
/// get less: a line searched again stops two plies short of the first, and no line near a grade's drop is searched
/// again; where it took more than the second, the others also go a ply shallower. In such a position they would
/// otherwise add half as much again to a search that is already slow. Counted in the first line's own nodes, so that
/// a search on fixed work still repeats; no search on fewer than 750,000 nodes reaches either.
constexpr std::uint64_t DEAR_FIRST_LINE_NODES = 500'000;
constexpr std::uint64_t DEAREST_FIRST_LINE_NODES = 800'000;
constexpr int DEAR_SEARCH_AGAIN_REDUCTION = 2;
constexpr int DEAREST_OTHER_LINES_REDUCTION = OTHER_LINES_REDUCTION + 1;
/// A line whose reported drop lies this near one of the grades' drops is searched again as deeply as the first.
constexpr int NEAR_A_GRADE_DROP = 15;
/// Those searches again start only below this many nodes of the whole search, and stop there, so that they do not
/// make the slowest hints slower.
constexpr std::uint64_t WORK_NEAR_GRADE_DROPS = 1'200'000;
/// How far below the first line's score a line searched again at the first's depth is first looked for: nearly all
/// of them come out within it.
constexpr int BELOW_THE_FIRST_WINDOW = 3 * ASPIRATION_WINDOW;

bool IsMate(int score) {
    return std::abs(score) >= MATE_BOUND;
}

} // namespace

// Even a search that is called off ranks the others one ply deep, which takes no time.
void OtherLines::Rank(SearchResult& result, std::vector<ScoredMove> others, std::span<const int> firstScores) {
    const std::uint64_t firstLineNodes = search.Nodes();
    const ScoredMove best = result.lines.front();
    std::erase_if(others, [&](const ScoredMove& line) { return line.move == best.move; });
    const int lines = limits.lines - 1;
    const bool isDear = firstLineNodes > DEAR_FIRST_LINE_NODES;
    const int reduction =
        firstLineNodes > DEAREST_FIRST_LINE_NODES ? DEAREST_OTHER_LINES_REDUCTION : OTHER_LINES_REDUCTION;
    const int shallower = search.Deepen(others, lines, std::max(1, result.depth - reduction), 1);
    const int again = result.depth - (isDear ? DEAR_SEARCH_AGAIN_REDUCTION : 0);
    const auto reference = shallower <= result.depth ? std::optional(firstScores[shallower]) : std::nullopt;
    EvenWithTheFirst(others, lines, best, shallower + 1 < again ? again : 0, reference);
    if (shallower > 0 && shallower < result.depth && !isDear) DeepenNearGradeDrops(others, lines, best, result.depth);
    SortBestFirst(others);
    result.lines = {best};
    result.lines.insert(result.lines.end(), others.begin(), others.end());
}

// A line that the shallower search puts above the first is searched again as deeply as the first, or two plies short
// of it where the first line was dear (when it was more than a ply shallower), and keeps the score that it gets there;
// one that still comes out above the first, which ranked every move at that depth, gets the first line's score.
// Where the time or the work leaves such a line unsearched, or no search again is asked for, each line without a score
// of the first's depth is measured from the first line's score at its own depth instead: it keeps its drop below the
// first there, so that the lines stay in the order that their search gave them, and none stands level with the first
// only for having been left unsearched. Where the first did not finish that depth, or a mate is in play, they are
// only held at the first's score.
void OtherLines::EvenWithTheFirst(std::span<ScoredMove> others, int lines, ScoredMove best, int depth,
                                  std::optional<int> reference) {
    const auto listed = others.first(std::min<std::size_t>(lines, others.size()));
    std::vector<bool> isSearched(listed.size());
    bool isEven = true;
    for (std::size_t index = 0; index < listed.size(); ++index) {
        ScoredMove& line = listed[index];
        if (line.score < best.score) continue;
        if (depth > 0 && !search.IsCutShort()) {
            if (const auto score = ScoreBelowTheFirst(line.move, depth, best.score)) {
                line.score = *score;
                isSearched[index] = true;
                continue;
            }
        }
        isEven = false;
    }
    // The moves beyond the listed ones that have scores of that depth are measured alike, lest they outrank them.
    const bool measures = !isEven && reference && !IsMate(*reference) && !IsMate(best.score);
    for (std::size_t index = 0; index < others.size(); ++index) {
        ScoredMove& line = others[index];
        if (measures && !(index < listed.size() && isSearched[index]) && !IsMate(line.score))
            line.score = best.score - std::max(0, *reference - line.score);
        line.score = std::min(line.score, best.score);
    }
}

// The lines nearest to a grade's drop first, each with a window about its shallower score; a search that the work
// cuts short leaves the line as it was.
void OtherLines::DeepenNearGradeDrops(std::span<ScoredMove> others, int lines, ScoredMove best, int depth) {
    if (limits.gradeDrops.empty() || IsMate(best.score)) return;
    std::vector<std::pair<int, ScoredMove*>> near;
    for (ScoredMove& line : others.first(std::min<std::size_t>(lines, others.size()))) {
        if (IsMate(line.score)) continue;
        const int drop = ReportedScore(best.score) - ReportedScore(line.score);
        const auto nearest = std::ranges::min(limits.gradeDrops, {}, [&](int limit) { return std::abs(drop - limit); });
        if (std::abs(drop - nearest) <= NEAR_A_GRADE_DROP) near.emplace_back(std::abs(drop - nearest), &line);
    }
    std::ranges::stable_sort(near, {}, &std::pair<int, ScoredMove*>::first);
    // On the clock they end where the first line's share of the time does, so that a hint that would have come
    // sooner comes no later than that.
    search.SpendAtMost(WORK_NEAR_GRADE_DROPS, FIRST_LINE_SHARE);
    for (const auto& [distance, line] : near) {
        if (search.IsSpent()) break;
        if (const auto score = search.ExactScore(line->move, depth, line->score))
            line->score = std::min(*score, best.score);
    }
    search.SpendFreely();
}

// The first line's search at this depth has tried the move against the first's score already and found it no better,
// so its score is looked for below the first's. A search that puts it above the first again is not followed further:
// the line gets the first's score in any case.
std::optional<int> OtherLines::ScoreBelowTheFirst(Move move, int depth, int first) {
    if (depth <= FULL_WIDTH_DEPTH) return search.ExactScore(move, depth, first);
    return search.ScoreMove(move, depth, first - BELOW_THE_FIRST_WINDOW, first + ASPIRATION_WINDOW,
                            BELOW_THE_FIRST_WINDOW, true);
}

} // namespace Quorvex::Ai
