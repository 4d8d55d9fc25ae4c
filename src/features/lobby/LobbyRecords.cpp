#include "features/lobby/LobbyRecords.h"

#include "utils/TimeUtil.h"

namespace Quorvex {

int GamesPlayed(const IPlayerModel& player) {
    return player.totalGamesWon + player.totalGamesLost + player.totalGamesDrawn;
}

LobbyVO MakeLobbyVO(const CPU::ICPUGameModel& cpuGame, const IPlayerModel& player, const IAppInfoModel& appInfo) {
    return {.minStrength = CPU::CPUSettings::MIN_STRENGTH,
            .maxStrength = CPU::CPUSettings::MAX_STRENGTH,
            .selectedStrength = cpuGame.cpuStrength,
            .inProgress = cpuGame.inProgress,
            .playerBucks = player.bucks,
            .activeSkinId = player.activeSkinId,
            .onlineCount = appInfo.onlineCount,
            .gamesTodayCount = appInfo.gamesPlayedCount,
            .isFreePowerPlayActive = player.IsFreePowerPlayAvailable(),
            .freePowerPlayTimestamp = player.freePowerPlayExipryTimestamp};
}

DailyEventLobbyVO MakeDailyEventLobbyVO(const IPlayerModel& player, const ISettingsModel& settings) {
    return {.state = player.dailyEventState,
            .unlocked = GamesPlayed(player) >= settings.unlockDailyEventAfterGames,
            .unlocksAt = settings.unlockDailyEventAfterGames,
            .currentUnlockingProgress = GamesPlayed(player),
            .currentEventProgress = player.dailyEventProgress};
}

} // namespace Quorvex
