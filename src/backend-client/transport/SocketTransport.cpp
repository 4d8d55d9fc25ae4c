#include "backend-client/transport/SocketTransport.h"

#include <stdexcept>

namespace VeltriaSDK {

using namespace Quorvex;

SocketTransport::SocketTransport(std::string serverUrl, IHttpClient& http, IWebSocketClient& sockets)
    : origin(std::move(serverUrl)), http(http), sockets(sockets) {
    origin.erase(origin.find_last_not_of('/') + 1);
    if (!IsServerAddress(origin)) throw std::invalid_argument("The server's address must look like http://host:port");
}

bool SocketTransport::IsServerAddress(std::string_view serverUrl) {
    for (const std::string_view scheme : {"http://", "https://"}) {
        if (serverUrl.starts_with(scheme)) return serverUrl.find_first_not_of('/', scheme.size()) != std::string::npos;
    }
    return false;
}

Promise<HttpResponse> SocketTransport::Send(HttpRequest request) {
    request.url = Resolve(request.url);
    return http.Send(std::move(request));
}

std::unique_ptr<IWebSocket> SocketTransport::Connect(const std::string& url, const HttpHeaders& headers) {
    constexpr std::string_view Http = "http";
    return sockets.Connect(Resolve(url).replace(0, Http.size(), "ws"), headers);
}

std::string SocketTransport::Resolve(const std::string& link) const {
    return origin + (link.starts_with('/') ? "" : "/") + link;
}

} // namespace VeltriaSDK
