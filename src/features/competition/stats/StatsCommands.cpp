/*
 * Holds two commands and binds each to its signal. Loading the statistics navigates to their
 * screen and then sends it one message with the online record, the CPU statistics and some profile
 * details. Changing the user details waits for the backend and, on success, asks for the player's
 * own profile again instead of writing the typed name into the model.
 */
#include "contracts/backend/BackendSignals.h"
#include "contracts/backend/IVLBackendService.h"
#include "contracts/competition/CareerSignals.h"
#include "contracts/competition/DailyEventUnlock.h"
#include "contracts/navigation/NavigatorSignals.h"
#include "contracts/social/ProfileSignals.h"
#include "core/Command.h"
#include "features/competition/stats/StatsSignals.h"
#include "utils/TimeUtil.h"

#include <cmath>

namespace Quorvex {
namespace {

/// An exact half goes to the even number: 1 of 8 is 12, and 3 of 8 is 38.
int Percentage(int part, int total) {
    // A total below 1 gives 0 and avoids dividing by zero. The 100.0 makes the sum a
    // floating-point one: 1 of 3 is 33.3 and becomes 33, where whole numbers would cut 2 of 3 down
    // to 66 instead of 67.
    return total < 1 ? 0 : static_cast<int>(std::nearbyint(100.0 * part / total));
}

struct LoadStatsCommand : Command {
    Inject<IPlayerModel> playerModel;
    Inject<ICPUStatsModel> cpuStatsModel;
    Inject<NavigatorEventSignal> navigatorEventSignal;
    Inject<UpdateStatsSignal> updateStatsSignal;

    void Execute() {
        const IPlayerModel& player = *playerModel;
        navigatorEventSignal->Dispatch(NavigatorEvent::SHOW_STATS);
        updateStatsSignal->Dispatch(
            {.stats = cpuStatsModel->stats,
             .onlineWinPct = Percentage(player.totalGamesWon, GamesPlayed(player)),
             .onlineWon = player.totalGamesWon,
             .onlineLost = player.totalGamesLost,
             .onlineDrawn = player.totalGamesDrawn,
             .onlineTotal = GamesPlayed(player),
             .tag = player.tag,
             .country = player.countryId,
             .playingSince = TimeUtil::FormatDate(TimeUtil::ToDateTime(player.creationDate).ToLocalTime()),
             .totalEarnings = player.totalEarnings});
    }
};

struct ChangeUserDetailsCommand : Command {
    Inject<IVLBackendService> backendService;
    Inject<LoadOwnProfileSignal> loadOwnProfileSignal;
    Inject<BackendErrorSignal> backendErrorSignal;

    // The name is taken by value so that it lives in the routine across the wait, after the
    // caller's string may be gone.
    Routine Execute(std::string displayName) {
        // A cancelled call ends in silence, with neither a reload nor an error. Any other failure
        // goes to the error signal.
        const BackendResult result = co_await backendService->ChangeUserDetails(displayName);
        if (result == BackendResult::SUCCESS)
            loadOwnProfileSignal->Dispatch();
        else if (result != BackendResult::CANCELED)
            backendErrorSignal->Dispatch(result);
    }
};

} // namespace

void BindStatsCommands(Injector& injector) {
    injector.BindCommand<LoadStatsSignal, LoadStatsCommand>();
    injector.BindCommand<ChangeUserDetailsSignal, ChangeUserDetailsCommand>();
}

} // namespace Quorvex
