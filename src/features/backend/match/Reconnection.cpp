#include "features/backend/match/Reconnection.h"

#include "core/Log.h"
#include "features/backend/Request.h"
#include "platform/net/Reachability.h"
#include "utils/TimeUtil.h"

namespace Quorvex {
namespace {

constexpr double RECONNECT_RETRY_SECONDS = 3;
constexpr int QUICK_PINGS = 5;
constexpr double QUICK_PING_SECONDS = 1;
constexpr double PING_SECONDS = 60;

} // namespace

void Reconnection::AddConnectionListeners() {
    auto& events = session->Events();
    // A rejoin that finds no match is followed by the first of these.
    Listen(events.OnConnectSuccessEvent, &Reconnection::OnConnectionSuccess);
    Listen(events.OnRejoinSuccessEvent, &Reconnection::OnConnectionSuccess);
    Listen(events.OnTryRejoinEvent, &Reconnection::OnPlayerDisconnected);
    Listen(events.OnDisconnectEvent, &Reconnection::OnPlayerHardDisconnect);
}

bool Reconnection::IsLossExpected() const {
    return appInfoModel->appBackgroundState != AppBackgroundState::NONE && Reachability::IsReachable();
}

void Reconnection::OnPlayerDisconnected() {
    if (appInfoModel->isReconnecting == DisconnectStates::LONG_DISCONNET || IsLossExpected()) return;
    Log::Info("<<<<< Soft Disconnected >>>>>");
    if (std::exchange(appInfoModel->isReconnecting, DisconnectStates::SHORT_DISCONNECT) == DisconnectStates::FALSE)
        appInfoModel->reconnectTimeStamp = TimeUtil::unixTimestampMilliseconds();

    reconnectViewEnableSignal->Dispatch(true);
    chessboardBlockerEnableSignal->Dispatch(true);
    gameDisconnectingSignal->Dispatch();
    modelsSaveToDiskSignal->Dispatch();
    veltria->MessageService.Shutdown();
}

void Reconnection::OnPlayerHardDisconnect() {
    if (IsLossExpected()) return;
    Log::Info("<<<<< Hard Disconnected >>>>>");
    // The soft disconnect may have been ignored behind an ad, and empty models must not be played with.
    if (appInfoModel->isReconnecting == DisconnectStates::FALSE) OnPlayerDisconnected();
    appInfoModel->isReconnecting = DisconnectStates::LONG_DISCONNET;
    session->Drop();
    findMatchAbandonedSignal->Dispatch();
    modelsResetSignal->Dispatch();
    // One under way has lost to this reset whatever it had already brought back.
    reconnectCR.Stop();
    reconnectCR = ProcessHardReconnect();
}

void Reconnection::OnConnectionSuccess() {
    const DisconnectStates state = appInfoModel->isReconnecting;
    Log::Info("<<<<< Connected {} >>>>>", ToString(state));
    // After a reset the link alone is not enough: the sign-in has to bring the settings back.
    if (state == DisconnectStates::LONG_DISCONNET) return;

    const MatchInfoPtr match = session->Match();
    if (match && !match->isBotMatch() && !session->Room().CurrentChallenge()) LeaveLostMatch();
    if (state == DisconnectStates::SHORT_DISCONNECT) {
        ProcessSoftReconnect();
    } else {
        firstSession.Event(AnalyticsEventId::onboarding_launch_realtime_connected);
    }
}

void Reconnection::LeaveLostMatch() {
    if (!session->Board()) return getGameStartTimeFailedSignal->Dispatch();
    session->Drop();
    StartFromTheLobby();
    // Only the backend knows what became of the bet and the rating.
    getInitDataSignal->Dispatch(true);
}

void Reconnection::ProcessSoftReconnect() {
    appInfoModel->isReconnecting = DisconnectStates::FALSE;
    reconnectionCompleteSignal->Dispatch();
    reconnectViewEnableSignal->Dispatch(false);
    chessboardBlockerEnableSignal->Dispatch(false);
    Ping();
    veltria->MessageService.Connect();
}

Routine Reconnection::ProcessHardReconnect() {
    for (;;) {
        co_await Until([] { return Reachability::IsReachable(); });
        co_await NextFrame();
        const BackendResult result = co_await backendService->Auth();
        if (result == BackendResult::SUCCESS) break;
        if (result == BackendResult::CANCELED) co_return;
        co_await RealSeconds(RECONNECT_RETRY_SECONDS);
    }
    modelsLoadFromDiskSignal->Dispatch();
    while (co_await ReloadInitData() != BackendResult::SUCCESS)
        co_await RealSeconds(RECONNECT_RETRY_SECONDS);

    // The signal's other listeners finish first.
    co_await NextFrame();
    ProcessSoftReconnect();
    if (onboardingModel->isOnboardingInProgress) co_return;
    StartFromTheLobby();
    receptionSignal->Dispatch(true);
}

// Whatever screen or dialog was up, the reconnecting state is the one that takes the player to the lobby.
void Reconnection::StartFromTheLobby() {
    navigatorEventSignal->Dispatch(NavigatorEvent::SHOW_RECONNECTING);
    loadLobbySignal->Dispatch();
}

Promise<BackendResult> Reconnection::ReloadInitData() {
    const Promise<BackendResult> answer;
    initDataWait.CancelAll();
    initDataWait.ListenOnce(getInitDataCompleteSignal, [answer] { answer.Dispatch(BackendResult::SUCCESS); });
    initDataWait.ListenOnce(getInitDataFailedSignal, [answer](BackendResult result) { answer.Dispatch(result); });
    getInitDataSignal->Dispatch(true);
    return answer;
}

Promise<BackendResult> Reconnection::Ping() {
    const Request request(*this, BackendResult::PING_REQUEST_FAILED);
    veltria->Game.Ping(request.OnSuccess(), request.OnFailure(), TimeUtil::unixTimestampMilliseconds());
    return request.promise;
}

void Reconnection::StartPinger() {
    if (!pinger.IsActive()) pinger = PingAtIntervals();
}

Routine Reconnection::PingAtIntervals() {
    for (;;) {
        Ping();
        co_await RealSeconds(initialPingCount++ < QUICK_PINGS ? QUICK_PING_SECONDS : PING_SECONDS);
    }
}

} // namespace Quorvex
