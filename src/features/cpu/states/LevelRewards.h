#pragma once

#include "backend-client/models/GameSettings.h"
#include "features/cpu/model/GameRecords.h"

namespace Quorvex::CPU {

/// What a game at a level pays, and what a video then offers, after that many games at the level.
/// Whatever the title data leaves out counts as nothing.
ResultsVO GetGameEndRewards(const VeltriaSDK::CpuRewardsModel& level, int played);

} // namespace Quorvex::CPU
