#pragma once

#include "backend-client/transport/ITransport.h"
#include "backend-client/transport/SocketLink.h"

namespace VeltriaSDK {

/// Reaches a server over HTTP and WebSocket: one connection for the calls, and one socket (a `SocketLink`) that carries
/// all the others. Every address stays on that server, whatever it looks like.
class SocketTransport final : public ITransport {
public:
    /// `serverUrl` is "http://host:port" or "https://..."; anything else throws std::invalid_argument.
    SocketTransport(std::string serverUrl, Quorvex::IHttpClient& http, Quorvex::IWebSocketClient& sockets);

    /// Whether the text is an address that the constructor takes.
    static bool IsServerAddress(std::string_view serverUrl);

    Quorvex::Promise<Quorvex::HttpResponse> Send(Quorvex::HttpRequest request) override;
    std::unique_ptr<Quorvex::IWebSocket> Connect(const std::string& url, const Quorvex::HttpHeaders& headers) override;
    std::optional<std::string> DirectUrl(const std::string& link) const override { return Resolve(link); }

private:
    std::string Resolve(const std::string& link) const;
    /// A link of the server's as a path and query on it.
    static std::string Path(const std::string& link);

    std::string origin;
    Quorvex::IHttpClient& http;
    SocketLink link;
};

} // namespace VeltriaSDK
