/*
 * Keeps one socket to the realtime service and reopens it after a loss. An opened socket sends a
 * hello, and only the server's welcome makes the connection usable for `Send` and `received`. A
 * loss closes the socket, times the next attempt if the cause allows one, and starts a single
 * round of reconnecting with a deadline. A welcome ends the round; otherwise the deadline raises
 * `abandoned` and the disconnect event.
 */
#include "backend-client/realtime/RealtimeConnection.h"

#include "backend-client/DebugLog.h"
#include "wire/Calls.h"
#include "wire/Rooms.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace VeltriaSDK {

using namespace Quorvex;
using namespace Quorvex::Wire::Rooms;
using Errors::Connection;

namespace {
constexpr double ReconnectionThresholdSeconds = 30;
constexpr double SecondsBetweenAttempts = 1;

// `None` comes from `Disconnect`, and after a refusal a retry would only repeat the same token.
// Neither times an attempt, though the deadline still runs.
bool IsRecoverable(Connection cause) {
    return cause != Connection::None && cause != Connection::AuthenticationFailed;
}
} // namespace

RealtimeConnection::RealtimeConnection(ITransport& transport, VeltriaEvents& events)
    : transport(transport), events(events), heartbeat(HeartbeatMs, SilenceLimitMs) {}

void RealtimeConnection::Connect(const std::string& newUserId, const std::string& newToken) {
    const bool isAnotherPlayer = newUserId != userId;
    userId = newUserId;
    token = newToken;
    // A round goes on only while its deadline is pending. Once that has passed, a failure of this
    // new connection starts a fresh round with its own events.
    isReconnecting = verdict.IsActive();
    Close();
    if (isAnotherPlayer) abandoned.Dispatch();
    Open();
}

void RealtimeConnection::Recover() {
    if (isConnected) {
        events.OnConnectSuccessEvent.Dispatch();
    } else if (!socket && !token.empty()) {
        Open();
    }
}

void RealtimeConnection::Disconnect() {
    if (socket || nextAttempt.IsActive()) OnLost(Connection::None);
}

bool RealtimeConnection::Send(const char* op, const Json& fields) {
    if (!isConnected) return false;
    Json message = {{"op", op}};
    message.update(fields);
    socket->Send(DumpJson(message));
    return true;
}

bool RealtimeConnection::Send(const char* op) {
    return Send(op, Json::object());
}

int RealtimeConnection::ServerTime() const {
    // Unsigned 32-bit arithmetic wraps, so only the low bits matter. A local time of 5000000000
    // keeps 705032704; with the server 1500 ahead the result is 705034204. Later values can turn
    // negative.
    return static_cast<int>(static_cast<std::uint32_t>(Clock::UtcMilliseconds()) + clockDelta);
}

void RealtimeConnection::Open() {
    nextAttempt.Stop();
    lastAttemptTime = Clock::UnscaledTime();
    socket = transport.Connect(Quorvex::Wire::Path::Rooms, {});
    Listen(socket->opened, [this] {
        DebugLog::Msg("Realtime service connected");
        // Goes straight to the socket, because `Send` refuses everything until the welcome.
        socket->Send(DumpJson({{"op", ClientOp::Hello},
                               {"username", userId},
                               {"token", token},
                               {"appId", AppId},
                               {"version", GameVersion}}));
    });
    Listen(socket->messageReceived, [this](const std::string& frame) { OnFrame(frame); });
    Listen(socket->closed, [this] { OnLost(isConnected ? Connection::Exception : Connection::ConnectionFailed); });
    heartbeat.Start([this] { Send(ClientOp::Ping); }, [this] { OnLost(Connection::ClientTimeout); });
}

void RealtimeConnection::Close() {
    nextAttempt.Stop();
    heartbeat.Stop();
    socket.reset();
    // The flag drops before the dispatch, so a listener that calls `Send` gets false instead of
    // reaching the socket just released.
    if (std::exchange(isConnected, false)) lost.Dispatch();
}

void RealtimeConnection::OnFrame(const std::string& frame) {
    // Counts before parsing, so even a malformed frame shows that the link is alive.
    heartbeat.Heard();
    try {
        const PropertyDictionary message(ParseJson(frame));
        const Json& json = message.AsJson();
        const auto op = MemberOf<std::string>(json, "op");
        if (op == ServerOp::Refused) return OnLost(Connection::AuthenticationFailed);
        if (op == ServerOp::Pong) return ReadStatus(json);
        if (op == ServerOp::Error) return DebugLog::VLMsg("Refused: " + MemberOf<std::string>(json, "message"), "red");
        if (isConnected) return received.Dispatch(op, message);
        if (op == ServerOp::Welcome) OnWelcome(json);
    } catch (const MalformedJson& error) {
        DebugLog::VLMsg(fmt::format("Dropped a realtime message: {}", error.what()), "red");
    }
}

void RealtimeConnection::OnWelcome(const Json& message) {
    // Read first, so that `ServerTime` is already set right when the listeners of `established`
    // run.
    ReadStatus(message);
    DebugLog::Msg("Cloud region: " + MemberOf<std::string>(message, "region"));
    DebugLog::Msg(fmt::format("Game version: {}", GameVersion));
    DebugLog::Msg("Master Server address: " + transport.DirectUrl(Quorvex::Wire::Path::Rooms).value_or("embedded"));
    DebugLog::Msg("Local UserId: " + userId);
    isConnected = true;
    isReconnecting = false;
    verdict.Stop();
    established.Dispatch();
}

void RealtimeConnection::ReadStatus(const Json& message) {
    playersOnline = MemberOf<int>(message, "playersOnline");
    clockDelta = static_cast<std::uint32_t>(MemberOf<std::int64_t>(message, "time")) -
                 static_cast<std::uint32_t>(Clock::UtcMilliseconds());
}

void RealtimeConnection::OnLost(Connection cause) {
    Close();
    if (IsRecoverable(cause)) {
        // Attempts start at least a second apart: one begun at 10.0 and lost at 10.3 waits 0.7,
        // one lost at 50 waits 0. The timer is set before the return below, so each recoverable
        // failure within a round leads to another attempt.
        const double wait = lastAttemptTime + SecondsBetweenAttempts - Clock::UnscaledTime();
        nextAttempt = Delay(std::max(wait, 0.0), [this] { Recover(); });
    }
    if (isReconnecting) return;
    if (cause == Connection::ConnectionFailed) events.OnConnectFailureEvent.Dispatch(ToString(cause));
    BeginReconnecting(ToString(cause));
}

void RealtimeConnection::BeginReconnecting(const std::string& cause) {
    isReconnecting = true;
    verdict = Delay(ReconnectionThresholdSeconds, [this, cause] {
        abandoned.Dispatch();
        events.OnDisconnectEvent.Dispatch(cause);
    });
    events.OnTryRejoinEvent.Dispatch(cause);
}

} // namespace VeltriaSDK
