#pragma once

#include "contracts/competition/DailyEventUnlock.h"
#include "contracts/cpu/ICPUGameModel.h"
#include "contracts/lobby/LobbyCardSignals.h"
#include "contracts/match/ActionData.h"
#include "contracts/models/IAppInfoModel.h"
#include "contracts/models/IPlayerModel.h"
#include "contracts/models/ISettingsModel.h"
#include "contracts/models/ITournamentsModel.h"

namespace Quorvex {

LobbyVO MakeLobbyVO(const CPU::ICPUGameModel& cpuGame, const IPlayerModel& player, const IAppInfoModel& appInfo);

/// A match for the first betting step, which counts for the joined tournament if there is one.
MatchInfoVO SmallestBetMatch(ActionCode code, const ISettingsModel& settings, const ITournamentsModel& tournaments);

/// What the analytics call the player's relation to an opponent.
std::string AnalyticsFriendType(const IPlayerModel& player, const std::string& opponentId);

} // namespace Quorvex
