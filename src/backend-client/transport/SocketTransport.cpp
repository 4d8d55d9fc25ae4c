/*
 * Keeps every address on one configured origin, sending calls there over HTTP and opening sockets
 * as channels of a single link.
 */
#include "backend-client/transport/SocketTransport.h"

#include "wire/Calls.h"

#include <stdexcept>

namespace VeltriaSDK {

using namespace Quorvex;

namespace {

std::string Trimmed(std::string serverUrl) {
    serverUrl.erase(serverUrl.find_last_not_of('/') + 1);
    if (!SocketTransport::IsServerAddress(serverUrl))
        throw std::invalid_argument("The server's address must look like http://host:port");
    return serverUrl;
}

} // namespace

SocketTransport::SocketTransport(std::string serverUrl, IHttpClient& http, IWebSocketClient& sockets)
    : origin(Trimmed(std::move(serverUrl))), http(http),
      link(sockets, "ws" + origin.substr(std::string_view("http").size()) + Quorvex::Wire::Path::Link) {}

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
    return link.Open(Path(url), headers);
}

std::string SocketTransport::Resolve(const std::string& link) const {
    return origin + Path(link);
}

std::string SocketTransport::Path(const std::string& link) {
    return (link.starts_with('/') ? "" : "/") + link;
}

} // namespace VeltriaSDK
