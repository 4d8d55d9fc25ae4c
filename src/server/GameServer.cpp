/*
 * Ties the world to its callers: HTTP requests go to `Route`, sockets are sorted by path into
 * links, rooms and hub, and `Tick` drives everything that depends on time. Work on the world is
 * passed through `OnServerThread`, which runs it at once unless a front has named a thread; a room
 * message that can be relayed directly is the exception. `Serve` can hand slow work to two worker
 * pools, whose results `FinishWork` collects.
 */
#include "server/GameServer.h"

#include "core/Clock.h"
#include "core/Log.h"
#include "server/World.h"
#include "server/calls/Router.h"
#include "server/game/Friends.h"
#include "server/game/Matches.h"
#include "server/support/Text.h"
#include "server/support/Time.h"
#include "server/support/Workers.h"
#include "wire/Calls.h"

namespace Quorvex::Server {
namespace {

constexpr std::int64_t SweepIntervalMs = MinuteMs;
// With a sweep each minute, a reply lives between ten and about eleven minutes.
constexpr std::int64_t ReplyLifetimeMs = 10 * MinuteMs;
constexpr std::int64_t MatchLifetimeMs = 7 * DayMs;
/// Each hash of a password takes about 20 MB and 20 ms.
constexpr int PasswordThreads = 2;
// At two threads and 20 ms a hash, a full queue is worked off in about 0.64 seconds.
constexpr std::size_t MaxWaitingPasswords = 64;
/// Each thread checks one game at a time with a computer player of its own (about 20 MB), for up to a few seconds.
constexpr int CheckThreads = 4;
/// An account has one check at a time, so this many accounts may wait at once.
constexpr std::size_t MaxWaitingChecks = 1024;

void Sweep(World& world) {
    world.database.Run("DELETE FROM replies WHERE created_at < ?", world.now - ReplyLifetimeMs);
    // Age counts from the start, not the end: a match begun eight days ago that ended an hour ago
    // goes with the next sweep, while one that has not ended stays however old it is.
    world.database.Run("DELETE FROM matches WHERE ended AND started_at < ?", world.now - MatchLifetimeMs);
    world.throttles.Forget(world.now);
}

} // namespace

GameServer::GameServer(const ServerOptions& options)
    : world(std::make_unique<World>(options)), hashers(std::make_unique<Workers>(PasswordThreads, MaxWaitingPasswords)),
      checkers(std::make_unique<Workers>(CheckThreads, MaxWaitingChecks)) {
    // The hooks keep `this`, so the server must stay where it was built. Each opens a transaction
    // of its own, as it may be called outside of one.
    world->rooms.onClosed = [this](const Room& room) {
        Log::Catching([&] { world->Transact([&] { SettleRoom(*world, room); }); });
    };
    world->rooms.hasOpenMatch = [this](const Room& room) { return world->openMatches.Has(room.name); };
    world->hub.onPresence = [this](const std::string& playerId, bool online) {
        Log::Catching([&] { world->Transact([&] { AnnouncePresence(*world, playerId, online); }); });
    };
    world->Transact([this] { CallOffMatchesInRooms(*world); });
}

GameServer::~GameServer() = default;

// The answer is returned directly, so `Route` gets no worker pools here to put work off to.
Wire::HttpResponse GameServer::Handle(const Wire::HttpRequest& request) {
    return Route(*world, request);
}

void GameServer::Serve(const Wire::HttpRequest& request, const std::string& address,
                       std::function<void(Wire::HttpResponse)> reply) {
    Route(*world, *hashers, *checkers, request, address, std::move(reply));
}

void GameServer::SetWake(std::function<void()> wake) {
    hashers->SetWake(wake);
    checkers->SetWake(std::move(wake));
}

void GameServer::FinishWork() {
    hashers->Finish();
    checkers->Finish();
}

void GameServer::DropWork() {
    hashers->Drop();
    checkers->Drop();
    // The world's own notes on checks go along with the pools' work, so that none is left waiting
    // for a result that will not come.
    world->checks.waiting.clear();
    world->checks.askers.clear();
}

/// Relays a seated player's messages on the socket's own thread, and leaves the rest to the server's.
class GameServer::RoomsSocket : public ServerSocket {
public:
    RoomsSocket(const GameServer& server, std::shared_ptr<Rooms::Link> link) : server(server), link(std::move(link)) {}

    bool Message(std::string_view text, const std::function<void()>& resume) override {
        Rooms& rooms = server.world->rooms;
        link->Heard(Clock::UtcMilliseconds());
        const auto fault = [this](std::string message) {
            // Relaying happens on the socket's thread, so its faults are handed over to be logged
            // on the server's.
            server.OnServerThread([message = std::move(message)] { Log::Fault(message); });
        };
        if (rooms.Relay(*link, text, fault)) return true;

        // The work may run after this call has returned, so it owns a copy of the text, and its
        // share in the link keeps that alive even if the socket goes first.
        server.OnServerThread([&rooms, link = link, text = std::string(text), resume] {
            Log::Catching([&] { rooms.Receive(*link, text); });
            // Stands outside the caught part, so a message that fails still lets the next one
            // come.
            resume();
        });
        return false;
    }

    void Closed() override {
        server.OnServerThread(
            [&rooms = server.world->rooms, link = link] { Log::Catching([&] { rooms.Drop(*link); }); });
    }

private:
    const GameServer& server;
    const std::shared_ptr<Rooms::Link> link;
};

/// Everything of the hub is the server thread's.
class GameServer::HubSocket : public ServerSocket {
public:
    HubSocket(const GameServer& server, Wire::SocketId socket) : server(server), socket(socket) {}

    bool Message(std::string_view text, const std::function<void()>& resume) override {
        server.OnServerThread([&hub = server.world->hub, socket = socket, text = std::string(text), resume] {
            Log::Catching([&] { hub.Receive(socket, text); });
            resume();
        });
        return false;
    }

    void Closed() override {
        server.OnServerThread(
            [&hub = server.world->hub, socket = socket] { Log::Catching([&] { hub.Drop(socket); }); });
    }

private:
    const GameServer& server;
    const Wire::SocketId socket;
};

namespace {

/// A socket of no kind that the server speaks, which it has closed.
struct ClosedSocket : ServerSocket {
    // True means that nothing is left to wait for, so the caller needs no `resume`.
    bool Message(std::string_view, const std::function<void()>&) override { return true; }
    void Closed() override {}
};

} // namespace

void GameServer::SetServerThread(std::function<void(std::function<void()>)> post) {
    this->post = std::move(post);
}

void GameServer::OnServerThread(std::function<void()> work) const {
    // Without a front the work is finished when this returns, and a `resume` inside it has been
    // called before `Message` answers false.
    post ? post(std::move(work)) : work();
}

std::shared_ptr<ServerSocket> GameServer::OpenSocket(const Wire::HttpRequest& request,
                                                     std::shared_ptr<Wire::ISocketPeer> peer) {
    const Wire::SocketId socket = ++lastSocket;
    const Target target(request.target);
    if (target.path == Wire::Path::Link) return links.Open(std::move(peer));
    if (target.path == Wire::Path::Rooms) {
        auto link = std::make_shared<Rooms::Link>(socket, std::move(peer));
        // Handed over before the socket is returned, so the link is opened ahead of its messages
        // as long as `post` keeps the order.
        OnServerThread([this, link] { world->rooms.Open(link); });
        return std::make_shared<RoomsSocket>(*this, std::move(link));
    }
    if (target.path == Wire::Path::Hub) {
        // Copies the request, since the caller's reference may be gone by the time the work runs.
        OnServerThread([this, socket, request, peer = std::move(peer)] {
            Log::Catching([&] { world->hub.Open(socket, request, peer); });
        });
        return std::make_shared<HubSocket>(*this, socket);
    }
    peer->Close();
    return std::make_shared<ClosedSocket>();
}

Wire::SocketId GameServer::SocketOpened(const Wire::HttpRequest& request, std::shared_ptr<Wire::ISocketPeer> peer) {
    std::shared_ptr<ServerSocket> opened;
    Log::Catching([&] { opened = OpenSocket(request, std::move(peer)); });
    // `OpenSocket` counts up before anything else, so a failed opening has a number too. No entry
    // is kept for it, and messages to that number are ignored.
    const Wire::SocketId socket = lastSocket;
    if (opened) sockets[socket] = std::move(opened);
    return socket;
}

void GameServer::SocketMessage(Wire::SocketId socket, std::string_view text) {
    if (const auto found = sockets.find(socket); found != sockets.end()) {
        // Whatever is left for the server's thread is done at once here.
        const std::shared_ptr<ServerSocket> held = found->second;
        // `held` keeps the socket alive through the call, even if handling the message leads to
        // `SocketClosed`, which takes it out of the map.
        held->Message(text, [] {});
    }
}

void GameServer::SocketClosed(Wire::SocketId socket) {
    // Taken out of the map before it is told, so a second close of the same number finds nothing,
    // and an unknown number does no harm.
    if (const auto closed = sockets.extract(socket)) closed.mapped()->Closed();
}

void GameServer::Tick() {
    Log::Catching([&] {
        const std::int64_t now = Clock::UtcMilliseconds();
        world->rooms.Tick(now);
        world->hub.Tick(now);
        links.Tick(now);
        // Collected here as well, so finished work is picked up even when no wake has been set.
        FinishWork();
        if (now >= nextSweep) {
            // Set before the sweep, so one that fails is tried again after a minute and not on
            // every tick. As `nextSweep` starts at 0, the first tick sweeps.
            nextSweep = now + SweepIntervalMs;
            world->Transact([this] { Sweep(*world); });
        }
    });
}

} // namespace Quorvex::Server
