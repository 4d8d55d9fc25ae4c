/*
 * Puts the HTTP client, the WebSocket client and the reachability switch to work over real sockets
 * on the loopback address, against small Qt servers that live in the test's own thread. Client and
 * server share one event loop, so a test starts something and then steps the clock through
 * RunUntil until its condition holds. Http plays one scripted reply and closes the connection,
 * KeptAlive answers many requests on a connection it leaves open, and WebSockets echoes texts.
 * Reachability is shared by the whole process, so the base fixture turns it on again after each
 * test.
 */
#include "platform/net/HttpClient.h"
#include "platform/net/Reachability.h"
#include "platform/net/WebSocketClient.h"
#include "platform/qt/Runtime.h"

#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <QWebSocket>
#include <QWebSocketServer>
#include <fmt/format.h>
#include <gmock/gmock.h>

namespace Quorvex {
namespace {

using namespace testing;

/// Runs the real clients against servers on this machine.
struct NetworkTest : Test, Owner {
    // Runs before the members of the derived fixtures are built, so the runtime is there before
    // their Qt servers.
    NetworkTest() { Runtime::Get(); }
    // The switch is static and outlasts the fixture: a test that ended with it off would leave the
    // next one without a network.
    ~NetworkTest() override { Reachability::SetReachable(true); }

    // Checks the condition first, so one that already holds costs no step. The limit is 20 seconds
    // of real time, whatever the stepped clock says, and passing it throws, so a lost answer ends
    // as a failed test and not as a hang.
    static void RunUntil(const std::function<bool()>& condition) {
        const QDeadlineTimer deadline(std::chrono::seconds(20));
        while (!condition()) {
            if (deadline.hasExpired()) throw std::runtime_error("Waited in vain");
            Clock::Step(Clock::FRAME_SECONDS);
        }
    }
};

// Gathers all that arrives in received and, once that ends with requestEnd, writes reply and
// closes. While reply is null the server stays silent. Nothing clears received, so several
// requests follow each other in it, and the check looks at its end.
struct Http : NetworkTest {
    Http() {
        server.listen(QHostAddress::LocalHost);
        QObject::connect(&server, &QTcpServer::newConnection, [this] {
            QTcpSocket* peer = server.nextPendingConnection();
            QObject::connect(peer, &QTcpSocket::readyRead, [this, peer] {
                received += peer->readAll().toStdString();
                // A request may come in several reads, so the reply waits until the gathered text
                // ends as a whole request does.
                if (!reply || !received.ends_with(requestEnd)) return;
                peer->write(reply);
                // Qt closes the socket after the written bytes have gone out, so a reply shorter
                // than its Content-Length reaches the client as a broken body.
                peer->disconnectFromHost();
            });
        });
    }

    std::string Url() const { return "http://127.0.0.1:" + std::to_string(server.serverPort()) + "/path"; }

    // Expects the promise to be still open on entry: the client answers from a later step, even
    // where it could refuse at once, as with a file URL or a lost network.
    HttpResponse Await(const Promise<HttpResponse>& promise) {
        EXPECT_FALSE(promise.IsAnswered()) << "Answered inside the call";
        HttpResponse response;
        promise.Then(*this, [&](const HttpResponse& answer) { response = answer; });
        RunUntil([&] { return promise.IsAnswered(); });
        return response;
    }

    QTcpServer server;
    const char* reply = nullptr;
    // The blank line after the headers; a test that sends a body sets the body's last text
    // instead.
    std::string requestEnd = "\r\n\r\n";
    std::string received;
    HttpClient client;
};

TEST_F(Http, SendsMethodHeadersAndBody) {
    reply = "HTTP/1.1 201 Created\r\nContent-Length: 4\r\n\r\ndone";
    // With a body, the blank line no longer ends the request. Waiting for the body's text means
    // that received holds all of it when it is checked.
    requestEnd = "picture";
    const auto response =
        Await(client.Send({"PUT", Url() + "?text=" + EscapeUrl("a&b c"), {{"x-key", "7"}}, "picture"}));
    // The escaped "&" becomes %26 and the space %20, so the value stays one query parameter.
    EXPECT_THAT(received, AllOf(StartsWith("PUT /path?text=a%26b%20c "), HasSubstr("x-key: 7\r\n")));
    EXPECT_TRUE(response.IsSuccess());
    EXPECT_EQ(response.body, "done");
}

// The server did answer, so status and body come through and networkError stays empty, though the
// request is no success.
TEST_F(Http, AnErrorStatusIsAnAnswer) {
    for (const auto& [status, text] : {std::pair(401, "HTTP/1.1 401 No\r\nContent-Length: 3\r\n\r\nwhy"),
                                       std::pair(400, "HTTP/1.1 400 No\r\nContent-Length: 3\r\n\r\nwhy"),
                                       std::pair(503, "HTTP/1.1 503 No\r\nContent-Length: 3\r\n\r\nwhy")}) {
        reply = text;
        const auto response = Await(client.Get(Url()));
        EXPECT_EQ(response.status, status);
        EXPECT_EQ(response.body, "why");
        EXPECT_FALSE(response.networkError || response.IsSuccess());
    }
}

TEST_F(Http, SilenceABrokenBodyAndALocalFileAreFailures) {
    // The reply is still null here, so the time-out of 0.05 s is what ends the request.
    EXPECT_TRUE(Await(client.Send({.url = Url(), .timeoutSeconds = 0.05})).networkError);
    // Four bytes of the promised 100, and then the connection closes.
    reply = "HTTP/1.1 200 OK\r\nContent-Length: 100\r\n\r\nhalf";
    EXPECT_TRUE(Await(client.Get(Url())).networkError);
    EXPECT_TRUE(Await(client.Get("file:///etc/passwd")).networkError);
}

TEST_F(Http, AReplyThatDripsFailsAtItsDeadline) {
    QTimer drip;
    // The fixture's own handler must go first, or both would ask for the same pending connection.
    QObject::disconnect(&server, &QTcpServer::newConnection, nullptr, nullptr);
    QObject::connect(&server, &QTcpServer::newConnection, [&] {
        QTcpSocket* peer = server.nextPendingConnection();
        peer->write("HTTP/1.1 200 OK\r\nContent-Length: 1000\r\n\r\n");
        // The peer is the connection's context, so the writing ends when the socket is destroyed.
        QObject::connect(&drip, &QTimer::timeout, peer, [peer] { peer->write("x"); });
        // A byte every 100 ms keeps each silence well below the time-out of 0.5 s, and the full
        // 1000 bytes would take 100 s; the deadline of 1 s has to end it.
        drip.start(100);
    });
    QElapsedTimer elapsed;
    elapsed.start();
    const auto response = Await(client.Send({.url = Url(), .timeoutSeconds = 0.5, .deadlineSeconds = 1}));
    EXPECT_TRUE(response.networkError) << "Qt's time-out alone starts again with each byte";
    EXPECT_LT(elapsed.elapsed(), 5000);
}

TEST_F(Http, AReplyPastItsLimitFails) {
    // The fixture keeps just a pointer to the reply, so the string is static and outlives it.
    static const std::string longReply =
        "HTTP/1.1 200 OK\r\nContent-Length: 200000\r\n\r\n" + std::string(200'000, 'x');
    reply = longReply.c_str();
    EXPECT_TRUE(Await(client.Send({.url = Url(), .maxReplyBytes = 1000})).networkError);
    // The limit itself is still allowed: 200,000 bytes pass under a limit of 200,000.
    EXPECT_EQ(Await(client.Send({.url = Url(), .maxReplyBytes = 200'000})).body.size(), 200'000u);
}

TEST_F(Http, LosingTheNetworkFailsRunningAndNewRequests) {
    const auto running = client.Get(Url());
    // Waits until the server has the request, so that the loss meets one that is truly under way.
    RunUntil([&] { return !received.empty(); });
    Reachability::SetReachable(false);
    EXPECT_TRUE(Await(running).networkError);

    // The server would answer from here on, so the next failure comes from the switch and not from
    // silence.
    reply = "HTTP/1.1 200 OK\r\nContent-Length: 0\r\n\r\n";
    EXPECT_TRUE(Await(client.Get(Url())).networkError);
    Reachability::SetReachable(true);
    EXPECT_TRUE(Await(client.Get(Url())).IsSuccess());
}

/// A server that keeps its connections and answers requests in turn: "/call" with "ok", and "/file" with a file of its
/// own in the ranges asked for, if it takes ranges. It notes each request as its path and range.
struct KeptAlive : NetworkTest {
    KeptAlive() {
        server.listen(QHostAddress::LocalHost);
        QObject::connect(&server, &QTcpServer::newConnection, [this] {
            QTcpSocket* peer = server.nextPendingConnection();
            ++connections;
            QObject::connect(peer, &QTcpSocket::readyRead, [this, peer] {
                // One read may hold several requests or a part of one. Each is cut off at its
                // blank line, and the rest waits in pending for the next read. This suits requests
                // without a body, as the ones here are.
                pending += peer->readAll().toStdString();
                for (std::size_t end; (end = pending.find("\r\n\r\n")) != std::string::npos;) {
                    peer->write(Answer(pending.substr(0, end)));
                    pending.erase(0, end + 4);
                }
            });
        });
    }

    // The path lies between the first two spaces. The range follows the 13 characters of "Range:
    // bytes=", so a first part is logged as "/file 0-65535".
    QByteArray Answer(const std::string& head) {
        const std::size_t pathAt = head.find(' ') + 1;
        const std::string path = head.substr(pathAt, head.find(' ', pathAt) - pathAt);
        const std::size_t rangeAt = head.find("Range: bytes=");
        const std::string range =
            rangeAt == std::string::npos ? "" : head.substr(rangeAt + 13, head.find("\r\n", rangeAt) - rangeAt - 13);
        log.push_back(path + (range.empty() ? "" : " " + range));
        if (path != "/file") return "HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nok";
        if (range.empty() || !takesRanges) {
            return QByteArray::fromStdString(
                fmt::format("HTTP/1.1 200 OK\r\nContent-Length: {}\r\n\r\n{}", file.size(), file));
        }
        // Reading a number stops at the dash: "0-65535" gives 0 and 65535, the latter cut to the
        // file's last byte. For an empty file size() - 1 wraps to the largest value, which does no
        // harm, since first >= size then answers 416 before last is used.
        const std::size_t first = std::stoul(range),
                          last = std::min(std::stoul(range.substr(range.find('-') + 1)), file.size() - 1);
        if (first >= file.size()) {
            return QByteArray::fromStdString(
                fmt::format("HTTP/1.1 416 No\r\nContent-Range: bytes */{}\r\nContent-Length: 0\r\n\r\n", file.size()));
        }
        // Both ends of a range count, hence the + 1: bytes 0-65535 are 65,536 long.
        return QByteArray::fromStdString(
            fmt::format("HTTP/1.1 206 Part\r\nContent-Range: bytes {}-{}/{}\r\nContent-Length: {}\r\n\r\n{}", first,
                        last, file.size(), last - first + 1, file.substr(first, last - first + 1)));
    }

    std::string Url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(server.serverPort()) + path;
    }

    QTcpServer server;
    int connections = 0;
    bool takesRanges = true;
    std::string file;
    std::string pending;
    std::vector<std::string> log;
    HttpClient client;
};

TEST_F(KeptAlive, RequestsShareOneConnectionAndCallsGoBetweenADownloadsParts) {
    // Running numbers make the content differ from place to place, so a part repeated or put in
    // the wrong place would show in the comparison.
    for (int i = 0; file.size() < 300'000; ++i)
        file += std::to_string(i) + ' ';
    std::vector<HttpResponse> answers;
    const auto keep = [&](const HttpResponse& response) { answers.push_back(response); };
    client.Send({.url = Url("/file"), .isDownload = true}).Then(*this, keep);
    for (int call = 0; call < 3; ++call)
        client.Send({.method = "POST", .url = Url("/call")}).Then(*this, keep);
    RunUntil([&] { return answers.size() == 4; });

    EXPECT_EQ(connections, 1);
    ASSERT_GE(log.size(), 5u);
    // The download asks for its first 65,536 bytes, and the three calls sent after it go before
    // its second part, so a call need not wait for a whole file.
    EXPECT_THAT(std::vector(log.begin(), log.begin() + 4), ElementsAre("/file 0-65535", "/call", "/call", "/call"));
    EXPECT_THAT(std::vector(log.begin() + 4, log.end()), Each(StartsWith("/file "))) << "the rest of the file";
    // The parts were answered with 206, but the download as a whole reports 200.
    EXPECT_THAT(answers, Each(Field(&HttpResponse::status, 200)));
    EXPECT_EQ(answers.back().body, file);
}

TEST_F(KeptAlive, ADownloadTakesAServerThatIgnoresRangesAndAnEmptyFile) {
    // The first server sends all 100,000 bytes with status 200 although a range was asked for. The
    // second answers 416 for a file of no bytes, which must count as a success with an empty body.
    for (const auto& [content, ranges] :
         {std::pair(std::string(100'000, 'x'), false), std::pair(std::string(), true)}) {
        file = content;
        takesRanges = ranges;
        HttpResponse answer;
        client.Send({.url = Url("/file"), .isDownload = true}).Then(*this, [&](const HttpResponse& response) {
            answer = response;
        });
        // A fresh answer has neither status nor error, so either one tells that the handler has
        // run.
        RunUntil([&] { return answer.status != 0 || answer.networkError; });
        EXPECT_TRUE(answer.IsSuccess()) << answer.networkError.value_or("");
        EXPECT_EQ(answer.body, file);
    }
    EXPECT_EQ(connections, 1);
}

struct WebSockets : NetworkTest {
    WebSockets() {
        server.listen(QHostAddress::LocalHost);
        QObject::connect(&server, &QWebSocketServer::newConnection, [this] {
            peer = server.nextPendingConnection();
            QObject::connect(peer, &QWebSocket::textMessageReceived, peer, &QWebSocket::sendTextMessage);
        });
    }

    // The listeners are added after Connect has returned, so even a failed attempt must report its
    // close later, from a step, or it would go unheard.
    void Connect(const std::string& url) {
        socket = WebSocketClient().Connect(url);
        Listen(socket->opened, [this] { heard.push_back("opened"); });
        Listen(socket->messageReceived, [this](const std::string& text) { heard.push_back(text); });
        Listen(socket->closed, [this] { heard.push_back("closed"); });
    }

    void Open() {
        Connect(server.serverUrl().toString().toStdString());
        // The two ends learn of the connection separately, so both are waited for before a test
        // uses peer.
        RunUntil([&] { return peer && !heard.empty(); });
    }

    QWebSocketServer server{"echo", QWebSocketServer::NonSecureMode};
    QWebSocket* peer = nullptr;
    std::unique_ptr<IWebSocket> socket;
    std::vector<std::string> heard;
};

TEST_F(WebSockets, EventsComeInOrderAndEndWithOneClose) {
    Open();
    socket->Send("one");
    socket->Send("två");
    RunUntil([&] { return heard.size() == 3; });
    peer->close();
    RunUntil([&] { return heard.size() > 3; });
    // The server has already closed the connection; closing it here as well must not give a second
    // "closed".
    socket->Close();
    Clock::Advance(0.1);
    EXPECT_THAT(heard, ElementsAre("opened", "one", "två", "closed"));
}

TEST_F(WebSockets, LosingTheNetworkCutsTheConnection) {
    Open();
    Reachability::SetReachable(false);
    // The loss is not reported inside the call that causes it, but from a later step.
    EXPECT_THAT(heard, ElementsAre("opened"));
    RunUntil([&] { return heard.back() == "closed" && !peer->isValid(); });
}

TEST_F(WebSockets, AFailedAttemptCloses) {
    const std::string url = server.serverUrl().toString().toStdString();
    // The port was real and now has no listener, so the first attempt is refused, while the second
    // has no usable URL at all.
    server.close();
    for (const std::string& unreachable : {url, std::string("no address")}) {
        heard.clear();
        Connect(unreachable);
        RunUntil([&] { return !heard.empty(); });
        EXPECT_THAT(heard, ElementsAre("closed"));
    }
}

TEST_F(WebSockets, AHandlerMayDestroyTheSocket) {
    Open();
    // Runs in the middle of the socket's own message signal. The listener from Connect still notes
    // "one", and the echo of "two" finds no socket.
    Listen(socket->messageReceived, [this] { socket.reset(); });
    socket->Send("one");
    socket->Send("two");
    RunUntil([&] { return !peer->isValid(); });
    EXPECT_THAT(heard, ElementsAre("opened", "one"));
}

} // namespace
} // namespace Quorvex
