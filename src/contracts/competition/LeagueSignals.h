#pragma once

#include "core/Signal.h"
#include "platform/Picture.h"

#include <memory>
#include <string>

namespace Quorvex {

/// Fills the league strip of the arena.
struct LeagueProfileStripVO {
    std::string playerLeagueTitle;
    std::string playerLeagueID;
    Picture playerLeagueThumbnailImage;
    int playerTrophiesCount = 0;
    int playerRankCount = 0;
    Picture playerRankStatusImage; ///< Empty hides the badge.
    std::string tournamentCountdownTimer;
};

struct SetLeaguesSignal : Signal<> {};
struct UpdateLeagueProfileSignal : Signal<std::string> {}; ///< The player's league number.
struct UpdateLeagueProfileStripSignal : Signal<LeagueProfileStripVO> {};
struct LeagueProfileStripSetOnClickSignal : Signal<std::shared_ptr<Signal<>>> {}; ///< To dispatch on a tap.
struct LoadLeaderboardSignal : Signal<> {};
struct GetAllStarLeaderboardSignal : Signal<> {};
struct UpdateAllStarLeaderboardSignal : Signal<> {};

} // namespace Quorvex
