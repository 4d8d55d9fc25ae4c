#include "contracts/backend/ConnectionSignals.h"
#include "contracts/backend/IVLBackendService.h"
#include "contracts/competition/LeagueSignals.h"
#include "contracts/competition/TournamentSignals.h"
#include "contracts/models/ILeaderboardModel.h"
#include "contracts/models/IPlayerModel.h"
#include "contracts/models/IPreferencesModel.h"
#include "contracts/models/ISettingsModel.h"
#include "contracts/models/ITournamentsModel.h"
#include "contracts/navigation/NavigatorSignals.h"
#include "contracts/navigation/ScreenMediator.h"
#include "core/Clock.h"
#include "core/Command.h"
#include "features/competition/standings/Standings.h"
#include "platform/scene/Context.h"
#include "utils/ISchedulerService.h"
#include "utils/IServerClock.h"
#include "widgets/OnTap.h"

namespace Quorvex {
namespace {

/// The rows of a championship's standings that are made while the lobby idles, before its first opening: most groups
/// are the player and the computer's pacers, this many in all. A bigger group makes the rest as it is filled.
constexpr std::size_t CHAMPIONSHIP_ROWS_AHEAD = 20;
/// After the lobby shows, when those rows begin, one a frame, so that the lobby's first frames stay its own.
constexpr double ROWS_AHEAD_AFTER_SECONDS = 1;
/// After each showing of the lobby, when the screen's layout is begun, and when it is made if it is not yet.
constexpr int BEGUN_AFTER_LOBBY_MS = 350;
constexpr int MADE_AFTER_LOBBY_MS = 700;

/// The player's championship and the all-time ranking.
struct LeaderboardView : View {
    void ChooseTab(bool allStars) const { Set("allStars", allStars); }

    Button backButton{this, "backButton"};
    Button championshipTab{this, "championshipTab"};
    Button allStarsTab{this, "allStarsTab"};
    Node worldAlert{this, "worldAlert"};
    LeagueTitle leagueTitle{this, "leagueTitle"};
    Label championshipType{this, "championshipType"};
    Label countdown{this, "countdown"};
    Standings championship{this, "championship"};
    Standings world{this, "world"};
};

/// Fills each tab once a visit, from the model or when the server has answered.
class LeaderboardMediator : public ScreenMediator<LeaderboardView, NavigatorViewId::LEADERBOARD_VIEW> {
    void OnRegister() override {
        OnTap(*this, view.backButton, [this] { Navigate(NavigatorEvent::ESCAPE); });
        OnTap(*this, view.championshipTab, [this] { view.ChooseTab(false); });
        OnTap(*this, view.allStarsTab, &LeaderboardMediator::OnAllStarsTab);
        // Each showing fills the tabs from the tournaments' and the leaderboard's models.
        ListenFromNow(updateTournamentsViewSignal, [this] {
            if (view.IsShown() && view.championship.rows.Count() == 0) FillChampionship();
        });
        ListenFromNow(updateAllStarLeaderboardSignal, [this] {
            if (view.IsShown() && view.world.rows.Count() == 0) FillAllStars();
        });
        ListenFromNow(reconnectResetStateSignal, &LeaderboardMediator::AskAgain);
        Listen(navigatorShowViewSignal, [this](NavigatorViewId shown) {
            if (shown == NavigatorViewId::LOBBY) Delay(ROWS_AHEAD_AFTER_SECONDS, &LeaderboardMediator::MakeRowsAhead);
        });
        // In the next frame, by when a first opening that made the screen has filled it.
        Delay(0, &LeaderboardMediator::MakeRowsAhead);
    }

    void MakeRowsAhead() {
        if (view.IsShown()) return;
        const JoinedTournamentPtr tournament = tournamentsModel->GetJoinedTournament();
        view.championship.rows.MakeAhead(
            std::max(CHAMPIONSHIP_ROWS_AHEAD, tournament ? tournament->entries.size() : 0));
    }

    void OnShow() override {
        view.ChooseTab(false);
        view.worldAlert.SetActive(!preferences->allStarTabVisited);
        view.Show();
        FillChampionship();
        if (joined && joined->entries.empty()) view.championship.ShowPleaseWait();
        schedulerService->Subscribe(*this, &LeaderboardMediator::UpdateCountdown);
    }

    void OnHide() override {
        schedulerService->UnSubscribe(*this);
        view.Hide();
        view.championship.ShowEmpty();
        view.world.ShowEmpty();
    }

    void FillChampionship() {
        joined = tournamentsModel->GetJoinedTournament();
        view.championshipType.SetText(joined ? ChampionshipTitle(*joined) : "");
        if (joined) view.championship.Populate(*joined, player->id);
        UpdateCountdown();
    }

    void FillAllStars() { view.world.Populate(leaderboardModel->allStarLeaderboardEntries, player->id); }

    void OnAllStarsTab() {
        view.ChooseTab(true);
        view.worldAlert.SetActive(false);
        preferences->allStarTabVisited = true;
        if (leaderboardModel->allStarLeaderboardEntries.empty()) {
            view.world.ShowPleaseWait();
            getAllStarLeaderboardSignal->Dispatch();
        } else if (view.world.rows.Count() == 0) {
            FillAllStars();
        }
    }

    void UpdateCountdown() {
        if (!joined) return view.countdown.SetText("");
        const auto clock = ChampionshipClock(*joined, serverClock->currentTimestamp());
        view.countdown.SetText(clock ? Tr("DynamicTable", "globalEndsIn", *clock) : Tr("GlobalTable", "globalEnded"));
    }

    void AskAgain() {
        if (!view.IsShown()) return;
        if (const JoinedTournamentPtr tournament = tournamentsModel->GetJoinedTournament()) {
            updateTournamentLeaderboardPartialSignal->Dispatch(tournament->id);
            getTournamentLeaderboardSignal->Dispatch(tournament->id, false);
        } else if (const LiveTournamentPtr open = tournamentsModel->GetOpenTournament()) {
            updateTournamentLeaderboardPartialSignal->Dispatch(open->shortCode);
            fetchLiveTournamentRewardsSignal->Dispatch(open->shortCode);
        }
    }

    JoinedTournamentPtr joined;

    Inject<ILeaderboardModel> leaderboardModel;
    Inject<IPlayerModel> player;
    Inject<IPreferencesModel> preferences;
    Inject<ITournamentsModel> tournamentsModel;
    Inject<ISchedulerService> schedulerService;
    Inject<IServerClock> serverClock;
    Inject<NavigatorShowViewSignal> navigatorShowViewSignal;
    Inject<UpdateTournamentsViewSignal> updateTournamentsViewSignal;
    Inject<GetAllStarLeaderboardSignal> getAllStarLeaderboardSignal;
    Inject<UpdateAllStarLeaderboardSignal> updateAllStarLeaderboardSignal;
    Inject<ReconnectResetStateSignal> reconnectResetStateSignal;
    Inject<UpdateTournamentLeaderboardPartialSignal> updateTournamentLeaderboardPartialSignal;
    Inject<GetTournamentLeaderboardSignal> getTournamentLeaderboardSignal;
    Inject<FetchLiveTournamentRewardsSignal> fetchLiveTournamentRewardsSignal;
};

/// Fetches the all-time ranking, at most once a minute.
class GetAllStarLeaderboardCommand : public Command {
public:
    Routine Execute() {
        constexpr int FRESH_SECONDS = 60;
        if (Clock::UtcMilliseconds() / 1000 - settings->allStarLeaderboardLastFetchTime >= FRESH_SECONDS) {
            if (co_await backendService->GetAllStarLeaderboard() != BackendResult::SUCCESS)
                co_return opFailedSignal->Dispatch();
            settings->allStarLeaderboardLastFetchTime = Clock::UtcMilliseconds() / 1000;
        }
        updateAllStarLeaderboardSignal->Dispatch();
    }

private:
    Inject<ISettingsModel> settings;
    Inject<IVLBackendService> backendService;
    Inject<TournamentOpFailedSignal> opFailedSignal;
    Inject<UpdateAllStarLeaderboardSignal> updateAllStarLeaderboardSignal;
};

} // namespace

void BindLeaderboard(Context& context) {
    context.BindCommand<GetAllStarLeaderboardSignal, GetAllStarLeaderboardCommand>();
    // Not at the start, but before its first opening, while the lobby idles: its layout is begun, then it is made,
    // and then it makes the rows of a usual championship, one a frame.
    context.AddViewOnDemand<LeaderboardView, LeaderboardMediator>(
        Layer::Screens, {&AWhileAndFramesAfterShown<NavigatorViewId::LOBBY, MADE_AFTER_LOBBY_MS>});
    context.PrepareAt<LeaderboardView>({&AWhileAfterShown<NavigatorViewId::LOBBY, BEGUN_AFTER_LOBBY_MS>});
}

} // namespace Quorvex
