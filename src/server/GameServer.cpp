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
constexpr std::int64_t ReplyLifetimeMs = 10 * MinuteMs;
constexpr std::int64_t MatchLifetimeMs = 7 * DayMs;
/// Each hash of a password takes about 20 MB and 20 ms.
constexpr int PasswordThreads = 2;
constexpr std::size_t MaxWaitingPasswords = 64;

void Sweep(World& world) {
    world.database.Run("DELETE FROM replies WHERE created_at < ?", world.now - ReplyLifetimeMs);
    world.database.Run("DELETE FROM matches WHERE ended AND started_at < ?", world.now - MatchLifetimeMs);
    world.throttles.Forget(world.now);
}

} // namespace

GameServer::GameServer(const ServerOptions& options)
    : world(std::make_unique<World>(options)),
      workers(std::make_unique<Workers>(PasswordThreads, MaxWaitingPasswords)) {
    world->rooms.onClosed = [this](const Room& room) {
        Log::Catching([&] { world->Transact([&] { SettleRoom(*world, room); }); });
    };
    world->rooms.hasOpenMatch = [this](const Room& room) { return OpenMatchIn(*world, room.name).has_value(); };
    world->hub.onPresence = [this](const std::string& playerId, bool online) {
        Log::Catching([&] { world->Transact([&] { AnnouncePresence(*world, playerId, online); }); });
    };
    world->Transact([this] { CallOffMatchesInRooms(*world); });
}

GameServer::~GameServer() = default;

Wire::HttpResponse GameServer::Handle(const Wire::HttpRequest& request) {
    return Route(*world, request);
}

void GameServer::Serve(const Wire::HttpRequest& request, const std::string& address,
                       std::function<void(Wire::HttpResponse)> reply) {
    Route(*world, *workers, request, address, std::move(reply));
}

void GameServer::SetWake(std::function<void()> wake) {
    workers->SetWake(std::move(wake));
}

void GameServer::FinishWork() {
    workers->Finish();
}

void GameServer::DropWork() {
    workers->Drop();
}

Wire::SocketId GameServer::SocketOpened(const Wire::HttpRequest& request, std::shared_ptr<Wire::ISocketPeer> peer) {
    const Wire::SocketId socket = ++lastSocket;
    Log::Catching([&] {
        const Target target(request.target);
        if (target.path == Wire::Path::Link) {
            links.Open(socket, peer);
        } else if (target.path == Wire::Path::Rooms) {
            world->rooms.Open(socket, peer);
        } else if (target.path == Wire::Path::Hub) {
            world->hub.Open(socket, request, peer);
        } else {
            peer->Close();
        }
    });
    return socket;
}

void GameServer::SocketMessage(Wire::SocketId socket, std::string_view text) {
    Log::Catching([&] {
        if (links.Receive(socket, text)) return;
        world->rooms.Receive(socket, text);
        world->hub.Receive(socket, text);
    });
}

void GameServer::SocketClosed(Wire::SocketId socket) {
    Log::Catching([&] {
        links.Drop(socket);
        world->rooms.Drop(socket);
        world->hub.Drop(socket);
    });
}

void GameServer::Tick() {
    Log::Catching([&] {
        const std::int64_t now = Clock::UtcMilliseconds();
        world->rooms.Tick(now);
        world->hub.Tick(now);
        links.Tick(now);
        workers->Finish();
        if (now >= nextSweep) {
            nextSweep = now + SweepIntervalMs;
            world->Transact([this] { Sweep(*world); });
        }
    });
}

} // namespace Quorvex::Server
