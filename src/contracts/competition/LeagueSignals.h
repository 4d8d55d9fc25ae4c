#pragma once

#include "core/Signal.h"

#include <string>

namespace Quorvex {

/// Fills the league strip of the arena.
struct LeagueProfileStripVO {
    std::string playerLeagueID;
    int playerTrophiesCount = 0;
};

struct SetLeaguesSignal : Signal<> {};
struct UpdateLeagueProfileSignal : Signal<std::string> {}; ///< The player's league number.
struct UpdateLeagueProfileStripSignal : Signal<LeagueProfileStripVO> {};
struct GetAllStarLeaderboardSignal : Signal<> {};
struct UpdateAllStarLeaderboardSignal : Signal<> {};

} // namespace Quorvex
