#include "ai-plugin/Search.h"

#include "ai-plugin/Evaluation.h"
#include "ai-plugin/OtherLines.h"
#include "ai-plugin/RootMoves.h"

#include <cmath>
#include <type_traits>

namespace Quorvex::Ai {
namespace {

using Bound = TranspositionTable::Bound;
using namespace Root;

constexpr int INFINITE = MATE + 1;
constexpr int NODES_BETWEEN_CHECKS = 512;
constexpr int SHALLOW_DEPTH = 5;
constexpr int STANDING_MARGIN_PER_DEPTH = 90;
constexpr int FUTILITY_MARGIN_PER_DEPTH = 110;
constexpr int CAPTURE_MARGIN = 200;
/// Up to this depth, a position whose evaluation lies this much a ply below the bar gets only its captures searched.
constexpr int RAZOR_DEPTH = 2;
constexpr int RAZOR_MARGIN_PER_DEPTH = 250;
/// The longest run of captures, checks and their answers that quiescence follows.
constexpr int MAX_CAPTURES = 8;
/// The depth at which the table keeps what quiescence found, below that of any full search.
constexpr int QUIESCENCE_DEPTH = 0;
/// From this depth on, a table's move that no other move comes near is searched a ply deeper.
constexpr int SINGULAR_DEPTH = 8;
/// How far a ply of depth puts the others' bar below the table's score.
constexpr int SINGULAR_MARGIN_PER_DEPTH = 3;

const auto LOGARITHMS = [] {
    std::array<float, MoveList::CAPACITY> table{};
    for (std::size_t number = 1; number < table.size(); ++number)
        table[number] = std::log(static_cast<float>(number));
    return table;
}();

/// The table counts mates from their own position, the search from the root.
int ShiftMate(int score, int plies) {
    return score > MATE_BOUND ? score + plies : score < -MATE_BOUND ? score - plies : score;
}

/// Keeps what a search of the window (alpha, beta) found, with the bound that the window gives it. Inlined in each
/// node, which calls it once.
[[gnu::always_inline]] inline void Remember(TranspositionTable& table, std::uint64_t key, ScoredMove found, int depth,
                                            int ply, int alpha, int beta) {
    table.Store({.key = key,
                 .score = static_cast<std::int16_t>(ShiftMate(found.score, ply)),
                 .move = found.move,
                 .depth = static_cast<std::int8_t>(depth),
                 .bound = found.score >= beta   ? Bound::Lower
                          : found.score > alpha ? Bound::Exact
                                                : Bound::Upper});
}

bool HasBareKing(const Position& position) {
    return std::has_single_bit(position.Pieces(White)) || std::has_single_bit(position.Pieces(Black));
}

} // namespace

Search::Search(const Position& root, SearchLimits limits, TranspositionTable& table,
               std::span<const std::uint64_t> history)
    : root(root), limits(std::move(limits)), table(table), path(history.begin(), history.end()),
      rootIndex(static_cast<int>(history.size())) {
    path.resize(rootIndex + MAX_PLY);
    path[rootIndex] = root.Key();
}

SearchResult Search::Run() {
    caches = &ThisThreadsCaches();
    table.Age();
    // A ranking without any search stands in should even the captures outlast the clock.
    SearchResult result;
    for (const Move move : LegalMoves(root))
        result.lines.push_back({move, -Evaluate(After(root, move))});
    SortBestFirst(result.lines);
    const int depth = std::clamp(limits.depth, 1, MAX_DEPTH);
    const bool hasOthers = limits.lines > 1 && result.lines.size() > 1;
    std::vector<ScoredMove> others = result.lines;

    // The first line's best score at each depth that it finished, where the others' shallower scores are measured.
    std::array<int, MAX_DEPTH + 1> firstScores{};
    firstScores[0] = result.lines.empty() ? 0 : result.lines.front().score;
    result.depth =
        std::min(Deepen(result.lines, 1, depth, hasOthers ? FIRST_LINE_SHARE : 1, firstScores), limits.depth);
    if (hasOthers) OtherLines(*this, limits).Rank(result, std::move(others), firstScores);
    if (std::ssize(result.lines) > limits.lines) result.lines.resize(limits.lines);
    result.nodes = nodes;
    return result;
}

int Search::Deepen(std::vector<ScoredMove>& moves, int lines, int depth, double share, std::span<int> bestScores) {
    timeLimit.reset();
    if (limits.time && !limits.nodes)
        timeLimit = std::chrono::duration_cast<std::chrono::steady_clock::duration>(*limits.time * share);
    nodeLimit = limits.nodes ? static_cast<std::uint64_t>(static_cast<double>(*limits.nodes) * share) : 0;
    isAborted = false;
    int finished = 0;
    for (int next = 1; next <= depth && !moves.empty(); ++next) {
        auto ranking = RankRootMoves(moves, next, lines);
        if (!ranking) break;
        moves = std::move(*ranking);
        if (isAborted) break;
        finished = next;
        if (!bestScores.empty()) bestScores[next] = moves.front().score;
        // The next depth would cost more than all before it.
        if (timeLimit && Elapsed() > *timeLimit * 2 / 3) break;
    }
    return finished;
}

// The leading moves get exact scores. Each of the rest is only asked whether it beats the last of them.
std::optional<std::vector<ScoredMove>> Search::RankRootMoves(std::vector<ScoredMove> moves, int depth, int lines) {
    iteration = depth;
    for (int index = 0; index < std::ssize(moves); ++index) {
        ScoredMove& line = moves[index];
        const Position child = After(root, line.move);
        Playing(0, root, line.move);
        const int bar = index < lines ? -INFINITE : moves[lines - 1].score;
        const int earlier = line.score;
        // A test that the search left unfinished proves nothing.
        const bool beatsTheBar = index >= lines && RootScore(child, depth, bar, bar + 1) > bar && !isAborted;
        const bool qualifies = index < lines || beatsTheBar;
        line.score = qualifies ? ExactRootScore(child, depth, std::max(line.score, bar)) : -INFINITE;
        if (isAborted) {
            // Once the first move has its score, the single best move is known even if this depth is cut short: a
            // later move that was shown to beat it, with or without its own exact score, is the better one.
            // Only a search of one line: the lines of a longer list keep the ranking of the last depth finished,
            // which the server's referee reproduces.
            if (lines != 1 || limits.lines != 1 || index == 0) return std::nullopt;
            line.score = beatsTheBar ? bar + 1 : earlier;
            if (beatsTheBar) SortBestFirst(std::span(moves).first(index + 1));
            return moves;
        }
        if (qualifies) SortBestFirst(std::span(moves).first(index + 1));
    }
    return moves;
}

std::optional<int> Search::ScoreMove(Move move, int depth, int alpha, int beta, int window, bool isBoundAbove) {
    iteration = depth;
    Playing(0, root, move);
    const int score = WidenedRootScore(After(root, move), depth, alpha, beta, window, isBoundAbove);
    return isAborted ? std::nullopt : std::optional(score);
}

std::optional<int> Search::ExactScore(Move move, int depth, int guess) {
    const int window = ExactWindow(depth);
    return ScoreMove(move, depth, guess - window, guess + window, window, false);
}

void Search::SpendAtMost(std::uint64_t work, double share) {
    workLimit = work;
    if (timeLimit) timeLimit = std::chrono::duration_cast<std::chrono::steady_clock::duration>(*limits.time * share);
}

bool Search::IsSpent() const {
    return isAborted || (workLimit && nodes >= workLimit) || (timeLimit && Elapsed() > *timeLimit);
}

int Search::ExactWindow(int depth) {
    return depth > FULL_WIDTH_DEPTH ? ASPIRATION_WINDOW : 2 * INFINITE;
}

int Search::ExactRootScore(const Position& child, int depth, int guess) {
    const int window = ExactWindow(depth);
    return WidenedRootScore(child, depth, guess - window, guess + window, window, false);
}

// Each failure widens the window on its side by three times the last widening.
int Search::WidenedRootScore(const Position& child, int depth, int alpha, int beta, int window, bool isBoundAbove) {
    alpha = std::max(alpha, -INFINITE);
    beta = std::min(beta, INFINITE);
    while (true) {
        const int score = RootScore(child, depth, alpha, beta);
        if (isAborted || (score > alpha && (score < beta || isBoundAbove))) return score;
        window *= 3;
        if (score <= alpha)
            alpha = std::max(score - window, -INFINITE);
        else
            beta = std::min(score + window, INFINITE);
    }
}

int Search::RootScore(const Position& child, int depth, int alpha, int beta) {
    // Quiescence knows no stalemate, and even the shallowest ranking should.
    if (depth == 1 && !child.IsInCheck(child.side) && !HasLegalMove(child)) return DrawScore(0);
    const bool isCheck = iteration > 1 && child.IsInCheck(child.side);
    return -AlphaBeta(child, isCheck ? depth : depth - 1, 1, -beta, -alpha);
}

int Search::AlphaBeta(const Position& position, int depth, int ply, int alpha, int beta, bool mayPass, Move excluded) {
    if (ply >= MAX_PLY) return Evaluate(position);
    const std::uint64_t key = path[rootIndex + ply] = position.Key();
    if (IsDraw(position, ply)) return DrawScore(ply);
    if (depth <= 0) return Quiescence(position, ply, alpha, beta);
    const bool isInCheck = position.IsInCheck(position.side);
    if (Visit()) return 0;
    if (!isInCheck) corrections.Prefetch(position);

    const bool isPrincipal = beta - alpha > 1;
    // Nothing here can beat a mate that is nearer to the root.
    alpha = std::max(alpha, -MATE + ply);
    beta = std::min(beta, MATE - ply - 1);
    if (alpha >= beta) return alpha;

    // A search without one of the moves is no search of the position, and the table holds none of it.
    const bool isPartial = excluded != Move{};
    const auto known = isPartial ? std::nullopt : table.Find(key);
    if (known && !isPrincipal && known->depth >= depth) {
        const int score = ShiftMate(known->score, -ply);
        if (known->Settles(score, alpha, beta)) return score;
    }

    const int evaluation = isInCheck ? -INFINITE : Evaluate(position, key, *caches);
    const int staticScore = isInCheck ? -INFINITE : CorrectedScore(position, evaluation);
    staticScores[ply] = staticScore;
    Node node{.position = position,
              .depth = depth,
              .ply = ply,
              .isPrincipal = isPrincipal,
              .isInCheck = isInCheck,
              .mayPrune = !isPrincipal && !isInCheck && iteration > FULL_WIDTH_DEPTH && std::abs(beta) < MATE_BOUND &&
                          !HasBareKing(position),
              .staticScore = staticScore,
              .isImproving = ply < 2 || staticScore > staticScores[ply - 2],
              .tableMove = known ? known->move : Move{},
              .tableMoveExtension = 0,
              .excluded = excluded};
    if (isPartial) {
        const auto [move, score] = SearchMoves(node, alpha, beta);
        return isAborted ? 0 : score;
    }
    if (const auto score = CutOffEarly(node, beta, mayPass)) return *score;

    // Where the table's move was found good enough at nearly this depth, the others are searched less deeply and
    // against a bar a little below its score. If none reaches it, the move stands alone and is looked at a ply
    // deeper; if the bar already refutes this node, so do several of its moves.
    if (known && known->move != Move{} && depth >= SINGULAR_DEPTH && ply < 2 * iteration &&
        known->bound != Bound::Upper && known->depth >= depth - 3 && std::abs(known->score) < MATE_BOUND) {
        const int bar = ShiftMate(known->score, -ply) - SINGULAR_MARGIN_PER_DEPTH * depth;
        const int score = AlphaBeta(position, (depth - 1) / 2, ply, bar - 1, bar, false, known->move);
        if (isAborted) return 0;
        path[rootIndex + ply] = key;
        if (score < bar)
            node.tableMoveExtension = 1;
        else if (bar >= beta)
            return bar;
    }

    const auto [move, score] = SearchMoves(node, alpha, beta);
    if (isAborted) return 0;
    Remember(table, key, ScoredMove{move, score}, depth, ply, alpha, beta);
    Correct(node, evaluation, ScoredMove{move, score}, alpha, beta);
    return score;
}

// The shallowest iterations go without the corrections, so that what they find does not depend on the searches
// before them, as with the table.
int Search::CorrectedScore(const Position& position, int evaluation) const {
    if (iteration <= FULL_WIDTH_DEPTH) return evaluation;
    return std::clamp(evaluation + corrections.Of(position), -MATE_BOUND + 1, MATE_BOUND - 1);
}

// A capture's result tells of the material it wins rather than of the structure. A bound tells only that the
// evaluation lay too high, where the result is an upper bound below it, or too low, where it is a lower bound above it.
void Search::Correct(const Node& node, int evaluation, ScoredMove found, int alpha, int beta) {
    if (node.isInCheck || std::abs(found.score) >= MATE_BOUND) return;
    if (found.move != Move{} && !node.position.IsQuiet(found.move)) return;
    if (found.score >= beta && found.score <= node.staticScore) return;
    if (found.score <= alpha && found.score >= node.staticScore) return;
    corrections.Learn(node.position, found.score - evaluation, node.depth);
}

// A side that is far ahead, or still ahead after passing its turn, needs no move to prove it.
std::optional<int> Search::CutOffEarly(const Node& node, int beta, bool mayPass) {
    if (!node.mayPrune) return std::nullopt;
    // And a side far behind near the leaves, whose captures do not make up for it, will not by a quiet move.
    if (node.depth <= RAZOR_DEPTH && node.staticScore + RAZOR_MARGIN_PER_DEPTH * node.depth < beta) {
        const int score = Quiescence(node.position, node.ply, beta - 1, beta);
        if (score < beta || isAborted) return score;
    }
    if (node.staticScore < beta) return std::nullopt;
    if (node.depth <= SHALLOW_DEPTH && node.staticScore - STANDING_MARGIN_PER_DEPTH * node.depth >= beta)
        return node.staticScore;

    // With only pawns left, having to move may be the very problem.
    if (!mayPass || node.depth < 3 || !node.position.Officers(node.position.side)) return std::nullopt;
    Position passed = node.position;
    passed.Pass();
    Prefetch(passed.Key());
    played[node.ply] = nullptr;
    playedMoves[node.ply].reset();
    const int score = -AlphaBeta(passed, node.depth - 4 - node.depth / 4, node.ply + 1, -beta, -beta + 1, false);
    if (score < beta) return std::nullopt;
    return score < MATE_BOUND ? score : beta;
}

ScoredMove Search::SearchMoves(const Node& node, int alpha, int beta) {
    const Position& position = node.position;
    const bool isShallow = node.mayPrune && node.depth <= SHALLOW_DEPTH;
    const bool isFutile = node.staticScore + FUTILITY_MARGIN_PER_DEPTH * node.depth <= alpha;
    MovePicker picker(position, MoveScope::All, node.tableMove, killers[node.ply], history, ContinuationsAt(node.ply),
                      CounterAt(node.ply));
    MoveList failedQuietMoves;
    ScoredMove best{{}, -INFINITE};
    int movesTried = 0;

    while (const auto move = picker.Next()) {
        if (*move == node.excluded) continue;
        // The net's sums wait until the move is known to be searched.
        Position child;
        Network::Change change;
        if (!child.PlayOnBoardOf(position, *move, node.isInCheck, change)) continue;
        const bool isQuiet = position.IsQuiet(*move);
        const bool givesCheck = child.IsInCheck(child.side);
        const bool isCalm = isQuiet && !givesCheck;
        if (isCalm && isShallow && best.score > -MATE_BOUND) {
            // Where the evaluation falls from the side's last turn, half as many quiet moves are worth a look.
            const int quietMoves = 3 + node.depth * node.depth;
            if (movesTried > (node.isImproving ? quietMoves : quietMoves / 2)) picker.SkipQuietMoves();
            if (isFutile || LosesMaterial(position, *move)) {
                ++movesTried;
                continue;
            }
        }
        // Nor is a capture that loses material worth a search near the leaves.
        if (!isQuiet && isShallow && node.depth <= 3 && best.score > -MATE_BOUND && !givesCheck &&
            LosesMaterial(position, *move)) {
            ++movesTried;
            continue;
        }

        Prefetch(child.Key());
        child.PlaySums(position, change);
        const int reduction = isCalm ? Reduction(node, *move, movesTried) : 0;
        const int extension = std::max(*move == node.tableMove ? node.tableMoveExtension : 0,
                                       ChecksSafely(node, *move, givesCheck) ? 1 : 0);
        Playing(node.ply, position, *move);
        const int score = SearchChild(node, child, reduction - extension, movesTried++ == 0, alpha, beta);
        if (isAborted) break;
        best.score = std::max(best.score, score);
        if (score > alpha) {
            alpha = score;
            best.move = *move;
        }
        if (alpha >= beta) {
            if (isQuiet) RememberRefutation(node, *move, failedQuietMoves);
            break;
        }
        if (isQuiet) failedQuietMoves.Add(move->from, move->to);
    }
    // Without its one move left out, a position is no mate or stalemate: the move is all there is.
    if (movesTried == 0)
        best.score = node.excluded != Move{} ? alpha : node.isInCheck ? -MATE + node.ply : DrawScore(node.ply);
    return best;
}

// A later move is expected to fail, which a narrow and shallower search shows cheaply; if not, it is searched fully.
// A negative reduction extends the move.
int Search::SearchChild(const Node& node, const Position& child, int reduction, bool isFirst, int alpha, int beta) {
    const auto search = [&](int depth, int upper) { return -AlphaBeta(child, depth, node.ply + 1, -upper, -alpha); };
    const int full = node.depth - 1 - std::min(reduction, 0);
    if (!isFirst) {
        int score = search(node.depth - 1 - reduction, alpha + 1);
        if (score > alpha && reduction > 0) score = search(full, alpha + 1);
        if (score <= alpha || score >= beta) return score;
    }
    return search(full, beta);
}

// A check that keeps its material is searched a ply deeper, but only so far from the root: where both queens can
// check, every check extended would keep the depth from falling for as long as they find new squares.
bool Search::ChecksSafely(const Node& node, Move move, bool givesCheck) const {
    return iteration > 1 && node.ply < 2 * iteration && givesCheck && !LosesMaterial(node.position, move);
}

int Search::Reduction(const Node& node, Move move, int movesTried) const {
    if (node.depth < 3 || movesTried < 2 || node.isInCheck) return 0;
    int reduction = static_cast<int>(0.8f + LOGARITHMS[node.depth] * LOGARITHMS[movesTried] / 2.35f);
    if (node.isPrincipal || HasBareKing(node.position)) --reduction;
    if (move == killers[node.ply][0] || move == killers[node.ply][1]) --reduction;
    reduction -= 2 * QuietScore(node, move) / (3 * History::LIMIT);
    return std::clamp(reduction, 0, node.depth - 2);
}

int Search::QuietScore(const Node& node, Move move) const {
    const Position& position = node.position;
    const int piece = ContinuationHistory::Piece(position.side, position.KindAt(move.from));
    const Continuations before = ContinuationsAt(node.ply);
    return history.Of(position.side, move) + ContinuationHistory::Of(before[0], piece, move) +
           ContinuationHistory::Of(before[1], piece, move);
}

Continuations Search::ContinuationsAt(int ply) const {
    return {PlayedAt(ply - 1), PlayedAt(ply - 2)};
}

ContinuationHistory::Table* Search::PlayedAt(int ply) const {
    return ply >= 0 ? played[ply] : nullptr;
}

void Search::Playing(int ply, const Position& position, Move move) {
    const int piece = ContinuationHistory::Piece(position.side, position.KindAt(move.from));
    played[ply] = &continuation.After(piece, move.to);
    playedMoves[ply] = {piece, move.to};
}

Move Search::CounterAt(int ply) const {
    const auto& last = playedMoves[ply - 1];
    return last ? counters[last->first][last->second] : Move{};
}

void Search::RememberRefutation(const Node& node, Move move, std::span<const Move> failedMoves) {
    Killers& latest = killers[node.ply];
    if (latest[0] != move) latest = {move, latest[0]};
    if (const auto& last = playedMoves[node.ply - 1]) counters[last->first][last->second] = move;
    const int bonus = std::min(24 * node.depth * node.depth, History::LIMIT / 8);
    const Color side = node.position.side;
    ContinuationHistory::Table* const before[] = {PlayedAt(node.ply - 1), PlayedAt(node.ply - 2)};
    const auto reward = [&](Move rewarded, int amount) {
        history.Reward(side, rewarded, amount);
        const int piece = ContinuationHistory::Piece(side, node.position.KindAt(rewarded.from));
        for (ContinuationHistory::Table* table : before)
            ContinuationHistory::Reward(table, piece, rewarded, amount);
    };
    reward(move, bonus);
    for (const Move failed : failedMoves)
        reward(failed, -bonus);
}

int Search::Quiescence(const Position& position, int ply, int alpha, int beta, int captures) {
    if (Visit()) return 0;
    if (IsDeadDraw(position)) return DrawScore(ply);
    // Where every capture makes another possible, as among many pawns about to promote, the exchanges are cut off.
    if (ply >= MAX_PLY || captures >= MAX_CAPTURES) return Evaluate(position);

    // The shallowest searches leave the table to the full-width search alone, so that what they find does not
    // depend on the searches before them: the server's referee repeats them from an empty table. Only the first ply
    // of the captures tries the quiet checks, which makes its results worth more than later ones.
    const std::uint64_t key = position.Key();
    if (iteration <= FULL_WIDTH_DEPTH) return Exchanges(position, key, ply, alpha, beta, captures, {}).score;
    corrections.Prefetch(position);
    const int depth = captures == 0 ? QUIESCENCE_DEPTH : QUIESCENCE_DEPTH - 1;
    const auto known = table.Find(key);
    if (known && beta - alpha == 1 && known->depth >= depth) {
        const int score = ShiftMate(known->score, -ply);
        if (known->Settles(score, alpha, beta)) return score;
    }
    const auto [move, score] = Exchanges(position, key, ply, alpha, beta, captures, known ? known->move : Move{});
    if (isAborted) return 0;
    Remember(table, key, ScoredMove{move, score}, depth, ply, alpha, beta);
    return score;
}

ScoredMove Search::Exchanges(const Position& position, std::uint64_t key, int ply, int alpha, int beta, int captures,
                             Move tableMove) {
    const bool isInCheck = position.IsInCheck(position.side);
    const int standing = isInCheck ? -MATE + ply : CorrectedScore(position, Evaluate(position, key, *caches));
    ScoredMove best{{}, standing};
    if (standing >= beta) return best;

    MovePicker picker(position, isInCheck ? MoveScope::All : MoveScope::Tactical, tableMove, {}, history);
    // Nearly every capture played here is searched, and the first thing that its search looks at is the table.
    const auto prefetch = [this](std::uint64_t childKey) { Prefetch(childKey); };
    while (const auto move = picker.Next()) {
        alpha = std::max(alpha, best.score);
        if (!isInCheck && !move->IsPromotion() && iteration > FULL_WIDTH_DEPTH) {
            const int hope = standing + PIECE_VALUES[position.Victim(*move)] + CAPTURE_MARGIN;
            if (hope <= alpha) {
                best.score = std::max(best.score, hope);
                continue;
            }
        }
        Position child;
        if (!child.Play(position, *move, isInCheck, prefetch)) continue;
        const int score = -Quiescence(child, ply + 1, -beta, -alpha, captures + 1);
        if (score > best.score) best = {*move, score};
        if (best.score >= beta || isAborted) return best;
    }
    // Where the search ends, a quiet check that loses nothing may still win: a fork, or a mate.
    if (isInCheck || captures > 0 || iteration <= FULL_WIDTH_DEPTH) return best;
    MoveList moves;
    GenerateQuietChecks(position, moves);
    for (const Move move : moves) {
        if (LosesMaterial(position, move)) continue;
        Position child;
        if (!child.Play(position, move, false, prefetch)) continue;
        alpha = std::max(alpha, best.score);
        const int score = -Quiescence(child, ply + 1, -beta, -alpha, captures + 1);
        if (score > best.score) best = {move, score};
        if (best.score >= beta || isAborted) break;
    }
    return best;
}

void Search::Prefetch(std::uint64_t key) const {
    table.Prefetch(key);
    PrefetchEvaluation(key, *caches);
}

bool Search::IsDraw(const Position& position, int ply) const {
    // Mate comes before the move limit.
    if (position.halfMoveClock >= limits.drawClock) return HasLegalMove(position);
    // A position that the search has already passed through since the root is a draw at its first return: the side
    // that chose to come back can choose it again. One that the game passed through (the root included) was chosen by
    // the players, and either may go another way now; it draws only at its third time, as the rules say.
    const int index = rootIndex + ply;
    int inTheGame = 0;
    for (int back = 4; back <= std::min(index, position.halfMoveClock); back += 2)
        if (path[index - back] == path[index] && (back < ply || ++inTheGame == 2)) return true;
    return IsDeadDraw(position);
}

bool Search::Visit() {
    if (++nodes % NODES_BETWEEN_CHECKS != 0 || isAborted) return isAborted;
    // Nothing but the clock cuts the first ranking short, and a search on a fixed amount of work runs without the
    // clock, so that it repeats whatever the load: every line it ranks has had its first ply.
    const bool hasRanking = iteration > 1;
    const bool isCalledOff = (limits.nodes && nodes >= nodeLimit) || (workLimit && nodes >= workLimit) ||
                             (limits.isStopped && limits.isStopped());
    isAborted = (timeLimit && Elapsed() > *timeLimit) || (hasRanking && isCalledOff);
    return isAborted;
}

} // namespace Quorvex::Ai
