#pragma once

#include <cstdint>
#include <span>

namespace Quorvex {

/// The index of the betting step that is nearest to the amount; a tie gives the higher one.
int GetBetIndex(std::span<const std::int64_t> steps, float amount);

/// The speed-chess bet climbs a step with each match, and falls a step with each cool-down period that passes.
struct BlitzLadder {
    int level = 0;
    std::int64_t startTime = 0; ///< Of the running period; 0 when none runs.

    /// Falls back by the whole periods that have passed, and then starts a new one.
    void FallBack(std::int64_t now, int coolDownHours);
    int MinutesLeft(std::int64_t now, int coolDownHours) const;
};

} // namespace Quorvex
