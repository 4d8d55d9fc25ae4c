#pragma once

#include "server/config/Config.h"
#include "server/realtime/Room.h"
#include "server/storage/Tokens.h"

#include <functional>
#include <list>
#include <map>
#include <optional>

namespace Quorvex::Server {

/// The rooms socket: its links, the lobbies, and the search that brings two players into one room.
class Rooms {
public:
    /// A dropped player keeps their seat for the limits' seat time, whatever the room's creator asks for.
    Rooms(Tokens& tokens, const Rules::Limits& limits) : tokens(tokens), limits(limits) {}

    void Open(Wire::SocketId socket, Room::Peer peer);
    void Receive(Wire::SocketId socket, std::string_view text);
    void Drop(Wire::SocketId socket);
    void Tick(std::int64_t now);

    /// The room in which the player holds a seat, if any.
    const Room* RoomOf(const std::string& playerId) const;
    /// Whether the player's last search was for speed chess. Nothing else tells that of a match against a bot.
    bool SoughtSpeedChess(const std::string& playerId) const;

    /// Called when the last seat of a room is given up.
    std::function<void(const Room&)> onClosed;
    /// Whether a match has been registered in the room and has not ended.
    std::function<bool(const Room&)> hasOpenMatch;

private:
    struct Link {
        Wire::SocketId socket = 0;
        Room::Peer peer;
        std::int64_t heardAt = 0;
        std::string playerId; ///< Empty until its hello.
        std::optional<Lobby> lobby;
        bool seated = false; ///< A seat left by an older link is not this one's until it rejoins.
        bool soughtSpeedChess = false;
    };
    using RoomList = std::list<Room>;

    void Dispatch(Link& link, const Fields& message);
    void Hello(Link& link, const Fields& message);
    void Ping(Link& link, const Fields& message);
    void JoinLobby(Link& link, const Fields& message);
    void LeaveLobby(Link& link, const Fields& message);
    void FindRoom(Link& link, const Fields& message);
    void Rejoin(Link& link, const Fields& message);
    void LeaveRoom(Link& link, const Fields& message);

    RoomList::iterator Search(const Link& link, const Fields& message, Room::Settings& settings);
    Json DescribeLobbies() const;
    void GiveUpSeat(const std::string& playerId);
    void Close(Wire::SocketId socket);

    Tokens& tokens;
    const Rules::Limits& limits;
    std::map<Wire::SocketId, Link> links;
    std::map<std::string, Wire::SocketId> socketOfPlayer;
    RoomList rooms; ///< Oldest first, so that the longest wait ends first.
    std::map<std::string, RoomList::iterator> roomOfPlayer;
    std::size_t freedBytes = 0; ///< By abandoned rooms since the last tick.
};

} // namespace Quorvex::Server
