/*
 * Registers shared contract types with the injector it is given, and so must run before any of
 * them is requested from it.
 */
#include "contracts/SharedState.h"

#include "contracts/app/ABTest.h"
#include "contracts/app/PlayingPeriod.h"
#include "contracts/cpu/ICPUGameModel.h"
#include "contracts/economy/PrizeWheelState.h"
#include "contracts/match/FindMatchAction.h"
#include "core/Injector.h"

namespace Quorvex {

void BindSharedState(Injector& injector) {
    injector.Bind<ABTest>();
    injector.Bind<PlayingPeriod>();
    injector.Bind<PrizeWheelState>();
    injector.Bind<FindMatchAction>();
    // Bound as itself like the others, with no separate implementation named.
    injector.Bind<CPU::ICPUGameModel>();
}

} // namespace Quorvex
