/*
 * Keeps a link to the message hub and raises an event for the user messages that arrive on it.
 * Connect asks over HTTP for an address and a token, opens a socket with them and sends the
 * protocol record; the first record back that is neither an error nor a close marks the link as
 * up. Failures of the link meet in OnError, which tears it down and negotiates again after a
 * growing wait. A close record without an error ends the link with no new attempt.
 */
#include "backend-client/hub/MessageService.h"

#include "backend-client/DebugLog.h"
#include "backend-client/VeltriaEvents.h"
#include "backend-client/json/Convert.h"
#include "wire/Calls.h"
#include "wire/Hub.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <array>

namespace VeltriaSDK {

using namespace Quorvex;
namespace Hub = Quorvex::Wire::Hub;

namespace {

constexpr std::array ReconnectSchedule = {1, 2, 5, 10, 30}; // seconds; the last one repeats

std::string WithAccessToken(std::string url, const std::string& token) {
    const std::size_t query = url.find('?');
    if (query != std::string::npos && url.compare(query, 2, "??") == 0) url.erase(query, 1);
    return fmt::format("{}{}{}={}", url, query == std::string::npos ? '?' : '&', Hub::AccessTokenParameter, token);
}

OptionalText TextOf(const Json& object, const char* key) {
    const auto member = object.find(key);
    if (member == object.end() || member->is_null()) return std::nullopt;
    return Convert::ToString(*member);
}

} // namespace

MessageService::MessageService(Session& session, VeltriaEvents& events)
    : session(session), events(events), heartbeat(Hub::HeartbeatMs, Hub::SilenceLimitMs) {}

void MessageService::Connect() {
    // Reconnecting goes through Negotiate instead, which keeps the count so that the waits go on
    // growing.
    failures = 0;
    Negotiate();
}

void MessageService::Shutdown() {
    CancelAll();
    heartbeat.Stop();
    // The empty pointer also tells the loop in OnFrame to stop.
    socket.reset();
    isConnected = false;
}

void MessageService::Negotiate() {
    Shutdown();
    session.transport.Send({.method = "POST", .url = Quorvex::Wire::Path::HubNegotiate, .headers = Identity()})
        .Then(*this, [this](const HttpResponse& response) { OnNegotiated(response); });
}

void MessageService::OnNegotiated(const HttpResponse& response) {
    if (!response.IsSuccess())
        return OnError(response.networkError.value_or(fmt::format("status {}", response.status)));
    // A reply that cannot be read is treated like a failed request and leads to another attempt.
    try {
        const Json reply = ParseJson(response.body);
        const auto url =
            WithAccessToken(MemberOf<std::string>(reply, "url"), MemberOf<std::string>(reply, "accessToken"));
        socket = session.transport.Connect(url, Identity());
    } catch (const MalformedJson& error) {
        return OnError(error.what());
    }
    Listen(socket->opened, [this] { SendRecord({{"protocol", "json"}, {"version", 1}}); });
    Listen(socket->messageReceived, [this](const std::string& frame) { OnFrame(frame); });
    Listen(socket->closed, [this](const std::string& reason) { OnError(reason); });
    // Started with the socket and not with the first record, so a hub that never answers is
    // noticed too.
    heartbeat.Start([this] { SendRecord({{"type", Hub::Ping}}); }, [this] { OnError("The hub is silent"); });
}

void MessageService::OnFrame(const std::string& frame) {
    // Any frame counts as a sign of life, even one whose records turn out to be malformed.
    heartbeat.Heard();
    // A record's handler may close the connection, which drops the records behind it.
    const auto handle = [this](std::string_view record) {
        // A malformed record is dropped alone; the link and the records after it are kept.
        try {
            OnRecord(ParseJson(record));
        } catch (const MalformedJson& error) {
            DebugLog::Msg(fmt::format("[Hub_OnMessage] dropped: {}", error.what()));
        }
    };
    std::string_view rest = frame;
    // One frame may hold several records, each ended by the separator; text after the last
    // separator is ignored. The socket is tested again before each record.
    for (std::size_t end; socket && (end = rest.find(Hub::RecordSeparator)) != rest.npos; rest.remove_prefix(end + 1)) {
        handle(rest.substr(0, end));
    }
}

void MessageService::OnRecord(const Json& record) {
    const int type = MemberOf<int>(record, "type");
    // Tested before the type, so a close record that carries an error reconnects, while one
    // without an error does not.
    if (const auto error = MemberOf<OptionalText>(record, "error")) return OnError(*error);
    if (type == Hub::Close) {
        DebugLog::Msg("[Hub_OnClosed] Connection closed");
        Shutdown();
    } else if (!isConnected) {
        // The count is not cleared on connecting, so here it still tells a reconnection from a
        // first connection.
        DebugLog::Msg(failures > 0 ? "[Hub_OnReconnected] Reconnected" : "[Hub_OnConnected] Connected");
        isConnected = true;
    } else if (type == Hub::Ping) {
        // Only a connection that has lasted starts the waits afresh.
        failures = 0;
    } else if (type == Hub::Invocation) {
        OnMessage(record);
    }
}

void MessageService::OnMessage(const Json& message) {
    if (DebugLog::Heard()) DebugLog::Msg(DebugLog::MaskCredentials(message));
    const auto arguments = message.find("arguments");
    if (MemberOf<std::string>(message, "target") != Hub::Target) return;
    // The call to front below needs an array with at least one element.
    if (arguments == message.end() || !arguments->is_array() || arguments->empty()) return;

    const Json& envelope = arguments->front();
    const auto msgType = MemberOf<std::string>(envelope, "msgType");
    if (msgType == Hub::UserMessage) {
        // Missing or null data reaches the listeners as an empty optional, and a missing or null
        // data type as Unassigned.
        events.OnUserMessageReceivedEvent.Dispatch(TextOf(envelope, "msgData"),
                                                   TextOf(envelope, "msgDataType").value_or(Hub::DataType::Unassigned));
    }
    DebugLog::Msg("[Hub_OnMessage] message type: " + msgType);
}

void MessageService::OnError(const std::string& error) {
    DebugLog::Msg("[Hub_OnReconnecting] Reconnecting.. " + DebugLog::MaskLinks(error));
    Shutdown();
    // The count is read before it is raised: the first failure waits 1 second, the fifth 30, and
    // the sixth is held at the last index and waits 30 again.
    Delay(ReconnectSchedule[std::min(failures++, ReconnectSchedule.size() - 1)], [this] { Negotiate(); });
}

// Needs a live socket. The callers are the socket's opened signal and the heartbeat, which
// Shutdown stops before it releases the socket.
void MessageService::SendRecord(const Json& record) {
    socket->Send(DumpJson(record) + Hub::RecordSeparator);
}

// Sent with both the negotiation and the socket; without a ticket the header is still present, but
// empty.
HttpHeaders MessageService::Identity() const {
    return {{Quorvex::Wire::Header::HubUserId, session.servicePlayerId},
            {Quorvex::Wire::Header::SessionTicket, session.sessionTicket.value_or("")}};
}

} // namespace VeltriaSDK
