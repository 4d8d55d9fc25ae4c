#pragma once

#include "core/Signal.h"

#include <cstdint>

namespace Quorvex {

enum class BetMode { Regular, WinStreakChallenge, SpeedChess };

/// Fills the time-control dialog.
struct SelectTimeDlgVO {
    std::int64_t bet = 0;
    bool isWinStreakChallenge = false;
    bool isSpeedChess = false;
};

struct LoadTimeSelectDlgSignal : Signal<std::int64_t, BetMode> {}; ///< Bet in coins.
struct UpdateTimeSelectDlgSignal : Signal<SelectTimeDlgVO> {};

} // namespace Quorvex
