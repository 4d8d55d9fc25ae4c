/*
 * Fills, at program start, the tables through which the header finds the attacks of bishops, rooks
 * and queens by one multiplication and one read. For each square, `Build` works out which squares
 * can block the slider, claims a run of slots in a shared array, and stores there the traced
 * attacks for every arrangement of blockers. It places them with the same `SliderSquare::Index`
 * that lookups use later, so mask, factor and shift must agree between filling and reading.
 */
#include "ai-plugin/Bitboards.h"

namespace Quorvex::Ai::Detail {
namespace {

// Factors that map every relevant occupancy of a square to its own slot, or to one that shares its attacks. Found
// once by trying sparse random numbers; any such factor would do.
constexpr Bitboard BISHOP_FACTORS[SQUARE_COUNT] = {
    0x04c4380860440140ull, 0x002002020a0c2000ull, 0x8021021400402002ull, 0x8004242280404200ull, 0x0804030800108200ull,
    0x2001040240080080ull, 0x0001040104400808ull, 0x0084808800900444ull, 0x1200100411980200ull, 0x0000b01080908480ull,
    0x0005088081020090ull, 0x1091041c21828802ull, 0x0004020210240020ull, 0x3081011002101580ull, 0x1500408824100408ull,
    0x2420020100880540ull, 0x0860904002840122ull, 0x8022003110021082ull, 0x2042001004001820ull, 0x4a0800a402102440ull,
    0x0884000a00940008ull, 0x0912006022100200ull, 0x0411044200822000ull, 0x0002012101092100ull, 0x00a0840808080800ull,
    0x0204022004080801ull, 0x1118020001020200ull, 0x0022008028008002ull, 0x2001001021004000ull, 0x4000820181004216ull,
    0x00209122008c1000ull, 0x00c04206a0808400ull, 0x0a01082000082001ull, 0x0449043088421004ull, 0x2000180600240c00ull,
    0x000b200800030811ull, 0x80840040101c0100ull, 0x8012080600204040ull, 0x0808880040010100ull, 0x0018309282010040ull,
    0x0428040484066080ull, 0x6202085404500200ull, 0x2400824240420800ull, 0x820400d148003400ull, 0x4240200410404c00ull,
    0x081116180a010040ull, 0x0c60084604a00040ull, 0x028102020a000049ull, 0x400480842021c040ull, 0x0002020124421984ull,
    0x4100410088041048ull, 0x0040800084040400ull, 0x8200011002020416ull, 0x05480810010a0a11ull, 0x0010101148428000ull,
    0xa002840802004040ull, 0x0002020622020210ull, 0x0000228048280401ull, 0x0102500044041122ull, 0x4421100400420880ull,
    0x2803001c04104414ull, 0x0002453012108104ull, 0x0210c00508120441ull, 0x3040010400820040ull,
};
// Indexed by square from a1. A factor holds only together with its square's mask and shift, so a
// change to `RelevantOccupancy` calls for new factors; `Build` does not check them for clashes.
constexpr Bitboard ROOK_FACTORS[SQUARE_COUNT] = {
    0x8080102040008000ull, 0x5440041000200048ull, 0x008020008010000aull, 0x0200084200100420ull, 0x0200081020040200ull,
    0x0600019002002824ull, 0x040050811008020cull, 0x0100004881000126ull, 0x0005800440008020ull, 0x2882002042090880ull,
    0x0002802000801004ull, 0x0240808010000800ull, 0x4480800800040082ull, 0x0408808004000200ull, 0x00ba0004a8020001ull,
    0x1106000042040091ull, 0x0020208010400080ull, 0x0022060045028020ull, 0x0020008020100080ull, 0x0202020008102041ull,
    0x0c50808008000400ull, 0x0068808002000400ull, 0x00510400c8100201ull, 0x400006000100a444ull, 0x483424818008400aull,
    0x8840008080200040ull, 0x0800100080802000ull, 0x0440100080800800ull, 0x4000080080040080ull, 0x9124040080020080ull,
    0x0089000300040e00ull, 0x080001020020488cull, 0x9040002040800080ull, 0x80d0002001400242ull, 0x0000401901002002ull,
    0x0030220901001000ull, 0x0080580005003100ull, 0x0022006c0a001008ull, 0x0802301144001248ull, 0x0020010042000084ull,
    0x4ac0400084228004ull, 0x0010004020004000ull, 0x3110004020010100ull, 0x0598100009050020ull, 0x4200080011010004ull,
    0x0818020004008080ull, 0x02a0708102040008ull, 0x5201010080420004ull, 0x100b124063800100ull, 0x7808200240048980ull,
    0x8800200010008080ull, 0x1099201001000900ull, 0x0100050010080100ull, 0x0400800200040080ull, 0x2040280190020400ull,
    0x00100c0100608200ull, 0x0000201241088202ull, 0x1040002042801b01ull, 0x0124090010200041ull, 0x0831002004081001ull,
    0x2003000800021005ull, 0x80010002040008c1ull, 0x0208008122081004ull, 0x4000008844002102ull,
};

/// The squares whose occupancy matters to a slider: its empty-board attacks, leaving out the edges that end a ray.
constexpr Bitboard RelevantOccupancy(int square, Bitboard emptyBoardAttacks) {
    constexpr Bitboard rankEdges = 0xFF000000000000FF;
    constexpr Bitboard fileEdges = FILE_A | FILE_H;
    // An edge is kept in the mask where the slider itself stands on it, since its ray then runs
    // along that edge. For a rook on a1 only rank 8 and the h-file are dropped: of 14 attacked
    // squares, a8 and h1 go and 12 remain.
    const Bitboard edges =
        (rankEdges & ~RelativeRankMask(White, RankOf(square))) | (fileEdges & ~(FILE_A << FileOf(square)));
    // A piece on a ray's last square changes nothing, as the ray includes its first occupied
    // square anyway. Each square left out halves the slots needed.
    return emptyBoardAttacks & ~edges;
}

/// One slot for each occupancy of each square's mask.
template <Bitboard (*Slide)(int, Bitboard)>
constexpr std::size_t SLOT_COUNT = [] {
    // Worked out at compile time, as it sizes the arrays below: 5248 slots for bishops and 102400
    // for rooks.
    std::size_t count = 0;
    for (int square = 0; square < SQUARE_COUNT; ++square)
        count += std::size_t{1} << Count(RelevantOccupancy(square, Slide(square, 0)));
    return count;
}();

// Plain arrays, which nothing takes down at exit while a search may still read them.
std::array<Bitboard, SLOT_COUNT<TracedBishopAttacks>> bishopAttacks;
std::array<Bitboard, SLOT_COUNT<TracedRookAttacks>> rookAttacks;

// `Slide` is the tracing function given as argument, not the header's ray template. It also fixes
// the array's size, so a bishop's array cannot be passed for a rook's.
template <Bitboard (*Slide)(int, Bitboard)>
SliderTable Build(const Bitboard (&factors)[SQUARE_COUNT], std::array<Bitboard, SLOT_COUNT<Slide>>& attacks) {
    SliderTable table{};
    // Where the next square's run of slots begins; after the last square it equals `SLOT_COUNT`.
    std::size_t offset = 0;
    for (int square = 0; square < SQUARE_COUNT; ++square) {
        SliderSquare& entry = table[square];
        entry.lines = Slide(square, 0);
        entry.mask = RelevantOccupancy(square, entry.lines);
        entry.factor = factors[square];
        // Keeps as many top bits of the product as the mask has squares: 12 for a rook on a1, so a
        // shift of 52 and indexes from 0 to 4095. No mask is empty, so the shift stays below 64.
        entry.shift = 64 - Count(entry.mask);
        Bitboard* const slots = attacks.data() + offset;
        entry.attacks = slots;
        offset += std::size_t{1} << Count(entry.mask);
        // Every subset of the mask, by the carry-rippler.
        Bitboard occupied = 0;
        // The test comes last because the empty occupancy, 0, is both the first subset to store
        // and the sign that all have been visited.
        do {
            // `Index` reads the mask, factor and shift, which must be set by now.
            slots[entry.Index(occupied)] = Slide(square, occupied);
            // The subtraction carries across the bits outside the mask. With a mask of 1010 in
            // binary, the subsets come as 0000, 0010, 1000, 1010 and then 0000 again.
            occupied = (occupied - entry.mask) & entry.mask;
        } while (occupied);
    }
    return table;
}

} // namespace

// The slot arrays are zeroed before any code runs at startup, so nothing clears them after this
// fills them. Both factor tables have the same type: the compiler would not notice if they were
// swapped.
const SliderTable BISHOP_TABLE = Build<TracedBishopAttacks>(BISHOP_FACTORS, bishopAttacks);
const SliderTable ROOK_TABLE = Build<TracedRookAttacks>(ROOK_FACTORS, rookAttacks);

} // namespace Quorvex::Ai::Detail
