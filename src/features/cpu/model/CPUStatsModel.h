#pragma once

#include "contracts/cpu/ICPUStatsModel.h"
#include "features/cpu/model/ProgressRecord.h"

namespace Quorvex {

/// Mirrors the best result at each level from the progress record, and writes new results into it.
class CPUStatsModel : public ICPUStatsModel {
public:
    void Load() override;
    void Save(int difficulty, int result) override;
    void Reset() override;

private:
    Inject<CPU::ProgressRecord> progress;
};

} // namespace Quorvex
