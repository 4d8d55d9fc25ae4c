#include "features/competition/CompetitionBindings.h"

#include "platform/scene/Context.h"

namespace Quorvex {

void BindCareerProgression(Context&);

void BindCompetition(Context& context) {
    BindCareerProgression(context);
}

} // namespace Quorvex
