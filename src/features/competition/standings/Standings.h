#pragma once

#include "contracts/models/ILeaderboardModel.h"
#include "contracts/models/TournamentData.h"
#include "widgets/Avatar.h"
#include "widgets/ScrollList.h"

namespace Quorvex {

/// One row of a ranking.
class LeaderboardPlayerBar : public View {
public:
    using View::View;

    void Populate(const TournamentEntry& entry, const TournamentReward& prize, bool isOwn);
    void Populate(const AllStarLeaderboardEntry& entry, bool isOwn);
    /// A rank that nobody holds yet.
    void Populate(int rank, const TournamentReward& prize);

    std::string playerId;
    PublicProfilePtr profile;
    TournamentReward reward;
    Avatar avatar{this, "avatar"};
    Button chestButton{this, "chestButton"};

private:
    void ShowPlayer(const PublicProfilePtr& publicProfile, int rank, std::int64_t score, bool isOwn);
    void ShowPrize(const TournamentReward& prize);

    Image flag{this, "flag"};
};

/// A ranking that scrolls itself to the player's row. Its own mediator fetches the rows' pictures.
class Standings : public View {
public:
    using View::View;

    void Populate(const JoinedTournamentData& tournament, const std::string& playerId);
    void Populate(const std::vector<AllStarLeaderboardEntry>& entries, const std::string& playerId);
    /// The prizes of a tournament that the player has not entered.
    void Populate(const LiveTournamentData& tournament);
    /// These drop the rows.
    void ShowPleaseWait();
    void ShowEmpty();
    /// Ends a wait, and otherwise does nothing.
    void GiveUpWaiting() const;

    ScrollList<LeaderboardPlayerBar> rows{this, "standingsRows"};
    Signal<> populated;

private:
    LeaderboardPlayerBar& AddRow();
    void FinishPopulating(const std::string& playerId);

    Node pleaseWaitPanel{this, "pleaseWaitPanel"};
};

/// The badge and name of the player's league. Its own mediator fills it whenever it comes into view.
class LeagueTitle : public View {
public:
    using View::View;

    Image badge{this, "leagueBadge"};
    Label name{this, "leagueName"};
};

/// The time to a championship's end, one second short as every tournament clock is. Absent once it has ended.
std::optional<LocalizedText> ChampionshipClock(const JoinedTournamentData& tournament, std::int64_t serverTime);
/// Its display name in capitals.
std::string ChampionshipTitle(const JoinedTournamentData& tournament);

} // namespace Quorvex
