#pragma once

#include "platform/net/IHttpClient.h"

#include <list>
#include <memory>

class QNetworkAccessManager;

namespace Quorvex {

/// HTTP and HTTPS over the device's network.
///
/// Each server (scheme, host and port) gets one kept-alive connection with one request on it at a time: a phone behind
/// a shared address then holds few of the server's connections, and a call never waits behind a batch of its own kind
/// on a connection of its own. Calls go in the order they were sent, before any download; a download asks for its file
/// in ranges of about a quarter of a second each, so a call waits at most that long behind one.
class HttpClient : public IHttpClient, public Owner {
public:
    HttpClient();
    ~HttpClient() override;

    Promise<HttpResponse> Send(HttpRequest request) override;

private:
    class Job;

    /// Answers what has finished, and starts what waits.
    void Step();
    /// The next request on each idle connection.
    void StartWaiting();

    std::unique_ptr<QNetworkAccessManager> network;
    std::list<std::unique_ptr<Job>> jobs; ///< In the order sent.
};

} // namespace Quorvex
