#pragma once

#include "contracts/cpu/ICPUStatsModel.h"
#include "core/Signal.h"

#include <cstdint>
#include <string>

namespace Quorvex {

/// The player's record, as the stats screen shows it.
struct StatsVO {
    PerformanceSet stats;
    int onlineWinPct = 0;
    int onlineWon = 0;
    int onlineLost = 0;
    int onlineDrawn = 0;
    int onlineTotal = 0;
    std::string tag;
    std::string country;
    LocalizedText playingSince;
    std::int64_t totalEarnings = 0;
};

struct UpdateStatsSignal : Signal<StatsVO> {};

} // namespace Quorvex
