/*
 * Builds an opponent's card out of a public profile, in one function shared by the commands that
 * start a match.
 */
#pragma once

#include "contracts/models/ProfileVO.h"
#include "contracts/models/PublicProfile.h"

namespace Quorvex {

/// What the game screen shows of an opponent, as of that server time.
inline ProfileVO CardOf(const PublicProfile& opponent, std::int64_t now) {
    // The time is used just for isActive. Fields not listed keep their defaults, and a caller that
    // needs them fills them in afterwards.
    return {.playerPic = opponent.profilePicture,
            .playerName = opponent.name,
            .eloScore = opponent.eloScore(),
            .countryId = opponent.countryId,
            .playerId = opponent.playerId,
            .isOnline = opponent.isOnline,
            .avatarId = opponent.avatarId,
            .avatarColorId = opponent.avatarBgColorId,
            .isActive = opponent.isActive(now),
            .leagueBorder = opponent.leagueBorder,
            .trophies2 = opponent.trophies2,
            .dailyEventRing = opponent.dailyEventRing,
            .dailyStarsReceived = opponent.dailyStarsReceived};
}

} // namespace Quorvex
