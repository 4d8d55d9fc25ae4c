#pragma once

#include "contracts/competition/DailyEventSignals.h"
#include "contracts/cpu/ICPUGameModel.h"
#include "contracts/lobby/LobbyCardSignals.h"
#include "contracts/models/IAppInfoModel.h"
#include "contracts/models/IPlayerModel.h"
#include "contracts/models/ISettingsModel.h"

namespace Quorvex {

/// Online games, which unlock the daily event and the wheel.
int GamesPlayed(const IPlayerModel& player);

LobbyVO MakeLobbyVO(const CPU::ICPUGameModel& cpuGame, const IPlayerModel& player, const IAppInfoModel& appInfo);
DailyEventLobbyVO MakeDailyEventLobbyVO(const IPlayerModel& player, const ISettingsModel& settings);

} // namespace Quorvex
