#pragma once

#include "contracts/backend/BackendResult.h"
#include "contracts/models/ILeaderboardModel.h"
#include "contracts/settings/INotificationsModel.h"
#include "features/backend/records/FriendRecords.h"
#include "features/backend/records/InboxRecords.h"
#include "features/backend/records/TournamentRecords.h"

namespace Quorvex {

/// Keeps the joined tournaments and the leaderboards in step with the backend.
class TournamentOperations : public Owner {
public:
    Promise<BackendResult> GetAllStarLeaderboard();
    Promise<BackendResult> GetLeaderboard(const std::string& tournamentId);
    Promise<BackendResult> UpdateTournaments(const std::optional<std::string>& endedTournamentId);

    /// Reminds the player an hour before the end, at the end and an hour after it, unless that is already arranged.
    void RegisterChampionshipNotifications(const JoinedTournamentData& tournament);

private:
    using Reply = VeltriaSDK::TournamentsOpResult;

    void OnGetLeaderboardSuccess(const VeltriaSDK::LeaderboardModel& leaderboard);
    bool OnTournamentLeaderboard(const Reply& reply);
    bool OnTournamentsUpdated(const Reply& reply);

    TournamentRecords tournamentRecords;
    FriendRecords friendRecords;
    Inject<InboxRecords> inboxRecords;
    Inject<VeltriaSDK::Veltria> veltria;
    Inject<IPlayerModel> playerModel;
    Inject<ITournamentsModel> tournamentsModel;
    Inject<ILeaderboardModel> leaderboardModel;
    Inject<INotificationsModel> notificationsModel;
};

} // namespace Quorvex
