/*
 * Keeps one room's seats, properties and event log, and relays what its players send to the
 * connected seats. Raise, SetRoom and SetPlayer work in one order: lock, match the link to its
 * seat, use up the message number, check, change, send. Joining and rejoining go through Welcome,
 * which replays logged events after a given sequence number. The private helpers take no lock and
 * rely on the caller holding the mutex, which is not recursive; the same goes for callbacks such
 * as hasOpenMatch, which run under it.
 */
#include "server/realtime/Room.h"

#include "core/Clock.h"
#include "core/Random.h"
#include "server/support/CallError.h"
#include "server/support/Fields.h"
#include "server/support/Text.h"
#include "server/support/Time.h"
#include "wire/Rooms.h"

#include <nlohmann/json.hpp>

namespace Quorvex::Server {
namespace {

using namespace Wire::Rooms;

constexpr std::size_t MaxCachedBytes = 1024 * 1024;
constexpr std::size_t MaxPropertyBytes = 16 * 1024;

Json Merged(Json properties, const Json& changes) {
    // The merge is shallow: {"a":1,"b":2} with the change {"b":null} becomes {"a":1,"b":null}, so
    // a null is stored and does not remove the key. It works on a copy, so a refusal for size
    // leaves the caller's properties untouched.
    properties.update(changes);
    if (ToText(properties).size() > MaxPropertyBytes) throw TooLarge("There are too many properties");
    return properties;
}

/// The key under which an event's content says whose act it is.
const char* AuthorKey(int code) {
    // Null means that the content names no author, and CheckSender then skips the author check.
    if (code == TAKE_TURN || code == OFFER_DRAW || code == SEND_CHAT_MESSAGE) return "senderId";
    return code == RESIGN ? "playerId" : nullptr;
}

} // namespace

// The first properties fall under the same size limit, so creating a room can throw.
Room::Room(Settings settings, const Json& properties)
    : name(Random::UniqueId()), settings(std::move(settings)),
      properties(std::make_unique<Json>(Merged(Json::object(), properties))) {}

Room::~Room() = default;

std::int64_t Room::SeatMs() const {
    return settings.rules->limits.seatSeconds * SecondMs;
}

// Raise and Welcome share this test, so a rejoining player is replayed just the events that would
// have reached them live.
bool Room::Event::Reaches(const std::string& playerId) const {
    return ReturnsToSender(code) || sender != playerId;
}

// One disconnected seat shuts the room to newcomers, while a room with no seats passes that test.
// An empty friendPair invites anybody; otherwise the player's id must stand at either end of it.
bool Room::Admits(const std::string& playerId) const {
    const bool invited = friendPair.empty() || friendPair.starts_with(playerId) || friendPair.ends_with(playerId);
    const auto isConnected = [](const Seat& seat) { return seat.peer != nullptr; };
    return open && visible && !abandoned && invited && std::ssize(seats) < settings.maxPlayers &&
           std::ranges::all_of(seats, isConnected);
}

bool Room::HasSeat(const std::string& playerId) const {
    const std::lock_guard lock(mutex);
    return std::ranges::find(seats, playerId, &Seat::playerId) != seats.end();
}

bool Room::IsAbandoned() const {
    const std::lock_guard lock(mutex);
    return std::ranges::none_of(seats, [](const Seat& seat) { return seat.peer != nullptr; }) &&
           !settings.hasOpenMatch(*this);
}

// The seats stay, so their holders can still rejoin. lastSeq is kept too, so later events do not
// reuse a number.
std::vector<Room::Event> Room::Abandon() {
    const std::lock_guard lock(mutex);
    abandoned = true;
    cachedBytes = 0;
    return std::exchange(events, {});
}

bool Room::IsListed() const {
    const std::lock_guard lock(mutex);
    return visible && friendPair.empty();
}

// The reference points into the seats vector and holds only until a seat is added or erased.
Room::Seat& Room::SeatOf(const std::string& playerId) {
    const auto found = std::ranges::find(seats, playerId, &Seat::playerId);
    if (found == seats.end()) throw NotAllowed("You have no seat in this room");
    return *found;
}

Room::Seat& Room::SeatOf(const std::string& playerId, const Peer& link) {
    const auto found = std::ranges::find(seats, playerId, &Seat::playerId);
    // A link that was displaced or dropped has no say in the seat, even if its player still holds it.
    if (found == seats.end() || found->peer != link) throw NotAllowed("You are not in a room");
    return *found;
}

Json Room::Properties() const {
    const std::lock_guard lock(mutex);
    return *properties;
}

Json Room::Describe() const {
    const std::lock_guard lock(mutex);
    return DescribeRoom();
}

Json Room::DescribeRoom() const {
    return {{"name", name},
            {"maxPlayers", settings.maxPlayers},
            {"playerCount", seats.size()},
            {"open", open},
            {"visible", visible},
            {"playerTtl", SeatMs()},
            {"roomTtl", 0},
            {"masterActor", masterActor},
            {"properties", *properties}};
}

Json Room::Describe(const Seat& seat) {
    return {{"actor", seat.actor},
            {"userId", seat.playerId},
            {"inactive", seat.inactive},
            {"properties", Json::parse(seat.properties)}};
}

// Searches from the newest event back and stops at the first match, so a latest event without text
// gives an empty result even if an older one had text.
std::string Room::LastContent(const std::string& playerId, int code) const {
    const std::lock_guard lock(mutex);
    const auto found = std::find_if(events.rbegin(), events.rend(),
                                    [&](const Event& event) { return event.code == code && event.sender == playerId; });
    const Json content = found == events.rend() ? Json() : Json::parse(found->frame)["content"];
    return content.is_string() ? content.get<std::string>() : "";
}

// The visitor runs under the lock, so it must not call a method of this room that locks. An event
// raised without content is passed as null.
void Room::ForEachEvent(const std::function<void(int, const std::string&, const Json&, std::int64_t)>& visit) const {
    const std::lock_guard lock(mutex);
    for (const Event& event : events)
        visit(event.code, event.sender, Json::parse(event.frame)["content"], event.at);
}

// The seat must already have its peer. With afterSeq 5 and events 4 to 7, events 6 and 7 are sent,
// less those that do not reach this player; afterSeq 0 considers the whole log.
void Room::Welcome(const Seat& seat, bool created, std::int64_t afterSeq) const {
    Json room = DescribeRoom();
    for (const Seat& each : seats)
        room["players"].push_back(Describe(each));

    Json missed = Json::array();
    for (const Event& event : events) {
        if (event.seq > afterSeq && event.Reaches(seat.playerId))
            missed.emplace_back(Json::parse(event.frame)).erase("op");
    }
    seat.peer->Send(ToText({{"op", ServerOp::Joined},
                            {"room", room},
                            {"actor", seat.actor},
                            {"created", created},
                            {"lastN", seat.lastN},
                            {"events", missed}}));
}

// The exception is matched by address, so it must be an element of seats and not a copy.
void Room::Broadcast(const Json& message, const Seat* except) const {
    const std::string frame = ToText(message);
    for (const Seat& seat : seats) {
        if (seat.peer && &seat != except) seat.peer->Send(frame);
    }
}

void Room::Join(const std::string& playerId, Peer peer) {
    const std::lock_guard lock(mutex);
    TakeSeat(playerId, std::move(peer));
}

// The test and the seating share one lock, so no message can change the properties or close the
// room in between.
bool Room::JoinIfAdmitted(const std::string& playerId, Peer peer, const std::function<bool(const Json&)>& wanted) {
    const std::lock_guard lock(mutex);
    if (!Admits(playerId) || !wanted(*properties)) return false;
    TakeSeat(playerId, std::move(peer));
    return true;
}

void Room::TakeSeat(const std::string& playerId, Peer peer) {
    // lastActor never goes down, so this is true for the room's first join only, even if everybody
    // leaves later.
    const bool created = lastActor == 0;
    // The pair is taken only from an unrated room's first player, and only if that player is part
    // of it.
    if (const Json& group = Fields(*properties).Any("MATCH_GROUP"); created && !IsRated() && group.is_string()) {
        const auto& ids = group.get_ref<const std::string&>();
        if (ids.starts_with(playerId) || ids.ends_with(playerId)) friendPair = ids;
    }

    gone.erase(playerId);
    // Actor numbers rise from 1 and are not reused. masterActor also starts at 1, so the first
    // player is master without a notice.
    const Seat& seat = seats.emplace_back(Seat{++lastActor, playerId, std::move(peer)});
    seatCount = static_cast<int>(seats.size());
    Welcome(seat, created, 0);
    Broadcast({{"op", ServerOp::PlayerEntered}, {"player", Describe(seat)}}, &seat);
}

void Room::Rejoin(const std::string& playerId, Peer peer, std::int64_t afterSeq) {
    const std::lock_guard lock(mutex);
    Seat& seat = SeatOf(playerId);
    // The others hear of the return only if they were told of the loss, which Suspend does not do
    // in a rated room.
    const bool wasMissed = std::exchange(seat.inactive, false);
    gone.erase(playerId);
    // From here on the former link fails the check in SeatOf, so its late messages are refused.
    seat.peer = std::move(peer);
    Welcome(seat, false, afterSeq);
    if (wasMissed) Broadcast({{"op", ServerOp::PlayerEntered}, {"player", Describe(seat)}}, &seat);
    EnsureMaster();
}

void Room::Leave(const std::string& playerId) {
    const std::lock_guard lock(mutex);
    std::erase_if(seats, [&](const Seat& seat) { return seat.playerId == playerId; });
    seatCount = static_cast<int>(seats.size());
    // From now on the remaining players may raise turns, draw offers and resignations in this
    // player's name; see CheckSender.
    gone.insert(playerId);
    // Whoever takes the seat of a match that has not begun must not be introduced to the one who left it.
    if (open && !settings.hasOpenMatch(*this))
        std::erase_if(events, [&](const Event& event) { return event.sender == playerId; });
    // Any change of master is broadcast before the notice of who left.
    EnsureMaster();
    Broadcast({{"op", ServerOp::PlayerLeft}, {"userId", playerId}, {"inactive", false}});
}

void Room::Suspend(const std::string& playerId, std::int64_t now) {
    const std::lock_guard lock(mutex);
    Seat& seat = SeatOf(playerId);
    // Cleared before EnsureMaster, which would otherwise take this seat for a connected one.
    seat.peer = nullptr;
    // With a seat time of 30000 ms, a drop at 100000 makes ExpiredSeats list the seat from 130000
    // on.
    seat.expiresAt = now + SeatMs();
    EnsureMaster();
    // In a rated match the client gives the seat to a bot at the first notice, so that one waits for the expiry.
    if (!IsRated()) {
        seat.inactive = true;
        gone.insert(playerId);
        Broadcast({{"op", ServerOp::PlayerLeft}, {"userId", playerId}, {"inactive", true}});
    }
}

// Only lists the seats: the same ids come back on each call until Leave or Rejoin.
std::vector<std::string> Room::ExpiredSeats(std::int64_t now) const {
    const std::lock_guard lock(mutex);
    std::vector<std::string> expired;
    for (const Seat& seat : seats) {
        if (!seat.peer && now >= seat.expiresAt) expired.push_back(seat.playerId);
    }
    return expired;
}

// The heir is the first connected seat, which is the longest held, as seats are appended. With
// seat 1 down and 2 and 3 connected, 2 takes over. If nobody is connected, masterActor stays and
// the next Rejoin settles it.
void Room::EnsureMaster() {
    const auto master = std::ranges::find(seats, masterActor, &Seat::actor);
    const auto heir = std::ranges::find_if(seats, [](const Seat& seat) { return seat.peer != nullptr; });
    if ((master == seats.end() || !master->peer) && heir != seats.end()) MakeMaster(heir->actor);
}

void Room::MakeMaster(int actor) {
    masterActor = actor;
    Broadcast({{"op", ServerOp::MasterChanged}, {"masterActor", masterActor}});
}

void Room::RequireMaster(const Seat& seat) const {
    if (seat.actor != masterActor) throw NotAllowed("Only the room's master may do that");
}

void Room::RequireEndedMatch() const {
    if (settings.hasOpenMatch(*this)) throw NotAllowed("The match has not ended");
}

bool Room::TakeNumber(Seat& seat, const Fields& message) {
    const std::int64_t n = message.Integer("n", 1);
    // The exchange yields the old number. With lastN at 5, a 5 or 3 is a repeat and changes
    // nothing; an 8 is new, and after it 6 and 7 count as repeats too.
    return std::exchange(seat.lastN, std::max(seat.lastN, n)) < n;
}

void Room::CheckSender(const Seat& seat, int code, const Fields& message) const {
    if (IsMasterOnly(code)) RequireMaster(seat);
    if (code == SEND_CHALLENGE_ENDED_INFO) RequireEndedMatch();
    if (const char* key = AuthorKey(code)) {
        const Json content = ParseObject(message.Text("content", Fields::LongText));
        const std::string author = Fields(content).Text(key);
        // A player in gone can be acted for, so that a match can go on without them, but nobody
        // may chat in their name.
        const bool standsIn = gone.contains(author) && code != SEND_CHAT_MESSAGE;
        if (author != seat.playerId && !standsIn) throw NotAllowed("An event cannot be raised in another's name");
        if (code == SEND_CHAT_MESSAGE) CheckChat(Fields(content).Text("text", Fields::LongText), *settings.rules);
    }
}

void Room::Raise(const std::string& playerId, const Peer& link, const Fields& message) {
    const std::lock_guard lock(mutex);
    Seat& sender = SeatOf(playerId, link);
    if (!TakeNumber(sender, message)) return;

    const int code = static_cast<int>(message.Integer("code", GET_GAME_START_TIME, UPDATE_MOOD));
    CheckSender(sender, code, message);

    // The number is only written into the frame here; lastSeq itself moves after the size check,
    // so a refused event leaves no gap.
    Json json = {{"op", ServerOp::Event}, {"seq", lastSeq + 1}, {"code", code}, {"sender", playerId}};
    if (message.Has("content")) json["content"] = message.Any("content");
    std::string frame = ToText(json);
    // With 1048000 bytes used, a frame of 500 still fits under 1048576 and one of 600 is refused.
    // The count starts again only in Abandon.
    if (cachedBytes + frame.size() > MaxCachedBytes) throw TooLarge("The room has had too many events");

    cachedBytes += frame.size();
    const Event& event =
        events.emplace_back(Event{++lastSeq, code, playerId, std::move(frame), Clock::UtcMilliseconds()});
    // Sending under the lock hands the events to each peer in the order of their sequence numbers.
    for (const Seat& seat : seats) {
        if (seat.peer && event.Reaches(seat.playerId)) seat.peer->Send(event.frame);
    }
}

void Room::SetRoom(const std::string& playerId, const Peer& link, const Fields& message) {
    const std::lock_guard lock(mutex);
    Seat& seat = SeatOf(playerId, link);
    if (!TakeNumber(seat, message)) return;

    const Json& changes = message.Object("properties");
    for (const char* key : {PropKeys::MatchStartKey, PropKeys::MatchFinishedKey, PropKeys::ChallengeEndData}) {
        if (changes.contains(key)) RequireMaster(seat);
    }
    if (changes.contains(PropKeys::ChallengeEndData)) RequireEndedMatch();
    // The client plays this property as a turn, so it is held to the same rule.
    if (changes.contains(PropKeys::LastTurnTaken)) {
        // Wrapped as an event message, because CheckSender reads the turn from a content field.
        const Json turn = {{"content", changes.at(PropKeys::LastTurnTaken)}};
        CheckSender(seat, TAKE_TURN, Fields(turn));
    }
    // Both flags are read, and the merge is done, before anything is assigned, so a refused
    // message changes nothing but the seat's number.
    const bool staysOpen = message.Has("open") ? message.Flag("open") : open;
    const bool staysVisible = message.Has("visible") ? message.Flag("visible") : visible;

    *properties = Merged(*properties, changes);
    open = staysOpen;
    visible = staysVisible;
    // Carries the changes only, not the merged whole, and goes to the sender as well.
    Broadcast({{"op", ServerOp::RoomChanged}, {"properties", changes}, {"open", open}, {"visible", visible}});
}

void Room::SetPlayer(const std::string& playerId, const Peer& link, const Fields& message) {
    const std::lock_guard lock(mutex);
    Seat& seat = SeatOf(playerId, link);
    if (!TakeNumber(seat, message)) return;

    const Json& changes = message.Object("properties");
    // The size limit applies to each seat's merged properties on their own.
    seat.properties = ToText(Merged(Json::parse(seat.properties), changes));
    Broadcast({{"op", ServerOp::PlayerChanged}, {"userId", playerId}, {"properties", changes}});
}

void Room::SetMaster(const std::string& playerId, const Peer& link, const Fields& message) {
    const std::lock_guard lock(mutex);
    // This message uses no number: a repeat is refused here once another seat holds the role.
    RequireMaster(SeatOf(playerId, link));
    const auto heir = std::ranges::find(seats, message.Integer("actor"), &Seat::actor);
    if (heir == seats.end() || !heir->peer) throw NotFound("No such player is connected");
    MakeMaster(heir->actor);
}

} // namespace Quorvex::Server
