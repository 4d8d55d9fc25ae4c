#include "server/realtime/Rooms.h"

#include "core/Clock.h"
#include "server/realtime/RoomFilter.h"
#include "server/support/CallError.h"
#include "server/support/Fields.h"
#include "server/support/Time.h"
#include "wire/Rooms.h"

#include <malloc.h>
#include <nlohmann/json.hpp>

namespace Quorvex::Server {
namespace {

using namespace Wire::Rooms;

constexpr std::size_t MaxFrameBytes = 32 * 1024;
constexpr int MaxSeats = 8;
constexpr std::size_t MostListed = 20;

void Send(const Room::Peer& peer, const Json& message) {
    peer->Send(ToText(message));
}

bool HasAll(const Json& properties, const Json& wanted) {
    return std::ranges::all_of(wanted.get_ref<const Json::object_t&>(), [&](const auto& property) {
        return Fields(properties).Any(property.first) == property.second;
    });
}

} // namespace

void Rooms::Open(Wire::SocketId socket, Room::Peer peer) {
    links[socket] = {socket, std::move(peer), Clock::UtcMilliseconds()};
}

void Rooms::Receive(Wire::SocketId socket, std::string_view text) {
    const auto found = links.find(socket);
    if (found == links.end()) return;

    Link& link = found->second;
    link.heardAt = Clock::UtcMilliseconds();
    try {
        if (text.size() > MaxFrameBytes) throw TooLarge("The message is too long");
        const Json message = ParseObject(text);
        if (link.playerId.empty()) {
            Hello(link, Fields(message));
        } else {
            Dispatch(link, Fields(message));
        }
    } catch (const CallError& error) {
        const bool refused = link.playerId.empty();
        Send(link.peer, {{"op", refused ? ServerOp::Refused : ServerOp::Error}, {"message", error.what()}});
        if (refused) Close(socket);
    }
}

void Rooms::Dispatch(Link& link, const Fields& message) {
    static const std::map<std::string_view, void (Rooms::*)(Link&, const Fields&)> linkOps = {
        {ClientOp::Ping, &Rooms::Ping},
        {ClientOp::JoinLobby, &Rooms::JoinLobby},
        {ClientOp::LeaveLobby, &Rooms::LeaveLobby},
        {ClientOp::FindRoom, &Rooms::FindRoom},
        {ClientOp::Rejoin, &Rooms::Rejoin},
        {ClientOp::LeaveRoom, &Rooms::LeaveRoom},
    };
    static const std::map<std::string_view, void (Room::*)(const std::string&, const Fields&)> roomOps = {
        {ClientOp::Raise, &Room::Raise},
        {ClientOp::SetRoom, &Room::SetRoom},
        {ClientOp::SetPlayer, &Room::SetPlayer},
        {ClientOp::SetMaster, &Room::SetMaster},
    };

    const std::string op = message.Text("op");
    if (linkOps.contains(op)) return (this->*linkOps.at(op))(link, message);
    if (!roomOps.contains(op)) throw BadRequest("There is no such op");
    if (!link.seated) throw NotAllowed("You are not in a room");
    Room& room = *roomOfPlayer.at(link.playerId);
    (room.*roomOps.at(op))(link.playerId, message);
}

void Rooms::Hello(Link& link, const Fields& message) {
    const auto playerId = tokens.SubjectOf(TokenKind::Realtime, message.Text("token"));
    if (message.Text("op") != ClientOp::Hello || playerId != message.Text("username")) {
        throw NotAuthenticated("The first message is a hello with the player's realtime token");
    }
    if (const auto older = socketOfPlayer.find(*playerId); older != socketOfPlayer.end()) {
        // A device that took this for a dropped link would come straight back and displace the newer one.
        Send(links.at(older->second).peer, {{"op", ServerOp::Refused}, {"message", "Signed in on another device"}});
        Close(older->second);
    }

    link.playerId = *playerId;
    socketOfPlayer[link.playerId] = link.socket;
    Send(link.peer, {{"op", ServerOp::Welcome},
                     {"userId", link.playerId},
                     {"region", "home"},
                     {"time", link.heardAt},
                     {"playersOnline", socketOfPlayer.size()}});
}

void Rooms::Ping(Link& link, const Fields&) {
    Send(link.peer, {{"op", ServerOp::Pong}, {"time", link.heardAt}, {"playersOnline", socketOfPlayer.size()}});
}

void Rooms::JoinLobby(Link& link, const Fields& message) {
    link.lobby = Lobby{message.Text("name"), message.Flag("sql")};

    Json listed = Json::array();
    for (const Room& room : rooms) {
        if (listed.size() < MostListed && room.IsListed() && room.settings.lobby == link.lobby) {
            listed.push_back(room.Describe());
        }
    }
    Send(link.peer, {{"op", ServerOp::LobbyJoined},
                     {"name", link.lobby->name},
                     {"sql", link.lobby->sql},
                     {"rooms", listed},
                     {"lobbies", DescribeLobbies()}});
}

Json Rooms::DescribeLobbies() const {
    struct Counts {
        int rooms = 0;
        int players = 0;
    };
    std::map<std::string_view, Counts> counts;
    for (const Room& room : rooms) {
        Counts& lobby = counts[room.settings.lobby.name];
        lobby.rooms += 1;
        lobby.players += room.PlayerCount();
    }

    Json lobbies = Json::array();
    for (const auto& [name, count] : counts) {
        if (lobbies.size() < MostListed) {
            lobbies.push_back({{"name", name}, {"rooms", count.rooms}, {"players", count.players}});
        }
    }
    return lobbies;
}

void Rooms::LeaveLobby(Link& link, const Fields&) {
    link.lobby.reset();
    Send(link.peer, {{"op", ServerOp::LobbyLeft}});
}

Rooms::RoomList::iterator Rooms::Search(const Link& link, const Fields& message, Room::Settings& settings) {
    std::optional<RoomFilter> filter;
    if (message.Has("filter")) filter.emplace(message.Text("filter"));
    settings.speedChess = filter && filter->speedChess;
    const bool any = message.Flag("any");
    const Json& wanted = message.Object("properties");

    return std::ranges::find_if(rooms, [&](const Room& room) {
        return room.Admits(link.playerId) && room.settings.lobby == settings.lobby &&
               room.settings.maxPlayers == settings.maxPlayers && room.settings.speedChess == settings.speedChess &&
               (any || (filter ? filter->Matches(room.Properties()) : HasAll(room.Properties(), wanted)));
    });
}

void Rooms::FindRoom(Link& link, const Fields& message) {
    GiveUpSeat(link.playerId);
    link.seated = false;
    try {
        Room::Settings settings{.lobby = link.lobby.value_or(Lobby{}),
                                .maxPlayers = static_cast<int>(message.Integer("maxPlayers", 1, MaxSeats)),
                                .limits = &limits,
                                .hasOpenMatch = hasOpenMatch};
        auto room = Search(link, message, settings);
        if (room == rooms.end()) room = rooms.emplace(rooms.end(), settings, message.Object("properties"));

        roomOfPlayer[link.playerId] = room;
        link.seated = true;
        link.soughtSpeedChess = settings.speedChess;
        room->Join(link.playerId, link.peer);
    } catch (const CallError& error) {
        Send(link.peer, {{"op", ServerOp::JoinFailed}, {"code", JoinError::InvalidRequest}, {"message", error.what()}});
    }
}

void Rooms::Rejoin(Link& link, const Fields& message) {
    const auto seat = roomOfPlayer.find(link.playerId);
    if (seat == roomOfPlayer.end() || seat->second->name != message.Text("room")) {
        return Send(link.peer, {{"op", ServerOp::JoinFailed}, {"code", JoinError::RoomNotFound}});
    }
    seat->second->Rejoin(link.playerId, link.peer, message.Integer("lastSeq"));
    link.seated = true;
}

void Rooms::LeaveRoom(Link& link, const Fields&) {
    GiveUpSeat(link.playerId);
    link.seated = false;
    Send(link.peer, {{"op", ServerOp::Left}});
}

void Rooms::GiveUpSeat(const std::string& playerId) {
    const auto seat = roomOfPlayer.extract(playerId);
    if (!seat) return;

    const RoomList::iterator room = seat.mapped();
    room->Leave(playerId);
    if (room->IsEmpty()) {
        onClosed(*room);
        rooms.erase(room);
    }
}

void Rooms::Close(Wire::SocketId socket) {
    links.at(socket).peer->Close();
    Drop(socket);
}

void Rooms::Drop(Wire::SocketId socket) {
    const auto dropped = links.extract(socket);
    if (!dropped) return;

    const Link& link = dropped.mapped();
    socketOfPlayer.erase(link.playerId);
    if (!link.seated) return;

    Room& room = *roomOfPlayer.at(link.playerId);
    room.Suspend(link.playerId, Clock::UtcMilliseconds());
    // Its events would otherwise be kept for the seat time, for nobody.
    if (room.IsAbandoned()) freedBytes += room.Abandon();
}

void Rooms::Tick(std::int64_t now) {
    std::vector<Wire::SocketId> silent;
    for (const auto& [socket, link] : links) {
        if (now - link.heardAt >= SilenceLimitMs) silent.push_back(socket);
    }
    for (const Wire::SocketId socket : silent)
        Close(socket);

    std::vector<std::string> expired;
    for (const Room& room : rooms)
        std::ranges::move(room.ExpiredSeats(now), std::back_inserter(expired));
    for (const std::string& playerId : expired)
        GiveUpSeat(playerId);

    // The allocator would keep what the rooms freed for this process, so that memory would not go down after a
    // flood of abandoned rooms.
    if (std::exchange(freedBytes, 0) > 0) malloc_trim(0);
}

const Room* Rooms::RoomOf(const std::string& playerId) const {
    const auto seat = roomOfPlayer.find(playerId);
    return seat == roomOfPlayer.end() ? nullptr : &*seat->second;
}

bool Rooms::SoughtSpeedChess(const std::string& playerId) const {
    const auto socket = socketOfPlayer.find(playerId);
    return socket != socketOfPlayer.end() && links.at(socket->second).soughtSpeedChess;
}

} // namespace Quorvex::Server
