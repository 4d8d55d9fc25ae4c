#pragma once

#include "wire/IServer.h"

#include <map>
#include <memory>

namespace Quorvex::Server {

namespace Wire = VeltriaSDK::Wire;

/// The sockets that carry others (`Wire::Link`). Each channel is a socket of its own to the server behind: it is
/// opened, fed and closed there as if it had a connection of its own.
class Links {
public:
    explicit Links(Wire::IServer& server) : server(server) {}

    void Open(Wire::SocketId socket, std::shared_ptr<Wire::ISocketPeer> peer);
    /// False for a socket that is not a link.
    bool Receive(Wire::SocketId socket, std::string_view text);
    void Drop(Wire::SocketId socket);
    /// Closes the links that have been without a channel for too long.
    void Tick(std::int64_t now);

private:
    class Channel;
    struct Link {
        std::shared_ptr<Wire::ISocketPeer> peer;
        /// By the client's numbers. A channel's socket is 0 while the server behind is still opening it.
        std::map<std::uint32_t, Wire::SocketId> channels;
        std::int64_t lonelySince = 0;
        /// Numbers only grow, so that what is left of a closed channel never reaches a new one.
        std::uint32_t lastChannel = 0;
    };

    void OpenChannel(const std::shared_ptr<Link>& link, std::uint32_t channel, std::string_view opening);
    void Close(Wire::SocketId socket);

    Wire::IServer& server;
    std::map<Wire::SocketId, std::shared_ptr<Link>> links;
};

} // namespace Quorvex::Server
