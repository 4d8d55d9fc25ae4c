#include "features/competition/CompetitionBindings.h"

#include "platform/scene/Context.h"

namespace Quorvex {

void BindCareerProgression(Context&);
void BindChampionshipNewRankDlg(Context& context);
void BindChampionshipResultDlg(Context& context);
void BindLeaderboard(Context& context);
void BindStandings(Context& context);
void BindTournamentCommands(Injector& injector);
void BindLeaguePromotionDlg(Context&);

void BindCompetition(Context& context) {
    BindLeaguePromotionDlg(context);
    BindCareerProgression(context);
    BindChampionshipNewRankDlg(context);
    BindChampionshipResultDlg(context);
    BindLeaderboard(context);
    BindStandings(context);
    BindTournamentCommands(context);
}

} // namespace Quorvex
