/*
 * Gathers the bindings of the competition features behind one call. Binders such as BindArena are
 * defined beside the views and mediators that they register, and BindCompetition runs them in turn
 * on the same context.
 */
#include "features/competition/CompetitionBindings.h"

#include "platform/scene/Context.h"

namespace Quorvex {

// With no header between these declarations and their definitions, name, namespace and parameters
// must agree on both sides, or the program does not link.
void BindCareerProgression(Context&);
void BindChampionshipNewRankDlg(Context& context);
void BindChampionshipResultDlg(Context& context);
void BindLeaderboard(Context& context);
void BindStandings(Context& context);
void BindTournamentCommands(Injector& injector);
void BindLeaguePromotionDlg(Context&);
void BindArena(Context& context);
void BindLeagueProfileStrip(Context& context);
void BindTournamentLeaderboard(Context& context);
void BindTournamentOverDlg(Context& context);
void BindLeaguePerks(Context& context);
void BindDailyChallengeDlg(Context& context);
void BindDailyChallengeRulesDlg(Context& context);
void BindDailyEventsUnlock(Context& context);
void BindStats(Context& context);
void BindChangePhotoDlg(Context& context);
void BindSkillLevelDlg(Context& context);
void BindLoadDailyEventDlg(Injector& injector);
void BindStatsCommands(Injector& injector);

// A new feature needs a call here as well as a declaration above, since a declaration alone
// registers nothing.
void BindCompetition(Context& context) {
    BindLeaguePromotionDlg(context);
    BindCareerProgression(context);
    BindChampionshipNewRankDlg(context);
    BindChampionshipResultDlg(context);
    BindLeaderboard(context);
    BindStandings(context);
    // This binder takes an Injector, and the context is accepted as one.
    BindTournamentCommands(context);
    BindArena(context);
    BindLeagueProfileStrip(context);
    BindTournamentLeaderboard(context);
    BindTournamentOverDlg(context);
    BindLeaguePerks(context);
    BindDailyChallengeDlg(context);
    BindDailyChallengeRulesDlg(context);
    BindDailyEventsUnlock(context);
    BindStats(context);
    BindChangePhotoDlg(context);
    BindSkillLevelDlg(context);
    BindLoadDailyEventDlg(context);
    BindStatsCommands(context);
}

} // namespace Quorvex
