#pragma once

#include "backend-client/wire/IServer.h"
#include "server/ServerOptions.h"

#include <memory>

namespace Quorvex::Server {

namespace Wire = VeltriaSDK::Wire;

class World;

/// The server without its sockets. The game embeds one; `SocketFront` puts one on the network.
class GameServer : public Wire::IServer {
public:
    /// Throws when the configuration is wrong or the database cannot be opened.
    explicit GameServer(const ServerOptions& options = {});
    ~GameServer() override;

    Wire::HttpResponse Handle(const Wire::HttpRequest& request) override;
    Wire::SocketId SocketOpened(const Wire::HttpRequest& request, std::shared_ptr<Wire::ISocketPeer> peer) override;
    void SocketMessage(Wire::SocketId socket, std::string_view text) override;
    void SocketClosed(Wire::SocketId socket) override;
    void Tick() override;

    const std::unique_ptr<World> world;

private:
    Wire::SocketId lastSocket = 0;
    std::int64_t nextSweep = 0;
};

} // namespace Quorvex::Server
