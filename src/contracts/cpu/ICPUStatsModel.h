#pragma once

#include "contracts/cpu/ICPUGameModel.h"

#include <array>
#include <string>

namespace Quorvex {

/// The best result at each level, level 1 first: 0 not won, 1 won with help, 2 won unaided.
struct PerformanceSet {
    std::array<int, CPU::CPUSettings::MAX_STRENGTH> performance{};
};

/// The player's results against the computer, kept in the player data.
class ICPUStatsModel {
public:
    virtual ~ICPUStatsModel() = default;

    PerformanceSet stats;

    virtual void Load() = 0;
    virtual void Save(int difficulty, int result) = 0;
    virtual void Reset() = 0;

    /// The number of levels won.
    int GetStarsCount() const;
    /// "KingLarry" for level 1, up to level 10.
    static std::string GetLevelName(int level);
    /// "Larry", of "KingLarry".
    static std::string GetKingName(int level);
};

} // namespace Quorvex
