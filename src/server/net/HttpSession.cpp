/*
 * Reads HTTP requests from one connection, has the server answer them on its own thread and writes
 * the replies back. Control runs from Read through OnRead, the server, Answer and Write, which
 * starts Read again if the connection is kept alive, so one request is in progress at a time. Each
 * pending step holds a shared pointer to the session; when a step starts no other, the session
 * ends and takes the socket it still holds with it. A request for a WebSocket leaves this path and
 * hands the socket on.
 */
#include "server/net/HttpSession.h"

#include "server/calls/Router.h"
#include "server/net/SocketSession.h"

#include <boost/asio/steady_timer.hpp>
#include <boost/beast/websocket.hpp>

namespace Quorvex::Server::Net {
namespace {

namespace websocket = beast::websocket;
using namespace std::chrono_literals;

// Bounds the rest of a request after its header, the writing of a reply, and the wait for the next
// request on a connection that is kept alive.
constexpr auto TransferTimeout = 60s;
constexpr std::uint32_t MaxHeaderBytes = 16 * 1024;
/// A caller that is told to slow down or that the server is busy gets the answer this late, so that a loop of such
/// requests costs little.
constexpr auto TooManyDelay = 1s;

/// One connection while it speaks HTTP, on the thread of its context. Requests are answered on the server's.
class HttpSession : public Sheddable, public std::enable_shared_from_this<HttpSession> {
public:
    HttpSession(GameServer& server, asio::io_context& serverThread, tcp::socket socket, Connections::Ticket ticket,
                std::chrono::seconds firstLine)
        : server(server), serverThread(serverThread), stream(std::move(socket)), ticket(std::move(ticket)),
          firstLine(firstLine) {}

    /// Puts the new connection in line for its place, in the order of admission.
    void Admitted() { ticket->Idle(weak_from_this()); }

    /// The first request line must come soon, and the rest of a request within the transfer limit.
    void Read() {
        // A parser reads one message only, so each request gets a new one. The buffer stays, since
        // it may already hold the start of the next request.
        parser.emplace();
        parser->header_limit(MaxHeaderBytes);
        parser->body_limit(MaxBodyBytes);
        // The first call waits for `firstLine`; the exchange leaves the transfer limit there for
        // each later one.
        stream.expires_after(std::exchange(firstLine, TransferTimeout));
        ticket->Idle(weak_from_this());
        http::async_read_header(stream, buffer, *parser, [self = shared_from_this()](error_code error, std::size_t) {
            self->ticket->Busy();
            if (error) return self->OnRead(error);
            self->stream.expires_after(TransferTimeout);
            http::async_read(self->stream, self->buffer, *self->parser,
                             [self](error_code error, std::size_t) { self->OnRead(error); });
        });
    }

    // Called on the thread that admits connections, so the close is posted to the stream's own. A
    // pending read then fails, and OnRead lets the session go.
    void Shed() override {
        asio::post(stream.get_executor(), [self = shared_from_this()] { self->stream.close(); });
    }

private:
    void OnRead(error_code error) {
        if (error == http::error::body_limit || error == http::error::header_limit) {
            return Write({.status = 413, .body = R"({"errorCode":1000,"error":"The request is too large"})"}, false);
        }
        // A peer that hung up, a timeout and a shed connection all end here, without a reply.
        if (error) return;

        Request request = parser->release();
        if (websocket::is_upgrade(request)) {
            // The ticket is shared with the new session, so the connection still counts against
            // its address after this one is gone.
            return StartSocket(server, stream.release_socket(), ticket, std::move(request));
        }
        const bool keepAlive = request.keep_alive();
        asio::post(serverThread, [self = shared_from_this(), request = ToWire(request), keepAlive]() {
            // The reply is posted back because the stream, the timer and `response` belong to the
            // socket's thread.
            self->server.Serve(request, self->ticket->address, [self, keepAlive](Wire::HttpResponse reply) {
                asio::post(self->stream.get_executor(), [self, keepAlive, reply = std::move(reply)]() mutable {
                    self->Answer(std::move(reply), keepAlive);
                });
            });
        });
    }

    void Answer(Wire::HttpResponse reply, bool keepAlive) {
        if (reply.status != 429 && reply.status != 503) return Write(std::move(reply), keepAlive);
        holdBack.expires_after(TooManyDelay);
        holdBack.async_wait([self = shared_from_this(), keepAlive, reply = std::move(reply)](error_code error) mutable {
            if (!error) self->Write(std::move(reply), keepAlive);
        });
    }

    void Write(Wire::HttpResponse reply, bool keepAlive) {
        response = {};
        response.result(reply.status);
        response.set(http::field::content_type, reply.contentType);
        for (const auto& [name, value] : reply.headers)
            response.set(name, value);
        response.keep_alive(keepAlive);
        response.body() = std::move(reply.body);
        response.prepare_payload();
        // Set anew, because the server's work or the delay in Answer may have used up the deadline
        // set for reading.
        stream.expires_after(TransferTimeout);
        http::async_write(stream, response, [self = shared_from_this(), keepAlive](error_code error, std::size_t) {
            // Frees the body now; the connection may wait long for its next request.
            self->response = {};
            if (!error && keepAlive) self->Read();
        });
    }

    GameServer& server;
    asio::io_context& serverThread;
    beast::tcp_stream stream;
    const Connections::Ticket ticket;
    std::chrono::seconds firstLine;
    asio::steady_timer holdBack{stream.get_executor()};
    beast::flat_buffer buffer;
    std::optional<http::request_parser<http::string_body>> parser;
    // A member, since the write refers to it until it completes.
    http::response<http::string_body> response;
};

} // namespace

void ServeHttp(GameServer& server, asio::io_context& serverThread, asio::io_context& shard, tcp::socket socket,
               Connections::Ticket ticket, std::chrono::seconds firstLine) {
    auto session = std::make_shared<HttpSession>(server, serverThread, std::move(socket), std::move(ticket), firstLine);
    session->Admitted();
    asio::post(shard, [session] { session->Read(); });
}

} // namespace Quorvex::Server::Net
