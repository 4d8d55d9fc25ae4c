#pragma once

#include "contracts/analytics/IAnalyticsService.h"
#include "contracts/economy/UpdatePlayerInventorySignal.h"
#include "contracts/match/FindMatchAction.h"
#include "contracts/match/MatchSignals.h"
#include "contracts/models/IPreferencesModel.h"
#include "contracts/models/ISettingsModel.h"
#include "contracts/models/ITournamentsModel.h"
#include "features/backend/match/MatchSession.h"
#include "utils/IServerClock.h"

namespace Quorvex {

/// Makes the records of a new match: first the match with its opponent, then, at the agreed time, the board.
class MatchSetup {
public:
    /// From the record that the opponent published. Throws MalformedJson before it has changed anything.
    void SetupMatch(const VeltriaSDK::PropertyDictionary& record);
    void SetupBotMatch();
    /// Draws the colours, and describes the match for "startChallenge".
    VeltriaSDK::ChallengeStartRequestModel SetupBackendChallengeModel();
    /// Creates the board and takes the bet.
    void SetupGame(std::int64_t startTime);

private:
    MatchInfo& CreateMatch(PublicProfile opponent, DateTime created, DateTime lastSeen);

    VeltriaSDK::ChallengePlayerModel opponentTerms;
    Inject<FindMatchAction> findMatchAction;
    Inject<IServerClock> serverClock;
    Inject<IPlayerModel> playerModel;
    Inject<ISettingsModel> settingsModel;
    Inject<IPreferencesModel> preferencesModel;
    Inject<ITournamentsModel> tournamentsModel;
    Inject<IMatchInfoModel> matchInfoModel;
    Inject<Multiplayer::IChessboardModel> chessboardModel;
    Inject<IAnalyticsService> analyticsService;
    Inject<UpdateOfferDrawSignal> updateOfferDrawSignal;
    Inject<UpdatePlayerInventorySignal> updatePlayerInventorySignal;
};

} // namespace Quorvex
