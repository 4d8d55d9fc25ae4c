/*
 * Keeps a table of the best rank per level in step with the progress record.
 */
#include "features/cpu/model/CPUStatsModel.h"

namespace Quorvex {

void CPUStatsModel::Reset() {
    stats = {};
    auto* record = progress->Find();
    if (!record) return;
    if (!record->performance) record->performance.emplace();
    // Gives the record one entry per table slot, so Load cannot write past the table.
    record->performance->resize(stats.performance.size());
}

void CPUStatsModel::Load() {
    Reset();
    if (const auto* record = progress->Find())
        std::ranges::transform(*record->performance, stats.performance.begin(), &VeltriaSDK::CPUPerformanceModel::rank);
}

void CPUStatsModel::Save(int difficulty, int result) {
    Load();
    auto* record = progress->Find();
    if (!record) return;
    // Level 1 lies at index 0; at() throws for a level outside the list.
    auto& level = record->performance->at(difficulty - 1);
    ++level.played;
    level.rank = std::max(level.rank, result);
    stats.performance.at(difficulty - 1) = level.rank;
}

} // namespace Quorvex
