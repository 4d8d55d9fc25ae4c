#pragma once

#include "ai-plugin/Position.h"

#include <vector>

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
        std::ranges::fill(slots, Slot{});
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
    std::vector<Slot> slots = std::vector<Slot>(SLOT_COUNT);
    std::uint8_t age = 0;
};

} // namespace Quorvex::Ai
