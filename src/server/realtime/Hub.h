#pragma once

#include "server/storage/Tokens.h"
#include "wire/IServer.h"

#include <functional>
#include <map>

namespace Quorvex::Server {

/// The push-message hub. A player is online while they have a socket here.
class Hub {
public:
    explicit Hub(Tokens& tokens) : tokens(tokens) {}

    /// Closes the socket unless its access token, session ticket and user id name one player.
    void Open(Wire::SocketId socket, const Wire::HttpRequest& request, std::shared_ptr<Wire::ISocketPeer> peer);
    void Receive(Wire::SocketId socket, std::string_view text);
    void Drop(Wire::SocketId socket);
    void Tick(std::int64_t now);

    bool IsOnline(const std::string& playerId) const;
    void Send(const std::string& playerId, const char* dataType, const std::string& data);

    std::function<void(const std::string& playerId, bool online)> onPresence;

private:
    struct Link {
        std::shared_ptr<Wire::ISocketPeer> peer;
        std::string playerId;
        std::int64_t heardAt = 0;
        bool greeted = false;
    };

    /// Returns whether the link goes on.
    bool Take(Wire::SocketId socket, Link& link, std::string_view record);
    void Greet(Wire::SocketId socket, Link& link);
    void Close(Wire::SocketId socket);

    Tokens& tokens;
    std::map<Wire::SocketId, Link> links;
    std::map<std::string, Wire::SocketId> socketOfPlayer;
};

} // namespace Quorvex::Server
