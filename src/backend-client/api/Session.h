#pragma once

#include "backend-client/transport/ITransport.h"

namespace VeltriaSDK {

/// The signed-in player's credentials, and HTTP to our server in that player's name.
class Session final : public Quorvex::IHttpClient {
public:
    explicit Session(ITransport& transport) : transport(transport) {}

    /// Adds the session ticket. The address has no origin: a link from the server, or one of `Quorvex::Wire::Path`.
    Quorvex::Promise<Quorvex::HttpResponse> Send(Quorvex::HttpRequest request) override;

    ITransport& transport;
    std::optional<std::string> sessionTicket;
    std::string servicePlayerId;
    std::string multiplayerToken;
};

} // namespace VeltriaSDK
