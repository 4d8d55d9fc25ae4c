#pragma once

#include "server/GameServer.h"
#include "server/storage/Player.h"

#include <functional>
#include <map>

namespace Quorvex {

/// The real server, with a back door through which a test prepares and inspects its state.
class TestServer : public Wire::IServer {
public:
    static constexpr int Always = -1;

    /// Keeps its data in the test's profile folder.
    TestServer();

    /// Lays a JSON merge patch over a file of assets/server and restarts, which closes every socket:
    /// `Configure("game-settings.json", R"({"Common": {"maintenanceFlag": true}})")`.
    void Configure(const std::string& file, const std::string& patch);
    void Restart();
    /// Restarts as a shared server does, which checks each reported end against the moves from the usual start.
    void UseReferee();

    /// The id of the device's player, who is created if the device has not signed in yet.
    std::string AccountOf(const std::string& deviceId);
    /// The client sees the change with its next init data.
    void Edit(const std::string& playerId, const std::function<void(Server::Player&)>& change);
    Server::Player Read(const std::string& playerId);
    /// The types of message are in server/game/Inbox.h. Returns the message's id.
    std::string Post(const std::string& playerId, Server::InboxMessage message);

    /// How a request fails: with an error status, or with a success whose body breaks off.
    enum class Failure { Error, Malformed };
    /// Answers the next requests of that name with a failure. A request is named by the last part of its path
    /// ("GetMetaData", "GetCatalog", "GetSignedURL"), by its "op" and by its "rewardType".
    void Fail(const std::string& name, int times = Always, Failure how = Failure::Error) {
        failures[name] = {times, how};
    }
    void StopFailing() { failures.clear(); }
    /// How many requests of that name have come, failed ones included.
    int Requests(const std::string& name) { return requests[name]; }

    /// A link that is down is closed and cannot be opened. A silent one loses what is sent until a heartbeat ends it.
    enum class Link { Up, Down, Silent };
    /// The state of one player's link to the rooms; calls and the hub are not affected.
    void SetLink(const std::string& playerId, Link state);
    /// What the server sends on that player's link to the rooms comes so much later, in order; what the player sends
    /// comes at once. So the player's reckoning of the server's time lags by half of it.
    void SetDelay(const std::string& playerId, std::int64_t milliseconds);

    Wire::HttpResponse Handle(const Wire::HttpRequest& request) override;
    Wire::SocketId SocketOpened(const Wire::HttpRequest& request, std::shared_ptr<Wire::ISocketPeer> peer) override;
    void SocketMessage(Wire::SocketId socket, std::string_view text) override;
    void SocketClosed(Wire::SocketId socket) override;
    void Tick() override;

    /// The server itself, as the shared server's front calls it.
    Server::GameServer& Real() { return *real; }

    /// Its folder "content" may hold "bundles" and "videos".
    const std::filesystem::path dataFolder;

private:
    struct Socket;

    void Cut(Wire::SocketId socket);

    std::map<Wire::SocketId, std::shared_ptr<Socket>> sockets;
    Wire::SocketId lastSocket = 0;
    std::map<std::string, Link> links;
    std::map<std::string, std::int64_t> delays;
    Server::ServerOptions options{.dataFolder = dataFolder};
    std::unique_ptr<Server::GameServer> real;
    std::map<std::string, std::pair<int, Failure>> failures; ///< How many more, and how.
    std::map<std::string, int> requests;
};

} // namespace Quorvex
