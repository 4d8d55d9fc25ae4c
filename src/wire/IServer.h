#pragma once

#include "wire/Http.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace Quorvex::Wire {

using SocketId = std::uint64_t;

/// The client's end of a socket as the server sees it. A front implements it; neither call re-enters the server.
class ISocketPeer {
public:
    virtual ~ISocketPeer() = default;

    virtual void Send(std::string text) = 0;
    /// Ends the socket once everything sent has left. The server forgets the socket and expects no `SocketClosed`.
    virtual void Close() = 0;
};

/// The server without its sockets: what a front calls, from one thread. No call throws.
class IServer {
public:
    virtual ~IServer() = default;

    virtual HttpResponse Handle(const HttpRequest& request) = 0;

    /// Takes a new socket. One that is not welcome is closed through `peer`, which may happen within this call.
    virtual SocketId SocketOpened(const HttpRequest& request, std::shared_ptr<ISocketPeer> peer) = 0;
    /// One text frame. This call and the next ignore a socket that the server has forgotten.
    virtual void SocketMessage(SocketId socket, std::string_view text) = 0;
    virtual void SocketClosed(SocketId socket) = 0;

    /// Runs time-outs against the server's own clock. Called at least ten times a second, so cheap when idle.
    virtual void Tick() = 0;
};

} // namespace Quorvex::Wire
