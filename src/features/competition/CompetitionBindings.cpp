#include "features/competition/CompetitionBindings.h"

#include "platform/scene/Context.h"

namespace Quorvex {

void BindCompetition(Context&) {}

} // namespace Quorvex
