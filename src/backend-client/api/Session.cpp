/*
 * Puts the session ticket, when there is one, on a request and hands it to the transport.
 */
#include "backend-client/api/Session.h"

#include "wire/Calls.h"

namespace VeltriaSDK {

Quorvex::Promise<Quorvex::HttpResponse> Session::Send(Quorvex::HttpRequest request) {
    if (sessionTicket) request.headers.emplace_back(Quorvex::Wire::Header::SessionTicket, *sessionTicket);
    return transport.Send(std::move(request));
}

} // namespace VeltriaSDK
