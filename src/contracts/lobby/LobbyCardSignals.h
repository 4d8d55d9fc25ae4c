#pragma once

#include "core/Signal.h"

#include <cstdint>
#include <string>

namespace Quorvex {

/// The bets of the career card, as indexes into the betting steps.
struct CareerCardVO {
    int betIndex = 0;
    int minimumBetIndex = 0;
    bool coinsStockChanged = false;
};

/// The step of the speed-chess ladder.
struct SpeedChessCardVO {
    int betIndex = 0;
    int remainingTime = 0; ///< Whole minutes until the bet falls back.
};

/// What the computer card and the ticker show.
struct LobbyVO {
    int minStrength = 0;
    int maxStrength = 0;
    int selectedStrength = 0;
    bool inProgress = false; ///< A game against the computer can be resumed.
    std::int64_t playerBucks = 0;
    std::string activeSkinId;
    int onlineCount = 0;
    int gamesTodayCount = 0;
    bool isFreePowerPlayActive = false;
    std::int64_t freePowerPlayTimestamp = 0; ///< Server time at which free power play ends.
};

struct LoadCareerCardSignal : Signal<> {};
struct UpdateCareerCardSignal : Signal<CareerCardVO> {};
struct LoadSpeedChessCardSignal : Signal<> {};
struct UpdateSpeedChessCardSignal : Signal<SpeedChessCardVO> {};
struct UpdateItsSpeedChess : Signal<> {}; ///< The coin offer that follows is for a speed-chess bet.
struct UpdateMenuViewSignal : Signal<LobbyVO> {};
struct AdjustStrengthSignal : Signal<bool> {}; ///< Raise the computer's level, or lower it.
struct UpdateStrengthSignal : Signal<LobbyVO> {};

} // namespace Quorvex
