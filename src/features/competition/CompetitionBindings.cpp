#include "features/competition/CompetitionBindings.h"

#include "platform/scene/Context.h"

namespace Quorvex {

void BindCareerProgression(Context&);
void BindTournamentCommands(Injector& injector);
void BindLeaguePromotionDlg(Context&);

void BindCompetition(Context& context) {
    BindLeaguePromotionDlg(context);
    BindCareerProgression(context);
    BindTournamentCommands(context);
}

} // namespace Quorvex
