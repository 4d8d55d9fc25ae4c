#pragma once

#include "backend-client/models/PushMessages.h"
#include "contracts/backend/BackendSignals.h"
#include "contracts/competition/DailyEventSignals.h"
#include "contracts/economy/UpdatePlayerInventorySignal.h"
#include "contracts/lobby/LobbyCardSignals.h"
#include "contracts/models/IAppInfoModel.h"
#include "contracts/models/ISettingsModel.h"
#include "contracts/social/ProfileSignals.h"
#include "features/backend/match/MatchSession.h"

namespace Quorvex {

/// A match that the player has dropped out of goes on without them. This takes over its outcome when it ends.
class LeftMatches : public Owner {
public:
    void AddChallengeListeners();
    /// After a start that failed here but may have succeeded for the opponent, with both bets taken.
    Routine ReloadStanding();

private:
    void OnSettled(const VeltriaSDK::MatchSettledMessageData& standing);

    Inject<MatchSession> session;
    Inject<IAppInfoModel> appInfoModel;
    Inject<IPlayerModel> playerModel;
    Inject<GetInitDataSignal> getInitDataSignal;
    Inject<UpdatePlayerInventorySignal> updatePlayerInventorySignal;
    Inject<LoadOwnProfileSignal> loadOwnProfileSignal;
    Inject<LoadCareerCardSignal> loadCareerCardSignal;
    Inject<UpdateDailyEventLobbyStateSignal> updateDailyEventLobbyStateSignal;
    Inject<ISettingsModel> settingsModel;
};

} // namespace Quorvex
