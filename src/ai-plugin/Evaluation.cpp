#include "ai-plugin/Evaluation.h"

#include "ai-plugin/MoveGeneration.h"

namespace Quorvex::Ai {
namespace {

/// Centipawns in the middle game and in the ending; the material on the board blends the two.
struct Tapered {
    int middle = 0;
    int end = 0;

    constexpr Tapered operator+(Tapered other) const { return {middle + other.middle, end + other.end}; }
    constexpr Tapered operator*(int factor) const { return {middle * factor, end * factor}; }
    constexpr void operator+=(Tapered other) { *this = *this + other; }
};

/// What a kind of piece is worth, and what its file (from the nearer edge) and its rank (from home) add.
struct Placement {
    Tapered material;
    Tapered byFile[4];
    Tapered byRank[8];
};

// clang-format off
constexpr Placement PLACEMENTS[KIND_COUNT] = {
    {{88, 110},   {{-8, 2}, {-2, 0}, {2, -2}, {6, -2}},
                  {{}, {0, 0}, {2, -2}, {4, 2}, {10, 10}, {22, 26}, {45, 50}, {}}},
    {{325, 310},  {{-26, -20}, {-8, -6}, {4, 4}, {8, 10}},
                  {{-20, -20}, {-8, -8}, {4, 2}, {10, 10}, {18, 10}, {18, 4}, {2, -8}, {-30, -20}}},
    {{335, 325},  {{-6, -8}, {3, -2}, {1, 2}, {2, 5}},
                  {{-12, -8}, {2, -3}, {6, 2}, {7, 5}, {7, 5}, {6, 2}, {-2, -3}, {-12, -8}}},
    {{470, 540},  {{-5, 0}, {-3, 0}, {3, 0}, {8, 0}},
                  {{0, -2}, {-8, -2}, {-8, -2}, {-6, 0}, {0, 4}, {6, 4}, {16, 12}, {10, 6}}},
    {{960, 990},  {{-5, -12}, {-1, -3}, {1, 4}, {2, 9}},
                  {{2, -16}, {3, -9}, {0, 0}, {-3, 8}, {-4, 10}, {-3, 8}, {-6, 4}, {-4, 0}}},
    {{0, 0},      {{20, -26}, {34, -6}, {4, 8}, {-12, 13}},
                  {{10, -30}, {-14, -8}, {-42, 6}, {-62, 15}, {-72, 19}, {-76, 18}, {-80, 2}, {-80, -24}}},
};
// clang-format on

constexpr Tapered CENTRE_PAWN{16, 0};
constexpr Tapered DOUBLED_PAWN{-10, -22};
constexpr Tapered ISOLATED_PAWN{-10, -12};
constexpr Tapered CONNECTED_PAWN{6, 6};
constexpr Tapered PASSED_PAWN_BY_RANK[8] = {{}, {0, 6}, {2, 10}, {8, 24}, {22, 46}, {44, 84}, {70, 130}, {}};
constexpr Tapered UNSTOPPABLE_PAWN{0, 350};
constexpr Tapered BISHOP_PAIR{28, 48};
constexpr Tapered ROOK_ON_OPEN_FILE{26, 8};
constexpr Tapered ROOK_ON_HALF_OPEN_FILE{12, 6};
constexpr Tapered KNIGHT_OUTPOST{20, 12};
constexpr Tapered OFFICER_ATTACKED_BY_PAWN{-38, -28};
constexpr Tapered SHIELD_PAWN_ADVANCED{-9, 0};
constexpr Tapered SHIELD_PAWN_MISSING{-24, 0};
constexpr int TEMPO = 10;

// By `Kind`.
constexpr Tapered MOBILITY_STEP[] = {{}, {5, 4}, {5, 5}, {2, 4}, {1, 3}};
constexpr int USUAL_MOBILITY[] = {0, 4, 6, 6, 12};
constexpr int KING_PRESSURE[] = {0, 3, 2, 3, 4};
constexpr int PHASE_WEIGHT[] = {0, 1, 1, 2, 4};

constexpr int FULL_PHASE = 24;
constexpr int MAX_KING_DANGER = 450;
constexpr int FULL_SCALE = 16;
constexpr int KNOWN_WIN = 400;
constexpr Bitboard CENTRE = 0x0000001818000000;

constexpr int FromEdge(int line) {
    return std::min(line, 7 - line);
}

constexpr auto SQUARE_VALUES = [] {
    std::array<std::array<Tapered, SQUARE_COUNT>, KIND_COUNT> table{};
    for (int kind = Pawn; kind <= King; ++kind) {
        const Placement& row = PLACEMENTS[kind];
        for (int square = 0; square < SQUARE_COUNT; ++square) {
            table[kind][square] = row.material + row.byFile[FromEdge(FileOf(square))] + row.byRank[RankOf(square)];
            if (kind == Pawn && Bit(square) & CENTRE) table[kind][square] += CENTRE_PAWN;
        }
    }
    return table;
}();

Bitboard FileMask(int square) {
    return FILE_A << FileOf(square);
}

template <Color Us>
Tapered PassedPawn(const Position& position, int square) {
    constexpr Color them = Other(Us);
    const int rank = RankOf(Relative(Us, square));
    if (rank == 7) return {};
    const int stop = square + ForwardStep(Us);
    const int ourKing = position.KingSquare(Us);
    const int theirKing = position.KingSquare(them);

    Tapered score = PASSED_PAWN_BY_RANK[rank];
    if (position.Occupied() & Bit(stop)) score.end = score.end * 2 / 3;
    score.end += std::max(0, rank - 2) * (4 * Distance(theirKing, stop) - 2 * Distance(ourKing, stop));

    if (!position.Officers(them) && !(Ahead(Us, square) & position.Occupied())) {
        const int kingSteps = Distance(theirKing, Relative(Us, 56 + FileOf(square))) - (position.side == them);
        if (kingSteps > std::min(5, 7 - rank)) score += UNSTOPPABLE_PAWN;
    }
    return score;
}

template <Color Us>
Tapered Pawns(const Position& position) {
    const Bitboard ours = position.Pieces(Us, Pawn);
    const Bitboard theirs = position.Pieces(Other(Us), Pawn);
    Tapered score = CONNECTED_PAWN * Count(ours & (Sideways(ours) | PawnAttacks(Us, ours)));
    for (Bitboard pawns = ours; pawns;) {
        const int square = PopFirst(pawns);
        const Bitboard ahead = Ahead(Us, square);
        score += SQUARE_VALUES[Pawn][Relative(Us, square)];
        if (!(ours & Sideways(FileMask(square)))) score += ISOLATED_PAWN;
        if (ours & ahead)
            score += DOUBLED_PAWN;
        else if (!(theirs & (ahead | Sideways(ahead))))
            score += PassedPawn<Us>(position, square);
    }
    return score;
}

/// Scores one kind of officer and adds its attacks near the enemy king to `pressure`.
template <Color Us, Kind Officer>
Tapered Officers(const Position& position, int& pressure) {
    constexpr Color them = Other(Us);
    const Bitboard ourPawns = position.Pieces(Us, Pawn);
    const Bitboard theirPawns = position.Pieces(them, Pawn);
    const Bitboard unsafe = PawnAttacks(them, theirPawns);
    const Bitboard kingRing = KingAttacks(position.KingSquare(them));

    Tapered score;
    for (Bitboard pieces = position.Pieces(Us, Officer); pieces;) {
        const int square = PopFirst(pieces);
        const Bitboard attacks = Attacks(Officer, square, position.Occupied());
        score += SQUARE_VALUES[Officer][Relative(Us, square)];
        score += MOBILITY_STEP[Officer] * (Count(attacks & ~unsafe & ~position.Pieces(Us)) - USUAL_MOBILITY[Officer]);
        if (attacks & kingRing) pressure += KING_PRESSURE[Officer] + Count(attacks & kingRing);
        if (Bit(square) & unsafe) score += OFFICER_ATTACKED_BY_PAWN;

        if (Officer == Rook && !(ourPawns & FileMask(square)))
            score += theirPawns & FileMask(square) ? ROOK_ON_HALF_OPEN_FILE : ROOK_ON_OPEN_FILE;
        if (Officer == Knight && RankOf(Relative(Us, square)) >= 3 && Bit(square) & PawnAttacks(Us, ourPawns) &&
            !(theirPawns & Sideways(Ahead(Us, square))))
            score += KNIGHT_OUTPOST;
    }
    return score;
}

template <Color Us>
Tapered KingAndShield(const Position& position) {
    const int king = position.KingSquare(Us);
    Tapered score = SQUARE_VALUES[King][Relative(Us, king)];
    for (Bitboard beside = Bit(king) | Sideways(Bit(king)); beside;) {
        const int square = PopFirst(beside);
        const Bitboard shield = position.Pieces(Us, Pawn) & (Ahead(Us, square) | Bit(square));
        if (!shield)
            score += SHIELD_PAWN_MISSING;
        else if (!(shield & KingAttacks(king)))
            score += SHIELD_PAWN_ADVANCED;
    }
    return score;
}

template <Color Us>
Tapered Side(const Position& position) {
    int pressure = 0;
    Tapered score = Pawns<Us>(position) + KingAndShield<Us>(position);
    score += Officers<Us, Knight>(position, pressure);
    score += Officers<Us, Bishop>(position, pressure);
    score += Officers<Us, Rook>(position, pressure);
    score += Officers<Us, Queen>(position, pressure);
    if (Count(position.Pieces(Us, Bishop)) >= 2) score += BISHOP_PAIR;
    // Attackers are worth more together than apart, and little without the queen.
    score.middle += std::min(MAX_KING_DANGER, pressure * pressure / (position.Pieces(Us, Queen) ? 2 : 6));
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
    if (position.side == loser && !position.IsInCheck(loser) && LegalMoves(position).empty()) return 0;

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

int ForWhite(const Position& position) {
    for (const Color color : {White, Black})
        if (std::has_single_bit(position.Pieces(Other(color))) && CanForceMate(position, color))
            return (color == White ? 1 : -1) * AgainstBareKing(position, color);

    int phase = 0;
    for (const Kind kind : {Knight, Bishop, Rook, Queen})
        phase += PHASE_WEIGHT[kind] * Count(position.Pieces(kind));
    phase = std::min(phase, FULL_PHASE);

    const Tapered lead = Side<White>(position) + Side<Black>(position) * -1;
    const int blended = (lead.middle * phase + lead.end * (FULL_PHASE - phase)) / FULL_PHASE;
    const int tempo = position.side == White ? TEMPO : -TEMPO;
    return (blended + tempo) * WinningChances(position, blended > 0 ? White : Black) / FULL_SCALE;
}

} // namespace

int Evaluate(const Position& position) {
    return position.side == White ? ForWhite(position) : -ForWhite(position);
}

bool IsDeadDraw(const Position& position) {
    if (position.Pieces(Pawn) | position.Pieces(Rook) | position.Pieces(Queen)) return false;
    return Count(position.Occupied()) <= 3;
}

} // namespace Quorvex::Ai
