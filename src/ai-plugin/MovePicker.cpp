#include "ai-plugin/MovePicker.h"

#include "ai-plugin/Evaluation.h"
#include "ai-plugin/Processor.h"

#include <climits>
#if defined(__x86_64__)
#include <immintrin.h>
#endif

namespace Quorvex::Ai {
namespace {

constexpr int TABLE_MOVE_RANK = 4'000'000;
constexpr int CAPTURE_RANK = 2'000'000;
constexpr int KILLER_RANK = 1'000'000;
constexpr int LOSING_CAPTURE_PENALTY = 2 * CAPTURE_RANK;
/// Below every move's rank.
constexpr int NO_RANK = INT_MIN;

/// The place of the first of the best-ranked of `size` ranks.
int FirstOfTheBestNarrow(const int* ranks, int size) {
    int best = 0;
    int bestRank = ranks[0];
    for (int index = 1; index < size; ++index) {
        if (ranks[index] > bestRank) {
            best = index;
            bestRank = ranks[index];
        }
    }
    return best;
}

#if defined(__x86_64__)
/// The same, eight ranks at a time, without a branch on each: the best rank, then the first place that holds it. The
/// ranks after the first `size` up to the next multiple of eight must be `NO_RANK`.
[[gnu::target("avx2")]] int FirstOfTheBestWide(const int* ranks, int size) {
    const auto* const lanes = reinterpret_cast<const __m256i*>(ranks);
    __m256i best = _mm256_loadu_si256(lanes);
    for (int index = 8; index < size; index += 8)
        best = _mm256_max_epi32(best, _mm256_loadu_si256(lanes + index / 8));
    __m128i half = _mm_max_epi32(_mm256_castsi256_si128(best), _mm256_extracti128_si256(best, 1));
    half = _mm_max_epi32(half, _mm_shuffle_epi32(half, 0x4E));
    half = _mm_max_epi32(half, _mm_shuffle_epi32(half, 0xB1));
    const __m256i top = _mm256_broadcastd_epi32(half);
    for (int index = 0;; index += 8) {
        const __m256i same = _mm256_cmpeq_epi32(_mm256_loadu_si256(lanes + index / 8), top);
        if (const unsigned mask = _mm256_movemask_ps(_mm256_castsi256_ps(same))) return index + std::countr_zero(mask);
    }
}
#endif

/// Ranks each move as it is generated, where the kind of its piece is known: the table's move first, then captures
/// and promotions by their gain, the killers, the counter, and the quiet moves by their histories.
struct RankingSink {
    const Position& position;
    MoveList& list;
    int* ranks;
    int& tableMoveIndex;
    Move tableMove;
    const Killers& killers;
    Move counter;
    /// Most moves go to none of the targets of the four moves ranked apart, and need not be compared with them.
    Bitboard namedTargets;
    const History& history;
    const ContinuationHistory::Table& reply;
    const ContinuationHistory::Table& followUp;

    /// The same for a scope without quiet moves, whose histories are not looked up.
    struct TacticalSink {
        RankingSink& sink;

        template <Kind MOVED>
        [[gnu::always_inline]] void Add(int from, int to, Kind promotion) {
            sink.Add<MOVED, false>(from, to, promotion);
        }
    };
    TacticalSink Tactical() { return {*this}; }

    template <Kind MOVED, bool MAY_BE_QUIET = true>
    [[gnu::always_inline]] void Add(int from, int to, Kind promotion) {
        const int index = list.size;
        list.Add(from, to, promotion);
        // The en-passant square is empty, so only a pawn captures there.
        const Kind victim = MOVED == Pawn && to == position.enPassant ? Pawn : position.KindAt(to);
        const bool isQuiet = victim == NoKind && promotion == Pawn;
        const int capture = CAPTURE_RANK + 8 * (PIECE_VALUES[victim] + PIECE_VALUES[promotion]) - MOVED;
        if (namedTargets & Bit(to)) [[unlikely]] {
            const Move move = list.moves[index];
            if (move == tableMove) {
                ranks[index] = TABLE_MOVE_RANK;
                tableMoveIndex = index;
            } else if (!isQuiet) {
                ranks[index] = capture;
            } else if (move == killers[0] || move == killers[1]) {
                ranks[index] = KILLER_RANK + (move == killers[0]);
            } else if (move == counter) {
                ranks[index] = KILLER_RANK - 1;
            } else {
                ranks[index] = Quiet<MOVED>(from, to);
            }
            return;
        }
        ranks[index] = MAY_BE_QUIET && isQuiet ? Quiet<MOVED>(from, to) : capture;
    }

    template <Kind MOVED>
    [[gnu::always_inline]] int Quiet(int from, int to) const {
        const int piece = ContinuationHistory::Piece(position.side, MOVED);
        return history.Of(position.side, from, to) + reply[piece][to] + followUp[piece][to];
    }
};

int FirstOfTheBest(const int* ranks, int size) {
#if defined(__x86_64__)
    if (HAS_AVX2) return FirstOfTheBestWide(ranks, size);
#endif
    return FirstOfTheBestNarrow(ranks, size);
}

} // namespace

bool LosesMaterial(const Position& position, Move move) {
    // `balance` is what the side that captured last has won so far; `exposed` is its piece on the square.
    int balance = PIECE_VALUES[position.Victim(move)];
    Kind exposed = position.KindAt(move.from);
    if (balance >= PIECE_VALUES[exposed] || exposed == King) return false;

    Bitboard occupied = position.Occupied() ^ Bit(move.from);
    // A capture can only open lines: the leaps stay as they are, and the sliders behind the piece that has gone join.
    Bitboard allAttackers = position.AttackersTo(move.to, occupied);
    const Bitboard diagonal = position.Pieces(Bishop) | position.Pieces(Queen);
    const Bitboard straight = position.Pieces(Rook) | position.Pieces(Queen);
    for (Color side = Other(position.side);; side = Other(side)) {
        const bool isMover = side == position.side;
        const Bitboard attackers = allAttackers & occupied & position.Pieces(side);
        if (!attackers) return isMover;

        // The mover needs to break even, its opponent to gain. A side that cannot even by capturing has lost.
        balance = PIECE_VALUES[exposed] - balance;
        if (isMover ? balance < 0 : balance <= 0) return isMover;

        exposed = Pawn;
        while (!(attackers & position.Pieces(exposed)))
            exposed = static_cast<Kind>(exposed + 1);
        occupied ^= Bit(First(attackers & position.Pieces(exposed)));
        allAttackers |= (BishopAttacks(move.to, occupied) & diagonal) | (RookAttacks(move.to, occupied) & straight);
    }
}

MovePicker::MovePicker(const Position& position, MoveScope scope, Move tableMove, const Killers& killers,
                       const History& history, const Continuations& continuations, Move counter)
    : position(position), scope(scope) {
    // A missing table of continuations scores every move 0.
    static constexpr ContinuationHistory::Table NONE{};
    RankingSink sink{.position = position,
                     .list = list,
                     .ranks = ranks.data(),
                     .tableMoveIndex = tableMoveIndex,
                     .tableMove = tableMove,
                     .killers = killers,
                     .counter = counter,
                     .namedTargets = Bit(tableMove.to) | Bit(killers[0].to) | Bit(killers[1].to) | Bit(counter.to),
                     .history = history,
                     .reply = continuations[0] ? *continuations[0] : NONE,
                     .followUp = continuations[1] ? *continuations[1] : NONE};
    if (scope == MoveScope::Tactical) {
        auto tactical = sink.Tactical();
        Detail::GenerateMovesInto(position, scope, tactical);
    } else {
        Detail::GenerateMovesInto(position, scope, sink);
    }
    std::fill_n(ranks.begin() + list.size, PADDING, NO_RANK);
}

// Most nodes are refuted by one of their first moves, so the list is never sorted and exchanges are judged late.
std::optional<Move> MovePicker::Next() {
    // The table's move outranks every other, so the first call needs no search for the best.
    if (tableMoveIndex >= 0) {
        const Move move = list.moves[tableMoveIndex];
        Remove(tableMoveIndex);
        tableMoveIndex = -1;
        return move;
    }
    while (list.size > 0) {
        // The first of the best-ranked, as the list stands.
        const int best = FirstOfTheBest(ranks.data(), list.size);
        const Move move = list.moves[best];
        const bool isLosing =
            ranks[best] >= CAPTURE_RANK && ranks[best] < TABLE_MOVE_RANK && LosesMaterial(position, move);
        if (isLosing && scope == MoveScope::All) {
            ranks[best] -= LOSING_CAPTURE_PENALTY;
            continue;
        }
        Remove(best);
        if (!isLosing) return move;
    }
    return std::nullopt;
}

void MovePicker::SkipQuietMoves() {
    tableMoveIndex = -1;
    for (int index = list.size - 1; index >= 0; --index)
        if (position.IsQuiet(list.moves[index])) Remove(index);
}

void MovePicker::Remove(int index) {
    --list.size;
    list.moves[index] = list.moves[list.size];
    ranks[index] = ranks[list.size];
    ranks[list.size] = NO_RANK;
}

} // namespace Quorvex::Ai
