#pragma once

#include "server/GameServer.h"
#include "server/net/Beast.h"
#include "server/net/Connections.h"

namespace Quorvex::Server::Net {

/// Takes over a connection whose request asks for a WebSocket, on the connection's thread, and hands the socket to
/// the server once the handshake is done.
void StartSocket(GameServer& server, tcp::socket socket, Connections::Ticket ticket, Request request);

} // namespace Quorvex::Server::Net
