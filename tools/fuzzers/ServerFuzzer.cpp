// Whatever two signed-in players send, the server never fails and no balance goes below zero.
//
// Each line of the input is "<a or b> <target> <body>". The targets "rooms" and "hub" are the player's sockets, "link"
// a link of theirs that may carry channels to either ($H stands for the hub's address with its token), and
// "wait" lets ten seconds pass, which drops both rooms sockets and opens new ones. $A and $B stand for the players'
// ids, $M for the last match and $R for the first player's room.
#include "core/Clock.h"
#include "core/Log.h"
#include "server/GameServer.h"
#include "server/World.h"
#include "server/game/Accounts.h"
#include "server/support/Time.h"

#include <nlohmann/json.hpp>

#include <random>
#include <sstream>

namespace {

using namespace Quorvex;
using namespace Quorvex::Server;

constexpr std::int64_t Epoch = 1'767'787'200'000;
/// Starting a server is slow, and each input has new players.
constexpr int InputsPerServer = 20;

constexpr const char* OddValues[] = {
    "null",       "true",    "0",          "-1",        "1.5",     "2147483647", "9223372036854775808",
    "1e308",      "[]",      "[[1]]",      "{}",        R"("")",   R"("$A")",    R"("$B")",
    R"("bot$A")", R"("$M")", R"("coins")", R"("../x")", R"("{}")", R"("\u0000")"};

void Require(bool holds) {
    if (!holds) std::abort();
}

struct CheckingPeer : Wire::ISocketPeer {
    void Send(std::string text) override { Require(Json::accept(text.substr(0, text.find('\x1e')))); }
    void Close() override {}
};

/// What a link sends: a channel's end, or a channel's frame, which its own server has checked.
struct CheckingLinkPeer : Wire::ISocketPeer {
    void Send(std::string text) override {
        const std::size_t sign = text.find_first_not_of("0123456789");
        Require(sign > 0 && sign < text.size());
        Require((text[sign] == '-' && sign + 1 == text.size()) || text[sign] == ':');
        if (text[sign] == ':') inner.Send(text.substr(sign + 1));
    }
    void Close() override {}

    CheckingPeer inner;
};

struct Client {
    /// Skips the sign-in call, whose reply takes longer to make than most inputs take to run.
    Client(GameServer& server, const std::string& device) : server(server) {
        World& world = *server.world;
        std::string hubToken;
        world.Transact([&] {
            id = CreateAccount(world, Login::OfDevice(device)).id;
            headers = {{"x-session-ticket", world.tokens.Issue(TokenKind::Session, id)}, {"x-ms-signalr-user-id", id}};
            realtimeToken = world.tokens.Issue(TokenKind::Realtime, id);
            hubToken = world.tokens.Issue(TokenKind::Hub, id);
        });
        hubAddress = "/api/hub?access_token=" + hubToken;
        hub = server.SocketOpened({"GET", hubAddress, headers}, std::make_shared<CheckingPeer>());
        link = server.SocketOpened({.target = "/link"}, std::make_shared<CheckingLinkPeer>());
        OpenRooms();
    }

    ~Client() {
        server.SocketMessage(rooms, R"({"op": "leaveRoom"})");
        server.SocketClosed(rooms);
        server.SocketClosed(hub);
        server.SocketClosed(link);
    }

    void OpenRooms() {
        rooms = server.SocketOpened({.target = "/rooms"}, std::make_shared<CheckingPeer>());
        server.SocketMessage(rooms, Json{{"op", "hello"}, {"username", id}, {"token", realtimeToken}}.dump());
    }

    void Post(const std::string& target, const std::string& body) {
        const Wire::HttpResponse response = server.Handle({"POST", target, headers, body});
        Require(response.status < 500);
        Require(response.contentType != "application/json" || Json::accept(response.body));
    }

    GameServer& server;
    std::string id;
    std::string realtimeToken;
    std::string hubAddress;
    Wire::Headers headers;
    Wire::SocketId rooms = 0;
    Wire::SocketId hub = 0;
    Wire::SocketId link = 0;
};

void Replace(std::string& text, const std::string& name, const std::string& value) {
    for (std::size_t at = text.find(name); at != text.npos; at = text.find(name, at))
        text.replace(at, name.size(), value);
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
    Replace(body, "$H", client.hubAddress);
    if (target == "link") {
        server.SocketMessage(client.link, body);
    } else if (target == "rooms") {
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
    static std::optional<GameServer> shared;
    static int inputs = 0;
    if (inputs++ % InputsPerServer == 0) {
        Clock::UseVirtualTime(Epoch);
        shared.emplace();
    }
    GameServer& server = *shared;
    Client a(server, "a" + std::to_string(inputs));
    Client b(server, "b" + std::to_string(inputs));

    std::istringstream lines(std::string(data, size));
    for (std::string line; std::getline(lines, line);)
        Play(server, a, b, line);

    Require(Log::TakeFaults().empty());
    for (const Client* client : {&a, &b}) {
        const Player& player = server.world->players.Get(client->id);
        Require(player.coins >= 0 && player.gems >= 0);
    }
    return 0;
}

extern "C" std::size_t LLVMFuzzerMutate(char* data, std::size_t size, std::size_t maxSize);

/// Changing bytes mostly breaks the JSON, so two times in three a whole value is replaced instead.
extern "C" std::size_t LLVMFuzzerCustomMutator(char* data, std::size_t size, std::size_t maxSize, unsigned seed) {
    std::minstd_rand random(seed);
    std::string text(data, size);
    const std::size_t colon = text.find(':', random() % (size + 1));
    const std::size_t end = text.find_first_of(",}{", colon);
    if (random() % 3 == 0 || end == text.npos || text[end] == '{') return LLVMFuzzerMutate(data, size, maxSize);

    const std::string value = OddValues[random() % std::size(OddValues)];
    const bool insideText = colon >= 2 && text[colon - 2] == '\\';
    const std::string escaped = Json(value).dump();
    text.replace(colon + 1, end - colon - 1, insideText ? escaped.substr(1, escaped.size() - 2) : value);
    return text.copy(data, maxSize);
}
