/*
 * Turns the backend's end data into updated models, signals and analytics once a match is over.
 * Callers use Apply alone; the private methods are its steps, for the two players, a friend's
 * record, the tournament and the game counts. What it changes lives in the injected models, so the
 * match must still be the active one when it is called.
 */
#pragma once

#include "contracts/analytics/IAnalyticsService.h"
#include "contracts/analytics/IAttributionService.h"
#include "contracts/analytics/IGameModesAnalyticsService.h"
#include "contracts/backend/IVLBackendService.h"
#include "contracts/competition/TournamentSignals.h"
#include "contracts/match/MatchSignals.h"
#include "contracts/models/IAppInfoModel.h"
#include "contracts/models/IPreferencesModel.h"
#include "contracts/multiplayer/ChessboardEvent.h"
#include "contracts/social/FriendSignals.h"
#include "features/backend/match/MatchSession.h"
#include "features/backend/operations/TournamentOperations.h"
#include "utils/IServerClock.h"

namespace Quorvex {

/// Brings the models up to date with the backend's account of a finished match, and tells the board that it is over.
class MatchResults {
public:
    // Call it once for a match: a second call would raise the game counts again.
    void Apply(const VeltriaSDK::ChallengeEndDataModel& endData);

private:
    // Takes the match by reference because the rating change and the piggy bank reward are stored
    // on it, not on the player.
    void UpdatePlayerMatchEndData(MatchInfo& match, const VeltriaSDK::ChallengeEndPlayerModel& standing);
    void UpdateFriend(const std::string& friendId, const VeltriaSDK::FriendData& record);
    void UpdateOpponentMatchEndData(const std::string& opponentId, const VeltriaSDK::ChallengeEndPlayerModel& standing);
    void HandleTournamentMatchEnd();
    void CountFinishedGame(const MatchInfo& match);

    Inject<VeltriaSDK::Veltria> veltria;
    Inject<IVLBackendService> backendService;
    Inject<TournamentOperations> tournamentOperations;
    Inject<IServerClock> serverClock;
    Inject<IPlayerModel> playerModel;
    Inject<IMatchInfoModel> matchInfoModel;
    Inject<IPreferencesModel> preferencesModel;
    Inject<IAppInfoModel> appInfoModel;
    Inject<ITournamentsModel> tournamentsModel;
    Inject<IAnalyticsService> analyticsService;
    Inject<IAttributionService> attributionService;
    Inject<IGameModesAnalyticsService> gameModesAnalyticsService;
    Inject<UpdateFriendBarSignal> updateFriendBarSignal;
    Inject<UpdateEloScoresSignal> updateEloScoresSignal;
    Inject<GetTournamentLeaderboardSignal> getTournamentLeaderboardSignal;
    Inject<Multiplayer::ChessboardEventSignal> chessboardEventSignal;
};

} // namespace Quorvex
