/*
 * Caches check answers and pawn scores in two fixed-size tables, so that a repeated position need
 * not be worked out again. The key with its side bit picks one slot by remainder, both halves of
 * the key are compared, and a newcomer overwrites what the slot held.
 */
#include "chessboard/HashTables.h"

#include "chessboard/Player.h"

#include <algorithm>

namespace Quorvex::Rules {
namespace {

/// The keys with bit 0 saying which side is meant.
HashCodes WithSideMarker(HashCodes codes, PlayerColourNames colour) {
    constexpr std::uint64_t markerBit = 1;
    const std::uint64_t marker = colour == PlayerColourNames::Black ? markerBit : 0;
    // Bit 0 is cleared first because a promoted piece's addend can set it: a key ending in 0xF
    // ends in 0xE for White and stays 0xF for Black.
    return {(codes.a & ~markerBit) | marker, (codes.b & ~markerBit) | marker};
}

} // namespace

void HashTableCheck::Clear() {
    std::ranges::fill(hashTableEntries, HashEntry{});
}

bool HashTableCheck::QueryandCachePlayerInCheckStatusForPosition(HashCodes hashCodes, const Player& player) {
    if (hashTableEntries.empty()) hashTableEntries.resize(hashTableSize);
    const HashCodes key = WithSideMarker(hashCodes, player.colour);
    HashEntry& entry = hashTableEntries[key.a % hashTableSize];
    // A hit skips the board, so the hash codes passed in must describe the position as it stands.
    if (entry.hashCodes != key) entry = {key, player.DetermineCheckStatus()};
    return entry.isInCheck;
}

void HashTablePawn::Clear() {
    stats = {};
    std::ranges::fill(hashTableEntries, HashEntry{});
}

// A position pushed out of its slot counts as a miss, as does a table not yet allocated.
int HashTablePawn::ProbeHash(HashCodes hashCodes, PlayerColourNames colour) {
    ++stats.probes;
    if (hashTableEntries.empty()) return NotFoundInHashTable;
    const HashCodes key = WithSideMarker(hashCodes, colour);
    const HashEntry& entry = hashTableEntries[key.a % hashTableSize];
    if (entry.hashCodes != key) return NotFoundInHashTable;
    ++stats.hits;
    return entry.points;
}

void HashTablePawn::RecordHash(HashCodes hashCodes, int points, PlayerColourNames colour) {
    ++stats.writes;
    if (hashTableEntries.empty()) hashTableEntries.resize(hashTableSize);
    const HashCodes key = WithSideMarker(hashCodes, colour);
    hashTableEntries[key.a % hashTableSize] = {key, points};
}

int HashTablePawn::SlotsUsed() const {
    return static_cast<int>(
        std::ranges::count_if(hashTableEntries, [](const HashEntry& entry) { return entry.hashCodes.a != 0; }));
}

} // namespace Quorvex::Rules
