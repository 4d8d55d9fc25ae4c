/*
 * Joins the client to a server object in the same process, passing calls and socket frames across
 * on frame boundaries. Each socket is a `Link` shared by the client's `Socket` and the transport's
 * list, and handed to the server as its peer; frames wait in the link's two queues until `OnFrame`
 * moves them. A lost network cuts all links in the list at once and, through the `outages`
 * counter, fails the calls still waiting for their frame.
 */
#include "backend-client/transport/InProcessTransport.h"

#include "core/Log.h"
#include "platform/net/Reachability.h"

namespace VeltriaSDK {

using namespace Quorvex;

namespace {
constexpr char NoNetwork[] = "The network is not reachable";
}

/// One connection, with the frames on their way in each direction.
class InProcessTransport::Link final : public Quorvex::Wire::ISocketPeer, public std::enable_shared_from_this<Link> {
public:
    Link(Quorvex::Wire::IServer& server, Quorvex::Wire::HttpRequest request)
        : server(server), request(std::move(request)) {}

    // Frames queued before the close still arrive, as `DeliverToClient` empties the queue before
    // it reports the reason.
    void Send(std::string text) override {
        if (!closeReason) toClient.push_back(std::move(text));
    }

    void Close() override {
        // The id goes first, so that a later `End` does not report to the server a close that the
        // server made itself.
        id.reset();
        if (!closeReason) closeReason = "Closed by the server";
    }

    void SendToServer(const std::string& text) {
        // A message sent before `opened` has been signalled is dropped, not queued; `isOpen` is
        // set just before that signal, so its handlers can already send.
        if (isOpen && !isLeaving) toServer.push_back(text);
    }

    /// What is on its way is lost.
    void Cut(const char* reason) {
        toClient.clear();
        toServer.clear();
        End(reason);
    }

    void DeliverToServer() {
        if (!id && !closeReason) {
            const Quorvex::Wire::SocketId opened = server.SocketOpened(request, shared_from_this());
            // The server may call `Close` from inside `SocketOpened`. The id it returns is then
            // stale, and storing it would bring the closed link back to life.
            if (!closeReason) id = opened;
        }
        for (const std::string& text : std::exchange(toServer, {})) {
            if (id) server.SocketMessage(*id, text);
        }
        // Comes after the messages, so that a `Send` followed at once by `Close` still reaches the
        // server before `SocketClosed`.
        if (isLeaving) End("Closed by the client");
    }

    // Any of the signals may destroy the client's socket.
    void DeliverToClient() {
        // A server that sends and closes within `SocketOpened` leaves no id, only a queued frame;
        // the client must still hear `opened` before it.
        if (!isOpen && (id || !toClient.empty())) {
            isOpen = true;
            if (client) Log::Catching([&] { client->opened.Dispatch(); });
        }
        for (const std::string& text : std::exchange(toClient, {})) {
            if (client) Log::Catching([&] { client->messageReceived.Dispatch(text); });
        }
        if (!closeReason) return;
        isFinished = true;
        if (client) Log::Catching([&] { client->closed.Dispatch(*closeReason); });
    }

    IWebSocket* client = nullptr;
    bool isLeaving = false;
    bool isFinished = false;

private:
    void End(const char* reason) {
        // The first reason stands. The id is emptied before the call, so the server hears of the
        // close at most once.
        if (!closeReason) closeReason = reason;
        if (const auto known = std::exchange(id, std::nullopt)) server.SocketClosed(*known);
    }

    Quorvex::Wire::IServer& server;
    const Quorvex::Wire::HttpRequest request;
    std::optional<Quorvex::Wire::SocketId> id;
    std::vector<std::string> toServer;
    std::vector<std::string> toClient;
    std::optional<std::string> closeReason;
    bool isOpen = false;
};

/// The client's end of a link.
class InProcessTransport::Socket final : public IWebSocket {
public:
    explicit Socket(std::shared_ptr<Link> link) : link(std::move(link)) { this->link->client = this; }

    ~Socket() override {
        // The transport's list keeps the link alive after this, so messages already queued and the
        // close itself still reach the server.
        link->client = nullptr;
        link->isLeaving = true;
    }

    void Send(const std::string& message) override { link->SendToServer(message); }
    void Close() override { link->isLeaving = true; }

private:
    const std::shared_ptr<Link> link;
};

InProcessTransport::InProcessTransport(Quorvex::Wire::IServer& server) : server(server) {
    EveryFrame(&InProcessTransport::OnFrame);
    Listen(Reachability::Changed(), &InProcessTransport::OnReachabilityChanged);
}

InProcessTransport::~InProcessTransport() {
    for (const auto& link : links)
        link->Cut("The game is closing");
}

Promise<HttpResponse> InProcessTransport::Send(HttpRequest request) {
    const bool wasReachable = Reachability::IsReachable();
    // A count shows an outage that has already passed: with 2 at the start, a drop makes it 3, and
    // the call fails even if the network is back by the next frame.
    const int outagesAtStart = outages;
    const auto isCut = [=, this] { return !wasReachable || outages != outagesAtStart; };
    const HttpResponse failure{.networkError = NoNetwork};

    // The server answers on the next frame, never inside the caller's, and its reply comes back in that frame.
    co_await NextFrame();
    if (isCut()) co_return failure;
    Quorvex::Wire::HttpResponse response = server.Handle({.method = std::move(request.method),
                                                          .target = std::move(request.url),
                                                          .headers = std::move(request.headers),
                                                          .body = std::move(request.body),
                                                          .takesResult = true});
    co_return HttpResponse{
        .status = response.status, .body = std::move(response.body), .result = std::move(response.result)};
}

std::unique_ptr<IWebSocket> InProcessTransport::Connect(const std::string& url, const HttpHeaders& headers) {
    const auto link = std::make_shared<Link>(server, Quorvex::Wire::HttpRequest{.target = url, .headers = headers});
    // Only marks the link as closed: the server never hears of it, and the client gets `closed` on
    // a later frame, when it has had time to listen.
    if (!Reachability::IsReachable()) link->Cut(NoNetwork);
    links.push_back(link);
    return std::make_unique<Socket>(link);
}

// The client hears before the server does, so that an answer always waits for the next frame.
void InProcessTransport::OnFrame() {
    // A handler may call `Connect` and so grow `links` during the loop; a link added that way is
    // first served on the next frame.
    const auto current = links;
    for (const auto& link : current)
        link->DeliverToClient();
    for (const auto& link : current)
        link->DeliverToServer();
    std::erase_if(links, [](const auto& link) { return link->isFinished; });
    server.Tick();
}

void InProcessTransport::OnReachabilityChanged(bool reachable) {
    if (reachable) return;
    ++outages;
    for (const auto& link : links)
        link->Cut(NoNetwork);
}

} // namespace VeltriaSDK
