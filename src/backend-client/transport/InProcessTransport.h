#pragma once

#include "backend-client/transport/ITransport.h"
#include "core/Routine.h"
#include "wire/IServer.h"

namespace VeltriaSDK {

/// Reaches a server in this process, and keeps it ticking. A call is answered on the next frame, with its result as
/// the server made it rather than its text, the frames of a socket cross on a later one, and nothing while the device
/// has no network. The server must outlive the transport.
class InProcessTransport final : public ITransport, public Quorvex::Owner {
public:
    explicit InProcessTransport(Quorvex::Wire::IServer& server);
    ~InProcessTransport() override;

    Quorvex::Promise<Quorvex::HttpResponse> Send(Quorvex::HttpRequest request) override;
    std::unique_ptr<Quorvex::IWebSocket> Connect(const std::string& url, const Quorvex::HttpHeaders& headers) override;
    std::optional<std::string> DirectUrl(const std::string&) const override { return std::nullopt; }

private:
    class Link;
    class Socket;

    void OnFrame();
    void OnReachabilityChanged(bool reachable);

    Quorvex::Wire::IServer& server;
    std::vector<std::shared_ptr<Link>> links;
    int outages = 0;
};

} // namespace VeltriaSDK
