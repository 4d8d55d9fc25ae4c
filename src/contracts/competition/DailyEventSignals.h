#pragma once

#include "contracts/models/IPlayerModel.h"
#include "core/Signal.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Quorvex {

/// Fills the daily event dialog.
struct DailyEventRewardsVO {
    std::vector<DailyEventRewardData> rewards;
    int progress = 0;
    std::int64_t exipryTimestamp = 0;
    std::string state;
};

/// What the lobby's event button shows.
struct DailyEventLobbyVO {
    std::string state;
    bool unlocked = false;
    int unlocksAt = 0;                ///< Games needed.
    int currentUnlockingProgress = 0; ///< Games played.
    int currentEventProgress = 0;     ///< Wins in this event.
};

struct LoadDailyEventDlgSignal : Signal<bool> {}; ///< Show the dialog.
struct UpdateDailyEventDlgSignal : Signal<DailyEventRewardsVO> {};
struct DailyEventDlgClosedSignal : Signal<> {};
struct DailyEventRulesDlgClosedSignal : Signal<> {};
struct DailyEventFinishedSignal : Signal<bool> {}; ///< The profile ring is earned.
struct UpdateDailyEventLobbyStateSignal : Signal<DailyEventLobbyVO> {};
struct EventsOnboardingPlayAnimSignal : Signal<bool> {};
struct EventsWinnerGlowAwardedSignal : Signal<> {};
struct DailyEventShowGlowRingSignal : Signal<bool> {};

} // namespace Quorvex
