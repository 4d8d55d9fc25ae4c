/*
 * Loads the init data again after a break and then sends the player on to one of three places: the
 * computer game, the active match or the lobby. A failed load is requested again, unless it was
 * cancelled or not authorized. Once a load completes, the command drops its listeners, dispatches
 * the start signals of the chosen place and runs the same closing steps for all three, which clear
 * the reconnecting state.
 */
#include "contracts/ads/AdSignals.h"
#include "contracts/analytics/IAnalyticsService.h"
#include "contracts/backend/BackendSignals.h"
#include "contracts/backend/ConnectionSignals.h"
#include "contracts/backend/IVLBackendService.h"
#include "contracts/cpu/CPUSignals.h"
#include "contracts/lobby/LobbySignals.h"
#include "contracts/match/FindMatchSignals.h"
#include "contracts/match/ResumeMatchSignal.h"
#include "contracts/models/IAppInfoModel.h"
#include "contracts/models/IMatchInfoModel.h"
#include "contracts/multiplayer/MultiplayerSignals.h"
#include "contracts/navigation/INavigatorModel.h"
#include "contracts/social/FriendSignals.h"
#include "core/Command.h"
#include "core/Log.h"
#include "utils/TimeUtil.h"

namespace Quorvex {
namespace {

/// Loads the init data again and puts the player back into the game that was running, or else into the lobby.
class ResumeMatchCommand : public Command {
public:
    // The view id that comes with the signal is ignored: the target is picked after the load, from
    // the current view and the active match.
    void Execute(NavigatorViewId /*prevViewId*/) {
        // Both listeners are in place before the request goes out, so even an immediate answer
        // reaches them.
        Listen(getInitDataCompleteSignal, &ResumeMatchCommand::OnGetInitDataComplete);
        Listen(getInitDataFailedSignal, &ResumeMatchCommand::OnGetInitDataFailed);
        getInitDataSignal->Dispatch(true);
    }

private:
    void OnGetInitDataFailed(BackendResult result) {
        // These two results are not retried, and Finish does not run for them.
        if (result == BackendResult::CANCELED || result == BackendResult::NOT_AUTHORIZED) return;
        Log::Info("ResumeMatchCommand::OnGetInitDataFailed() GetInitData failed!");
        // The listeners are still attached, so the answer to this repeated request comes back to
        // the same two handlers.
        getInitDataSignal->Dispatch(true);
    }

    void OnGetInitDataComplete() {
        // The reception loads the init data once more.
        Unlisten(getInitDataCompleteSignal);
        // With this listener left on, a later load that fails would be requested again from here.
        Unlisten(getInitDataFailedSignal);

        // The view is tested before the match, so a computer game on screen wins even if
        // activeMatch is set.
        if (navigatorModel->CurrentViewId() == NavigatorViewId::CPU) {
            stopTimersSignal->Dispatch();
            // The argument is the power mode, which the pre-game dialog passes as true when its
            // offer was taken.
            startCPUGameSignal->Dispatch(false);
            toggleBannerSignal->Dispatch(true);
        } else if (matchInfoModel->activeMatch) {
            stopTimersSignal->Dispatch();
            // Runs StartGameCommand, the same setup as for a fresh match, which reads activeMatch
            // again.
            startGameSignal->Dispatch();
            toggleBannerSignal->Dispatch(true);
            ReportDisconnectionTime();
        } else {
            loadLobbySignal->Dispatch();
            receptionSignal->Dispatch(true);
        }
        Finish();
    }

    void ReportDisconnectionTime() {
        // reconnectTimeStamp has to be in Unix milliseconds, like the current time it is
        // subtracted from.
        const auto away = static_cast<double>(TimeUtil::unixTimestampMilliseconds() - appInfoModel->reconnectTimeStamp);
        const int seconds = TimeSpan::FromMilliseconds(away).Seconds();
        analyticsService->Event(AnalyticsEventId::disconnection_time, AnalyticsParameter::count, seconds);
        Log::Info("ResumeMatchCommand() Reconnection Time Seconds = {}", seconds);
    }

    void Finish() {
        // Goes out before the two fields below change, so a listener that runs during the dispatch
        // still finds their earlier values.
        reconnectionCompleteSignal->Dispatch();
        appInfoModel->syncInProgress = false;
        backendService->Ping();
        reconnectViewEnableSignal->Dispatch(false);
        chessboardBlockerEnableSignal->Dispatch(false);
        appInfoModel->isReconnecting = DisconnectStates::FALSE;
        refreshFriendsSignal->Dispatch();
    }

    Inject<IAnalyticsService> analyticsService;
    Inject<IAppInfoModel> appInfoModel;
    Inject<IMatchInfoModel> matchInfoModel;
    Inject<INavigatorModel> navigatorModel;
    Inject<IVLBackendService> backendService;

    Inject<ChessboardBlockerEnableSignal> chessboardBlockerEnableSignal;
    Inject<GetInitDataCompleteSignal> getInitDataCompleteSignal;
    Inject<GetInitDataFailedSignal> getInitDataFailedSignal;
    Inject<GetInitDataSignal> getInitDataSignal;
    Inject<LoadLobbySignal> loadLobbySignal;
    Inject<Multiplayer::StopTimersSignal> stopTimersSignal;
    Inject<ReceptionSignal> receptionSignal;
    Inject<ReconnectionCompleteSignal> reconnectionCompleteSignal;
    Inject<ReconnectViewEnableSignal> reconnectViewEnableSignal;
    Inject<RefreshFriendsSignal> refreshFriendsSignal;
    Inject<CPU::StartCPUGameSignal> startCPUGameSignal;
    Inject<StartGameSignal> startGameSignal;
    Inject<ToggleBannerSignal> toggleBannerSignal;
};

} // namespace

void BindResumeMatch(Injector& injector) {
    injector.BindCommand<ResumeMatchSignal, ResumeMatchCommand>();
}

} // namespace Quorvex
