#pragma once

#include "ai-plugin/Position.h"

#include <vector>

namespace Quorvex::Ai {

/// What searches have found out about positions, one entry for each slot.
class TranspositionTable {
public:
    enum class Bound : std::uint8_t { Upper, Lower, Exact };

    struct Entry {
        std::uint64_t key;
        std::int16_t score;
        Move move;
        std::int8_t depth;
        Bound bound;

        /// Whether the score answers a search in this window.
        bool Settles(int value, int alpha, int beta) const {
            return bound == Bound::Exact || (bound == Bound::Lower ? value >= beta : value <= alpha);
        }
    };

    void Clear() { std::ranges::fill(entries, Entry{}); }

    std::optional<Entry> Find(std::uint64_t key) const {
        const Entry& entry = entries[key % SIZE];
        return entry.key == key ? std::optional(entry) : std::nullopt;
    }

    /// A much deeper result for the same position is kept, and so is its move when the new result has none.
    void Store(Entry entry) {
        constexpr int muchDeeper = 3;
        Entry& slot = entries[entry.key % SIZE];
        if (slot.key == entry.key) {
            if (entry.bound != Bound::Exact && slot.depth >= entry.depth + muchDeeper) return;
            if (entry.move == Move{}) entry.move = slot.move;
        }
        slot = entry;
    }

private:
    static constexpr std::size_t SIZE = 1 << 19;

    std::vector<Entry> entries = std::vector<Entry>(SIZE);
};

} // namespace Quorvex::Ai
