#pragma once

#include "backend-client/api/Session.h"
#include "backend-client/transport/Heartbeat.h"
#include "core/Json.h"

namespace VeltriaSDK {

struct VeltriaEvents;

/// Keeps the connection to the push-message hub, and raises each user message on the event hub.
class MessageService : private Quorvex::Owner {
public:
    MessageService(Session& session, VeltriaEvents& events);

    /// Replaces the connection. After an error it is opened again, with growing waits, until `Shutdown`.
    void Connect();
    void Shutdown();

    bool IsConnected() const { return isConnected; }

private:
    void Negotiate();
    void OnNegotiated(const Quorvex::HttpResponse& response);
    void OnFrame(const std::string& frame);
    void OnRecord(const Quorvex::Json& record);
    void OnMessage(const Quorvex::Json& message);
    void OnError(const std::string& error);
    void SendRecord(const Quorvex::Json& record);
    Quorvex::HttpHeaders Identity() const;

    Session& session;
    VeltriaEvents& events;
    std::unique_ptr<Quorvex::IWebSocket> socket;
    Heartbeat heartbeat;
    bool isConnected = false;
    std::size_t failures = 0;
};

} // namespace VeltriaSDK
