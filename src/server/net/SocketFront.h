#pragma once

#include "server/GameServer.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Quorvex::Server {

/// Puts a server on the network: HTTP and WebSocket on one port. The sockets are spread over threads of their own,
/// each connection on one of them; what they ask of the server is done on the thread that calls `Run` or `Poll`, but
/// for the rooms' relay (`Rooms::Relay`), which stays on the socket's thread.
///
/// It holds each address block (`AddressBlock`) to `limits.connectionsPerAddress` connections, and all of them together
/// to `limits.connections`, well below the process's limit of descriptors. When either is reached, the connection that
/// has waited longest for a request makes room for the new one. A new connection that sends no request line within
/// `limits.requestLineSeconds` is dropped.
class SocketFront {
public:
    /// The cores that the process may run on.
    static int DefaultThreads();

    /// Listens at once; with port 0, on any free port, with `threads` for the sockets. Throws when it cannot.
    SocketFront(GameServer& server, const std::string& host, std::uint16_t port, int threads = DefaultThreads());
    ~SocketFront();

    std::uint16_t Port() const;

    /// Serves until the process is told to end by SIGINT or SIGTERM.
    void Run();
    /// Does the work that is ready and returns, for a caller that has a loop of its own.
    void Poll();

private:
    struct Listener;
    std::unique_ptr<Listener> listener;
};

} // namespace Quorvex::Server
