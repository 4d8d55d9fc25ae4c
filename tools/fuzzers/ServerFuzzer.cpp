// Whatever two signed-in players send, the server never fails and no balance goes below zero.
//
// Each line of the input is "<a or b> <target> <body>". The targets "rooms" and "hub" are the player's sockets, and
// "wait" lets ten seconds pass, which drops both rooms sockets and opens new ones. $A and $B stand for the players'
// ids, $M for the last match and $R for the first player's room.
#include "core/Clock.h"
#include "core/Log.h"
#include "server/GameServer.h"
#include "server/World.h"
#include "server/support/Time.h"

#include <nlohmann/json.hpp>

#include <sstream>

namespace {

using namespace Quorvex;
using namespace Quorvex::Server;

constexpr std::int64_t Epoch = 1'767'787'200'000;

void Require(bool holds) {
    if (!holds) std::abort();
}

struct CheckingPeer : Wire::ISocketPeer {
    void Send(std::string text) override { Require(Json::accept(text.substr(0, text.find('\x1e')))); }
    void Close() override {}
};

struct Client {
    Client(GameServer& server, const char* device) : server(server) {
        const Json signIn = Post("/account/LoginWithDevice", Json{{"deviceId", device}, {"createAccount", true}}.dump());
        id = signIn["data"]["playerId"];
        headers = {{"x-session-ticket", signIn["data"]["sessionTicket"]}, {"x-ms-signalr-user-id", id}};

        const std::string token = Post("/api/negotiate", "")["accessToken"];
        hub = server.SocketOpened({"GET", "/api/hub?access_token=" + token, headers}, std::make_shared<CheckingPeer>());
        OpenRooms();
    }

    void OpenRooms() {
        const Json token = Post("/account/GetRealtimeToken", "")["data"]["token"];
        rooms = server.SocketOpened({.target = "/rooms"}, std::make_shared<CheckingPeer>());
        server.SocketMessage(rooms, Json{{"op", "hello"}, {"username", id}, {"token", token}}.dump());
    }

    Json Post(const std::string& target, const std::string& body) {
        const Wire::HttpResponse response = server.Handle({"POST", target, headers, body});
        Require(response.status < 500);
        return response.contentType == "application/json" ? Json::parse(response.body) : Json();
    }

    GameServer& server;
    std::string id;
    Wire::Headers headers;
    Wire::SocketId rooms = 0;
    Wire::SocketId hub = 0;
};

void Replace(std::string& text, const std::string& name, const std::string& value) {
    for (std::size_t at = text.find(name); at != text.npos; at = text.find(name, at)) text.replace(at, name.size(), value);
}

void Play(GameServer& server, Client& a, Client& b, std::string line) {
    World& world = *server.world;
    const Room* room = world.rooms.RoomOf(a.id);
    Replace(line, "$A", a.id);
    Replace(line, "$B", b.id);
    Replace(line, "$R", room ? room->name : "");
    Replace(line, "$M", world.database.Text("SELECT id FROM matches ORDER BY rowid DESC").value_or(""));

    std::string who, target, body;
    std::istringstream words(line);
    std::getline(words >> who >> target >> std::ws, body);
    Client& client = who == "a" ? a : b;
    if (target == "rooms") {
        server.SocketMessage(client.rooms, body);
    } else if (target == "hub") {
        server.SocketMessage(client.hub, body + '\x1e');
    } else if (target == "wait") {
        Clock::UseVirtualTime(Clock::UtcMilliseconds() + 10 * SecondMs);
        server.Tick();
        a.OpenRooms();
        b.OpenRooms();
    } else {
        client.Post(target, body);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
    Clock::UseVirtualTime(Epoch);
    GameServer server;
    Client a(server, "a");
    Client b(server, "b");

    std::istringstream lines(std::string(data, size));
    for (std::string line; std::getline(lines, line);) Play(server, a, b, line);

    Require(Log::TakeFaults().empty());
    for (const Client* client : {&a, &b}) {
        const Player& player = server.world->players.Get(client->id);
        Require(player.coins >= 0 && player.gems >= 0);
    }
    return 0;
}
