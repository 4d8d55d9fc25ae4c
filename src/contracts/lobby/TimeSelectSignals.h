#pragma once

#include "contracts/models/StoreItem.h"
#include "core/Signal.h"

#include <cstdint>

namespace Quorvex {

enum class BetMode { Regular, WinStreakChallenge, SpeedChess };

/// Fills the time-control dialog.
struct SelectTimeDlgVO {
    std::int64_t bet = 0;
    bool canSeeRewardedVideo = false;
    std::int64_t coolDownTimeUTC = 0; ///< Server time from which the next video may be watched.
    StoreItemPtr storeItem;           ///< Power mode.
    bool isFreePowerModeAvailable = false;
    bool isWinStreakChallenge = false;
    bool isSpeedChess = false;
};

struct LoadTimeSelectDlgSignal : Signal<std::int64_t, BetMode> {}; ///< Bet in coins.
struct UpdateTimeSelectDlgSignal : Signal<SelectTimeDlgVO> {};

} // namespace Quorvex
