#pragma once

#include "ai-plugin/Bitboards.h"
#include "ai-plugin/Network.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

namespace Quorvex::Ai {

/// Castling is the king's double step, en passant a pawn's move to the en-passant square. `Move{}` is no move.
struct Move {
    std::uint8_t from;
    std::uint8_t to;
    /// `Pawn` when the move promotes nothing.
    Kind promotion;

    /// All three fields at once, without a branch for each: the move pickers compare every move they rank.
    bool operator==(const Move& other) const {
        return ((from ^ other.from) | (to ^ other.to) | (promotion ^ other.promotion)) == 0;
    }
    bool IsPromotion() const { return promotion != Pawn; }
    /// "e2e4" or "e7e8q".
    std::string ToString() const;
};

/// One of the four ways to castle. Its index in `CASTLINGS` is its bit in the rights.
struct Castling {
    char letter;
    Color color;
    int king, kingTo, rook, rookTo;
};

inline constexpr Castling CASTLINGS[] = {
    {'K', White, 4, 6, 7, 5}, {'Q', White, 4, 2, 0, 3}, {'k', Black, 60, 62, 63, 61}, {'q', Black, 60, 58, 56, 59}};

/// A position, small enough that the search copies it instead of taking moves back.
class Position {
public:
    static constexpr int NO_SQUARE = SQUARE_COUNT;

    Color side = White;
    std::uint8_t castlingRights = 0;
    /// Set only when a pawn stands ready to capture there.
    std::uint8_t enPassant = NO_SQUARE;
    int halfMoveClock = 0;

    /// Nothing for a text that is no FEN, or a position that cannot be searched.
    static std::optional<Position> FromFen(std::string_view fen);

    Kind KindAt(int square) const { return kinds[square]; }
    Bitboard Occupied() const { return byColor[White] | byColor[Black]; }
    Bitboard Pieces(Color color) const { return byColor[color]; }
    Bitboard Pieces(Kind kind) const { return byKind[kind]; }
    Bitboard Pieces(Color color, Kind kind) const { return byColor[color] & byKind[kind]; }
    /// Everything but the king and the pawns.
    Bitboard Officers(Color color) const { return byColor[color] & ~(byKind[Pawn] | byKind[King]); }
    /// Every position has one king of each colour, so the bit scan needs no answer for an empty set, which the
    /// processors without the newer bit instructions would have to branch for.
    int KingSquare(Color color) const { return __builtin_ctzll(Pieces(color, King)); }
    std::uint64_t Key() const;
    /// Identifies where the pawns stand, and nothing else.
    std::uint64_t PawnKey() const { return pawnKey; }
#ifdef QUORVEX_NETWORK_BUILT_IN
    /// The built-in net's sums for the pieces as `perspective` sees them, kept up to date as they move.
    std::span<const std::int16_t, Network::EMBEDDED_HIDDEN> Sums(Color perspective) const {
        return sums.sums[perspective];
    }
#endif

    /// The attackers of both colours, given that only `occupied` blocks lines.
    Bitboard AttackersTo(int square, Bitboard occupied) const;
    bool IsAttacked(int square, Color by) const;
    bool IsInCheck(Color color) const { return IsAttacked(KingSquare(color), Other(color)); }

    bool IsEnPassant(Move move) const { return move.to == enPassant && kinds[move.from] == Pawn; }
    Kind Victim(Move move) const { return IsEnPassant(move) ? Pawn : kinds[move.to]; }
    bool IsQuiet(Move move) const { return Victim(move) == NoKind && !move.IsPromotion(); }

    /// Plays a generated move. False if it leaves the mover in check; the position is then of no use.
    bool Play(Move move) { return Play(move, true); }
    /// The same, for a mover known to stand in check or not. Out of check, a move other than the king's or en passant
    /// can only leave the king in check by opening one of its lines to a slider, so only a move from one of those lines
    /// has the king's lines looked at again.
    bool Play(Move move, bool isInCheck);
    /// Becomes `from` with the move played: the same as a copy of `from` and `Play`, in one pass over the net's sums
    /// where the copy and the move would take two. The copy is made in place, where the caller's own setting up of
    /// the position (as a local that it plays moves into) is seen to be overwritten and left out. A legal move's key
    /// goes to `onKey` as soon as it is known, before the sums are worked out: time in which to fetch what the key
    /// leads to.
    template <typename OnKey = void (*)(std::uint64_t)>
    [[gnu::always_inline]] bool
    Play(const Position& from, Move move, bool isInCheck, OnKey onKey = [](std::uint64_t) {}) {
        Network::Change change;
        if (!PlayOnBoardOf(from, move, isInCheck, change)) return false;
        onKey(Key());
        PlaySums(from, change);
        return true;
    }
    /// The first half of that: becomes `from` with the move played on the board, and notes in `change` what the move
    /// does to the net's sums, which stay unset until `PlaySums`. Enough to tell whether the move is legal and gives
    /// check, so that a move that the search then leaves out costs no work on the sums.
    [[gnu::always_inline]] bool PlayOnBoardOf(const Position& from, Move move, bool isInCheck,
                                              Network::Change& change) {
        static_assert(std::is_trivially_copyable_v<Position>);
#ifdef QUORVEX_NETWORK_BUILT_IN
        // The sums are the last member, and their alignment leaves no room after them. The rest goes in blocks that
        // the compiler copies by registers: for the whole of it at once it would call the library's copy, or use the
        // string instruction, which is slow to start.
        constexpr std::size_t BOARD_SIZE = sizeof(Position) - sizeof(Network::KeptSums);
        constexpr std::size_t BLOCK = 64;
        static_assert(BOARD_SIZE % BLOCK == 0);
        [&]<std::size_t... Block>(std::index_sequence<Block...>) {
            (__builtin_memcpy_inline(reinterpret_cast<std::byte*>(this) + Block * BLOCK,
                                     reinterpret_cast<const std::byte*>(&from) + Block * BLOCK, BLOCK),
             ...);
        }(std::make_index_sequence<BOARD_SIZE / BLOCK>());
        return PlayCopied(move, isInCheck, change);
#else
        __builtin_memcpy_inline(this, &from, sizeof(Position));
        return PlayOnBoard(move, isInCheck, change);
#endif
    }
    /// The second half: the net's sums of `from`, the position that `PlayOnBoardOf` was given, with the move's change.
    void PlaySums([[maybe_unused]] const Position& from, [[maybe_unused]] const Network::Change& change) {
#ifdef QUORVEX_NETWORK_BUILT_IN
        Network::Embedded().Apply(from.sums, sums, change);
#endif
    }
    /// Whether a generated move leaves the mover out of check, found on the board alone.
    bool IsLegal(Move move) const;
    /// Hands the turn over without a move.
    void Pass();

private:
    /// Whether a bishop, rook or queen of `by` attacks the square.
    bool IsAttackedBySlider(int square, Color by) const;
#ifdef QUORVEX_NETWORK_BUILT_IN
    /// `PlayOnBoard`, not inlined where the copy is made.
    bool PlayCopied(Move move, bool isInCheck, Network::Change& change);
#endif
    /// Plays the move on the pieces and the rest but the net's sums, noting what it changes for the net.
    bool PlayOnBoard(Move move, bool isInCheck, Network::Change& change);
    /// Puts the piece on an empty square, or takes it off its own.
    void Toggle(Color color, Kind kind, int square);
    /// Takes the piece from its square to an empty one, where it may arrive as another kind.
    void Shift(Color color, Kind kind, Kind arriving, int from, int to);
    void OfferEnPassant(int square, Color capturer);
    void UpdateCastling(Move move, Kind moved, Network::Change& change);
    bool ReadPlacement(std::string_view field);

    std::array<Bitboard, 2> byColor{};
    std::array<Bitboard, KIND_COUNT> byKind{};
    std::array<Kind, SQUARE_COUNT> kinds{};
    std::uint64_t placementKey = 0;
    std::uint64_t pawnKey = 0;
#ifdef QUORVEX_NETWORK_BUILT_IN
    /// Counted afresh when the pieces are placed, updated as they move and copied with the position: the sums of all
    /// the pieces afresh at each evaluation cost more. (Listing the changes and applying them only when a position is
    /// evaluated, as many are not, took as many instructions.) The last of the members, so that a copy of the rest is
    /// a copy of what comes before them.
    Network::KeptSums sums;
#endif
};

} // namespace Quorvex::Ai
