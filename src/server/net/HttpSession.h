#pragma once

#include "server/GameServer.h"
#include "server/net/Beast.h"
#include "server/net/Connections.h"

#include <chrono>

namespace Quorvex::Server::Net {

/// Serves an admitted connection over HTTP on the socket thread `shard`, and asks the server on `serverThread`. A
/// request for a WebSocket hands the connection on (`StartSocket`). The first request line must come within
/// `firstLine`.
void ServeHttp(GameServer& server, asio::io_context& serverThread, asio::io_context& shard, tcp::socket socket,
               Connections::Ticket ticket, std::chrono::seconds firstLine);

} // namespace Quorvex::Server::Net
