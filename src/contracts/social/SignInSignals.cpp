/*
 * Copies the player's identity, rating and trophies out of the model into a result of its own, so
 * later changes to the model leave it alone.
 */
#include "contracts/social/SignInSignals.h"

#include "contracts/models/IPlayerModel.h"

namespace Quorvex {

AuthSignInWIthAppleResultVO AuthSignInWIthAppleResultVO::Of(const IPlayerModel& player, bool isSuccessful) {
    return {.isSuccessful = isSuccessful,
            .name = player.name,
            .playerId = player.id,
            .rating = player.eloScore,
            .trophies2 = player.trophies2,
            .countryId = player.countryId,
            .dailyEventRing = player.dailyEventRing};
}

} // namespace Quorvex
