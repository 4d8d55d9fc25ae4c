#pragma once

#include "platform/net/IWebSocket.h"

namespace Quorvex {

/// WebSockets, plain or over TLS, on the device's network.
class WebSocketClient : public IWebSocketClient {
public:
    std::unique_ptr<IWebSocket> Connect(const std::string& url, const HttpHeaders& headers = {}) override;
};

} // namespace Quorvex
