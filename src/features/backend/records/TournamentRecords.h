#pragma once

#include "backend-client/models/TitleContext.h"
#include "contracts/models/IPlayerModel.h"
#include "contracts/models/ITournamentsModel.h"
#include "core/Injector.h"

namespace Quorvex {

/// Fills the tournaments model with the backend's records. A record that the model already holds is updated in place.
class TournamentRecords {
public:
    void FillLiveTournaments(const VeltriaSDK::Map<VeltriaSDK::TournamentLiveData>& tournaments);
    void FillJoinedTournaments(const VeltriaSDK::Map<VeltriaSDK::ActiveTournament>& tournaments);

    /// The prize of each rank in the player's league. Where two bands overlap, the later one counts.
    std::map<int, TournamentReward>
    ParseRewards(const VeltriaSDK::OptionalMap<std::vector<VeltriaSDK::TournamentReward>>& bandsByLeague) const;

    /// The ranks are the positions in the list.
    static std::vector<TournamentEntry>
    ParseLeaderboardEntries(const std::vector<VeltriaSDK::TournamentLeaderboardEntry>& entries);

private:
    LiveTournamentPtr ParseLiveTournament(const VeltriaSDK::TournamentLiveData& data) const;
    JoinedTournamentPtr ParseJoinedTournament(const std::string& id, const VeltriaSDK::ActiveTournament& data) const;

    Inject<ITournamentsModel> tournamentsModel;
    Inject<IPlayerModel> playerModel;
};

} // namespace Quorvex
