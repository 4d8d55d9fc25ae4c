#pragma once

#include "platform/net/IHttpClient.h"

#include <list>
#include <memory>

class QNetworkAccessManager;

namespace Quorvex {

/// HTTP and HTTPS over the device's network.
class HttpClient : public IHttpClient, public Owner {
public:
    HttpClient();
    ~HttpClient() override;

    Promise<HttpResponse> Send(HttpRequest request) override;

private:
    class Transfer;

    void AnswerFinishedTransfers();

    std::unique_ptr<QNetworkAccessManager> network;
    std::list<Transfer> transfers;
};

} // namespace Quorvex
