/*
 * Works out what a profile's own fields cannot tell alone, from the shared rating overrides, the
 * server's time or the settings.
 */
#include "contracts/models/PublicProfile.h"

#include "contracts/models/ISettingsModel.h"
#include "utils/TimeUtil.h"

namespace Quorvex {

int PublicProfile::eloScore() const {
    const auto shown = fakeEloScores.find(playerId);
    return shown == fakeEloScores.end() ? storedEloScore : shown->second;
}

bool PublicProfile::isActive(std::int64_t serverTimestamp) const {
    // The bound is included: exactly one day ago still counts.
    return lastSeenDateTime >= TimeUtil::ToDateTime(serverTimestamp) - TimeSpan::FromDays(1);
}

int PublicProfile::GetDailySocialStarsLevel(const ISettingsModel& settings) const {
    return settings.GetDailySocialStarsLevel(dailyStarsReceived);
}

} // namespace Quorvex
