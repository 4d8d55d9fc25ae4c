#include "ai-plugin/Evaluation.h"

#include "ai-plugin/EvaluationWeights.h"
#include "ai-plugin/MoveGeneration.h"
#include "ai-plugin/Network.h"

#include <atomic>
#include <memory>
#include <stdexcept>

namespace Quorvex::Ai {
namespace {

constexpr Tapered UNSTOPPABLE_PAWN{0, 350};

// By `Kind`.
constexpr int USUAL_MOBILITY[] = {0, 4, 6, 6, 12};
constexpr int PHASE_WEIGHT[] = {0, 1, 1, 2, 4};

constexpr int FULL_PHASE = 24;
constexpr int FULL_SCALE = 16;
constexpr int KNOWN_WIN = 400;
constexpr Bitboard CENTRE = 0x0000001818000000;

constexpr int FromEdge(int line) {
    return std::min(line, 7 - line);
}

EvaluationWeights weights = DEFAULT_WEIGHTS;
Evaluator evaluator = Network::IS_BUILT_IN ? Evaluator::Network : Evaluator::HandWritten;

using SquareValues = std::array<std::array<Tapered, SQUARE_COUNT>, KIND_COUNT>;

SquareValues SquareValuesOf(const EvaluationWeights& weights) {
    SquareValues table{};
    for (int kind = Pawn; kind <= King; ++kind) {
        const Placement& row = weights.placements[kind];
        for (int square = 0; square < SQUARE_COUNT; ++square) {
            const int file = FromEdge(FileOf(square)), rank = RankOf(square);
            table[kind][square] = row.material + row.byFile[file] + row.byRank[rank] + row.bySquare[rank][file];
            if (kind == Pawn && Bit(square) & CENTRE) table[kind][square] += weights.centrePawn;
        }
    }
    return table;
}

SquareValues SQUARE_VALUES = SquareValuesOf(DEFAULT_WEIGHTS);

/// What an officer's number of safe squares adds, by `Kind` from the knight on: its steps beyond the usual number and
/// what the number itself adds, in one.
using MobilityValues = std::array<std::array<Tapered, 28>, 4>;

MobilityValues MobilityValuesOf(const EvaluationWeights& weights) {
    MobilityValues table{};
    for (int kind = Knight; kind <= Queen; ++kind)
        for (int mobility = 0; mobility < std::ssize(table[kind - Knight]); ++mobility)
            table[kind - Knight][mobility] = weights.mobilityStep[kind] * (mobility - USUAL_MOBILITY[kind]) +
                                             weights.mobilityByCount[kind - Knight][mobility];
    return table;
}

MobilityValues MOBILITY_VALUES = MobilityValuesOf(DEFAULT_WEIGHTS);

/// For each square, the squares at each distance from it in king steps.
constexpr auto DISTANCE_RINGS = [] {
    std::array<std::array<Bitboard, 8>, SQUARE_COUNT> rings{};
    for (int from = 0; from < SQUARE_COUNT; ++from)
        for (int to = 0; to < SQUARE_COUNT; ++to)
            rings[from][Distance(from, to)] |= Bit(to);
    return rings;
}();

/// Of some squares on one file, the one furthest up the board as `Us` sees it.
template <Color Us>
int MostAdvanced(Bitboard squares) {
    return Us == White ? 63 - std::countl_zero(squares) : First(squares);
}

Bitboard FileMask(int square) {
    return FILE_A << FileOf(square);
}

/// What each side attacks, gathered while its pieces are scored.
struct AttackMaps {
    Bitboard byPawns[2]{};
    Bitboard byKind[2][KIND_COUNT]{};
    Bitboard all[2]{};

    Bitboard ByMinors(Color color) const { return byKind[color][Knight] | byKind[color][Bishop]; }
    /// Of the officers that reach the squares around the other side's king: how many, their units, and how many
    /// squares of its ring they attack.
    int kingAttackers[2]{};
    int kingAttackUnits[2]{};
    int kingRingAttacks[2]{};
};

/// The king's ring and the squares in front of it, where an attack on the king begins.
Bitboard KingZone(Color color, int king) {
    const Bitboard ring = KingAttacks(king) | Bit(king);
    return ring | Forward(color, ring);
}

template <Color Us>
Tapered PassedPawn(const Position& position, int square) {
    constexpr Color them = Other(Us);
    const int rank = RankOf(Relative(Us, square));
    if (rank == 7) return {};
    const int stop = square + ForwardStep(Us);
    const int ourKing = position.KingSquare(Us);
    const int theirKing = position.KingSquare(them);

    Tapered score = weights.passedPawnByRank[rank];
    if (position.Occupied() & Bit(stop)) {
        score.end = score.end * 2 / 3;
        score += weights.passedBlocked;
    }
    const int advance = std::max(0, rank - 2);
    score += weights.passedTheirKing * (advance * Distance(theirKing, stop));
    score += weights.passedOurKing * (advance * Distance(ourKing, stop));

    if (!position.Officers(them) && !(Ahead(Us, square) & position.Occupied())) {
        const int kingSteps = Distance(theirKing, Relative(Us, 56 + FileOf(square))) - (position.side == them);
        if (kingSteps > std::min(5, 7 - rank)) score += UNSTOPPABLE_PAWN;
    }
    return score;
}

/// What one side's pawns make of their placement against the other side's pawns, which nothing else changes.
struct PawnStructure {
    Tapered score;
    Bitboard passed = 0;
    /// The king's placement with its shelter and storm, which depend on the pawns and the king's square alone: kept
    /// for the square it was last found for, as the king seldom moves while the pawns stay.
    Tapered shelter;
    int shelterSquare = Position::NO_SQUARE;
};

/// Kept by the pawns' key: a term that looks at anything but the pawns belongs in `Pawns`.
template <Color Us>
PawnStructure PawnsAlone(const Position& position) {
    const Bitboard ours = position.Pieces(Us, Pawn);
    const Bitboard theirs = position.Pieces(Other(Us), Pawn);
    const Bitboard theirAttacks = PawnAttacks(Other(Us), theirs);
    PawnStructure structure{.score = weights.connectedPawn * Count(ours & (Sideways(ours) | PawnAttacks(Us, ours)))};
    Tapered& score = structure.score;
    for (Bitboard pawns = ours; pawns;) {
        const int square = PopFirst(pawns);
        const Bitboard ahead = Ahead(Us, square);
        const Bitboard besideFiles = Sideways(FileMask(square));
        score += SQUARE_VALUES[Pawn][Relative(Us, square)];
        if (!(ours & besideFiles))
            score += weights.isolatedPawn;
        else if (!(ours & besideFiles & ~Sideways(ahead)) && Bit(square + ForwardStep(Us)) & theirAttacks)
            // No pawn beside or behind can come to its help, and it cannot step up safely.
            score += weights.backwardPawn;
        if (ours & ahead)
            score += weights.doubledPawn;
        else if (!(theirs & (ahead | Sideways(ahead))))
            structure.passed |= Bit(square);
    }
    return structure;
}

/// The pawn structures of recent positions, by their pawns' key. Each thread that evaluates keeps its own, and drops
/// it when the weights change.
class PawnCache {
public:
    PawnStructure* Find(const Position& position) {
        if (const unsigned current = weightsGeneration.load(std::memory_order_relaxed); generation != current) {
            // An emptied entry's key, 0, is that of a board without pawns, whose structure is empty under any weights.
            entries.fill({});
            generation = current;
        }
        Entry& entry = entries[position.PawnKey() % SIZE];
        if (entry.key != position.PawnKey())
            entry = {position.PawnKey(), {PawnsAlone<White>(position), PawnsAlone<Black>(position)}};
        return entry.sides;
    }

    /// Starts bringing in the entry that `Find` will look at, which may lie on two lines of the cache.
    void Prefetch(const Position& position) const {
        const auto* entry = reinterpret_cast<const std::byte*>(&entries[position.PawnKey() % SIZE]);
        __builtin_prefetch(entry);
        __builtin_prefetch(entry + sizeof(Entry) - 1);
    }

    /// Counts the changes of the weights.
    static inline std::atomic<unsigned> weightsGeneration = 0;

private:
    static constexpr std::size_t SIZE = 1 << 12;
    struct Entry {
        std::uint64_t key = 0;
        PawnStructure sides[2];
    };
    std::array<Entry, SIZE> entries{};
    unsigned generation = weightsGeneration.load(std::memory_order_relaxed);
};

template <Color Us>
Tapered Pawns(const Position& position, const PawnStructure& structure) {
    Tapered score = structure.score;
    for (Bitboard passed = structure.passed; passed;)
        score += PassedPawn<Us>(position, PopFirst(passed));
    return score;
}

/// Scores one kind of officer and notes its attacks near the enemy king.
template <Color Us, Kind Officer>
Tapered Officers(const Position& position, AttackMaps& attacked) {
    constexpr Color them = Other(Us);
    const Bitboard ourPawns = position.Pieces(Us, Pawn);
    const Bitboard theirPawns = position.Pieces(them, Pawn);
    const Bitboard unsafe = attacked.byPawns[them];
    const Bitboard kingRing = KingAttacks(position.KingSquare(them));
    const Bitboard kingZone = KingZone(them, position.KingSquare(them));

    Tapered score;
    for (Bitboard pieces = position.Pieces(Us, Officer); pieces;) {
        const int square = PopFirst(pieces);
        const Bitboard attacks = Attacks(Officer, square, position.Occupied());
        attacked.all[Us] |= attacks;
        attacked.byKind[Us][Officer] |= attacks;
        score += SQUARE_VALUES[Officer][Relative(Us, square)];
        const int mobility = Count(attacks & ~unsafe & ~position.Pieces(Us));
        score += MOBILITY_VALUES[Officer - Knight][mobility];
        if (attacks & kingZone) {
            ++attacked.kingAttackers[Us];
            attacked.kingAttackUnits[Us] += weights.kingAttackerUnits[Officer];
            attacked.kingRingAttacks[Us] += Count(attacks & kingRing);
        }
        if (Bit(square) & unsafe) score += weights.officerAttackedByPawn;

        if (Officer == Rook && !(ourPawns & FileMask(square)))
            score += theirPawns & FileMask(square) ? weights.rookOnHalfOpenFile : weights.rookOnOpenFile;
        if (Officer == Rook && RankOf(Relative(Us, square)) == 6 &&
            (theirPawns & RelativeRankMask(Us, 6) || RankOf(Relative(Us, position.KingSquare(them))) == 7))
            score += weights.rookOnSeventh;
        if (Officer == Knight && RankOf(Relative(Us, square)) >= 3 && Bit(square) & attacked.byPawns[Us] &&
            !(theirPawns & Sideways(Ahead(Us, square))))
            score += weights.knightOutpost;
    }
    return score;
}

template <Color Us>
Tapered KingAndShield(const Position& position, int king) {
    constexpr Color them = Other(Us);
    Tapered score = SQUARE_VALUES[King][Relative(Us, king)];
    for (Bitboard beside = Bit(king) | Sideways(Bit(king)); beside;) {
        const int square = PopFirst(beside);
        const Bitboard shield = position.Pieces(Us, Pawn) & (Ahead(Us, square) | Bit(square));
        if (!shield)
            score += weights.shieldPawnMissing;
        else if (!(shield & KingAttacks(king)))
            score += weights.shieldPawnAdvanced;
        if (const Bitboard storm = position.Pieces(them, Pawn) & FileMask(square))
            if (const int stormRank = RankOf(Relative(them, MostAdvanced<them>(storm))))
                score += weights.pawnStorm[stormRank];
    }
    // The nearest pawn lies on the first ring around the king that holds one.
    int nearest = 0;
    if (const Bitboard pawns = position.Pieces(Pawn)) {
        nearest = 1;
        while (!(pawns & DISTANCE_RINGS[king][nearest]))
            ++nearest;
    }
    return score + weights.kingPawnDistance * nearest;
}

template <Color Us>
Tapered Side(const Position& position, PawnStructure& pawns, AttackMaps& attacked) {
    if (const int king = position.KingSquare(Us); pawns.shelterSquare != king) {
        pawns.shelter = KingAndShield<Us>(position, king);
        pawns.shelterSquare = king;
    }
    Tapered score = Pawns<Us>(position, pawns) + pawns.shelter;
    score += Officers<Us, Knight>(position, attacked);
    score += Officers<Us, Bishop>(position, attacked);
    score += Officers<Us, Rook>(position, attacked);
    score += Officers<Us, Queen>(position, attacked);
    attacked.all[Us] |= attacked.byPawns[Us] | KingAttacks(position.KingSquare(Us));
    if (Count(position.Pieces(Us, Bishop)) >= 2) score += weights.bishopPair;
    return score;
}

/// The danger that `Us` makes for the other king, once both sides' attacks are known. Attackers are worth more
/// together than apart: one alone, without the queen, counts for nothing.
template <Color Us>
int KingDanger(const Position& position, const AttackMaps& attacked) {
    constexpr Color them = Other(Us);
    const bool hasQueen = position.Pieces(Us, Queen) != 0;
    if (attacked.kingAttackers[Us] < (hasQueen ? 1 : 2)) return 0;
    const int king = position.KingSquare(them);
    const Bitboard ring = KingAttacks(king);
    const Bitboard defended = attacked.byPawns[them] | attacked.ByMinors(them) | attacked.byKind[them][Rook];
    const Bitboard weak = ring & attacked.all[Us] & ~defended;

    // A check from a square that is ours to take and that no enemy piece guards.
    const Bitboard safe = ~position.Pieces(Us) & ~attacked.all[them];
    const Bitboard occupied = position.Occupied();
    const Bitboard diagonal = BishopAttacks(king, occupied);
    const Bitboard straight = RookAttacks(king, occupied);
    const Bitboard checks[] = {0, KnightAttacks(king), diagonal, straight, diagonal | straight};

    int units = attacked.kingAttackUnits[Us] + weights.kingRingAttackUnits * attacked.kingRingAttacks[Us] +
                weights.kingWeakSquareUnits * Count(weak);
    for (const Kind kind : {Knight, Bishop, Rook, Queen})
        if (checks[kind] & attacked.byKind[Us][kind] & safe) units += weights.kingSafeCheckUnits[kind];
    if (!hasQueen) units -= weights.kingNoQueenUnits;
    if (units <= 0) return 0;
    return std::min(weights.kingDangerCap, units * units / std::max(1, weights.kingDangerDivisor));
}

/// What `Us` threatens of the other side's pieces, once both sides' attacks are known.
template <Color Us>
Tapered Threats(const Position& position, const AttackMaps& attacked) {
    constexpr Color them = Other(Us);
    const Bitboard bigger = position.Pieces(them, Rook) | position.Pieces(them, Queen);
    Tapered score = weights.attackedByMinor * Count(attacked.ByMinors(Us) & bigger);
    score += weights.queenAttackedByRook * Count(attacked.byKind[Us][Rook] & position.Pieces(them, Queen));

    // A step of a pawn, one square or two from its first rank, to a square the enemy's pawns do not guard and that
    // is ours as much as theirs.
    const Bitboard empty = ~position.Occupied();
    Bitboard pushes = Forward(Us, position.Pieces(Us, Pawn)) & empty;
    pushes |= Forward(Us, pushes & RelativeRankMask(Us, 2)) & empty;
    pushes &= ~attacked.byPawns[them] & (attacked.all[Us] | ~attacked.all[them]);
    score += weights.pawnPushThreat * Count(PawnAttacks(Us, pushes) & position.Officers(them));

    const Bitboard safePawns = position.Pieces(Us, Pawn) & (attacked.all[Us] | ~attacked.all[them]);
    score += weights.threatBySafePawn * Count(PawnAttacks(Us, safePawns) & position.Officers(them));

    // The side to move can take care of one threat itself.
    if (position.side == them) {
        const Bitboard loose =
            position.Pieces(them) & ~position.Pieces(them, King) & attacked.all[Us] & ~attacked.all[them];
        score += weights.hanging * Count(loose);
    }
    return score;
}

/// The centre files of each side's second to fourth ranks.
constexpr Bitboard SPACE_AREA[] = {0x000000003C3C3C00, 0x003C3C3C00000000};

/// The room behind the pawns, and what the passed pawns make of the pieces around them, once both sides' attacks
/// are known.
template <Color Us>
Tapered RoomAndPassers(const Position& position, const PawnStructure& structure, const AttackMaps& attacked) {
    constexpr Color them = Other(Us);
    const Bitboard ourPawns = position.Pieces(Us, Pawn);
    const Bitboard area = SPACE_AREA[Us] & ~ourPawns & ~attacked.byPawns[them];
    Bitboard behind = Forward(them, ourPawns);
    behind |= Forward(them, behind);
    behind |= Forward(them, behind);
    Tapered score = weights.space * (Count(area) + Count(area & behind));

    const Bitboard occupied = position.Occupied();
    for (Bitboard passed = structure.passed; passed;) {
        const int square = PopFirst(passed);
        const int advance = std::max(0, RankOf(Relative(Us, square)) - 2);
        if (RookAttacks(square, occupied) & Ahead(them, square) & position.Pieces(Us, Rook))
            score += weights.rookBehindPassed;
        const Bitboard stop = Bit(square + ForwardStep(Us));
        if (!(occupied & stop) && (stop & attacked.all[Us] || !(stop & attacked.all[them])))
            score += weights.passedFree * advance;
    }
    return score;
}

int OfficerMaterial(const Position& position, Color color) {
    int material = 0;
    for (Bitboard officers = position.Officers(color); officers;)
        material += PIECE_VALUES[position.KindAt(PopFirst(officers))];
    return material;
}

bool CanForceMate(const Position& position, Color color) {
    const Bitboard bishops = position.Pieces(color, Bishop);
    return position.Pieces(color, Queen) || position.Pieces(color, Rook) ||
           (bishops && position.Pieces(color, Knight)) || (bishops & DARK_SQUARES && bishops & ~DARK_SQUARES);
}

/// Guides the mating of a bare king: drive it to the edge, or to a corner of the bishop's colour, and come close.
int AgainstBareKing(const Position& position, Color winner) {
    const Color loser = Other(winner);
    const int hunter = position.KingSquare(winner);
    const int prey = position.KingSquare(loser);
    if (position.side == loser && !position.IsInCheck(loser) && !HasLegalMove(position)) return 0;

    int score = KNOWN_WIN + OfficerMaterial(position, winner);
    for (Bitboard pawns = position.Pieces(winner, Pawn); pawns;)
        score += PIECE_VALUES[Pawn] + 10 * RankOf(Relative(winner, PopFirst(pawns)));

    const int kingsApart = std::abs(FileOf(hunter) - FileOf(prey)) + std::abs(RankOf(hunter) - RankOf(prey));
    score += 8 * (14 - kingsApart) + 20 * (6 - FromEdge(FileOf(prey)) - FromEdge(RankOf(prey)));

    if (Count(position.Officers(winner)) == 2 && position.Pieces(Knight) && position.Pieces(Bishop)) {
        const int file = position.Pieces(Bishop) & DARK_SQUARES ? FileOf(prey) : 7 - FileOf(prey);
        score += 50 * std::abs(7 - file - RankOf(prey));
    }
    return score;
}

/// How much of its advantage the side ahead can hope to use, out of `FULL_SCALE`.
int WinningChances(const Position& position, Color ahead) {
    if (!position.Pieces(ahead, Pawn)) {
        if (!CanForceMate(position, ahead)) return 1;
        const int lead = OfficerMaterial(position, ahead) - OfficerMaterial(position, Other(ahead));
        if (lead <= PIECE_VALUES[Bishop]) return FULL_SCALE / 4;
    }
    const Bitboard bishops = position.Pieces(Bishop);
    const bool hasOneBishopEach = Count(bishops) == 2 && position.Officers(White) && position.Officers(Black) &&
                                  (position.Officers(White) | position.Officers(Black)) == bishops;
    return hasOneBishopEach && Count(bishops & DARK_SQUARES) == 1 ? FULL_SCALE / 2 : FULL_SCALE;
}

int ForWhite(const Position& position, PawnCache& pawnCache) {
    for (const Color color : {White, Black})
        if (std::has_single_bit(position.Pieces(Other(color))) && CanForceMate(position, color))
            return (color == White ? 1 : -1) * AgainstBareKing(position, color);

    int phase = 0;
    for (const Kind kind : {Knight, Bishop, Rook, Queen})
        phase += PHASE_WEIGHT[kind] * Count(position.Pieces(kind));
    phase = std::min(phase, FULL_PHASE);

    AttackMaps attacked;
    attacked.byPawns[White] = PawnAttacks(White, position.Pieces(White, Pawn));
    attacked.byPawns[Black] = PawnAttacks(Black, position.Pieces(Black, Pawn));
    PawnStructure* const pawns = pawnCache.Find(position);
    Tapered lead = Side<White>(position, pawns[White], attacked) + Side<Black>(position, pawns[Black], attacked) * -1;
    lead += Threats<White>(position, attacked) + Threats<Black>(position, attacked) * -1;
    lead += RoomAndPassers<White>(position, pawns[White], attacked) +
            RoomAndPassers<Black>(position, pawns[Black], attacked) * -1;
    lead.middle += KingDanger<White>(position, attacked) - KingDanger<Black>(position, attacked);
    const int blended = (lead.middle * phase + lead.end * (FULL_PHASE - phase)) / FULL_PHASE;
    const int tempo = position.side == White ? weights.tempo : -weights.tempo;
    return (blended + tempo) * WinningChances(position, blended > 0 ? White : Black) / FULL_SCALE;
}

#ifdef QUORVEX_NETWORK_BUILT_IN
/// Far below any mate's score, whatever a net makes of a position.
constexpr int MAX_NETWORK_SCORE = 10'000;

/// The net's score, which only rules of the game add to: the mates that the hand-written evaluation knows how to force
/// against a bare king, and the endings that material alone cannot win. A residual net adds its score to the
/// hand-written evaluation's, which has those rules already.
int NetworkForWhite(const Position& position, PawnCache& pawnCache) {
    for (const Color color : {White, Black})
        if (std::has_single_bit(position.Pieces(Other(color))) && CanForceMate(position, color))
            return (color == White ? 1 : -1) * AgainstBareKing(position, color);
    const Network& network = Network::Embedded();
    // The hand-written evaluation starts with the pawns' entry, which arrives while the net's output is worked out.
    if (network.IsResidual()) pawnCache.Prefetch(position);
    const int ours = std::clamp(network.EvaluateKept(position), -MAX_NETWORK_SCORE, MAX_NETWORK_SCORE);
    const int forWhite = position.side == White ? ours : -ours;
    if (network.IsResidual())
        return std::clamp(ForWhite(position, pawnCache) + forWhite, -MAX_NETWORK_SCORE, MAX_NETWORK_SCORE);
    return forWhite * WinningChances(position, forWhite > 0 ? White : Black) / FULL_SCALE;
}
#endif

/// The evaluations of recent positions, by the position's key, which holds everything that the evaluation looks at.
/// Searches meet the same positions again: in the next iteration, and when a move is searched a second time with a
/// wider window or at its full depth. Each thread keeps its own, and drops it when the weights change.
class EvaluationCache {
public:
    int Find(const Position& position, std::uint64_t key, PawnCache& pawnCache,
             int (*compute)(const Position&, PawnCache&)) {
        if (const unsigned current = PawnCache::weightsGeneration.load(std::memory_order_relaxed);
            generation != current) {
            entries.fill({});
            generation = current;
        }
        Entry& entry = entries[key % SIZE];
        if (entry.key != key || !entry.isFilled) entry = {key, compute(position, pawnCache), true};
        return entry.forWhite;
    }

    void Prefetch(std::uint64_t key) const { __builtin_prefetch(&entries[key % SIZE]); }

private:
    static constexpr std::size_t SIZE = 1 << 14;
    struct Entry {
        std::uint64_t key = 0;
        std::int32_t forWhite = 0;
        bool isFilled = false;
    };
    std::array<Entry, SIZE> entries{};
    unsigned generation = PawnCache::weightsGeneration.load(std::memory_order_relaxed);
};

} // namespace

class EvaluationCaches {
public:
    EvaluationCache evaluations;
    PawnCache pawns;
};

EvaluationCaches& ThisThreadsCaches() {
    thread_local const std::unique_ptr<EvaluationCaches> caches = std::make_unique<EvaluationCaches>();
    return *caches;
}

const EvaluationWeights& Weights() {
    return weights;
}

void UseWeights(const EvaluationWeights& chosen) {
    weights = chosen;
    SQUARE_VALUES = SquareValuesOf(chosen);
    MOBILITY_VALUES = MobilityValuesOf(chosen);
    ++PawnCache::weightsGeneration;
}

void UseEvaluator(Evaluator chosen) {
    if (chosen == Evaluator::Network && !Network::IS_BUILT_IN)
        throw std::invalid_argument("the engine was built without a net");
    evaluator = chosen;
    ++PawnCache::weightsGeneration;
}

Evaluator CurrentEvaluator() {
    return evaluator;
}

int Evaluate(const Position& position) {
    return Evaluate(position, position.Key());
}

int Evaluate(const Position& position, std::uint64_t key) {
    return Evaluate(position, key, ThisThreadsCaches());
}

int Evaluate(const Position& position, std::uint64_t key, EvaluationCaches& caches) {
#ifdef QUORVEX_NETWORK_BUILT_IN
    const int forWhite = caches.evaluations.Find(position, key, caches.pawns,
                                                 evaluator == Evaluator::Network ? NetworkForWhite : ForWhite);
#else
    const int forWhite = caches.evaluations.Find(position, key, caches.pawns, ForWhite);
#endif
    return position.side == White ? forWhite : -forWhite;
}

void PrefetchEvaluation(std::uint64_t key, const EvaluationCaches& caches) {
    caches.evaluations.Prefetch(key);
}

bool IsDeadDraw(const Position& position) {
    if (position.Pieces(Pawn) | position.Pieces(Rook) | position.Pieces(Queen)) return false;
    return Count(position.Occupied()) <= 3;
}

} // namespace Quorvex::Ai
