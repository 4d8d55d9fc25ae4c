#pragma once

#include "ai-plugin/Position.h"

#include <cstdlib>
#include <memory>
#include <new>
#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace Quorvex::Ai {

/// What searches have found out about positions, two entries for each slot: one that a deeper or newer result
/// takes, and one that any result may take.
class TranspositionTable {
public:
    enum class Bound : std::uint8_t { Upper, Lower, Exact };

    struct Entry {
        std::uint64_t key;
        std::int16_t score;
        Move move;
        std::int8_t depth;
        Bound bound;
        /// The search that stored it, counted from the table's start.
        std::uint8_t age = 0;

        /// Whether the score answers a search in this window.
        bool Settles(int value, int alpha, int beta) const {
            return bound == Bound::Exact || (bound == Bound::Lower ? value >= beta : value <= alpha);
        }
    };

    void Clear() {
        std::fill_n(slots.get(), SLOT_COUNT, Slot{});
        age = 0;
    }

    /// A new search: the entries of earlier searches give way to its own ones.
    void Age() { ++age; }

    std::optional<Entry> Find(std::uint64_t key) const {
        const Entry* slot = SlotOf(key);
        for (int way = 0; way < WAYS; ++way)
            if (slot[way].key == key) return slot[way];
        return std::nullopt;
    }

    /// Starts bringing in the slot of a position that is about to be looked up, which the table's size keeps far from
    /// the processor's caches. A slot lies within one line of the cache.
    void Prefetch(std::uint64_t key) const { __builtin_prefetch(SlotOf(key)); }

    /// A much deeper result for the same position is kept, and so is its move when the new result has none. A new
    /// position takes the place of the shallower entry, or of one left by an earlier search.
    void Store(Entry entry) {
        constexpr int muchDeeper = 3;
        entry.age = age;
        Entry* slot = SlotOf(entry.key);
        for (int way = 0; way < WAYS; ++way) {
            Entry& same = slot[way];
            if (same.key != entry.key) continue;
            if (entry.bound != Bound::Exact && same.depth >= entry.depth + muchDeeper) {
                same.age = age;
                return;
            }
            if (entry.move == Move{}) entry.move = same.move;
            same = entry;
            return;
        }
        // Each search that a result has outlived counts as much as a few plies of depth.
        const auto worth = [&](const Entry& held) {
            return held.depth - 4 * static_cast<std::uint8_t>(age - held.age);
        };
        slot[worth(slot[0]) > worth(slot[1]) ? 1 : 0] = entry;
    }

private:
    static constexpr std::size_t SIZE = 1 << 19;
    static constexpr int WAYS = 2;

    /// Aligned to its size, which divides a line of the cache.
    struct alignas(32) Slot {
        Entry ways[WAYS];
    };
    static_assert(sizeof(Slot) == 32);

    Entry* SlotOf(std::uint64_t key) { return slots[key % SLOT_COUNT].ways; }
    const Entry* SlotOf(std::uint64_t key) const { return slots[key % SLOT_COUNT].ways; }

    static constexpr std::size_t SLOT_COUNT = SIZE / WAYS;
    static constexpr std::size_t BYTES = SLOT_COUNT * sizeof(Slot);
    /// The size of the processor's large pages, which the table's size is a multiple of.
    static constexpr std::size_t LARGE_PAGE = std::size_t{2} << 20;
    static_assert(BYTES % LARGE_PAGE == 0);

    struct Release {
        void operator()(Slot* slots) const { std::free(slots); }
    };
    /// On large pages where the system gives them: the processor keeps the translations of far fewer small pages than
    /// the table spans, and a probe, or even a prefetch, that misses them first waits for the page tables.
    static Slot* Allocate() {
        auto* slots = static_cast<Slot*>(std::aligned_alloc(LARGE_PAGE, BYTES));
        if (!slots) throw std::bad_alloc();
#if defined(__linux__) && defined(MADV_HUGEPAGE)
        madvise(slots, BYTES, MADV_HUGEPAGE);
#endif
        std::uninitialized_fill_n(slots, SLOT_COUNT, Slot{});
        return slots;
    }
    std::unique_ptr<Slot[], Release> slots{Allocate()};
    std::uint8_t age = 0;
};

} // namespace Quorvex::Ai
