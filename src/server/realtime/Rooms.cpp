/*
 * Works out the JSON messages of the rooms sockets and keeps the lobbies, rooms and seats they act
 * on. A message is tried in `Relay`, which passes room ops straight to the link's room; when that
 * returns false it goes to `Receive`, which wants a hello first and then looks the op up in a
 * table. `roomOfPlayer` holds iterators into the list `rooms`, so a room leaves the list only in
 * `GiveUpSeat`, after its last seat. `Count` has to follow each change of rooms and seats. Losing
 * a socket suspends the seat, and `Tick` gives it up once it has expired.
 */
#include "server/realtime/Rooms.h"

#include "core/Clock.h"
#include "server/realtime/RoomFilter.h"
#include "server/support/CallError.h"
#include "server/support/Fields.h"
#include "server/support/Heaps.h"
#include "server/support/Time.h"
#include "wire/Rooms.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace Quorvex::Server {
namespace {

using namespace Wire::Rooms;

// Tested before the text is parsed, so a long message costs no parsing. Exactly 32768 bytes still
// pass.
constexpr std::size_t MaxFrameBytes = 32 * 1024;
constexpr int MaxSeats = 8;
constexpr std::size_t MostListed = 20;

void Send(const Room::Peer& peer, const Json& message) {
    peer->Send(ToText(message));
}

// Properties that only the room has are ignored, and an empty `wanted` admits every room. The
// values are compared as JSON, so the number 5 does not match the text "5".
bool HasAll(const Json& properties, const Json& wanted) {
    return std::ranges::all_of(wanted.get_ref<const Json::object_t&>(), [&](const auto& property) {
        return Fields(properties).Any(property.first) == property.second;
    });
}

} // namespace

void Rooms::Open(std::shared_ptr<Link> link) {
    // Without this first stamp `heardAt` would still be 0, and the next `Tick` would take the link
    // for one long silent.
    link->Heard(Clock::UtcMilliseconds());
    links[link->socket] = std::move(link);
}

bool Rooms::Relay(Link& link, std::string_view text, const std::function<void(std::string)>& fault) {
    using RoomOp = void (Room::*)(const std::string&, const Room::Peer&, const Fields&);
    static const std::map<std::string_view, RoomOp> roomOps = {
        {ClientOp::Raise, &Room::Raise},
        {ClientOp::SetRoom, &Room::SetRoom},
        {ClientOp::SetPlayer, &Room::SetPlayer},
        {ClientOp::SetMaster, &Room::SetMaster},
    };
    // Before the hello everything is left to `Receive`, where a first message that is no hello is
    // refused and the link closed.
    if (link.playerId.empty()) return false;

    try {
        if (text.size() > MaxFrameBytes) throw TooLarge("The message is too long");
        const Json json = ParseObject(text);
        const Fields message(json);
        const std::string op = message.Text("op");
        if (op == ClientOp::Ping) {
            Ping(link, message);
            return true;
        }
        const auto roomOp = roomOps.find(op);
        // Tested before the room is, so that a search from a link without a room gets through to
        // `Receive`.
        if (roomOp == roomOps.end()) return false;
        if (!link.room) throw NotAllowed("You are not in a room");
        ((*link.room).*roomOp->second)(link.playerId, link.peer, message);
    } catch (const CallError& error) {
        Send(link.peer, {{"op", ServerOp::Error}, {"message", error.what()}});
    } catch (const std::exception& error) {
        // The client gets no answer to such a failure; only `fault` hears of it.
        fault(fmt::format("A rooms message failed: {}", error.what()));
    }
    // Also true after a failure, or `Receive` would work out the same message again.
    return true;
}

void Rooms::Receive(Link& link, std::string_view text) {
    // A link may have been closed while its message waited. A late hello from it would put a
    // pointer into `linkOfPlayer` that `Drop` never clears, since `Drop` stops at a link that is
    // missing from `links`.
    if (!links.contains(link.socket)) return;

    try {
        if (text.size() > MaxFrameBytes) throw TooLarge("The message is too long");
        const Json message = ParseObject(text);
        if (link.playerId.empty()) {
            Hello(link, Fields(message));
        } else {
            Dispatch(link, Fields(message));
        }
    } catch (const CallError& error) {
        // `Hello` sets the player only after its checks, so an empty id here means that the hello
        // failed. Later errors leave the link open.
        const bool refused = link.playerId.empty();
        Send(link.peer, {{"op", refused ? ServerOp::Refused : ServerOp::Error}, {"message", error.what()}});
        // Comes last: the map may hold the last reference, so `link` must not be touched
        // afterwards.
        if (refused) Close(link);
    }
}

void Rooms::Dispatch(Link& link, const Fields& message) {
    // The messages to the room and the heartbeat are relayed on the socket's own thread.
    static const std::map<std::string_view, void (Rooms::*)(Link&, const Fields&)> linkOps = {
        {ClientOp::JoinLobby, &Rooms::JoinLobby}, {ClientOp::LeaveLobby, &Rooms::LeaveLobby},
        {ClientOp::FindRoom, &Rooms::FindRoom},   {ClientOp::Rejoin, &Rooms::Rejoin},
        {ClientOp::LeaveRoom, &Rooms::LeaveRoom},
    };

    const auto op = linkOps.find(message.Text("op"));
    if (op == linkOps.end()) throw BadRequest("There is no such op");
    (this->*op->second)(link, message);
}

void Rooms::Hello(Link& link, const Fields& message) {
    const auto playerId = tokens.SubjectOf(TokenKind::Realtime, message.Text("token"));
    // An unknown token gives an empty optional, which is unequal to any username, so `*playerId`
    // below always has a value.
    if (message.Text("op") != ClientOp::Hello || playerId != message.Text("username")) {
        throw NotAuthenticated("The first message is a hello with the player's realtime token");
    }
    if (const auto older = linkOfPlayer.find(*playerId); older != linkOfPlayer.end()) {
        // A device that took this for a dropped link would come straight back and displace the newer one.
        Send(older->second->peer, {{"op", ServerOp::Refused}, {"message", "Signed in on another device"}});
        // This erases the entry that `older` points to and suspends the seat. It has to happen
        // before the new link is entered under the same player.
        Close(*older->second);
    }

    link.playerId = *playerId;
    linkOfPlayer[link.playerId] = &link;
    // A copy of the size, so that `Ping` can read it on a socket's thread without touching the
    // map.
    playersOnline = linkOfPlayer.size();
    Send(link.peer, {{"op", ServerOp::Welcome},
                     {"userId", link.playerId},
                     {"region", "home"},
                     {"time", link.heardAt.load()},
                     {"playersOnline", playersOnline.load()}});
}

void Rooms::Ping(Link& link, const Fields&) {
    // The time is that at which this very message was heard, as `Heard` runs before `Relay`.
    Send(link.peer, {{"op", ServerOp::Pong}, {"time", link.heardAt.load()}, {"playersOnline", playersOnline.load()}});
}

void Rooms::JoinLobby(Link& link, const Fields& message) {
    link.lobby = Lobby{message.Text("name"), message.Flag("sql")};

    Json listed = Json::array();
    // The limit is on the rooms listed, not on those looked at: of 25 that fit among 50, the 20
    // oldest are sent.
    for (auto room = rooms.begin(); room != rooms.end() && listed.size() < MostListed; ++room) {
        if ((*room)->settings.lobby == link.lobby && (*room)->IsListed()) listed.push_back((*room)->Describe());
    }
    Send(link.peer, {{"op", ServerOp::LobbyJoined},
                     {"name", link.lobby->name},
                     {"sql", link.lobby->sql},
                     {"rooms", listed},
                     {"lobbies", DescribeLobbies()}});
}

Json Rooms::DescribeLobbies() const {
    Json lobbies = Json::array();
    for (const auto& [name, count] : lobbyCounts) {
        if (lobbies.size() == MostListed) break;
        lobbies.push_back({{"name", name}, {"rooms", count.rooms}, {"players", count.players}});
    }
    return lobbies;
}

void Rooms::Count(const Room& room, int rooms, int players) {
    // Keyed by the name alone, so an SQL lobby and a plain one of the same name share their
    // counts.
    const auto counts = lobbyCounts.try_emplace(room.settings.lobby.name).first;
    counts->second.rooms += rooms;
    counts->second.players += players;
    // Drops the player count too, so a new room is counted before its player, and a leaving player
    // before the room. Counting (0, 1) and then (1, 0) in a new lobby would end with one room and
    // no players.
    if (counts->second.rooms == 0) lobbyCounts.erase(counts);
}

void Rooms::LeaveLobby(Link& link, const Fields&) {
    link.lobby.reset();
    Send(link.peer, {{"op", ServerOp::LobbyLeft}});
}

// Returns the end of the list when no room fits. Otherwise the player is already seated in the
// room returned. It also sets `settings.speedChess`, which `FindRoom` needs for a room of its own.
Rooms::RoomList::iterator Rooms::Search(const Link& link, const Fields& message, Room::Settings& settings) {
    std::optional<RoomFilter> filter;
    if (message.Has("filter")) filter.emplace(message.Text("filter"));
    settings.speedChess = filter && filter->speedChess;
    const bool any = message.Flag("any");
    const Json& wanted = message.Object("properties");
    const auto passes = [&](const Json& properties) {
        // A filter takes the place of the wanted properties, and `any` overrides both. The lobby,
        // size and speed chess tests below hold even then.
        return any || (filter ? filter->Matches(properties) : HasAll(properties, wanted));
    };

    // The room's own lock holds from its test to the seat, since its players may change it meanwhile.
    auto room = rooms.begin();
    for (; room != rooms.end(); ++room) {
        const Room::Settings& its = (*room)->settings;
        // `JoinIfAdmitted` stands last because it seats the player: a test after it could fail and
        // leave a seat in a room that was passed over.
        if (its.lobby == settings.lobby && its.maxPlayers == settings.maxPlayers &&
            its.speedChess == settings.speedChess && (*room)->PlayerCount() < its.maxPlayers &&
            (*room)->JoinIfAdmitted(link.playerId, link.peer, passes)) {
            break;
        }
    }
    return room;
}

void Rooms::FindRoom(Link& link, const Fields& message) {
    // Given up before the search, so that the player cannot land in the room being left and
    // `roomOfPlayer` never has to hold two seats. The old seat is gone even if the search then
    // fails.
    GiveUpSeat(link.playerId);
    link.room = nullptr;
    try {
        Room::Settings settings{.lobby = link.lobby.value_or(Lobby{}),
                                .maxPlayers = static_cast<int>(message.Integer("maxPlayers", 1, MaxSeats)),
                                .rules = &rules,
                                .hasOpenMatch = hasOpenMatch};
        auto room = Search(link, message, settings);
        if (room == rooms.end()) {
            room = rooms.emplace(rooms.end(), std::make_shared<Room>(settings, message.Object("properties")));
            (*room)->Join(link.playerId, link.peer);
            Count(**room, 1, 0);
        }
        Count(**room, 0, 1);
        // Iterators of a list stay valid while other rooms come and go, so this one holds until
        // its own room is erased.
        roomOfPlayer[link.playerId] = room;
        link.room = *room;
        link.soughtSpeedChess = settings.speedChess;
    } catch (const CallError& error) {
        Send(link.peer, {{"op", ServerOp::JoinFailed}, {"code", JoinError::InvalidRequest}, {"message", error.what()}});
    }
}

void Rooms::Rejoin(Link& link, const Fields& message) {
    const auto seat = roomOfPlayer.find(link.playerId);
    if (seat == roomOfPlayer.end() || (*seat->second)->name != message.Text("room")) {
        return Send(link.peer, {{"op", ServerOp::JoinFailed}, {"code", JoinError::RoomNotFound}});
    }
    (*seat->second)->Rejoin(link.playerId, link.peer, message.Integer("lastSeq"));
    // Set only once the room has taken the player back. Until then `Relay` refuses room ops, and a
    // drop of this link does not suspend the seat.
    link.room = *seat->second;
}

void Rooms::LeaveRoom(Link& link, const Fields&) {
    GiveUpSeat(link.playerId);
    link.room = nullptr;
    Send(link.peer, {{"op", ServerOp::Left}});
}

void Rooms::GiveUpSeat(const std::string& playerId) {
    const auto seat = roomOfPlayer.extract(playerId);
    if (!seat) return;

    const RoomList::iterator room = seat.mapped();
    (*room)->Leave(playerId);
    // With one room and one player the counts go from 1/1 to 1/0 here, and to 0/0 below, where the
    // lobby's entry is erased.
    Count(**room, 0, -1);
    if ((*room)->IsEmpty()) {
        Count(**room, -1, 0);
        // Called before the erase, while the list still keeps the room alive for the reference.
        onClosed(**room);
        rooms.erase(room);
    }
}

// Drops the link at once. A later `Drop` for the same socket finds nothing and returns.
void Rooms::Close(Link& link) {
    link.peer->Close();
    Drop(link);
}

void Rooms::Drop(Link& link) {
    // Held until the end, since the map may hold the last reference.
    const auto dropped = links.extract(link.socket);
    if (!dropped) return;

    if (const auto own = linkOfPlayer.find(link.playerId); own != linkOfPlayer.end() && own->second == &link) {
        linkOfPlayer.erase(own);
        playersOnline = linkOfPlayer.size();
    }
    const auto seat = roomOfPlayer.find(link.playerId);
    // The link may still hold a room whose seat has expired, or may not have rejoined since an
    // older link was dropped. Neither may suspend the seat.
    if (!link.room || seat == roomOfPlayer.end() || *seat->second != link.room) return;

    Room& room = *link.room;
    room.Suspend(link.playerId, Clock::UtcMilliseconds());
    // Its events would otherwise be kept for the seat time, for nobody. They are freed with the others at the tick.
    if (room.IsAbandoned()) abandoned.push_back(room.Abandon());
}

void Rooms::Tick(std::int64_t now) {
    // Collected first, since `Close` erases from `links` and would break the loop over it.
    std::vector<Link*> silent;
    for (const auto& [socket, link] : links) {
        if (now - link->heardAt.load(std::memory_order_relaxed) >= SilenceLimitMs) silent.push_back(link.get());
    }
    for (Link* link : silent)
        Close(*link);

    // Collected first for the same reason: `GiveUpSeat` may erase a room from the list.
    std::vector<std::string> expired;
    for (const auto& room : rooms)
        std::ranges::move(room->ExpiredSeats(now), std::back_inserter(expired));
    for (const std::string& playerId : expired)
        GiveUpSeat(playerId);

    // The allocator would keep what the rooms held for this process, so that memory would not go down after a flood of
    // abandoned rooms.
    if (!abandoned.empty()) Heaps::GiveBack([&] { abandoned = {}; });
}

// The pointer does not own the room: ask again after anything that may give up seats.
const Room* Rooms::RoomOf(const std::string& playerId) const {
    const auto seat = roomOfPlayer.find(playerId);
    return seat == roomOfPlayer.end() ? nullptr : seat->second->get();
}

// False for a player who is not connected, and again after a reconnection until the next search,
// since the flag lives in the link.
bool Rooms::SoughtSpeedChess(const std::string& playerId) const {
    const auto link = linkOfPlayer.find(playerId);
    return link != linkOfPlayer.end() && link->second->soughtSpeedChess;
}

} // namespace Quorvex::Server
