/*
 * Flattens the signed-in player's model, the viewed player's public profile and an optional friend
 * record into one value for the profile dialog. The viewed rating, last-seen text and activity are
 * worked out during the call, so the result is a snapshot that does not follow later changes.
 */
#include "contracts/models/ProfileVO.h"

#include "contracts/models/IPlayerModel.h"
#include "utils/TimeUtil.h"

namespace Quorvex {

ProfileDialogVO DescribeForProfileDialog(const IPlayerModel& player, const std::string& playerId,
                                         const PublicProfile& viewed, const Friend* record, std::int64_t serverNow) {
    // Designated initializers must follow the declaration order of ProfileDialogVO, so a field
    // moved there has to move here too. Fields left out, such as isBot and inGame, keep their
    // defaults.
    ProfileDialogVO vo{.playerId = playerId,
                       .playerAvatarId = player.avatarId,
                       .playerAvatarColor = player.avatarBgColorId,
                       .playerProfileName = player.name,
                       .playerElo = player.eloScore,
                       .playerCountryCode = player.countryId,
                       .oppAvatarId = viewed.avatarId,
                       .oppAvatarColor = viewed.avatarBgColorId,
                       .oppProfileName = viewed.name,
                       .oppElo = viewed.eloScore(),
                       .oppCountryCode = viewed.countryId,
                       .oppPlayingSinceDate = viewed.creationDateShort,
                       .oppLastSeen = TimeUtil::DateTimeToRelativeTime(viewed.lastSeenDateTime.ToLocalTime()),
                       .opponentLeagueBorder = viewed.leagueBorder,
                       .dailyEventRing = viewed.dailyEventRing,
                       .oppTotalGamesWon = viewed.totalGamesWon,
                       .oppTotalGamesLost = viewed.totalGamesLost,
                       .oppTotalGamesDrawn = viewed.totalGamesDrawn,
                       .oppOnline = viewed.isOnline,
                       .oppActive = viewed.isActive(serverNow),
                       .trophies = viewed.trophies2,
                       .league = viewed.league,
                       .lifetimeStarsReceivedLevel = viewed.lifetimeStarsReceivedLevel,
                       .totalEarnings = viewed.totalEarnings,
                       .activeSkinId = viewed.activeSkinId};
    // Without a record the counts stay 0 and friendType stays unset.
    if (record) {
        // The record counts from the signed-in player's side, so its losses are the opponent's
        // wins: 3 won, 2 lost and 1 drawn show 3 against 2 and 6 games in total.
        vo.playerWinsCount = record->gamesWon;
        vo.opponentWinsCount = record->gamesLost;
        vo.playerDrawsCount = vo.opponentDrawsCount = record->gamesDrawn;
        vo.totalGamesCount = record->gamesWon + record->gamesLost + record->gamesDrawn;
        vo.friendType = record->friendType;
    }
    return vo;
}

} // namespace Quorvex
