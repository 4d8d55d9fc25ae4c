#pragma once

#include "core/Signal.h"
#include "platform/net/IHttpClient.h"

#include <memory>
#include <string>

namespace Quorvex {

/// One connection for text messages. Its signals come in order, on later frames, and a handler may destroy the socket.
/// Destroying it closes the connection without another signal.
class IWebSocket {
public:
    virtual ~IWebSocket() = default;

    Signal<> opened;
    Signal<std::string> messageReceived;
    /// The last signal, with the reason: the connection failed, broke or was closed by either side.
    Signal<std::string> closed;

    /// Dropped unless the connection is open.
    virtual void Send(const std::string& message) = 0;
    virtual void Close() = 0;
};

/// Opens WebSocket connections.
class IWebSocketClient {
public:
    virtual ~IWebSocketClient() = default;

    virtual std::unique_ptr<IWebSocket> Connect(const std::string& url, const HttpHeaders& headers = {}) = 0;
};

} // namespace Quorvex
