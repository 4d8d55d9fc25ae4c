/*
 * Speaks version 1 of a JSON hub protocol over sockets and tracks which players are online. Open
 * checks the caller and records a link; the first record that Receive hands to Take greets it, and
 * from then on the player is online and Send reaches them. `links` holds the accepted sockets and
 * `socketOfPlayer` the one greeted socket of a player. An entry in the second must name a socket
 * in the first, as the lookups with `at` rely on it.
 */
#include "server/realtime/Hub.h"

#include "core/Clock.h"
#include "server/support/CallError.h"
#include "server/support/Fields.h"
#include "server/support/Text.h"
#include "wire/Hub.h"

#include <nlohmann/json.hpp>

namespace Quorvex::Server {
namespace {

constexpr std::size_t MaxFrameBytes = 1024;

void SendRecord(Wire::ISocketPeer& peer, const Json& record) {
    peer.Send(ToText(record) + Wire::Hub::RecordSeparator);
}

} // namespace

void Hub::Open(Wire::SocketId socket, const Wire::HttpRequest& request, std::shared_ptr<Wire::ISocketPeer> peer) {
    const std::string accessToken = Target(request.target).Parameter(Wire::Hub::AccessTokenParameter);
    const auto playerId = tokens.SubjectOf(TokenKind::Hub, accessToken);
    const auto signedIn =
        tokens.SubjectOf(TokenKind::Session, request.Header(Wire::Header::SessionTicket).value_or(""));
    // The hub token, the session ticket and the user id header must name the same player.
    // Otherwise no link is kept, and Receive ignores whatever that socket still sends.
    if (!playerId || playerId != signedIn || playerId != request.Header(Wire::Header::HubUserId)) {
        peer->Close();
        return;
    }
    links[socket] = {std::move(peer), *playerId, Clock::UtcMilliseconds()};
}

void Hub::Receive(Wire::SocketId socket, std::string_view text) {
    const auto found = links.find(socket);
    if (found == links.end()) return;

    Link& link = found->second;
    // Counts before the frame is checked: a malformed one also breaks the silence that Tick
    // measures.
    link.heardAt = Clock::UtcMilliseconds();
    try {
        if (text.size() > MaxFrameBytes || !text.ends_with(Wire::Hub::RecordSeparator)) {
            throw BadRequest("A frame holds a few whole records");
        }
        while (!text.empty()) {
            // Always found: the text ends with a separator, and so does what is left after each
            // cut until it is empty.
            const std::size_t end = text.find(Wire::Hub::RecordSeparator);
            // The link may not be touched after this Close, which erases it.
            if (!Take(socket, link, text.substr(0, end))) return Close(socket);
            text.remove_prefix(end + 1);
        }
    } catch (const CallError& error) {
        Json record = {{"error", error.what()}};
        // Before the greeting, the bare error is the answer to the handshake; afterwards a record
        // needs a type.
        if (link.greeted) record["type"] = Wire::Hub::Close;
        SendRecord(*link.peer, record);
        Close(socket);
    }
}

bool Hub::Take(Wire::SocketId socket, Link& link, std::string_view record) {
    const Json json = ParseObject(record);
    const Fields fields(json);
    if (!link.greeted) {
        if (fields.Text("protocol") != "json" || fields.Integer("version") != 1) {
            throw BadRequest("The hub speaks version 1 of the JSON protocol");
        }
        Greet(socket, link);
        return true;
    }
    const auto type = fields.Integer("type");
    if (type == Wire::Hub::Ping) SendRecord(*link.peer, {{"type", type}});
    // Types other than ping and close are ignored and leave the link open.
    return type != Wire::Hub::Close;
}

void Hub::Greet(Wire::SocketId socket, Link& link) {
    link.greeted = true;
    SendRecord(*link.peer, Json::object());
    // The entry names the new socket before the older one is closed. If 7 replaces 4, Drop(4)
    // finds 7 there, keeps the entry and reports no absence, so the player stays online
    // throughout.
    if (const Wire::SocketId older = std::exchange(socketOfPlayer[link.playerId], socket)) {
        SendRecord(*links.at(older).peer, {{"type", Wire::Hub::Close}});
        Close(older);
    } else {
        onPresence(link.playerId, true);
    }
}

void Hub::Close(Wire::SocketId socket) {
    links.at(socket).peer->Close();
    Drop(socket);
}

void Hub::Drop(Wire::SocketId socket) {
    // The extracted node keeps `playerId` alive for the callback below. A socket without a link is
    // ignored.
    const auto dropped = links.extract(socket);
    if (!dropped) return;

    const std::string& playerId = dropped.mapped().playerId;
    if (const auto current = socketOfPlayer.find(playerId);
        current != socketOfPlayer.end() && current->second == socket) {
        socketOfPlayer.erase(current);
        onPresence(playerId, false);
    }
}

void Hub::Tick(std::int64_t now) {
    // Collected first, because Close erases from the map that the loop walks.
    std::vector<Wire::SocketId> silent;
    for (const auto& [socket, link] : links) {
        if (now - link.heardAt >= Wire::Hub::SilenceLimitMs) silent.push_back(socket);
    }
    for (const Wire::SocketId socket : silent)
        Close(socket);
}

bool Hub::IsOnline(const std::string& playerId) const {
    return socketOfPlayer.contains(playerId);
}

void Hub::Send(const std::string& playerId, const char* dataType, const std::string& data) {
    // A message for an absent player is dropped, not kept for later.
    if (!IsOnline(playerId)) return;

    const Json message = {{"msgType", Wire::Hub::UserMessage}, {"msgData", data}, {"msgDataType", dataType}};
    SendRecord(*links.at(socketOfPlayer.at(playerId)).peer,
               {{"type", Wire::Hub::Invocation}, {"target", Wire::Hub::Target}, {"arguments", Json::array({message})}});
}

} // namespace Quorvex::Server
