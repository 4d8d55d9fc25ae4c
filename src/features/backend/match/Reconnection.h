/*
 * Connection events are turned into one shared state, appInfoModel->isReconnecting, which decides
 * how the game recovers. Both the soft and the hard recovery end in ProcessSoftReconnect, which
 * sets that state back to FALSE and lifts the blocking views. AddConnectionListeners has to be
 * called for any of this to happen, while the pinger is started and stopped separately.
 */
#pragma once

#include "contracts/app/ModelSignals.h"
#include "contracts/backend/BackendSignals.h"
#include "contracts/backend/ConnectionSignals.h"
#include "contracts/backend/IVLBackendService.h"
#include "contracts/cpu/IOnboardingModel.h"
#include "contracts/lobby/LobbySignals.h"
#include "contracts/match/FindMatchSignals.h"
#include "contracts/models/IAppInfoModel.h"
#include "contracts/navigation/NavigatorSignals.h"
#include "features/backend/FirstSessionAnalytics.h"
#include "features/backend/match/MatchSession.h"

namespace Quorvex {

/// Follows the realtime link. While it is being rejoined (a soft disconnect) the game waits behind the reconnecting
/// view; once it is given up (a hard one) the game signs in again and starts from the lobby.
class Reconnection : public Owner {
public:
    void AddConnectionListeners();
    Promise<BackendResult> Ping();
    void StartPinger();
    void StopPinger() { pinger.Stop(); }

private:
    // True while the app is in the background but the network is reachable; both disconnect
    // handlers then ignore the loss.
    bool IsLossExpected() const;
    void OnPlayerDisconnected();
    void OnPlayerHardDisconnect();
    void OnConnectionSuccess();
    void LeaveLostMatch();
    void StartFromTheLobby();
    void ProcessSoftReconnect();
    // Repeats the sign-in until it succeeds, but a CANCELED one ends the routine.
    Routine ProcessHardReconnect();
    Promise<BackendResult> ReloadInitData();
    Routine PingAtIntervals();

    Routine reconnectCR;
    Routine pinger;
    // Not reset by StopPinger: once five one-second waits have been used up, a restarted pinger
    // waits 60 seconds straight away.
    int initialPingCount = 0;
    // Holds the two one-shot listeners of ReloadInitData and is cleared before each try, so the
    // one that did not fire is not left behind.
    Owner initDataWait;

    FirstSessionAnalytics firstSession;
    Inject<MatchSession> session;
    Inject<VeltriaSDK::Veltria> veltria;
    Inject<IVLBackendService> backendService;
    Inject<IAppInfoModel> appInfoModel;
    Inject<IOnboardingModel> onboardingModel;
    Inject<ReconnectViewEnableSignal> reconnectViewEnableSignal;
    Inject<ChessboardBlockerEnableSignal> chessboardBlockerEnableSignal;
    Inject<GameDisconnectingSignal> gameDisconnectingSignal;
    Inject<ReconnectionCompleteSignal> reconnectionCompleteSignal;
    Inject<ModelsSaveToDiskSignal> modelsSaveToDiskSignal;
    Inject<ModelsResetSignal> modelsResetSignal;
    Inject<ModelsLoadFromDiskSignal> modelsLoadFromDiskSignal;
    Inject<GetInitDataSignal> getInitDataSignal;
    Inject<GetInitDataCompleteSignal> getInitDataCompleteSignal;
    Inject<GetInitDataFailedSignal> getInitDataFailedSignal;
    Inject<FindMatchAbandonedSignal> findMatchAbandonedSignal;
    Inject<GetGameStartTimeFailedSignal> getGameStartTimeFailedSignal;
    Inject<LoadLobbySignal> loadLobbySignal;
    Inject<NavigatorEventSignal> navigatorEventSignal;
    Inject<ReceptionSignal> receptionSignal;
};

} // namespace Quorvex
