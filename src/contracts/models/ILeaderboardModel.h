#pragma once

#include "contracts/models/PublicProfile.h"

#include <vector>

namespace Quorvex {

/// One row of the all-time ranking.
struct AllStarLeaderboardEntry {
    std::string playerId;
    std::int64_t score = 0;
    int rank = 0; ///< From 1.
    PublicProfilePtr publicProfile = std::make_shared<PublicProfile>();
    std::string name;
};

/// The top of the all-time ranking, best first. It survives a models reset.
class ILeaderboardModel {
public:
    virtual ~ILeaderboardModel() = default;

    std::vector<AllStarLeaderboardEntry> allStarLeaderboardEntries;
};

} // namespace Quorvex
