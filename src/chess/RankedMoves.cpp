/*
 * Turns the engine's two comma-separated result lines into parallel lists of moves and scores,
 * then judges a player's move by how far its score falls below the first one. Strength and
 * analysis both begin by finding the move in the list and fall back to fixed answers if the list
 * is empty or lacks the move.
 */
#include "chess/RankedMoves.h"

#include "core/Log.h"

namespace Quorvex {
namespace {

constexpr int PERFECT_RELATIVE_SCORE = 0;
/// How the engine names the best move of a position that has none.
constexpr std::string_view NO_MOVE = "bestmove (none)";

/// The least drop from the best score in each class of moves, and where the class's band of strengths begins.
constexpr int DELTA_CLASSIFICATIONS[] = {50'000, 1000, 500, 100, 0};
// Read with the same index as DELTA_CLASSIFICATIONS, so the two arrays must keep the same length
// and order.
constexpr float DELTA_PERCENTILES[] = {0, 0, 0.25f, 0.5f, 0.75f};
constexpr float PERCENTILE_DELTA = 0.25f;
constexpr float MIN_PERCENTAGE = 0.1f;
constexpr float MAX_PERCENTAGE = 1.0f;

/// The comma-separated fields that follow the label.
std::vector<std::string_view> Fields(std::string_view line) {
    std::vector<std::string_view> fields;
    // Text before the first comma is dropped, so "label,12,-5" gives "12" and "-5", and a line
    // without a comma gives nothing.
    for (auto comma = line.find(','); comma != std::string_view::npos;) {
        line.remove_prefix(comma + 1);
        comma = line.find(',');
        fields.push_back(line.substr(0, comma));
    }
    return fields;
}

int ParseScore(std::string_view field) {
    std::size_t end = 0;
    // A field without a leading number makes stoi throw. White space after the number is
    // tolerated, so "12\r" is 12, but "12x" is refused below.
    const int score = std::stoi(std::string(field), &end);
    if (field.find_first_not_of(" \t\r\n", end) != std::string_view::npos)
        throw std::invalid_argument(fmt::format("\"{}\" is not a score", field));
    return score;
}

int ClassOf(int drop) {
    // The limits descend, so the first one met is the tightest: a drop of 600 passes 50,000 and
    // 1000 and stops at 500, class 2. A negative drop meets none and counts as class 0.
    const auto* limit = std::ranges::find_if(DELTA_CLASSIFICATIONS, [drop](int least) { return drop >= least; });
    return limit == std::end(DELTA_CLASSIFICATIONS) ? 0 : static_cast<int>(limit - DELTA_CLASSIFICATIONS);
}

MoveQuality Grade(int drop) {
    if (drop >= RankedMoves::BLUNDER_RELATIVE_SCORE) return MoveQuality::BLUNDER;
    if (drop >= RankedMoves::MISTAKE_RELATIVE_SCORE) return MoveQuality::MISTAKE;
    // A move that ties the first candidate's score is PERFECT too, even if it stands lower in the
    // list.
    return drop == PERFECT_RELATIVE_SCORE ? MoveQuality::PERFECT : MoveQuality::NORMAL;
}

bool IsSameMove(const ChessMove& played, const ChessMove& candidate) {
    if (played.from != candidate.from || played.to != candidate.to) return false;
    // Without a named promotion the squares alone decide, so the first candidate between them
    // matches.
    if (!played.promo || played.promo->empty()) return true;
    return candidate.promo && ChessPiece{*candidate.promo}.Kind() == ChessPiece{*played.promo}.Kind();
}

} // namespace

RankedMoves::RankedMoves(const AiResults& results) {
    std::ranges::transform(Fields(results.aiSearchResultScoresStr), std::back_inserter(scores), ParseScore);
    std::ranges::transform(Fields(results.aiSearchResultMovesStr), std::back_inserter(moves), ChessMove::Parse);
    // Moves and scores are paired by index everywhere below, so a difference in length would
    // attach scores to the wrong moves.
    if (moves.size() != scores.size()) throw std::invalid_argument("The engine's moves and scores differ in number");
    // A bare "bestmove" with no moves is a position that the engine could not search.
    isGameOver = moves.empty() && results.aiBestMoveStr.ends_with(NO_MOVE);
}

std::optional<int> RankedMoves::GetMoveIndex(const ChessMove& move) const {
    for (int index = 0; index < std::ssize(moves); ++index) {
        Log::Info("j:{} MOVES : {} SCORE : {}", index, moves[index].MoveToString(), scores[index]);
        if (IsSameMove(move, moves[index])) return index;
    }
    return std::nullopt;
}

float RankedMoves::GetMoveStrength(const ChessMove& playerMove) const {
    if (moves.empty()) return 0;
    const auto index = GetMoveIndex(playerMove);
    Log::Info("moveString : {} totolMoveCount : {} moveFoundIndex:{}", playerMove.MoveToString(), moves.size(),
              index.value_or(-1));
    // A move that the engine did not list gets the floor of 0.1, and the first candidate always
    // gets 1.
    if (!index) return MIN_PERCENTAGE;
    return *index == 0 ? MAX_PERCENTAGE : CalculateMoveStrength(*index);
}

// The class picks a band of strengths; the move's place among the others of its class picks the point in the band.
float RankedMoves::CalculateMoveStrength(int index) const {
    const int own = scores[index];
    const int ownClass = ClassOf(scores.front() - own);
    if (ownClass == 0) return MIN_PERCENTAGE;

    // With scores 100, 40, 20 and -450, the move scoring 40 drops by 60, class 4. Its peers are
    // 100, 40 and 20, of which two are no better than it, so it gets 0.75 + 2/3 x 0.25, about
    // 0.92. The move scoring -450 is alone in class 2 and gets 0.25 + 0.25 = 0.5.
    std::vector<int> peers = scores;
    std::erase_if(peers, [&](int score) { return ClassOf(scores.front() - score) != ownClass; });
    // Counting from the first equal score to the end assumes that scores run from best to worst,
    // and gives tied moves the same strength.
    const auto noBetter = static_cast<float>(peers.end() - std::ranges::find(peers, own));
    const float withinBand = noBetter / static_cast<float>(peers.size()) * PERCENTILE_DELTA;
    return std::max(DELTA_PERCENTILES[ownClass] + withinBand, MIN_PERCENTAGE);
}

AiAnswer RankedMoves::GetMoveAnalysis(const ChessMove& playerMove) const {
    if (moves.empty()) return {playerMove.from, playerMove.to, ToString(MoveQuality::NORMAL) + "|0|0|0|0"};

    const auto index = GetMoveIndex(playerMove);
    const int best = scores.front();
    // An unlisted move borrows the last candidate's score and is graded a blunder whatever the
    // drop.
    const int own = index ? scores[*index] : scores.back();
    const MoveQuality quality = index ? Grade(best - own) : MoveQuality::BLUNDER;
    // An empty optional compares less than any value, so both an unlisted move and the first
    // candidate take the other branch.
    if (index > 0)
        Log::Info("<color=yellow>relativeMoveScore: {} | moveQuality: {}</color>", best - own, ToString(quality));
    else
        Log::Info("<color=yellow>moveQuality: {}</color>", ToString(quality));

    // A move that ties for best is returned as the best move itself, so the player is not shown a
    // different one.
    const ChessMove& bestMove = quality == MoveQuality::PERFECT ? playerMove : moves.front();
    // After the quality come a 1 for the first candidate, the move's score, that score again or 0
    // if unlisted, and the best score. A second move scoring 40 against 100 ends in
    // "|0|40|40|100"; an unlisted one, with -450 last, ends in "|0|-450|0|100".
    return {bestMove.from, bestMove.to,
            fmt::format("{}|{}|{}|{}|{}", ToString(quality), index == 0 ? 1 : 0, own, index ? own : 0, best)};
}

} // namespace Quorvex
