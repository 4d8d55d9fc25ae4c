/*
 * Turns FEN text into a board and plays moves on it, keeping bitboards, a kind for each square,
 * two hash keys and, with a built-in net, its sums in step. Toggle and Shift are the only writers
 * of the pieces and of the placement and pawn keys, so these agree after either one. A move is
 * first made on the board and then tested for leaving its own king attacked; the sums follow only
 * if it passes. A refused move is not undone, so callers play on a copy or drop the position.
 */
#include "ai-plugin/Position.h"

#include <random>
#include <sstream>

namespace Quorvex::Ai {
namespace {

// A letter's index is its Kind's value, which both the FEN reader and Move::ToString rely on.
constexpr std::string_view LETTERS[] = {"PNBRQK", "pnbrqk"};
constexpr int MAX_PIECES_A_SIDE = 16;
constexpr int MAX_HALF_MOVE_CLOCK = 1000;

/// The random numbers whose exclusive or identifies a position.
struct KeyTable {
    std::uint64_t piece[2][KIND_COUNT][SQUARE_COUNT];
    std::uint64_t castling[16];
    // The extra entry is the key for NO_SQUARE, so Key can index without a branch.
    std::uint64_t enPassant[SQUARE_COUNT + 1];
    std::uint64_t side[2];

    // The generator has its default seed, so the keys are the same in every run as long as the
    // order of filling stays the same.
    KeyTable() {
        std::mt19937_64 generator;
        const auto fill = [&](auto& keys) { std::ranges::generate(keys, std::ref(generator)); };
        for (auto& ofColor : piece)
            std::ranges::for_each(ofColor, fill);
        fill(castling);
        fill(enPassant);
        fill(side);
    }
};

const KeyTable keys;

/// For each square, the castling rights that survive a move from it and those that survive a move to it: any move of
/// the king or a rook ends its rights, and so does a capture of the rook.
struct CastlingKept {
    std::array<std::uint8_t, SQUARE_COUNT> from, to;

    constexpr CastlingKept() : from(), to() {
        from.fill(0xF);
        to.fill(0xF);
        for (const Castling& way : CASTLINGS) {
            // The pointer difference is the index in CASTLINGS, so the loop must bind by
            // reference: 'k' has index 2 and bit 4. Square 60 loses bits 4 and 8 and keeps 0x3.
            const auto right = static_cast<std::uint8_t>(1 << (&way - CASTLINGS));
            from[way.king] &= ~right;
            from[way.rook] &= ~right;
            to[way.rook] &= ~right;
        }
    }
};

constexpr CastlingKept CASTLING_KEPT;

/// For each square, the squares on its lines and diagonals.
constexpr auto QUEEN_LINES = [] {
    std::array<Bitboard, SQUARE_COUNT> lines{};
    for (int from = 0; from < SQUARE_COUNT; ++from)
        for (int to = 0; to < SQUARE_COUNT; ++to) {
            // Blockers are ignored. From 0, square 18 is two files and two ranks away and counts;
            // 17, one file and two ranks away, does not.
            const int files = FileOf(to) - FileOf(from), ranks = RankOf(to) - RankOf(from);
            if (to != from && (files == 0 || ranks == 0 || files == ranks || files == -ranks)) lines[from] |= Bit(to);
        }
    return lines;
}();

std::string SquareName(int square) {
    return {static_cast<char>('a' + FileOf(square)), static_cast<char>('1' + RankOf(square))};
}

} // namespace

std::string Move::ToString() const {
    std::string text = SquareName(from) + SquareName(to);
    if (IsPromotion()) text += LETTERS[Black][promotion];
    return text;
}

std::optional<Position> Position::FromFen(std::string_view fen) {
    // Missing fields keep these defaults, so a placement alone is read as white to move with no
    // rights. A clock that is no number gives 0, and one out of range is clamped.
    std::string placement, active = "w", castling, passed;
    Position position;
    std::istringstream{std::string(fen)} >> placement >> active >> castling >> passed >> position.halfMoveClock;
    if (!position.ReadPlacement(placement) || (active != "w" && active != "b")) return std::nullopt;
    position.side = active == "w" ? White : Black;
    position.halfMoveClock = std::clamp(position.halfMoveClock, 0, MAX_HALF_MOVE_CLOCK);

    const Color lastMover = Other(position.side);
    for (const Color color : {White, Black})
        if (Count(position.Pieces(color, King)) != 1 || Count(position.Pieces(color)) > MAX_PIECES_A_SIDE)
            return std::nullopt;
    // Comes after the count of kings, since finding a king's square needs one on the board. Here
    // the side to move could capture the king.
    if (position.IsInCheck(lastMover)) return std::nullopt;

    // Rights and en-passant squares that the placement does not bear out are dropped.
    for (const Castling& way : CASTLINGS)
        if (castling.find(way.letter) != std::string::npos && position.KingSquare(way.color) == way.king &&
            position.Pieces(way.color, Rook) & Bit(way.rook))
            position.castlingRights |= 1 << (&way - CASTLINGS);

    // Steps the last mover's pawns back one square: with black to move, a white pawn on e4 gives
    // e3, kept only if it is empty.
    Bitboard behindPawns = Forward(position.side, position.Pieces(lastMover, Pawn));
    behindPawns &= RelativeRankMask(lastMover, 2) & ~position.Occupied();
    while (behindPawns)
        if (const int square = PopFirst(behindPawns); SquareName(square) == passed)
            position.OfferEnPassant(square, position.side);
    return position;
}

// Expects a board without pieces, since Toggle flips bits rather than setting them. The field runs
// from the eighth rank down, so its first letter lands on square 56.
bool Position::ReadPlacement(std::string_view field) {
    kinds.fill(NoKind);
    int file = 0;
    int rank = 7;
    for (const char letter : field) {
        if (letter == '/') {
            if (file != 8 || --rank < 0) return false;
            file = 0;
        } else if (letter >= '1' && letter <= '8') {
            file += letter - '0';
            if (file > 8) return false;
        } else {
            const Color color = letter >= 'a' ? Black : White;
            const std::size_t kind = LETTERS[color].find(letter);
            if (kind == std::string_view::npos || file == 8) return false;
            Toggle(color, static_cast<Kind>(kind), 8 * rank + file++);
        }
    }
#ifdef QUORVEX_NETWORK_BUILT_IN
    // Only here are the sums counted from nothing, so all pieces must be placed by now; later
    // moves just add and subtract rows.
    for (const Color perspective : {White, Black}) {
        Network::Accumulator afresh;
        Network::Embedded().Accumulate(*this, perspective, afresh);
        std::copy_n(afresh.sums.begin(), Network::EMBEDDED_HIDDEN, sums.sums[perspective].begin());
    }
#endif
    return file == 8 && rank == 0;
}

std::uint64_t Position::Key() const {
    // Rights, en passant and side are mixed in on request, so code that changes them has no key to
    // update. The half-move clock is not part of the key.
    return placementKey ^ keys.castling[castlingRights] ^ keys.enPassant[enPassant] ^ keys.side[side];
}

// Looks outward from the square: a black pawn attacks it exactly where a white pawn on it would
// attack. Pieces missing from `occupied` stop blocking but can still be in the result, so a caller
// that removes pieces must mask them out.
Bitboard Position::AttackersTo(int square, Bitboard occupied) const {
    return (PawnAttacksFrom(White, square) & Pieces(Black, Pawn)) |
           (PawnAttacksFrom(Black, square) & Pieces(White, Pawn)) | (KnightAttacks(square) & byKind[Knight]) |
           (BishopAttacks(square, occupied) & (byKind[Bishop] | byKind[Queen])) |
           (RookAttacks(square, occupied) & (byKind[Rook] | byKind[Queen])) | (KingAttacks(square) & byKind[King]);
}

// The cheap leaps first; a slider's attacks are looked up only when one of its kind stands on its lines. Every node and
// every move searched asks it for check, so it is inlined where it is called, in the other files too when the engine is
// optimised as a whole.
[[gnu::always_inline]] bool Position::IsAttacked(int square, Color by) const {
    const Bitboard theirs = byColor[by];
    if ((PawnAttacksFrom(Other(by), square) & byKind[Pawn] & theirs) ||
        (KnightAttacks(square) & byKind[Knight] & theirs) || (KingAttacks(square) & byKind[King] & theirs))
        return true;
    return IsAttackedBySlider(square, by);
}

bool Position::IsAttackedBySlider(int square, Color by) const {
    const Bitboard theirs = byColor[by];
    const Bitboard diagonal = (byKind[Bishop] | byKind[Queen]) & theirs;
    if (diagonal & Detail::BISHOP_TABLE[square].lines && BishopAttacks(square, Occupied()) & diagonal) return true;
    const Bitboard straight = (byKind[Rook] | byKind[Queen]) & theirs;
    return straight & Detail::ROOK_TABLE[square].lines && RookAttacks(square, Occupied()) & straight;
}

bool Position::Play(Move move, bool isInCheck) {
    Network::Change change;
    if (!PlayOnBoard(move, isInCheck, change)) return false;
#ifdef QUORVEX_NETWORK_BUILT_IN
    // Source and target are the same sums here, which Apply allows.
    Network::Embedded().Apply(sums, sums, change);
#endif
    return true;
}

bool Position::IsLegal(Move move) const {
    Position board;
    Network::Change change;
    // Passing true asks for the full check test, so the caller need not know whether the mover
    // stands in check. The scratch board's sums stay unset.
    return board.PlayOnBoardOf(*this, move, true, change);
}

#ifdef QUORVEX_NETWORK_BUILT_IN
bool Position::PlayCopied(Move move, bool isInCheck, Network::Change& change) {
    return PlayOnBoard(move, isInCheck, change);
}
#endif

[[gnu::always_inline]] bool Position::PlayOnBoard(Move move, bool isInCheck, Network::Change& change) {
    const Color mover = side;
    const Kind moved = kinds[move.from];
    // Victim and the en-passant test read the kinds and the en-passant square, so both must be
    // settled before the pieces move and that square is reset.
    const Kind victim = Victim(move);
    const Kind arriving = move.IsPromotion() ? move.promotion : moved;
    // En passant also empties the captured pawn's square, which is not `move.from`, so the short
    // test at the end could miss a line opened there.
    const bool mayExposeAny = isInCheck || moved == King || IsEnPassant(move);
    if (victim != NoKind) {
        // A white pawn going from 36 to 43 en passant takes the pawn on 35, not on the square it
        // enters.
        const int square = IsEnPassant(move) ? move.to - ForwardStep(mover) : move.to;
        // The victim goes first because Shift needs an empty target.
        Toggle(Other(mover), victim, square);
        change.Remove(Other(mover), victim, square);
    }
    Shift(mover, moved, arriving, move.from, move.to);
    change.Remove(mover, moved, move.from);
    change.Add(mover, arriving, move.to);
    if (castlingRights) UpdateCastling(move, moved, change);

    halfMoveClock = moved == Pawn || victim != NoKind ? 0 : halfMoveClock + 1;
    side = Other(mover);
    enPassant = NO_SQUARE;
    if (moved == Pawn && move.to - move.from == 2 * ForwardStep(mover))
        OfferEnPassant(move.from + ForwardStep(mover), side);
    if (mayExposeAny) return !IsInCheck(mover);
    const int king = KingSquare(mover);
    // `side` is already the opponent. The king has not moved in this branch, so a piece that left
    // a square off its lines cannot have uncovered a slider.
    return !(QUEEN_LINES[king] & Bit(move.from)) || !IsAttackedBySlider(king, side);
}

void Position::Pass() {
    // The net's sums need no change, as they are kept by colour and not by side to move.
    side = Other(side);
    enPassant = NO_SQUARE;
    // No repetition reaches back over a pass.
    halfMoveClock = 0;
}

void Position::Toggle(Color color, Kind kind, int square) {
    byColor[color] ^= Bit(square);
    byKind[kind] ^= Bit(square);
    // Taking a piece off needs the very kind and colour that stand there; otherwise the bitboards
    // and keys no longer match this array.
    kinds[square] = kinds[square] == NoKind ? kind : NoKind;
    placementKey ^= keys.piece[color][kind][square];
    if (kind == Pawn) pawnKey ^= keys.piece[color][Pawn][square];
}

// For a promotion to queen the pawn set loses `from`, the queen set gains `to`, and the pawn key
// drops the pawn without adding one.
void Position::Shift(Color color, Kind kind, Kind arriving, int from, int to) {
    byColor[color] ^= Bit(from) | Bit(to);
    byKind[kind] ^= Bit(from);
    byKind[arriving] ^= Bit(to);
    kinds[from] = NoKind;
    kinds[to] = arriving;
    placementKey ^= keys.piece[color][kind][from] ^ keys.piece[color][arriving][to];
    if (kind == Pawn) pawnKey ^= keys.piece[color][Pawn][from];
    if (arriving == Pawn) pawnKey ^= keys.piece[color][Pawn][to];
}

// Leaves the field alone when no pawn can capture, so callers must have cleared it. Positions that
// differ only in a useless double step thus share a key.
void Position::OfferEnPassant(int square, Color capturer) {
    if (PawnAttacksFrom(Other(capturer), square) & Pieces(capturer, Pawn))
        enPassant = static_cast<std::uint8_t>(square);
}

void Position::UpdateCastling(Move move, Kind moved, Network::Change& change) {
    // Shift has already moved the king, so only the rook is left: a king going from 4 to 6 brings
    // the rook from 7 to 5. Castling captures nothing, so the change stays at two removals and two
    // additions.
    if (moved == King && Distance(move.from, move.to) == 2) {
        for (const Castling& way : CASTLINGS) {
            if (move.from == way.king && move.to == way.kingTo) {
                Toggle(way.color, Rook, way.rook);
                Toggle(way.color, Rook, way.rookTo);
                change.Remove(way.color, Rook, way.rook);
                change.Add(way.color, Rook, way.rookTo);
            }
        }
    }
    // A rook going from 7 to capture on 63 ends a right on each side: bits 1 and 4 go, and 0xF
    // becomes 0xA.
    castlingRights &= CASTLING_KEPT.from[move.from] & CASTLING_KEPT.to[move.to];
}

} // namespace Quorvex::Ai
