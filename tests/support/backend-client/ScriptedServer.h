/*
 * Plays the server's part inside the process: HTTP requests get the reply stored for their target,
 * and the two sockets follow short fixed exchanges. What arrives is recorded for the test to
 * inspect. `ScriptedClient` connects the real client to it; a test signs in first, then joins a
 * room and pushes further messages as the server would.
 */
#pragma once

#include "backend-client/Veltria.h"
#include "backend-client/transport/InProcessTransport.h"
#include "wire/Calls.h"
#include "wire/Hub.h"

#include <nlohmann/json.hpp>

#include <map>

namespace VeltriaSDK {

/// A server that lets a player in and otherwise says what it is told to, however wrong.
class ScriptedServer : public Quorvex::Wire::IServer {
public:
    // The time comes from `Clock`, so a test can measure the gap between two attempts.
    struct Received {
        double time;
        Quorvex::Wire::HttpRequest request;
    };

    ScriptedServer() {
        for (const char* call : {"LoginWithDevice", "LoginWithFacebook"})
            Answer(std::string("/account/") + call, Login());
        Answer("/account/GetRealtimeToken", {{"token", "room-secret"}});
        // Stored directly because this reply has no "data" wrapper, which `Answer` would add.
        replies[Quorvex::Wire::Path::HubNegotiate] = {.body = R"({"url":"/api/hub","accessToken":"hub-secret"})"};
    }

    static Json Login() {
        return Json::parse(R"({"playerId":"P1","sessionTicket":"ticket-secret","info":{"account":{"playerId":"P1"},
            "titleData":{"Economy":"{}","GameSettings":"{}","Leagues":"{}","Lessons":"{}","Promotions":"{}"}}})");
    }

    /// A room of P1, who is the client, and P2.
    static Json Joined() {
        return Json::parse(R"({"op":"joined","actor":1,"room":{"name":"R","maxPlayers":2,"masterActor":1,
            "players":[{"actor":1,"userId":"P1"},{"actor":2,"userId":"P2"}]}})");
    }

    // Wraps the result as the client expects it, so `{"x":1}` is sent as `{"data":{"x":1}}`. A
    // second call for the same target replaces the first.
    void Answer(const std::string& target, const Json& result) {
        replies[target] = {.body = Json{{"data", result}}.dump()};
    }

    Quorvex::Wire::HttpResponse Handle(const Quorvex::Wire::HttpRequest& request) override {
        requests.push_back({Quorvex::Clock::Time(), request});
        // The whole target has to match a key. Whatever has no reply gets `failure`, which a test
        // can change.
        const auto reply = replies.find(request.target);
        return reply == replies.end() ? failure : reply->second;
    }

    Quorvex::Wire::SocketId SocketOpened(const Quorvex::Wire::HttpRequest& request,
                                         std::shared_ptr<Quorvex::Wire::ISocketPeer> peer) override {
        requests.push_back({Quorvex::Clock::Time(), request});
        // Any target other than the rooms path counts as the hub. A new connection replaces the
        // earlier peer, so later pushes go to the newest one, while the socket numbers stay the
        // same.
        const bool isRooms = request.target == Quorvex::Wire::Path::Rooms;
        (isRooms ? rooms : hub) = std::move(peer);
        return isRooms ? RoomsSocket : HubSocket;
    }

    void SocketMessage(Quorvex::Wire::SocketId socket, std::string_view text) override {
        // The hub's handshake is answered with an empty object and the 0x1e character that ends a
        // SignalR record. Any other hub text is echoed.
        if (socket == HubSocket) return hub->Send(text.starts_with(R"({"protocol")") ? "{}\x1e" : std::string(text));
        const Json message = Json::parse(text);
        // Greetings and pings are answered without being recorded, which leaves `roomMessages`
        // with what the client sends of its own accord.
        if (message["op"] == "hello") return rooms->Send(welcome);
        if (message["op"] == "ping") return rooms->Send(R"({"op":"pong"})");
        roomMessages.push_back(message);
    }

    void SocketClosed(Quorvex::Wire::SocketId) override {}
    void Tick() override {}

    std::map<std::string, Quorvex::Wire::HttpResponse> replies;
    Quorvex::Wire::HttpResponse failure{.status = 500, .body = R"({"errorCode":1110,"error":"Broken"})"};
    std::string welcome = R"({"op":"welcome"})";

    std::vector<Received> requests;
    std::vector<Json> roomMessages;
    std::shared_ptr<Quorvex::Wire::ISocketPeer> rooms;
    std::shared_ptr<Quorvex::Wire::ISocketPeer> hub;

private:
    static constexpr Quorvex::Wire::SocketId RoomsSocket = 1;
    static constexpr Quorvex::Wire::SocketId HubSocket = 2;
};

/// The real client on a scripted server.
struct ScriptedClient : Quorvex::Owner {
    /// Long enough for a few exchanges, and shorter than any retry.
    static void Settle() { Quorvex::Clock::Advance(0.25); }

    void SignIn() {
        client.Auth.AuthenticateFacebook({}, {}, "facebook-secret");
        Settle();
        // Forgets the traffic of the sign-in, so a test sees just the requests that follow.
        server.requests.clear();
    }

    // Needs a rooms socket that has been opened, as `server.rooms` is null until then.
    void Push(const Json& message) {
        server.rooms->Send(message.dump());
        Settle();
    }

    // The client has to ask for a room before the "joined" message arrives. A test can pass
    // another message to try a different room.
    void JoinRoom(const Json& joined = ScriptedServer::Joined()) {
        client.Multiplayer.JoinRandomRoom();
        Push(joined);
        server.roomMessages.clear();
    }

    // The order matters: the client uses the transport and the transport uses the server, so they
    // are built in this order and destroyed in reverse.
    ScriptedServer server;
    InProcessTransport transport{server};
    Veltria client{transport};
};

} // namespace VeltriaSDK
