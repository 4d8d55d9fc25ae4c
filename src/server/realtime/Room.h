#pragma once

#include "core/Json.h"
#include "server/config/Config.h"
#include "wire/IServer.h"

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <vector>

namespace Quorvex::Server {

class Fields;

struct Lobby {
    std::string name;
    bool sql = false;

    auto operator<=>(const Lobby&) const = default;
};

/// The seats, properties and events of one room. A method that refuses a message throws `CallError`.
///
/// Its messages come on the threads of its players' sockets, and the rest on the server's own, so each public method
/// holds the room's own lock: a move touches no other room's. Seats are taken and given up on the server's thread
/// only, which may count them without the lock.
class Room {
public:
    using Peer = std::shared_ptr<Wire::ISocketPeer>;

    struct Settings {
        Lobby lobby;
        bool speedChess = false;
        int maxPlayers = 0;
        /// The server's, read where used: the seat time and the words refused in a chat message.
        const Rules* rules = nullptr;
        std::function<bool(const Room&)> hasOpenMatch;
    };

    Room(Settings settings, const Json& properties);
    ~Room();

    bool HasSeat(const std::string& playerId) const;
    bool IsEmpty() const { return seatCount == 0; }
    bool IsRated() const { return !settings.lobby.name.empty(); }
    bool IsListed() const;
    /// Whether nobody is connected to a room without an open match: nobody else can join it, and nothing is raised
    /// there that a rejoin would miss.
    bool IsAbandoned() const;
    struct Event {
        std::int64_t seq = 0;
        int code = 0;
        std::string sender;
        std::string frame;
        std::int64_t at = 0; ///< When the server took it, by its own clock.

        bool Reaches(const std::string& playerId) const;
    };
    /// Gives up the events at once instead of with the seat time, and lets nobody new in. Returns the events, for the
    /// caller to free.
    std::vector<Event> Abandon();
    int PlayerCount() const { return seatCount; }
    /// A copy, since the players may change them meanwhile.
    Json Properties() const;
    /// The room as a lobby lists it.
    Json Describe() const;

    /// The content of the player's last event with that code, if it is text; otherwise empty.
    std::string LastContent(const std::string& playerId, int code) const;
    /// Oldest first, each with the time when the server took it.
    void ForEachEvent(const std::function<void(int code, const std::string& sender, const Json& content,
                                               std::int64_t at)>& visit) const;

    void Join(const std::string& playerId, Peer peer);
    /// Joins only if the room admits the player now and its properties are `wanted`.
    bool JoinIfAdmitted(const std::string& playerId, Peer peer, const std::function<bool(const Json&)>& wanted);
    void Rejoin(const std::string& playerId, Peer peer, std::int64_t afterSeq);
    void Leave(const std::string& playerId);
    /// The player's link is gone, but the seat is kept for a while.
    void Suspend(const std::string& playerId, std::int64_t now);
    std::vector<std::string> ExpiredSeats(std::int64_t now) const;

    /// The messages of a seated player, which come through `link`: one that does not hold the seat now is refused.
    void Raise(const std::string& playerId, const Peer& link, const Fields& message);
    void SetRoom(const std::string& playerId, const Peer& link, const Fields& message);
    void SetPlayer(const std::string& playerId, const Peer& link, const Fields& message);
    void SetMaster(const std::string& playerId, const Peer& link, const Fields& message);

    const std::string name;
    const Settings settings;

private:
    /// How long a dropped player keeps their seat, whatever the room's creator asks for.
    std::int64_t SeatMs() const;

    struct Seat {
        int actor = 0;
        std::string playerId;
        Peer peer;             ///< Empty while the link is down.
        bool inactive = false; ///< The others have been told that it is down.
        std::int64_t expiresAt = 0;
        std::int64_t lastN = 0;
        std::string properties = "{}";
    };

    /// Whether a search of that player may end here, its filter aside.
    bool Admits(const std::string& playerId) const;
    void TakeSeat(const std::string& playerId, Peer peer);
    Seat& SeatOf(const std::string& playerId);
    Seat& SeatOf(const std::string& playerId, const Peer& link);
    Json DescribeRoom() const;
    static Json Describe(const Seat& seat);
    void Welcome(const Seat& seat, bool created, std::int64_t afterSeq) const;
    void Broadcast(const Json& message, const Seat* except = nullptr) const;
    void EnsureMaster();
    void MakeMaster(int actor);
    void RequireMaster(const Seat& seat) const;
    /// The other player ends on the master's word, so that must not come before the server's.
    void RequireEndedMatch() const;
    /// Whether the message is new; it uses its number up even if it is then refused.
    static bool TakeNumber(Seat& seat, const Fields& message);
    void CheckSender(const Seat& seat, int code, const Fields& message) const;

    mutable std::mutex mutex;
    std::atomic<int> seatCount = 0;
    std::unique_ptr<Json> properties;
    std::string friendPair; ///< The two ids of a room that is meant for two friends.
    bool open = true;
    bool visible = true;
    bool abandoned = false;
    int masterActor = 1;
    int lastActor = 0;
    std::vector<Seat> seats;
    std::set<std::string> gone; ///< Those who left, or whom the others take for gone.
    std::vector<Event> events;
    std::int64_t lastSeq = 0;
    std::size_t cachedBytes = 0;
};

} // namespace Quorvex::Server
