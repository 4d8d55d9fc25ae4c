#pragma once

#include "server/ServerOptions.h"
#include "server/realtime/Links.h"
#include "wire/IServer.h"

#include <atomic>
#include <functional>
#include <map>
#include <memory>

namespace Quorvex::Server {

class World;
class Workers;

/// A socket that the server has opened, for a front whose sockets each live on a thread of their own.
class ServerSocket {
public:
    virtual ~ServerSocket() = default;
    /// Called on the socket's thread, one message at a time. Returns whether the message was worked out there and
    /// then. If not, it is worked out on the server's thread, which calls `resume` once the next one may come.
    virtual bool Message(std::string_view text, const std::function<void()>& resume) = 0;
    /// After the last message.
    virtual void Closed() = 0;
};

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

    /// For a front whose sockets live on other threads: `post` runs work on the server's own thread, where everything
    /// but a socket's `Message` is called. Until then that work is done at once.
    void SetServerThread(std::function<void(std::function<void()>)> post);
    /// On any thread; the socket's messages come on the thread that calls this.
    std::shared_ptr<ServerSocket> OpenSocket(const Wire::HttpRequest& request, std::shared_ptr<Wire::ISocketPeer> peer);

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

    /// Runs `work` on the server's own thread, at once when no front has named one.
    void OnServerThread(std::function<void()> work) const;

private:
    class RoomsSocket;
    class HubSocket;

    const std::unique_ptr<Workers> hashers;
    const std::unique_ptr<Workers> checkers; ///< Of the computer's moves, with the one engine that the world has.
    std::function<void(std::function<void()>)> post;
    std::atomic<Wire::SocketId> lastSocket = 0;
    std::map<Wire::SocketId, std::shared_ptr<ServerSocket>> sockets; ///< Those opened by `SocketOpened`.
    std::int64_t nextSweep = 0;
    Links links{*this}; ///< Last, so that its channels go before what they lead to.
};

} // namespace Quorvex::Server
