#include "platform/net/HttpClient.h"

#include "core/Log.h"
#include "platform/net/NetworkRequest.h"
#include "platform/net/Reachability.h"
#include "platform/qt/Runtime.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTimer>

namespace Quorvex {
namespace {

/// Virtual time waits this long for a reply. After that the caller's own time-outs get their turn.
constexpr std::chrono::seconds LONGEST_HOLD(2);

HttpResponse ResponseOf(QNetworkReply& reply) {
    const int status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // Qt calls an error status an error too, but that is an answer; a body that broke off is not.
    const bool isAnswer = reply.error() == QNetworkReply::NoError ||
                          (status >= 400 && reply.error() >= QNetworkReply::ContentAccessDenied);
    if (!isAnswer) return {.networkError = reply.errorString().toStdString()};
    return {.status = status, .body = reply.readAll().toStdString()};
}

} // namespace

/// One request, from its start until its answer is handed over.
class HttpClient::Transfer : Owner {
public:
    Transfer(QNetworkAccessManager& network, const HttpRequest& request) {
        QNetworkRequest prepared = MakeNetworkRequest(request.url, request.headers);
        prepared.setTransferTimeout(static_cast<int>(request.timeoutSeconds * 1000));

        // Addresses come from servers too, and Qt would as readily open a local file.
        const QString scheme = prepared.url().scheme();
        if (scheme != "http" && scheme != "https") {
            Finish({.networkError = "Not a web address"});
        } else if (!Reachability::IsReachable()) {
            Finish({.networkError = NO_NETWORK});
        } else {
            Await(network.sendCustomRequest(prepared, QByteArray::fromStdString(request.method),
                                            QByteArray::fromStdString(request.body)),
                  request);
        }
    }

    bool IsDue() const { return response && Clock::Frame() > startFrame; }

    Promise<HttpResponse> promise;
    std::optional<HttpResponse> response;

private:
    void Await(QNetworkReply* started, const HttpRequest& request) {
        reply.reset(started);
        const std::optional<std::size_t> maxBytes = request.maxReplyBytes;
        hold.emplace();
        QObject::connect(started, &QNetworkReply::finished, &receiver, [this] { Finish(ResponseOf(*reply)); });
        if (maxBytes) {
            // Checked as the bytes arrive, so that an endless reply never takes more memory than the limit.
            QObject::connect(started, &QNetworkReply::downloadProgress, &receiver, [this, maxBytes](qint64 received) {
                if (static_cast<std::size_t>(received) <= *maxBytes) return;
                Finish({.networkError = "The reply is too long"});
                reply->abort();
            });
        }
        if (request.deadlineSeconds) {
            // Qt's own time-out starts again with every byte, so a reply that drips would never end.
            QTimer::singleShot(std::chrono::milliseconds(static_cast<int>(*request.deadlineSeconds * 1000)), &receiver,
                               [this] {
                                   Finish({.networkError = "The reply did not finish in time"});
                                   reply->abort();
                               });
        }
        QTimer::singleShot(LONGEST_HOLD, &receiver, [this] { hold.reset(); });
        ListenOnce(Reachability::Changed(), [this] { Finish({.networkError = NO_NETWORK}); });
    }

    void Finish(HttpResponse outcome) {
        if (!response) response = std::move(outcome);
    }

    const std::int64_t startFrame = Clock::Frame();
    std::optional<Clock::Hold> hold;
    std::unique_ptr<QNetworkReply> reply;
    QObject receiver; // declared last, so that nothing is heard from a reply that is being destroyed
};

HttpClient::HttpClient() = default;
HttpClient::~HttpClient() = default;

Promise<HttpResponse> HttpClient::Send(HttpRequest request) {
    Runtime::Get(); // turns Qt's event loop
    if (!network) network = std::make_unique<QNetworkAccessManager>();
    EveryFrame(&HttpClient::AnswerFinishedTransfers);
    return transfers.emplace_back(*network, request).promise;
}

void HttpClient::AnswerFinishedTransfers() {
    std::vector<std::pair<Promise<HttpResponse>, HttpResponse>> answers;
    transfers.remove_if([&](Transfer& transfer) {
        if (!transfer.IsDue()) return false;
        answers.emplace_back(transfer.promise, std::move(*transfer.response));
        return true;
    });
    if (transfers.empty()) StopTicking(&HttpClient::AnswerFinishedTransfers);

    // A handler may destroy this client, so no member is touched from here on.
    for (auto& [promise, response] : answers)
        Log::Catching([&] { promise.Dispatch(std::move(response)); });
}

std::string EscapeUrl(std::string_view text) {
    return QByteArray(text.data(), static_cast<qsizetype>(text.size())).toPercentEncoding().toStdString();
}

} // namespace Quorvex
