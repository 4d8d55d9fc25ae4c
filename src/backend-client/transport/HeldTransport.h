#pragma once

#include "backend-client/transport/ITransport.h"
#include "core/Promise.h"

namespace VeltriaSDK {

/// Lets what the client sends leave at once and holds what comes back until it is let in, so that replies that
/// arrive while the game's views and their listeners are still being made wait for them. What was held then comes in
/// the order it arrived, on the frame after the one that lets it in.
class HeldTransport final : public ITransport, public Quorvex::Owner {
public:
    HeldTransport(std::unique_ptr<ITransport> inner, const Quorvex::Promise<>& letIn);

    Quorvex::Promise<Quorvex::HttpResponse> Send(Quorvex::HttpRequest request) override;
    std::unique_ptr<Quorvex::IWebSocket> Connect(const std::string& url, const Quorvex::HttpHeaders& headers) override;
    std::optional<std::string> DirectUrl(const std::string& link) const override { return inner->DirectUrl(link); }

private:
    class Socket;

    /// At once once let in, and until then in the order of arrival.
    void Deliver(std::function<void()> delivery);
    void LetIn();

    const std::unique_ptr<ITransport> inner;
    std::optional<std::vector<std::function<void()>>> held{std::in_place};
};

} // namespace VeltriaSDK
