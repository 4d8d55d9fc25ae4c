#include "server/net/SocketSession.h"

#include <boost/asio/steady_timer.hpp>
#include <boost/beast/websocket.hpp>

#include <deque>
#include <mutex>

namespace Quorvex::Server::Net {
namespace {

namespace websocket = beast::websocket;
using namespace std::chrono_literals;

constexpr auto HandshakeTimeout = 10s;
constexpr std::size_t MaxFrameBytes = 64 * 1024;
/// A client that lets more than this pile up is not reading.
constexpr std::size_t MaxQueuedBytes = 4 * 1024 * 1024;

/// One WebSocket, on the thread of its context. It lives while an operation of its own is pending.
class SocketSession : public std::enable_shared_from_this<SocketSession> {
public:
    /// What the server holds, since it may outlive the front and its sockets. It may be called on any thread.
    struct Peer : Wire::ISocketPeer {
        explicit Peer(std::weak_ptr<SocketSession> session) : session(std::move(session)) {}

        void Send(std::string text) override {
            if (const auto alive = session.lock()) alive->Post(std::move(text), false);
        }
        void Close() override {
            if (const auto alive = session.lock()) alive->Post({}, true);
        }

        std::weak_ptr<SocketSession> session;
    };

    SocketSession(GameServer& server, tcp::socket socket, Connections::Ticket ticket)
        : server(server), stream(std::move(socket)), ticket(std::move(ticket)) {}

    void Start(Request request) {
        // Silence is the server's business: it has a limit for each kind of socket.
        stream.set_option(websocket::stream_base::timeout{HandshakeTimeout, websocket::stream_base::none(), false});
        stream.read_message_max(MaxFrameBytes);
        stream.auto_fragment(false);
        const Wire::HttpRequest opening = ToWire(request);
        stream.async_accept(request, [self = shared_from_this(), opening](error_code error) {
            if (error) return;
            self->opened = self->server.OpenSocket(opening, std::make_shared<Peer>(self));
            self->Read();
        });
    }

private:
    /// Keeps what any thread sends in the order in which it was sent, which for a room is the order of its events,
    /// and hands it to the socket's own thread. On that thread, with nothing handed over and not yet written, it is
    /// written at once: the echo of a player's own event and the answer to a heartbeat wake no thread.
    void Post(std::string text, bool close) {
        bool now = false;
        bool handOver = false;
        {
            const std::lock_guard lock(outboxMutex);
            now = !flushing && OnOwnThread();
            if (!now) {
                outbox.push_back({std::move(text), close});
                handOver = !std::exchange(flushing, true);
            }
        }
        if (now) return close ? Close() : Send(std::move(text));
        if (handOver) asio::post(stream.get_executor(), [self = shared_from_this()] { self->Flush(); });
    }

    bool OnOwnThread() {
        // The stream hands out a copy of its executor, which must outlive the look inside it.
        const auto executor = stream.get_executor();
        const auto* own = executor.target<asio::io_context::executor_type>();
        return own && own->running_in_this_thread();
    }

    void Flush() {
        std::vector<Outgoing> taken;
        {
            const std::lock_guard lock(outboxMutex);
            taken.swap(outbox);
            flushing = false;
        }
        for (Outgoing& each : taken)
            each.close ? Close() : Send(std::move(each.text));
    }

    void Send(std::string text) {
        if (closing) return;
        queuedBytes += text.size();
        if (queuedBytes > MaxQueuedBytes) return Abort();

        queue.push_back(std::move(text));
        if (queue.size() == 1) Write();
    }

    void Close() {
        if (std::exchange(closing, true)) return;

        closeDeadline.expires_after(HandshakeTimeout);
        closeDeadline.async_wait([weak = weak_from_this()](error_code) {
            if (const auto self = weak.lock()) self->Abort();
        });
        if (queue.empty()) Write();
    }

    /// Breaks the connection; the pending read then reports it.
    void Abort() {
        closing = true;
        error_code ignored;
        stream.next_layer().close(ignored);
    }

    /// A message that the server works out on its own thread holds the next one back until it is done, and holds
    /// the session meanwhile.
    void Read() {
        stream.async_read(buffer, [self = shared_from_this()](error_code error, std::size_t size) {
            if (error) return self->opened->Closed();

            const auto resume = [self] { asio::post(self->stream.get_executor(), [self] { self->Read(); }); };
            const bool done =
                self->opened->Message({static_cast<const char*>(self->buffer.cdata().data()), size}, resume);
            self->buffer.clear();
            if (done) self->Read();
        });
    }

    void Write() {
        if (queue.empty()) {
            if (closing) stream.async_close(websocket::close_code::normal, [self = shared_from_this()](error_code) {});
            return;
        }
        stream.async_write(asio::buffer(queue.front()), [self = shared_from_this()](error_code error, std::size_t) {
            if (error) return self->Abort();

            self->queuedBytes -= self->queue.front().size();
            self->queue.pop_front();
            self->Write();
        });
    }

    GameServer& server;
    websocket::stream<tcp::socket, false> stream;
    const Connections::Ticket ticket;
    asio::steady_timer closeDeadline{stream.get_executor()};
    beast::flat_buffer buffer;
    std::deque<std::string> queue;
    std::size_t queuedBytes = 0;
    std::shared_ptr<ServerSocket> opened;
    bool closing = false;

    struct Outgoing {
        std::string text;
        bool close = false;
    };
    std::mutex outboxMutex;
    std::vector<Outgoing> outbox;
    bool flushing = false; ///< A flush is on its way to the socket's thread.
};

} // namespace

void StartSocket(GameServer& server, tcp::socket socket, Connections::Ticket ticket, Request request) {
    std::make_shared<SocketSession>(server, std::move(socket), std::move(ticket))->Start(std::move(request));
}

} // namespace Quorvex::Server::Net
