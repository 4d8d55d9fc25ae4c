/*
 * Puts a layer that tests can control in front of a real `GameServer`. HTTP requests are counted
 * and may be made to fail before they reach it, and each socket is wrapped so that a player's link
 * can be delayed, silenced or cut. Tests read and change accounts directly through the server's
 * world, in transactions. `Restart` replaces the real server, while counters, failures and link
 * settings stay in this object.
 */
#include "support/server/TestServer.h"

#include "app/shared-server/ChessRules.h"
#include "app/shared-server/ComputerPlayer.h"
#include "core/Clock.h"
#include "platform/storage/Files.h"
#include "server/game/Accounts.h"
#include "server/game/Inbox.h"
#include "server/support/Text.h"

#include <nlohmann/json.hpp>

#include <deque>
#include <fstream>

namespace Quorvex {
namespace {

using namespace Server;

// Gives the names under which a request is counted and failed: the last part of its path, plus any
// "op" and "rewardType" in its data. "/account/LoginWithDevice" gives "LoginWithDevice". Parsing
// does not throw, so a broken body still leaves the name from the path.
std::set<std::string> NamesOf(const Wire::HttpRequest& request) {
    const std::string path = Target(request.target).path;
    std::set<std::string> names = {path.substr(path.rfind('/', path.size() - 2) + 1)};
    const Json body = Json::parse(request.body, nullptr, false);
    for (const char* key : {"op", "rewardType"}) {
        const Json& name = Fields(Fields(body).Any("data")).Any(key);
        if (name.is_string()) names.insert(name.get<std::string>());
    }
    return names;
}

} // namespace

/// Stands between the server and a client's socket.
struct TestServer::Socket : Wire::ISocketPeer {
    std::shared_ptr<Wire::ISocketPeer> client;
    Wire::SocketId realId = 0;
    std::string playerId; ///< Known for a rooms socket that has said hello.
    bool isSilent = false;
    std::int64_t delay = 0;
    std::deque<std::pair<std::int64_t, std::string>> held; ///< With the times when they are due.

    void Send(std::string text) override {
        if (isSilent) return;
        // While older texts are held, new ones join the queue even if the delay is back to zero,
        // or they would overtake them.
        if (delay == 0 && held.empty()) return client->Send(std::move(text));
        held.emplace_back(Clock::UtcMilliseconds() + delay, std::move(text));
    }
    void Close() override { client->Close(); }

    void DeliverDue() {
        // Order comes before due time: a text due at 1,200 behind one due at 1,500 waits until
        // 1,500.
        while (!held.empty() && held.front().first <= Clock::UtcMilliseconds()) {
            std::string text = std::move(held.front().second);
            // Taken off the queue before it is sent, so nothing that `Send` sets off can deliver
            // it again.
            held.pop_front();
            client->Send(std::move(text));
        }
    }
};

TestServer::TestServer() : dataFolder(Files::profileFolder / "server") {
    Restart();
}

// Merges nested objects, so `{"A":{"x":1}}` followed by `{"A":{"y":2}}` leaves both x and y. If
// either side is not an object, the new patch replaces the old one. The file is closed before the
// restart, so the new server finds it complete.
void TestServer::Configure(const std::string& file, const std::string& patch) {
    std::ifstream earlier(dataFolder / file);
    Json patches = earlier ? Json::parse(earlier) : Json();
    const Json added = Json::parse(patch);
    if (patches.is_object() && added.is_object()) {
        patches.update(added, true);
    } else {
        patches = added;
    }
    std::ofstream(dataFolder / file) << patches;
    Restart();
}

void TestServer::Restart() {
    // The map is emptied first, so a close that comes back through `SocketClosed` finds nothing
    // and cannot disturb the loop.
    for (const auto& [id, socket] : std::exchange(sockets, {}))
        socket->Close();
    // The old server is destroyed before the next is built, so the two never exist together.
    real.reset();
    real = std::make_unique<GameServer>(options);
}

// The factories stay in `options`, so later restarts keep the referee.
void TestServer::UseReferee() {
    options.newChessRules = NewChessRules;
    options.newComputerPlayer = [] { return NewComputerPlayer(); };
    Restart();
}

// Looks up and creates in one transaction; asking again for the same device gives the same
// account.
std::string TestServer::AccountOf(const std::string& deviceId) {
    World& world = *real->world;
    std::string id;
    world.Transact([&] {
        const Login login = Login::OfDevice(deviceId);
        const Player* found = FindAccount(world, login);
        id = found ? found->id : CreateAccount(world, login).id;
    });
    return id;
}

void TestServer::Edit(const std::string& playerId, const std::function<void(Player&)>& change) {
    real->world->Transact([&] { change(real->world->players.Get(playerId)); });
}

// Returns a snapshot: changing it does not touch the server, for which there is `Edit`.
Player TestServer::Read(const std::string& playerId) {
    Player copy;
    Edit(playerId, [&](const Player& player) { copy = player; });
    return copy;
}

std::string TestServer::Post(const std::string& playerId, InboxMessage message) {
    Edit(playerId, [&](Player& player) { Server::Post(*real->world, player, std::move(message)); });
    return Read(playerId).inbox.back().msgId;
}

Wire::HttpResponse TestServer::Handle(const Wire::HttpRequest& request) {
    std::optional<Failure> fails;
    for (const std::string& name : NamesOf(request)) {
        requests[name] += 1;
        if (auto found = failures.find(name); found != failures.end() && found->second.first != 0) {
            fails = found->second.second;
            // A positive count falls by one per failure, so 2 fails two requests and then stops at
            // 0. A negative count never runs out.
            found->second.first -= found->second.first > 0;
        }
    }
    // Both kinds of failure return before the real server sees the request, so its state does not
    // change.
    if (fails == Failure::Error)
        return {.status = 503, .body = R"({"errorCode": 1110, "error": "The test wants this to fail"})"};
    if (fails == Failure::Malformed) return {.status = 200, .body = R"({"data": {"playerId": )"};
    return real->Handle(request);
}

Wire::SocketId TestServer::SocketOpened(const Wire::HttpRequest& request, std::shared_ptr<Wire::ISocketPeer> peer) {
    const auto socket = std::make_shared<Socket>();
    // The client is set before the real server hears of the socket, because that server may send
    // something at once.
    socket->client = std::move(peer);
    socket->realId = real->SocketOpened(request, socket);
    // A restarted server counts from the beginning, so the clients get numbers of ours.
    sockets[++lastSocket] = socket;
    return lastSocket;
}

void TestServer::SocketMessage(Wire::SocketId id, std::string_view text) {
    if (!sockets.contains(id)) return;
    Socket& socket = *sockets[id];
    // The player is unknown until a text brings a username. The delay and link state set for that
    // player earlier take effect then, and a link that is not up, silent included, is cut.
    if (socket.playerId.empty()) {
        const Json hello = Json::parse(text, nullptr, false);
        if (const Json& name = Fields(hello).Any("username"); name.is_string())
            socket.playerId = name.get<std::string>();
        socket.delay = delays[socket.playerId];
        if (links[socket.playerId] != Link::Up) return Cut(id);
    }
    // Silence works both ways: texts from the client stop here and those from the server in
    // `Socket::Send`.
    if (!socket.isSilent) real->SocketMessage(socket.realId, text);
}

void TestServer::SocketClosed(Wire::SocketId id) {
    // The entry is removed before the real server is told, so a second close of the same socket
    // does nothing.
    if (const auto entry = sockets.extract(id)) real->SocketClosed(entry.mapped()->realId);
}

void TestServer::SetLink(const std::string& playerId, Link state) {
    links[playerId] = state;
    // Loops over a copy because `Cut` removes entries. A silenced socket stays silent when the
    // link is up again; the client has to open a new one.
    for (const auto& [id, socket] : decltype(sockets)(sockets)) {
        if (socket->playerId != playerId) continue;
        if (state == Link::Silent) socket->isSilent = true;
        if (state == Link::Down) Cut(id);
    }
}

// Texts already held keep their due times; the new delay applies to those sent afterwards, and to
// sockets that the player opens later.
void TestServer::SetDelay(const std::string& playerId, std::int64_t milliseconds) {
    delays[playerId] = milliseconds;
    for (const auto& [id, socket] : sockets) {
        if (socket->playerId == playerId) socket->delay = milliseconds;
    }
}

void TestServer::Tick() {
    // A copy again, as a delivered text can make a client open or close sockets.
    for (const auto& [id, socket] : decltype(sockets)(sockets))
        socket->DeliverDue();
    real->Tick();
}

void TestServer::Cut(Wire::SocketId id) {
    // The client is told first and the real server second; `at` throws for an unknown socket.
    sockets.at(id)->Close();
    SocketClosed(id);
}

} // namespace Quorvex
