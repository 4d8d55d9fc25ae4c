#pragma once

#include "platform/net/IHttpClient.h"
#include "platform/net/IWebSocket.h"

namespace VeltriaSDK {

/// The way to our server. An address is a path and query without an origin ("/files/a?sig=1"), as the server's links
/// are. Nothing is answered inside the call.
class ITransport : public Quorvex::IHttpClient, public Quorvex::IWebSocketClient {
public:
    /// An address at which a media player can open the link by itself; absent when the server has no port.
    virtual std::optional<std::string> DirectUrl(const std::string& link) const = 0;
};

} // namespace VeltriaSDK
