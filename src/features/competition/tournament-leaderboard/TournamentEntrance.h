#pragma once

#include "contracts/analytics/IAnalyticsService.h"
#include "contracts/competition/TournamentSignals.h"
#include "contracts/match/FindMatchAction.h"
#include "contracts/match/FindMatchSignals.h"
#include "contracts/models/IAdsSettingsModel.h"
#include "contracts/models/IPlayerModel.h"
#include "contracts/models/ITournamentsModel.h"
#include "contracts/navigation/INavigatorModel.h"
#include "contracts/navigation/NavigatorSignals.h"
#include "contracts/settings/INotificationsModel.h"

namespace Quorvex {

/// Asks for a tournament's match, and keeps the player's entry from ending until the player is back in the lobby.
class TournamentEntrance : Owner {
public:
    /// The first game, which is free.
    void Enter(LiveTournamentPtr tournament);
    /// A further game; `currency` tells analytics how it was paid for.
    void PlayAgain(JoinedTournamentPtr tournament, const std::string& currency);

private:
    void StartTournament(const TournamentData& tournament, const std::string& tournamentId, const std::string& currency,
                         std::int64_t secondsLeft);
    void FetchNewEntry(const LiveTournamentPtr& tournament);
    void Lock(const JoinedTournamentPtr& tournament);
    void Unlock();

    Inject<FindMatchAction> findMatchAction;
    Inject<IAnalyticsService> analyticsService;
    Inject<IAdsSettingsModel> adsSettingsModel;
    Inject<INotificationsModel> notificationsModel;
    Inject<IPlayerModel> playerModel;
    Inject<ITournamentsModel> tournamentsModel;
    Inject<INavigatorModel> navigatorModel;
    Inject<NavigatorShowViewSignal> showViewSignal;
    Inject<StartGameSignal> startGameSignal;
    Inject<UpdateTournamentsSignal> updateTournamentsSignal;
    Inject<UpdateTournamentsViewSignal> updateTournamentsViewSignal;
};

} // namespace Quorvex
