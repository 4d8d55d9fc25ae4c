#pragma once

#include "backend-client/VeltriaEvents.h"
#include "backend-client/transport/Heartbeat.h"
#include "backend-client/transport/ITransport.h"

namespace VeltriaSDK {

/// The link to the rooms service. A loss is ridden out for 30 s and then reported as final; attempts go on even then.
class RealtimeConnection : public Quorvex::Owner {
public:
    RealtimeConnection(ITransport& transport, VeltriaEvents& events);

    /// Replaces the link. The outcome comes as `established`, or as the events of a loss.
    void Connect(const std::string& userId, const std::string& token);
    void Recover();
    /// Reported like a loss, but no new attempt is made.
    void Disconnect();

    bool IsConnected() const { return isConnected; }
    /// False when there is no link to send it on.
    bool Send(const char* op, const Json& fields);
    bool Send(const char* op);

    /// The service's clock in milliseconds, wrapped to 32 bits.
    int ServerTime() const;

    std::string userId;
    int playersOnline = 0;

    Quorvex::Signal<> established;
    Quorvex::Signal<> lost;
    /// No seat of the old link is worth asking for: the wait ran out, or another player has signed in.
    Quorvex::Signal<> abandoned;
    /// A message and its "op". A handler that throws MalformedJson drops it.
    Quorvex::Signal<std::string, PropertyDictionary> received;

private:
    void Open();
    void Close();
    void OnFrame(const std::string& frame);
    void OnWelcome(const Json& message);
    void ReadStatus(const Json& message);
    void OnLost(Errors::Connection cause);
    void BeginReconnecting(const std::string& cause);

    ITransport& transport;
    VeltriaEvents& events;
    std::string token;
    std::unique_ptr<Quorvex::IWebSocket> socket;
    Heartbeat heartbeat;
    Quorvex::TaskHandle verdict;
    Quorvex::TaskHandle nextAttempt;
    bool isConnected = false;
    bool isReconnecting = false;
    double lastAttemptTime = 0;
    std::uint32_t clockDelta = 0;
};

} // namespace VeltriaSDK
