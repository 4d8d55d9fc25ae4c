/*
 * Derives the state of the lobby's event button from the player's record and the settings.
 */
#pragma once

#include "contracts/competition/DailyEventSignals.h"
#include "contracts/models/ISettingsModel.h"

namespace Quorvex {

/// Online games, which unlock the daily event and the wheel.
inline int GamesPlayed(const IPlayerModel& player) {
    return player.totalGamesWon + player.totalGamesLost + player.totalGamesDrawn;
}

inline DailyEventLobbyVO MakeDailyEventLobbyVO(const IPlayerModel& player, const ISettingsModel& settings) {
    return {.state = player.dailyEventState,
            .unlocked = GamesPlayed(player) >= settings.unlockDailyEventAfterGames,
            .unlocksAt = settings.unlockDailyEventAfterGames,
            .currentUnlockingProgress = GamesPlayed(player),
            .currentEventProgress = player.dailyEventProgress};
}

} // namespace Quorvex
