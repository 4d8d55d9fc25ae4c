/*
 * Builds small records for the lobby from the models passed in, without changing them or keeping
 * any state, so each result is a snapshot that has to be made again after a change.
 */
#include "features/lobby/LobbyRecords.h"

#include "utils/TimeUtil.h"

namespace Quorvex {

LobbyVO MakeLobbyVO(const CPU::ICPUGameModel& cpuGame, const IPlayerModel& player, const IAppInfoModel& appInfo) {
    return {.minStrength = CPU::CPUSettings::MIN_STRENGTH,
            .maxStrength = CPU::CPUSettings::MAX_STRENGTH,
            .selectedStrength = cpuGame.cpuStrength,
            .inProgress = cpuGame.inProgress,
            .playerBucks = player.bucks,
            .activeSkinId = player.activeSkinId,
            .onlineCount = appInfo.onlineCount,
            .gamesTodayCount = appInfo.gamesPlayedCount,
            .isFreePowerPlayActive = player.IsFreePowerPlayAvailable(),
            .freePowerPlayTimestamp = player.freePowerPlayExipryTimestamp};
}

MatchInfoVO SmallestBetMatch(ActionCode code, const ISettingsModel& settings, const ITournamentsModel& tournaments) {
    const JoinedTournamentPtr joined = tournaments.GetJoinedTournament();
    // The first increment counts as the smallest, so the list must ascend. An empty list gives a
    // bet of 0, and without a joined tournament the id stays unset.
    return {.actionCode = std::string(ToString(code)),
            .betValue = settings.bettingIncrements.empty() ? 0 : settings.bettingIncrements.front(),
            .tournamentId = joined ? std::optional(joined->id) : std::nullopt};
}

std::string AnalyticsFriendType(const IPlayerModel& player, const std::string& opponentId) {
    // An opponent who is not among the friends comes back as null and, like a friend of any type
    // other than the two below, is reported as "community".
    const FriendPtr known = player.friends.GetOr(opponentId, nullptr);
    if (known && known->friendType == Friend::FRIEND_TYPE_SOCIAL) return "friends_facebook";
    if (known && known->friendType == Friend::FRIEND_TYPE_FAVOURITE) return "friends_community";
    return "community";
}

} // namespace Quorvex
