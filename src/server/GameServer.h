#pragma once

#include "server/ServerOptions.h"
#include "server/realtime/Links.h"
#include "wire/IServer.h"

#include <functional>
#include <memory>

namespace Quorvex::Server {

namespace Wire = VeltriaSDK::Wire;

class World;
class Workers;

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

    /// For a front on the network: answers as `Handle` does, for a caller at `address`, and calls `reply` on this
    /// thread, at once or from a later `FinishWork`.
    void Serve(const Wire::HttpRequest& request, const std::string& address,
               std::function<void(Wire::HttpResponse)> reply);
    /// Called on another thread when there is work for `FinishWork`; it must not re-enter the server.
    void SetWake(std::function<void()> wake);
    void FinishWork();
    /// Forgets the replies that are still being worked out, for a front that closes.
    void DropWork();

    const std::unique_ptr<World> world;

private:
    const std::unique_ptr<Workers> workers;
    Wire::SocketId lastSocket = 0;
    std::int64_t nextSweep = 0;
    Links links{*this}; ///< Last, so that its channels go before what they lead to.
};

} // namespace Quorvex::Server
