#pragma once

#include "server/config/Config.h"
#include "server/realtime/Room.h"
#include "server/storage/Tokens.h"

#include <atomic>
#include <functional>
#include <list>
#include <map>
#include <optional>

namespace Quorvex::Server {

/// The rooms socket: its links, the lobbies, and the search that brings two players into one room.
///
/// All of it belongs to the server's thread but the relay: the messages of a seated player to the room, and the
/// heartbeat, are worked out on the thread that reads the socket (`Relay`), which touches only the link and the room's
/// own lock.
class Rooms {
public:
    /// One socket. What its own thread reads of it (the player, the room) changes on the server's thread only while
    /// the socket waits for a message to be worked out there.
    class Link {
    public:
        Link(Wire::SocketId socket, Room::Peer peer) : socket(socket), peer(std::move(peer)) {}

        /// Called on the socket's own thread with each message, before `Relay` or `Receive`.
        void Heard(std::int64_t now) { heardAt.store(now, std::memory_order_relaxed); }

    private:
        friend Rooms;

        const Wire::SocketId socket;
        const Room::Peer peer;
        std::atomic<std::int64_t> heardAt = 0;
        std::string playerId;       ///< Empty until its hello.
        std::shared_ptr<Room> room; ///< Where the link holds its player's seat; a seat left by an older link is not
                                    ///< this one's until it rejoins.
        std::optional<Lobby> lobby;
        bool soughtSpeedChess = false;
    };

    /// A dropped player keeps their seat for the limits' seat time, whatever the room's creator asks for.
    Rooms(Tokens& tokens, const Rules& rules) : tokens(tokens), rules(rules) {}

    void Open(std::shared_ptr<Link> link);
    /// On the socket's own thread: works out a message of a seated player to the room, or a heartbeat, and returns
    /// false for any other, which is for `Receive`. What fails unexpectedly is put to `fault`, since the log is the
    /// server thread's.
    bool Relay(Link& link, std::string_view text, const std::function<void(std::string)>& fault);
    void Receive(Link& link, std::string_view text);
    void Drop(Link& link);
    void Tick(std::int64_t now);

    /// The room in which the player holds a seat, if any.
    const Room* RoomOf(const std::string& playerId) const;
    /// Whether the player's last search was for speed chess. Nothing else tells that of a match against a bot.
    bool SoughtSpeedChess(const std::string& playerId) const;

    /// Called when the last seat of a room is given up.
    std::function<void(const Room&)> onClosed;
    /// Whether a match has been registered in the room and has not ended. Asked on any thread.
    std::function<bool(const Room&)> hasOpenMatch;

private:
    using RoomList = std::list<std::shared_ptr<Room>>;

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
    /// Adds to the counts of the room's lobby.
    void Count(const Room& room, int rooms, int players);
    void GiveUpSeat(const std::string& playerId);
    void Close(Link& link);

    Tokens& tokens;
    const Rules& rules;
    std::map<Wire::SocketId, std::shared_ptr<Link>> links;
    std::map<std::string, Link*> linkOfPlayer;
    std::atomic<std::size_t> playersOnline = 0; ///< Of `linkOfPlayer`, for the heartbeats.
    RoomList rooms;                             ///< Oldest first, so that the longest wait ends first.
    std::map<std::string, RoomList::iterator> roomOfPlayer;
    struct Counts {
        int rooms = 0;
        int players = 0;
    };
    std::map<std::string, Counts> lobbyCounts;       ///< Of the rooms in each lobby, by its name.
    std::vector<std::vector<Room::Event>> abandoned; ///< The events of rooms abandoned since the last tick.
};

} // namespace Quorvex::Server
