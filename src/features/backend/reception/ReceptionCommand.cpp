/*
 * Takes a signed-in player from the initial data to the first screen. ReceptionSignal runs
 * ReceptionCommand, which shows the maintenance screen, welcomes a resuming player at once, or
 * asks for the init data and goes on in the handler for its success or failure. A successful start
 * passes the version check, prepares the lobby, runs BeginGame and ends in Welcome, the step it
 * shares with a resume. The handlers talk to the rest of the game through signals and injected
 * models, so the order of the dispatches matters. BindReception ties the signals to their
 * commands.
 */
#include "contracts/app/SystemScreenSignals.h"
#include "contracts/backend/BackendSignals.h"
#include "contracts/backend/IVLBackendService.h"
#include "contracts/economy/IRewardsService.h"
#include "contracts/launch/LaunchPrefs.h"
#include "contracts/lobby/LobbySignals.h"
#include "contracts/models/IPicsModel.h"
#include "contracts/models/ITournamentsModel.h"
#include "contracts/settings/IHindiCorrectorService.h"
#include "contracts/settings/INotificationsModel.h"
#include "contracts/settings/IPushNotificationService.h"
#include "contracts/settings/ISupportDeskService.h"
#include "contracts/settings/NotificationSignals.h"
#include "contracts/social/FriendSignals.h"
#include "contracts/social/IProfilePicService.h"
#include "contracts/social/PictureSignals.h"
#include "contracts/social/SignInSignals.h"
#include "core/Command.h"
#include "core/Log.h"
#include "core/Routine.h"
#include "features/backend/reception/LaunchDecision.h"
#include "features/backend/reception/ReceptionAnalytics.h"
#include "utils/ISchedulerService.h"
#include "wire/Rewards.h"

#include <nlohmann/json.hpp>

namespace Quorvex {
namespace {

/// Keeps the tournaments' schedule ticking after the reception that started it has ended.
class TournamentTicker : public Owner {
public:
    void Start() {
        // The ticker names itself as the subscriber and the callback reads the ticker's own model,
        // so nothing here refers back to the command that called Start.
        schedulerService->Subscribe(*this, [this] { tournamentsModel->UpdateSchedule(); });
    }

private:
    Inject<ISchedulerService> schedulerService;
    Inject<ITournamentsModel> tournamentsModel;
};

/// Receives a player who has signed in: at start-up, or as a resume after a hard reconnection.
class ReceptionCommand : public Command {
public:
    // Maintenance is checked first and so holds back resumes as well as starts: no data is
    // requested and no launch is counted. A resume skips the init data and BeginGame.
    void Execute(bool isResume) {
        if (settingsModel->maintenanceFlag) {
            Log::Error("ERROR: GAME  MAINTENENCE ON");
            navigatorEventSignal->Dispatch(NavigatorEvent::SHOW_MAINTENANCE_SCREEN);
        } else if (isResume) {
            LaunchPrefs::IncrementLaunchCounter();
            Welcome(true);
        } else {
            // Both listeners are in place before the request goes out, so an answer that arrives
            // during the dispatch is not missed.
            Listen(getInitDataCompleteSignal, &ReceptionCommand::OnGetInitDataComplete);
            Listen(getInitDataFailedSignal, &ReceptionCommand::OnGetInitDataFailed);
            getInitDataSignal->Dispatch(false);
        }
    }

private:
    // CANCELED is taken to mean a banned account and ends the start. Other results are logged and
    // the data is requested again; the listeners are still attached, since only
    // OnGetInitDataComplete removes them, so the new answer comes back to the same two handlers.
    void OnGetInitDataFailed(BackendResult result) {
        if (result == BackendResult::CANCELED) return accountBannedSignal->Dispatch();
        Log::Error("ReceptionCommand::OnGetInitDataFailed() GetInitData failed!");
        getInitDataSignal->Dispatch(false);
    }

    Routine OnGetInitDataComplete() {
        // Detached before the first wait, so that a later completion of the same signal cannot run
        // the start-up a second time.
        Unlisten(getInitDataCompleteSignal);
        Unlisten(getInitDataFailedSignal);
        // The models were filled in this frame; the lobby is laid out in the next.
        co_await NextFrame();
        // Checked before the lobby is prepared and before BeginGame, so a start with an invalid
        // version counts no session and reports no launch.
        if (!appInfoModel->appBackendVersionValid) {
            Log::Error("ERROR: VERSION MISMATCH");
            appUpdateSignal->Dispatch(true);
            co_return;
        }
        // The lobby's parts are filled behind the splash a frame before the lobby shows.
        prepareLobbySignal->Dispatch();
        co_await NextFrame();
        BeginGame();
        Welcome(false);
    }

    // The part of a start that a resume does not repeat. The scheduler is initialised first
    // because the tournament ticker subscribes to it further down.
    void BeginGame() {
        schedulerService->Init();
        // Grows on a start only, whereas the counters at the end of Welcome grow on a resume too.
        ++preferencesModel->sessionCount;
        // Bound with Runs::Once in BindReception, and handled by InitBackendOnce below.
        initBackendOnceSignal->Dispatch();
        loadLobbySignal->Dispatch();
        pushNotificationService->Init();
        notificationsModel->Init();
        refreshFriendsSignal->Dispatch();
        analytics.IdentifyPlayer();
        tournamentTicker->Start();
        localizationService->LoadEvents();
        hindiCorrectorService->LoadAttributes();
        supportDeskService->InitSupportDesk();
        RefundCutOffPowerMode();
    }

    /// The server refuses it where the power mode was taken for a match after all.
    void RefundCutOffPowerMode() {
        // The debt is read and set to zero in one step, before the request is made, so it cannot
        // be claimed twice. With 30 gems due, gems becomes 30, the preference 0 and AddGems
        // receives 30; the next start reads 0 and returns at the check below.
        const int gems = std::exchange(preferencesModel->powerModeRefundDue, 0);
        if (gems <= 0) return;
        Log::Info("Giving back the power mode of a search that the game's close cut off: {} gems", gems);
        backendService->AddGems(gems, {{"reason", Quorvex::Wire::Rewards::Grant::PowerModeRefund}});
    }

    // The common end of a start and a resume. The picture routines are called without co_await, so
    // the report and the first screen do not wait for a download.
    void Welcome(bool isResume) {
        pauseNotificationsSignal->Dispatch(false);
        // An uploaded picture takes precedence; the Facebook one is fetched only when there is no
        // upload and the player is logged in there. With neither, no picture is requested.
        if (!playerModel->uploadedPicId.empty()) {
            FetchUploadedPicture();
        } else if (facebookService->isLoggedIn()) {
            FetchSocialPicture();
        }
        analytics.ReportLaunch(isResume);
        launchDecision.ShowFirstScreen();
        rewardsService->ConfigureShopRvRewardSchedular();
        // Counted after ReportLaunch, which may begin a new day in the preferences, so that this
        // session belongs to the day that is current by then.
        ++preferencesModel->sessionsToday;
        ++preferencesModel->sessionsBeforePregameAdCount;
    }

    // On failure the routine ends quietly: the stored picture stays as it was and no signal is
    // sent.
    Routine FetchUploadedPicture() {
        const auto [result, picture, playerId] =
            co_await profilePicService->GetProfilePic(playerModel->id, playerModel->uploadedPicId);
        if (result != BackendResult::SUCCESS) co_return;
        picsModel->SetPlayerPic(playerId, picture, true);
        profilePictureLoadedSignal->Dispatch(playerId, picture);
    }

    // Unlike the uploaded picture, the outcome is announced even on failure: only storing the
    // picture depends on success, while the sign-in result goes out in both cases.
    Routine FetchSocialPicture() {
        const auto [result, picture, playerId] =
            co_await facebookService->GetSocialPic(facebookService->GetFacebookId().value_or(""), playerModel->id);
        if (result == FacebookResult::SUCCESS) picsModel->SetPlayerPic(playerId, picture, true);
        authFacebookResultSignal->Dispatch({AuthSignInWIthAppleResultVO::Of(*playerModel, true), picture});
    }

    ReceptionAnalytics analytics;
    LaunchDecision launchDecision;
    // Injected, not held by value like the two members above, so the ticker's life is not bound to
    // this command's.
    Inject<TournamentTicker> tournamentTicker;

    Inject<IAppInfoModel> appInfoModel;
    Inject<ISettingsModel> settingsModel;
    Inject<IPlayerModel> playerModel;
    Inject<IPreferencesModel> preferencesModel;
    Inject<IPicsModel> picsModel;
    Inject<INotificationsModel> notificationsModel;

    Inject<IVLBackendService> backendService;
    Inject<IFacebookService> facebookService;
    Inject<IProfilePicService> profilePicService;
    Inject<IPushNotificationService> pushNotificationService;
    Inject<ISchedulerService> schedulerService;
    Inject<IRewardsService> rewardsService;
    Inject<ILocalizationService> localizationService;
    Inject<IHindiCorrectorService> hindiCorrectorService;
    Inject<ISupportDeskService> supportDeskService;

    Inject<GetInitDataSignal> getInitDataSignal;
    Inject<GetInitDataCompleteSignal> getInitDataCompleteSignal;
    Inject<GetInitDataFailedSignal> getInitDataFailedSignal;
    Inject<InitBackendOnceSignal> initBackendOnceSignal;
    Inject<NavigatorEventSignal> navigatorEventSignal;
    Inject<AppUpdateSignal> appUpdateSignal;
    Inject<AccountBannedSignal> accountBannedSignal;
    Inject<PrepareLobbySignal> prepareLobbySignal;
    Inject<LoadLobbySignal> loadLobbySignal;
    Inject<RefreshFriendsSignal> refreshFriendsSignal;
    Inject<PauseNotificationsSignal> pauseNotificationsSignal;
    Inject<ProfilePictureLoadedSignal> profilePictureLoadedSignal;
    Inject<AuthFacebookResultSignal> authFacebookResultSignal;
};

// Runs for the first InitBackendOnceSignal only, which keeps the challenge listeners from being
// added again.
struct InitBackendOnce : Command {
    Inject<IVLBackendService> backendService;

    void Execute() {
        backendService->AddChallengeListeners();
        backendService->Ping();
    }
};

// Passes a failed operation on to the halt signal with an empty text; the result code is all that
// describes the failure.
struct BackendErrorCommand : Command {
    Inject<SetErrorAndHaltSignal> setErrorAndHaltSignal;

    void Execute(BackendResult result) {
        Log::Warning("A backend operation failed: {}", ToString(result));
        setErrorAndHaltSignal->Dispatch(result, "");
    }
};

} // namespace

void BindReception(Injector& injector) {
    injector.Bind<TournamentTicker>();
    injector.BindCommand<ReceptionSignal, ReceptionCommand>();
    injector.BindCommand<InitBackendOnceSignal, InitBackendOnce>(Injector::Runs::Once);
    injector.BindCommand<BackendErrorSignal, BackendErrorCommand>();
}

} // namespace Quorvex
