#pragma once

#include "backend-client/models/PushMessages.h"
#include "contracts/economy/UpdatePlayerInventorySignal.h"
#include "contracts/social/ProfileSignals.h"
#include "features/backend/match/MatchSession.h"

namespace Quorvex {

/// A match that the player has dropped out of goes on without them. This takes over its outcome when it ends.
class LeftMatches : public Owner {
public:
    void AddChallengeListeners();

private:
    void OnSettled(const VeltriaSDK::MatchSettledMessageData& standing);

    Inject<MatchSession> session;
    Inject<IPlayerModel> playerModel;
    Inject<UpdatePlayerInventorySignal> updatePlayerInventorySignal;
    Inject<LoadOwnProfileSignal> loadOwnProfileSignal;
};

} // namespace Quorvex
