#include "server/net/SocketFront.h"

#include "server/World.h"
#include "server/calls/Router.h"
#include "server/support/Addresses.h"

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/signal_set.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/websocket.hpp>

#include <sched.h>
#include <sys/resource.h>

#include <deque>
#include <fmt/format.h>
#include <list>
#include <mutex>
#include <thread>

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
/// A caller that is told to slow down or that the server is busy gets the answer this late, so that a loop of such
/// requests costs little.
constexpr auto TooManyDelay = 1s;
/// Descriptors kept for the database, the listener and whatever else the process opens.
constexpr rlim_t SpareDescriptors = 64;

using Request = http::request<http::string_body>;

Wire::HttpRequest ToWire(Request& request) {
    Wire::HttpRequest wire{
        .method = request.method_string(), .target = request.target(), .body = std::move(request.body())};
    for (const auto& field : request)
        wire.headers.emplace_back(field.name_string(), field.value());
    return wire;
}

/// A connection that may be closed to make room for a new one while it waits for a request.
struct Sheddable {
    virtual ~Sheddable() = default;
    virtual void Shed() = 0;
};

/// The open connections of each address block. A connection holds its count with a ticket, which gives it back when
/// it goes. Those waiting for a request are idle, oldest first; when an address or the whole front has all the
/// connections it may have, the oldest idle one of it is shed to make room, so that a flood of silent sockets costs
/// its owners their oldest ones and not the players who come next. Connections live on several threads, so each
/// change holds the lock; none of them is a move's.
class Connections {
public:
    class Entry;
    using IdleList = std::list<Entry*>;

    class Entry {
    public:
        Entry(Connections& owner, std::string address) : address(std::move(address)), owner(owner) {}
        ~Entry() {
            const std::lock_guard lock(owner.mutex);
            MarkBusy();
            if (--owner.counts[address] == 0) owner.counts.erase(address);
            --owner.open;
        }

        /// Waiting for a request: the first to go when room is needed. One that waits already keeps its place, so
        /// that a new connection is in line from the moment it was admitted.
        void Idle(std::weak_ptr<Sheddable> waiting) {
            const std::lock_guard lock(owner.mutex);
            connection = std::move(waiting);
            if (!idle) idle = owner.idle.insert(owner.idle.end(), this);
        }
        void Busy() {
            const std::lock_guard lock(owner.mutex);
            MarkBusy();
        }

        const std::string address;

    private:
        friend Connections;

        void MarkBusy() {
            if (idle) owner.idle.erase(*std::exchange(idle, std::nullopt));
        }

        Connections& owner;
        std::weak_ptr<Sheddable> connection;
        std::optional<IdleList::iterator> idle;
    };
    using Ticket = std::shared_ptr<Entry>;

    /// `descriptorWarning`, when the process's descriptors hold fewer connections than the configuration allows, is
    /// printed the first time that a connection is turned away for that reason.
    Connections(int perAddress, std::size_t total, std::optional<std::string> descriptorWarning)
        : perAddress(perAddress), total(total), descriptorWarning(std::move(descriptorWarning)) {}

    /// Nothing when the address, or the whole front, has all the connections it may have and none of them is idle.
    Ticket Admit(const std::string& address) {
        std::shared_ptr<Sheddable> shed;
        Ticket ticket;
        {
            const std::lock_guard lock(mutex);
            const auto found = counts.find(address);
            const bool addressFull = found != counts.end() && found->second >= perAddress;
            if (addressFull || open >= total) {
                shed = TakeOldestIdle(addressFull ? &address : nullptr);
                if (!shed) {
                    if (!addressFull && descriptorWarning) {
                        fmt::print(stderr, "{}\n", *descriptorWarning);
                        descriptorWarning.reset();
                    }
                    return nullptr;
                }
            }
            ++counts[address];
            ++open;
            ticket = std::make_shared<Entry>(*this, address);
        }
        // Outside the lock, which the shed connection takes again as it goes.
        if (shed) shed->Shed();
        return ticket;
    }

private:
    /// The oldest idle connection, of that address if one is given, which is then no longer idle. Its count comes
    /// back when it is gone, a moment after it is shed.
    std::shared_ptr<Sheddable> TakeOldestIdle(const std::string* address) {
        for (auto each = idle.begin(); each != idle.end();) {
            Entry* entry = *each++;
            if (address && entry->address != *address) continue;

            entry->MarkBusy();
            if (auto connection = entry->connection.lock()) return connection;
        }
        return nullptr;
    }

    const int perAddress;
    const std::size_t total;
    std::optional<std::string> descriptorWarning;
    std::mutex mutex;
    std::map<std::string, int> counts;
    IdleList idle;
    std::size_t open = 0;
};

/// The cores that the process may run on.
std::vector<int> AllowedCores() {
    cpu_set_t allowed;
    CPU_ZERO(&allowed);
    std::vector<int> cores;
    if (sched_getaffinity(0, sizeof allowed, &allowed) != 0) return cores;
    for (int core = 0; core < CPU_SETSIZE; ++core) {
        if (CPU_ISSET(core, &allowed)) cores.push_back(core);
    }
    return cores;
}

/// Keeps the calling socket thread on one core. A socket thread that wakes another's, as a relayed move does, would
/// otherwise draw it to its own core, and on a busy machine the threads pile up on a few cores and wait for each other
/// there while others are free.
void KeepTo(int core) {
    if (core < 0) return;
    cpu_set_t one;
    CPU_ZERO(&one);
    CPU_SET(core, &one);
    sched_setaffinity(0, sizeof one, &one);
}

/// What the descriptors allow, with room to spare.
std::size_t MostConnections() {
    rlimit limit{};
    if (getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY) return 1 << 20;
    return limit.rlim_cur > 2 * SpareDescriptors ? limit.rlim_cur - SpareDescriptors : limit.rlim_cur / 2;
}

/// The connections that the front admits, and what it says when the descriptors, not the configuration, bind.
Connections MakeConnections(const Rules::Limits& limits) {
    const std::size_t configured = static_cast<std::size_t>(limits.connections);
    const std::size_t possible = MostConnections();
    if (possible >= configured) return {limits.connectionsPerAddress, configured, std::nullopt};
    rlimit files{};
    getrlimit(RLIMIT_NOFILE, &files);
    return {limits.connectionsPerAddress, possible,
            fmt::format("quorvex-server: turning connections away: this process may open only {} files, too few "
                        "for the {} connections that limits.connections allows. Raise the limit (ulimit -n) before "
                        "starting the server.",
                        files.rlim_cur, configured)};
}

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
        parser.emplace();
        parser->header_limit(MaxHeaderBytes);
        parser->body_limit(MaxBodyBytes);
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

    void Shed() override {
        asio::post(stream.get_executor(), [self = shared_from_this()] { self->stream.close(); });
    }

private:
    void OnRead(error_code error) {
        if (error == http::error::body_limit || error == http::error::header_limit) {
            return Write({.status = 413, .body = R"({"errorCode":1000,"error":"The request is too large"})"}, false);
        }
        if (error) return;

        Request request = parser->release();
        if (websocket::is_upgrade(request)) {
            return std::make_shared<SocketSession>(server, stream.release_socket(), ticket)->Start(std::move(request));
        }
        const bool keepAlive = request.keep_alive();
        asio::post(serverThread, [self = shared_from_this(), request = ToWire(request), keepAlive]() {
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
        stream.expires_after(TransferTimeout);
        http::async_write(stream, response, [self = shared_from_this(), keepAlive](error_code error, std::size_t) {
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
    http::response<http::string_body> response;
};

/// Opens the listening socket, and says in words which address it could not have.
tcp::acceptor Listen(asio::io_context& context, const std::string& host, std::uint16_t port) {
    const std::string address =
        fmt::format("{}:{}", host.find(':') == std::string::npos ? host : "[" + host + "]", port);
    error_code error;
    const auto endpoints = tcp::resolver(context).resolve(host, std::to_string(port), error);
    if (error || endpoints.empty())
        throw std::runtime_error(fmt::format("{} is not an address: {}", host, error.message()));

    tcp::acceptor acceptor(context);
    const tcp::endpoint endpoint = *endpoints.begin();
    acceptor.open(endpoint.protocol(), error);
    if (!error) acceptor.set_option(tcp::acceptor::reuse_address(true), error);
    if (!error) acceptor.bind(endpoint, error);
    if (!error) acceptor.listen(asio::socket_base::max_listen_connections, error);
    if (error == asio::error::address_in_use) {
        throw std::runtime_error(address + " is in use: another program listens there. End it, or choose another "
                                           "port with --listen.");
    }
    if (error == boost::system::errc::address_not_available)
        throw std::runtime_error(host + " is not an address of this machine");
    if (error == asio::error::access_denied) throw std::runtime_error(address + " needs rights that the server lacks");
    if (error) throw std::runtime_error(fmt::format("cannot listen on {}: {}", address, error.message()));
    return acceptor;
}

} // namespace

struct SocketFront::Listener {
    Listener(GameServer& server, const std::string& host, std::uint16_t port, int threads)
        : server(server), limits(server.world->config.rules.limits), connections(MakeConnections(limits)),
          acceptor(Listen(context, host, port)) {
        server.SetWake([this] { asio::post(context, [this] { this->server.FinishWork(); }); });
        server.SetServerThread([this](std::function<void()> work) { asio::post(context, std::move(work)); });
        const std::vector<int> cores = AllowedCores();
        for (int each = 0; each < std::max(threads, 1); ++each) {
            auto& shard = *shards.emplace_back(std::make_unique<Shard>());
            const int core = cores.empty() ? -1 : cores[each % cores.size()];
            shard.thread = std::jthread([&shard, core] {
                KeepTo(core);
                shard.context.run();
            });
        }
    }

    ~Listener() {
        for (const auto& shard : shards) {
            shard->idle.reset();
            shard->context.stop();
            shard->thread.join();
        }
        server.SetServerThread({});
        server.SetWake({});
        server.DropWork();
    }

    /// Each connection goes to the next socket thread in turn.
    void Accept() {
        accepting = true;
        asio::io_context& shard = shards[nextShard++ % shards.size()]->context;
        acceptor.async_accept(shard, [this, &shard](error_code error, tcp::socket socket) {
            // Trying again at once would spin while the process is out of descriptors; the next tick does it.
            accepting = false;
            if (error) return;

            const auto address = AddressBlock(socket.remote_endpoint(error).address().to_string());
            // One that is turned away is closed at once, so that it holds no descriptor.
            if (auto ticket = error ? nullptr : connections.Admit(address)) {
                socket.set_option(tcp::no_delay(true), error);
                auto session = std::make_shared<HttpSession>(server, context, std::move(socket), std::move(ticket),
                                                             std::chrono::seconds(limits.requestLineSeconds));
                session->Admitted();
                asio::post(shard, [session] { session->Read(); });
            }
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

    /// A thread of sockets. What it still holds when it stops goes with it, before the server's thread's context.
    struct Shard {
        asio::io_context context{1};
        asio::executor_work_guard<asio::io_context::executor_type> idle = asio::make_work_guard(context);
        std::jthread thread;
    };

    GameServer& server;
    const Rules::Limits& limits;
    Connections connections; ///< Before the contexts, whose sessions hold its tickets.
    std::vector<std::unique_ptr<Shard>> shards;
    /// The server's thread: what the sessions ask of the server is posted here, and may hold a session.
    asio::io_context context{1};
    tcp::acceptor acceptor;
    asio::steady_timer timer{context};
    std::size_t nextShard = 0;
    bool accepting = false;
};

int SocketFront::DefaultThreads() {
    // A server kept to some of the cores (taskset, a container's cpuset) would otherwise crowd its threads on them.
    const auto cores = AllowedCores();
    return cores.empty() ? static_cast<int>(std::max(1U, std::thread::hardware_concurrency()))
                         : static_cast<int>(cores.size());
}

SocketFront::SocketFront(GameServer& server, const std::string& host, std::uint16_t port, int threads)
    : listener(std::make_unique<Listener>(server, host, port, threads)) {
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
