#include "server/net/SocketFront.h"

#include "server/calls/Router.h"

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/signal_set.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/websocket.hpp>

#include <deque>

namespace Quorvex::Server {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
namespace websocket = beast::websocket;
using asio::ip::tcp;
using beast::error_code;
using namespace std::chrono_literals;

constexpr auto TickInterval = 100ms;
constexpr auto TransferTimeout = 60s;
constexpr auto HandshakeTimeout = 10s;
constexpr std::uint32_t MaxHeaderBytes = 16 * 1024;
constexpr std::size_t MaxFrameBytes = 64 * 1024;
/// A client that lets more than this pile up is not reading.
constexpr std::size_t MaxQueuedBytes = 4 * 1024 * 1024;

using Request = http::request<http::string_body>;

Wire::HttpRequest ToWire(Request& request) {
    Wire::HttpRequest wire{
        .method = request.method_string(), .target = request.target(), .body = std::move(request.body())};
    for (const auto& field : request)
        wire.headers.emplace_back(field.name_string(), field.value());
    return wire;
}

/// One WebSocket. It lives while an operation of its own is pending.
class SocketSession : public std::enable_shared_from_this<SocketSession> {
public:
    /// What the server holds, since it may outlive the front and its sockets.
    struct Peer : Wire::ISocketPeer {
        explicit Peer(std::weak_ptr<SocketSession> session) : session(std::move(session)) {}

        void Send(std::string text) override {
            if (const auto alive = session.lock()) alive->Send(std::move(text));
        }
        void Close() override {
            if (const auto alive = session.lock()) alive->Close();
        }

        std::weak_ptr<SocketSession> session;
    };

    SocketSession(Wire::IServer& server, tcp::socket socket) : server(server), stream(std::move(socket)) {}

    void Start(Request request) {
        // Silence is the server's business: it has a limit for each kind of socket.
        stream.set_option(websocket::stream_base::timeout{HandshakeTimeout, websocket::stream_base::none(), false});
        stream.read_message_max(MaxFrameBytes);
        stream.auto_fragment(false);
        const Wire::HttpRequest opening = ToWire(request);
        stream.async_accept(request, [self = shared_from_this(), opening](error_code error) {
            if (error) return;
            self->id = self->server.SocketOpened(opening, std::make_shared<Peer>(self));
            self->Read();
        });
    }

private:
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

    void Read() {
        stream.async_read(buffer, [self = shared_from_this()](error_code error, std::size_t size) {
            if (error) return self->server.SocketClosed(self->id);

            self->server.SocketMessage(self->id, {static_cast<const char*>(self->buffer.cdata().data()), size});
            self->buffer.clear();
            self->Read();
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

    Wire::IServer& server;
    websocket::stream<tcp::socket, false> stream;
    asio::steady_timer closeDeadline{stream.get_executor()};
    beast::flat_buffer buffer;
    std::deque<std::string> queue;
    std::size_t queuedBytes = 0;
    Wire::SocketId id = 0;
    bool closing = false;
};

/// One connection while it speaks HTTP.
class HttpSession : public std::enable_shared_from_this<HttpSession> {
public:
    HttpSession(Wire::IServer& server, tcp::socket socket) : server(server), stream(std::move(socket)) {}

    void Read() {
        parser.emplace();
        parser->header_limit(MaxHeaderBytes);
        parser->body_limit(MaxBodyBytes);
        stream.expires_after(TransferTimeout);
        http::async_read(stream, buffer, *parser,
                         [self = shared_from_this()](error_code error, std::size_t) { self->OnRead(error); });
    }

private:
    void OnRead(error_code error) {
        if (error == http::error::body_limit || error == http::error::header_limit) {
            return Write({.status = 413, .body = R"({"errorCode":1000,"error":"The request is too large"})"}, false);
        }
        if (error) return;

        Request request = parser->release();
        if (websocket::is_upgrade(request)) {
            return std::make_shared<SocketSession>(server, stream.release_socket())->Start(std::move(request));
        }
        Write(server.Handle(ToWire(request)), request.keep_alive());
    }

    void Write(Wire::HttpResponse reply, bool keepAlive) {
        response = {};
        response.result(reply.status);
        response.set(http::field::content_type, reply.contentType);
        response.keep_alive(keepAlive);
        response.body() = std::move(reply.body);
        response.prepare_payload();
        stream.expires_after(TransferTimeout);
        http::async_write(stream, response, [self = shared_from_this(), keepAlive](error_code error, std::size_t) {
            self->response = {};
            if (!error && keepAlive) self->Read();
        });
    }

    Wire::IServer& server;
    beast::tcp_stream stream;
    beast::flat_buffer buffer;
    std::optional<http::request_parser<http::string_body>> parser;
    http::response<http::string_body> response;
};

} // namespace

struct SocketFront::Listener {
    Listener(Wire::IServer& server, const std::string& host, std::uint16_t port)
        : server(server), acceptor(context, *tcp::resolver(context).resolve(host, std::to_string(port)).begin()) {}

    void Accept() {
        accepting = true;
        acceptor.async_accept([this](error_code error, tcp::socket socket) {
            // Trying again at once would spin while the process is out of descriptors; the next tick does it.
            accepting = false;
            if (error) return;

            socket.set_option(tcp::no_delay(true), error);
            std::make_shared<HttpSession>(server, std::move(socket))->Read();
            Accept();
        });
    }

    void Tick() {
        server.Tick();
        if (!accepting) Accept();
        timer.expires_after(TickInterval);
        timer.async_wait([this](error_code error) {
            if (!error) Tick();
        });
    }

    Wire::IServer& server;
    asio::io_context context{1};
    tcp::acceptor acceptor;
    asio::steady_timer timer{context};
    bool accepting = false;
};

SocketFront::SocketFront(Wire::IServer& server, const std::string& host, std::uint16_t port)
    : listener(std::make_unique<Listener>(server, host, port)) {
    listener->Tick();
}

SocketFront::~SocketFront() = default;

std::uint16_t SocketFront::Port() const {
    return listener->acceptor.local_endpoint().port();
}

void SocketFront::Run() {
    asio::signal_set signals(listener->context, SIGINT, SIGTERM);
    signals.async_wait([this](error_code, int) { listener->context.stop(); });
    listener->context.run();
}

void SocketFront::Poll() {
    listener->server.Tick();
    listener->context.poll();
}

} // namespace Quorvex::Server
