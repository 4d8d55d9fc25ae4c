/*
 * Copies the backend's daily event, with its expiry, progress, state and rewards, into the player
 * model.
 */
#pragma once

#include "backend-client/models/PlayerData.h"
#include "contracts/models/IPlayerModel.h"

namespace Quorvex {

inline void FillDailyEventData(IPlayerModel& player, const VeltriaSDK::PlayerDataEvent& event) {
    player.dailyEventExpiryTimestamp = event.dailyEventExpiryTimestamp;
    player.dailyEventProgress = event.dailyEventProgress;
    player.dailyEventState = event.dailyEventState;
    // Emptied before the early return, so a record without rewards does not leave those of an
    // earlier event behind.
    player.dailyEventRewards.clear();
    if (!event.dailyEventRewards) return;
    for (const auto& reward : *event.dailyEventRewards)
        player.dailyEventRewards.push_back({.coins = reward.coins, .gems = reward.gems});
}

} // namespace Quorvex
