#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>

namespace Quorvex::Ai {

/// A set of squares: bit 0 is a1, bit 7 is h1, bit 63 is h8.
using Bitboard = std::uint64_t;

enum Color : std::uint8_t { White, Black };
enum Kind : std::uint8_t { Pawn, Knight, Bishop, Rook, Queen, King, NoKind };

inline constexpr int SQUARE_COUNT = 64;
inline constexpr int KIND_COUNT = 6;
inline constexpr Bitboard FILE_A = 0x0101010101010101;
inline constexpr Bitboard FILE_H = FILE_A << 7;
inline constexpr Bitboard DARK_SQUARES = 0xAA55AA55AA55AA55;

constexpr Color Other(Color color) {
    return static_cast<Color>(color ^ 1);
}
constexpr int FileOf(int square) {
    return square & 7;
}
constexpr int RankOf(int square) {
    return square >> 3;
}
/// The square as the colour sees it from its own side of the board.
constexpr int Relative(Color color, int square) {
    return color == White ? square : square ^ 56;
}
constexpr int ForwardStep(Color color) {
    return color == White ? 8 : -8;
}

constexpr int Distance(int a, int b) {
    const int files = FileOf(a) - FileOf(b);
    const int ranks = RankOf(a) - RankOf(b);
    return std::max({files, -files, ranks, -ranks});
}

constexpr Bitboard Bit(int square) {
    return Bitboard{1} << square;
}
constexpr Bitboard RelativeRankMask(Color color, int rank) {
    return Bitboard{0xFF} << Relative(color, 8 * rank);
}
constexpr int Count(Bitboard set) {
    return std::popcount(set);
}
constexpr int First(Bitboard set) {
    return std::countr_zero(set);
}

constexpr int PopFirst(Bitboard& set) {
    const int square = First(set);
    set &= set - 1;
    return square;
}

constexpr Bitboard Forward(Color color, Bitboard set) {
    return color == White ? set << 8 : set >> 8;
}
constexpr Bitboard Sideways(Bitboard set) {
    return (set & ~FILE_A) >> 1 | (set & ~FILE_H) << 1;
}
constexpr Bitboard PawnAttacks(Color color, Bitboard pawns) {
    return Forward(color, Sideways(pawns));
}

namespace Detail {

using SquareTable = std::array<Bitboard, SQUARE_COUNT>;

/// For each square, the squares reached by up to `limit` equal steps.
constexpr SquareTable Steps(int fileStep, int rankStep, int limit) {
    SquareTable table{};
    for (int square = 0; square < SQUARE_COUNT; ++square) {
        for (int step = 1; step <= limit; ++step) {
            const int file = FileOf(square) + step * fileStep;
            const int rank = RankOf(square) + step * rankStep;
            if (file >= 0 && file < 8 && rank >= 0 && rank < 8) table[square] |= Bit(8 * rank + file);
        }
    }
    return table;
}

/// For each square, the leaps whose squared length lies in the range.
constexpr SquareTable Leaps(int shortest, int longest) {
    SquareTable table{};
    for (int from = 0; from < SQUARE_COUNT; ++from) {
        for (int to = 0; to < SQUARE_COUNT; ++to) {
            const int files = FileOf(from) - FileOf(to);
            const int ranks = RankOf(from) - RankOf(to);
            const int length = files * files + ranks * ranks;
            if (length >= shortest && length <= longest) table[from] |= Bit(to);
        }
    }
    return table;
}

template <int FileStep, int RankStep>
inline constexpr SquareTable RAY = Steps(FileStep, RankStep, 7);
inline constexpr SquareTable KNIGHT_LEAPS = Leaps(5, 5);
inline constexpr SquareTable KING_LEAPS = Leaps(1, 2);
/// By colour, the squares that a pawn on each square attacks.
inline constexpr std::array<SquareTable, 2> PAWN_CAPTURES = [] {
    std::array<SquareTable, 2> table{};
    for (int square = 0; square < SQUARE_COUNT; ++square) {
        table[White][square] = PawnAttacks(White, Bit(square));
        table[Black][square] = PawnAttacks(Black, Bit(square));
    }
    return table;
}();

/// The ray up to and including its first occupied square. The far corner stands in for a missing blocker, since
/// no ray goes on from there.
template <int FileStep, int RankStep>
constexpr Bitboard Slide(int square, Bitboard occupied) {
    const SquareTable& ray = RAY<FileStep, RankStep>;
    const Bitboard blockers = ray[square] & occupied;
    const int blocker = 8 * RankStep + FileStep > 0 ? First(blockers | Bit(63)) : 63 - std::countl_zero(blockers | 1);
    return ray[square] ^ ray[blocker];
}

/// The attacks of a slider traced ray by ray: what the tables below are built from.
constexpr Bitboard TracedBishopAttacks(int square, Bitboard occupied) {
    return Slide<1, 1>(square, occupied) | Slide<-1, 1>(square, occupied) | Slide<1, -1>(square, occupied) |
           Slide<-1, -1>(square, occupied);
}
constexpr Bitboard TracedRookAttacks(int square, Bitboard occupied) {
    return Slide<1, 0>(square, occupied) | Slide<-1, 0>(square, occupied) | Slide<0, 1>(square, occupied) |
           Slide<0, -1>(square, occupied);
}

/// A slider's attacks from one square for every occupancy of the squares that can block it, each found by one
/// multiplication: the product's top bits number the occupancies apart, or together where they block alike.
struct SliderSquare {
    /// The attacks on an empty board.
    Bitboard lines;
    Bitboard mask;
    Bitboard factor;
    const Bitboard* attacks;
    int shift;

    std::size_t Index(Bitboard occupied) const { return ((occupied & mask) * factor) >> shift; }
};
using SliderTable = std::array<SliderSquare, SQUARE_COUNT>;

/// Filled when the program starts, before anything can search: nothing may ask for a slider's attacks while static
/// objects are being made.
extern const SliderTable BISHOP_TABLE;
extern const SliderTable ROOK_TABLE;

} // namespace Detail

constexpr Bitboard KnightAttacks(int square) {
    return Detail::KNIGHT_LEAPS[square];
}
constexpr Bitboard KingAttacks(int square) {
    return Detail::KING_LEAPS[square];
}
/// What a pawn of the colour on the square attacks: `PawnAttacks` of that one square, by a lookup.
constexpr Bitboard PawnAttacksFrom(Color color, int square) {
    return Detail::PAWN_CAPTURES[color][square];
}

inline Bitboard BishopAttacks(int square, Bitboard occupied) {
    const Detail::SliderSquare& entry = Detail::BISHOP_TABLE[square];
    return entry.attacks[entry.Index(occupied)];
}

inline Bitboard RookAttacks(int square, Bitboard occupied) {
    const Detail::SliderSquare& entry = Detail::ROOK_TABLE[square];
    return entry.attacks[entry.Index(occupied)];
}

/// For every kind but the pawn.
inline Bitboard Attacks(Kind kind, int square, Bitboard occupied) {
    switch (kind) {
    case Knight: return KnightAttacks(square);
    case Bishop: return BishopAttacks(square, occupied);
    case Rook: return RookAttacks(square, occupied);
    case Queen: return BishopAttacks(square, occupied) | RookAttacks(square, occupied);
    default: return KingAttacks(square);
    }
}

/// The squares in front of this one on its file.
constexpr Bitboard Ahead(Color color, int square) {
    return color == White ? Detail::RAY<0, 1>[square] : Detail::RAY<0, -1>[square];
}

} // namespace Quorvex::Ai
