#pragma once

#include "wire/IServer.h"

#include <memory>
#include <set>

namespace Quorvex::Server {

class GameServer;
class ServerSocket;

/// The sockets that carry others (`Wire::Link`). Each channel is a socket of its own to the server: it is opened, fed
/// and closed there as if it had a connection of its own. A link's frames come on its socket's thread, and each goes on
/// to its channel there, so that a move in a room stays on that thread; each link holds its channels under its own
/// lock, since the server closes a channel from its thread.
class Links {
public:
    explicit Links(GameServer& server) : server(server) {}
    ~Links();

    /// On the socket's thread.
    std::shared_ptr<ServerSocket> Open(std::shared_ptr<Wire::ISocketPeer> peer);
    /// Closes the links that have been without a channel for too long. On the server's thread.
    void Tick(std::int64_t now);

private:
    class Link;
    class Channel;

    GameServer& server;
    std::set<std::shared_ptr<Link>> links; ///< The server thread's.
};

} // namespace Quorvex::Server
