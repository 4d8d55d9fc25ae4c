#include "platform/net/HttpClient.h"

#include "core/Log.h"
#include "platform/net/NetworkRequest.h"
#include "platform/net/Reachability.h"
#include "platform/qt/Runtime.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QRegularExpression>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <fmt/format.h>
#include <set>

namespace Quorvex {
namespace {

/// Virtual time waits this long for a reply. After that the caller's own time-outs get their turn.
constexpr std::chrono::seconds LONGEST_HOLD(2);

/// A download's first range, and the bounds of those after it, which are sized to take about `PART_SECONDS`.
constexpr std::size_t FIRST_PART_BYTES = 64 * 1024;
constexpr std::size_t LARGEST_PART_BYTES = 4 * 1024 * 1024;
constexpr double PART_SECONDS = 0.25;

/// Qt calls an error status an error too, but that is an answer; a body that broke off is not.
bool IsAnswer(const QNetworkReply& reply, int status) {
    return reply.error() == QNetworkReply::NoError ||
           (status >= 400 && reply.error() >= QNetworkReply::ContentAccessDenied);
}

struct ContentRange {
    std::size_t first = 0, last = 0, total = 0;
};

/// "bytes 0-65535/140800"; nothing for any other form.
std::optional<ContentRange> RangeOf(const QNetworkReply& reply) {
    static const QRegularExpression form(R"(^bytes (\d+)-(\d+)/(\d+)$)");
    const auto match = form.match(QString::fromLatin1(reply.rawHeader("Content-Range")).trimmed());
    if (!match.hasMatch()) return std::nullopt;
    ContentRange range{match.captured(1).toULongLong(), match.captured(2).toULongLong(),
                       match.captured(3).toULongLong()};
    if (range.first > range.last || range.last >= range.total) return std::nullopt;
    return range;
}

/// Requests to one server share a connection.
std::string ServerOf(const QUrl& url) {
    return url.adjusted(QUrl::RemovePath | QUrl::RemoveQuery | QUrl::RemoveFragment | QUrl::RemoveUserInfo)
        .toString()
        .toStdString();
}

} // namespace

/// One request of a caller, from its sending until its answer is handed over: waiting for its server's connection, on
/// it, and for a download waiting again between its parts.
class HttpClient::Job : Owner {
public:
    explicit Job(HttpRequest sent) : request(std::move(sent)) {
        const QUrl url(QString::fromStdString(request.url));
        server = ServerOf(url);
        // Addresses come from servers too, and Qt would as readily open a local file.
        if (url.scheme() != "http" && url.scheme() != "https") {
            Fail("Not a web address");
            return;
        }
        if (!Reachability::IsReachable()) {
            Fail(NO_NETWORK);
            return;
        }

        hold.emplace();
        QTimer::singleShot(LONGEST_HOLD, &receiver, [this] { hold.reset(); });
        if (request.deadlineSeconds) {
            // Qt's own time-out starts again with every byte, so a reply that drips would never end.
            QTimer::singleShot(std::chrono::milliseconds(static_cast<int>(*request.deadlineSeconds * 1000)), &receiver,
                               [this] { Fail("The reply did not finish in time"); });
        }
        ListenOnce(Reachability::Changed(), [this] { Fail(NO_NETWORK); });
    }

    bool IsDue() const { return response && Clock::Frame() > sentFrame; }
    bool IsOnTheWire() const { return reply && !response; }
    bool IsWaiting() const { return !reply && !response; }
    bool IsDownload() const { return request.isDownload; }

    /// Sends the request, or a download's next part.
    void Start(QNetworkAccessManager& network) {
        finishedPart.reset();
        QNetworkRequest prepared = MakeNetworkRequest(request.url, request.headers);
        prepared.setTransferTimeout(static_cast<int>(request.timeoutSeconds * 1000));
        if (IsRanged()) {
            const std::size_t last = received.size() + partBytes - 1;
            prepared.setRawHeader("Range",
                                  QByteArray::fromStdString(fmt::format("bytes={}-{}", received.size(), last)));
        }
        partStart = std::chrono::steady_clock::now();
        reply.reset(network.sendCustomRequest(prepared, QByteArray::fromStdString(request.method),
                                              QByteArray::fromStdString(request.body)));
        QObject::connect(reply.get(), &QNetworkReply::finished, &receiver, [this] { OnFinished(); });
        if (request.maxReplyBytes) {
            // Checked as the bytes arrive, so that an endless reply never takes more memory than the limit.
            QObject::connect(reply.get(), &QNetworkReply::downloadProgress, &receiver, [this](qint64 bytes) {
                if (received.size() + static_cast<std::size_t>(bytes) > *request.maxReplyBytes)
                    Fail("The reply is too long");
            });
        }
    }

    const Promise<HttpResponse> promise;
    std::optional<HttpResponse> response;
    std::string server;

private:
    bool IsRanged() const { return request.isDownload && request.method == "GET" && !rangesRefused; }

    void OnFinished() {
        if (response) return;
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        if (!IsAnswer(*reply, status)) return Fail(reply->errorString().toStdString());

        const QByteArray body = reply->readAll();
        if (IsRanged() && status == 206) return TakePart(body);
        if (IsRanged() && status == 416 && received.empty()) {
            // An empty file has no first byte to ask for.
            rangesRefused = true;
            return Retire();
        }
        // A server that ignores ranges sends the whole file, whatever came before.
        response = HttpResponse{.status = status, .body = body.toStdString()};
    }

    void TakePart(const QByteArray& body) {
        const auto range = RangeOf(*reply);
        if (!range || range->first != received.size() || range->last - range->first + 1 != std::size_t(body.size()) ||
            (total && *total != range->total)) {
            return Fail("The file changed while it downloaded, or its parts do not fit");
        }
        total = range->total;
        received.append(body.constData(), body.size());
        if (received.size() == *total) {
            response = HttpResponse{.status = 200, .body = std::move(received)};
            return;
        }
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - partStart).count();
        const double fitting = static_cast<double>(body.size()) * PART_SECONDS / std::max(seconds, 0.001);
        partBytes = std::clamp(static_cast<std::size_t>(fitting), FIRST_PART_BYTES, LARGEST_PART_BYTES);
        Retire();
    }

    /// Back in the queue for the next part. The reply is still sending this signal, so it goes at the next start.
    void Retire() { finishedPart = std::move(reply); }

    void Fail(std::string error) {
        if (response) return;
        response = HttpResponse{.networkError = std::move(error)};
        if (reply) reply->abort();
    }

    HttpRequest request;
    const std::int64_t sentFrame = Clock::Frame();
    std::optional<Clock::Hold> hold;
    std::string received;
    std::optional<std::size_t> total;
    std::size_t partBytes = FIRST_PART_BYTES;
    bool rangesRefused = false;
    std::chrono::steady_clock::time_point partStart;
    std::unique_ptr<QNetworkReply> finishedPart;
    std::unique_ptr<QNetworkReply> reply;
    QObject receiver; // declared last, so that nothing is heard from a reply that is being destroyed
};

HttpClient::HttpClient() = default;
HttpClient::~HttpClient() = default;

Promise<HttpResponse> HttpClient::Send(HttpRequest request) {
    Runtime::Get(); // turns Qt's event loop
    if (!network) network = std::make_unique<QNetworkAccessManager>();
    EveryFrame(&HttpClient::Step);
    const Promise<HttpResponse> promise = jobs.emplace_back(std::make_unique<Job>(std::move(request)))->promise;
    StartWaiting(); // at once when its connection is free
    return promise;
}

void HttpClient::StartWaiting() {
    std::set<std::string> busy;
    for (const auto& job : jobs)
        if (job->IsOnTheWire()) busy.insert(job->server);
    for (const bool downloads : {false, true}) {
        for (const auto& job : jobs) {
            if (job->IsWaiting() && job->IsDownload() == downloads && busy.insert(job->server).second)
                job->Start(*network);
        }
    }
}

void HttpClient::Step() {
    std::vector<std::unique_ptr<Job>> done;
    for (auto job = jobs.begin(); job != jobs.end();) {
        if (!(*job)->IsDue()) {
            ++job;
            continue;
        }
        done.push_back(std::move(*job));
        job = jobs.erase(job);
    }

    StartWaiting();
    if (jobs.empty()) StopTicking(&HttpClient::Step);

    // A handler may destroy this client, so no member is touched from here on.
    for (const auto& job : done)
        Log::Catching([&] { job->promise.Dispatch(std::move(*job->response)); });
}

std::string EscapeUrl(std::string_view text) {
    return QByteArray(text.data(), static_cast<qsizetype>(text.size())).toPercentEncoding().toStdString();
}

} // namespace Quorvex
