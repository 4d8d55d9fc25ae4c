#include "contracts/backend/BackendSignals.h"
#include "contracts/backend/IVLBackendService.h"
#include "contracts/competition/TournamentSignals.h"
#include "contracts/models/ITournamentsModel.h"
#include "contracts/navigation/NavigatorSignals.h"
#include "core/Clock.h"
#include "core/Command.h"
#include "core/Injector.h"
#include "core/Routine.h"

namespace Quorvex {
namespace {

/// For this long, fetched tournament data is shown again without a request.
constexpr int FRESH_SECONDS = 60;

class TournamentCommand : public Command {
protected:
    /// The model's schedule stands still until the answer.
    Promise<BackendResult> UpdateTournaments() {
        tournamentsModel->updating = true;
        const BackendResult result =
            co_await backendService->TournamentsOpUpdateTournaments(tournamentsModel->GetEndedTournamentId());
        tournamentsModel->updating = false;
        co_return result;
    }

    Inject<ITournamentsModel> tournamentsModel;
    Inject<IVLBackendService> backendService;
    Inject<UpdateTournamentsViewSignal> updateTournamentsViewSignal;
    Inject<TournamentOpFailedSignal> opFailedSignal;
};

/// A joined window has ended: asks for the player's present ones.
class UpdateTournamentsCommand : public TournamentCommand {
public:
    Routine Execute() {
        if (co_await UpdateTournaments() != BackendResult::SUCCESS) opFailedSignal->Dispatch();
        updateTournamentsViewSignal->Dispatch();
        startLobbyChampionshipTimerSignal->Dispatch();
    }

private:
    Inject<StartLobbyChampionshipTimerSignal> startLobbyChampionshipTimerSignal;
};

class GetTournamentLeaderboardCommand : public TournamentCommand {
public:
    Routine Execute(std::string tournamentId, bool forceFetch) {
        if (forceFetch || !IsFresh(tournamentId)) {
            if (co_await backendService->TournamentsOpGetLeaderboard(tournamentId) != BackendResult::SUCCESS)
                co_return opFailedSignal->Dispatch();
            updateTournamentsViewSignal->Dispatch();
        }
        getLeaderboardSuccessSignal->Dispatch(tournamentId);
    }

private:
    bool IsFresh(const std::string& tournamentId) const {
        const JoinedTournamentPtr joined = tournamentsModel->GetJoinedTournament(tournamentId);
        return joined && Clock::UtcMilliseconds() / 1000 - joined->lastFetchedTimeUTCSeconds < FRESH_SECONDS;
    }

    Inject<UpdateTournamentLeaderboardSignal> getLeaderboardSuccessSignal;
};

/// An open tournament's prizes came with its definition, so the model has the answer.
class FetchLiveTournamentRewardsCommand : public TournamentCommand {
public:
    void Execute(const std::string& shortCode) {
        if (!tournamentsModel->GetOpenTournament(shortCode)) return opFailedSignal->Dispatch();
        fetchSuccessSignal->Dispatch(shortCode);
    }

private:
    Inject<UpdateLiveTournamentRewardsSuccessSignal> fetchSuccessSignal;
};

/// Opens the arena, and refreshes its tournaments when they are stale.
class LoadArenaCommand : public TournamentCommand {
public:
    Routine Execute() {
        navigatorEventSignal->Dispatch(NavigatorEvent::SHOW_ARENA);

        const bool isStale = (DateTime::UtcNow() - tournamentsModel->lastFetchedTime).TotalSeconds() > FRESH_SECONDS;
        if (isStale && !tournamentsModel->updating) {
            const BackendResult result = co_await UpdateTournaments();
            if (result != BackendResult::SUCCESS && result != BackendResult::CANCELED)
                backendErrorSignal->Dispatch(result);
        }
        // After a failure too: the lists as they stand are better than an arena that never fills.
        updateTournamentsViewSignal->Dispatch();
    }

private:
    Inject<NavigatorEventSignal> navigatorEventSignal;
    Inject<BackendErrorSignal> backendErrorSignal;
};

} // namespace

void BindTournamentCommands(Injector& injector) {
    injector.BindCommand<UpdateTournamentsSignal, UpdateTournamentsCommand>();
    injector.BindCommand<GetTournamentLeaderboardSignal, GetTournamentLeaderboardCommand>();
    injector.BindCommand<FetchLiveTournamentRewardsSignal, FetchLiveTournamentRewardsCommand>();
    injector.BindCommand<LoadArenaSignal, LoadArenaCommand>();
}

} // namespace Quorvex
