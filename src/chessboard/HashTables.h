#pragma once

#include "chessboard/PieceHashCodes.h"

#include <limits>
#include <vector>

namespace Quorvex::Rules {

class Player;

/// Remembers, per placement and side, whether that side's king is attacked.
class HashTableCheck {
public:
    void Clear();
    bool QueryandCachePlayerInCheckStatusForPosition(HashCodes hashCodes, const Player& player);

private:
    static constexpr std::size_t hashTableSize = 64'000;

    struct HashEntry {
        HashCodes hashCodes;
        bool isInCheck = false;
    };

    /// Empty until the first query, so that a game made and not yet played holds no more than its board.
    std::vector<HashEntry> hashTableEntries;
};

/// Remembers the evaluator's pawn score per placement and side.
class HashTablePawn {
public:
    static constexpr int NotFoundInHashTable = std::numeric_limits<int>::min();

    struct Statistics {
        int probes = 0;
        int hits = 0;
        int writes = 0;
    } stats;

    void Clear();
    int ProbeHash(HashCodes hashCodes, PlayerColourNames colour);
    void RecordHash(HashCodes hashCodes, int points, PlayerColourNames colour);
    int SlotsUsed() const;

private:
    static constexpr std::size_t hashTableSize = 48'000;

    struct HashEntry {
        HashCodes hashCodes;
        int points = NotFoundInHashTable;
    };

    /// Empty until the first record.
    std::vector<HashEntry> hashTableEntries;
};

} // namespace Quorvex::Rules
