#include "server/net/SocketFront.h"

#include "server/World.h"
#include "server/net/Connections.h"
#include "server/net/Cores.h"
#include "server/net/HttpSession.h"
#include "server/support/Addresses.h"

#include <boost/asio/signal_set.hpp>
#include <boost/asio/steady_timer.hpp>

#include <fmt/format.h>
#include <thread>

namespace Quorvex::Server {
namespace {

using namespace Net;
using namespace std::chrono_literals;

constexpr auto TickInterval = 100ms;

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
                Net::ServeHttp(server, context, shard, std::move(socket), std::move(ticket),
                               std::chrono::seconds(limits.requestLineSeconds));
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
    Net::Connections connections; ///< Before the contexts, whose sessions hold its tickets.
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
