/*
 * Keeps a local copy of the room in seat and updates it from the service's messages. A search or a
 * rejoin by name goes through Request, which leaves the old room first; OnMessage then judges what
 * arrives by pendingLeaves, then pending, then seat. OnJoined fills the seat, reopens the outbox
 * and lets CatchUp report what changed during a loss. The seat outlives a lost link, so that
 * OnEstablished can ask for it again. Handlers get snapshots from CurrentChallenge.
 */
#include "backend-client/realtime/RoomService.h"

#include "backend-client/DebugLog.h"
#include "backend-client/json/RecordDefinitions.h"
#include "backend-client/realtime/RoomSearch.h"
#include "wire/Rooms.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace VeltriaSDK {

using namespace Quorvex::Wire::Rooms;
using Errors::Matchmaking;

namespace {

struct Joined {
    // Optional, so that OnJoined can tell a message without a room from one with an empty room.
    std::optional<RoomModel> room;
    int actor = 0;
    bool created = false;
    int lastN = 0;
    std::vector<PropertyDictionary> events;
    VELTRIA_FIELDS(room, actor, created, lastN, events)
};

Matchmaking ToMatchmakingError(int code) {
    switch (code) {
    case JoinError::RoomNotFound: return Matchmaking::MatchNotFound;
    case JoinError::RoomClosed: return Matchmaking::MatchClosed;
    case JoinError::RoomFull: return Matchmaking::MatchFull;
    case JoinError::CreateFailed: return Matchmaking::CreateMatchFailed;
    default: return Matchmaking::JoinMatchFailed;
    }
}

// An inactive player still has an entry in the list but does not count as present.
bool IsPresent(const RoomModel& room, const std::string& userId) {
    return std::ranges::any_of(room.Players,
                               [&](const auto& each) { return each.UserId == userId && !each.IsInactive; });
}

// True when somebody is present in `room` who is absent or inactive in `other`. CatchUp calls it
// both ways round, once for arrivals and once for departures.
bool AnyOnlyIn(const RoomModel& room, const RoomModel& other) {
    return std::ranges::any_of(room.Players,
                               [&](const auto& each) { return !each.IsInactive && !IsPresent(other, each.UserId); });
}

// Throws MalformedJson for a property of the wrong type.
ChallengeModel ReadMatchProperties(const PropertyDictionary& properties) {
    const Json& json = properties.AsJson();
    return {.StartTime = MemberOf<int>(json, PropKeys::MatchStartTime),
            .Started = MemberOf<bool>(json, PropKeys::MatchStartKey),
            .Finished = MemberOf<bool>(json, PropKeys::MatchFinishedKey),
            .GameStateJSON = MemberOf<OptionalText>(json, PropKeys::GameStateKey),
            .ChallengeEndData = MemberOf<OptionalText>(json, PropKeys::ChallengeEndData)};
}

// The other player writes these, so one of the wrong type is dropped before it can spoil every later read.
PropertyDictionary WellTyped(const PropertyDictionary& properties) {
    Json kept = properties.AsJson();
    for (const char* key : {PropKeys::MatchStartTime, PropKeys::MatchStartKey, PropKeys::MatchFinishedKey,
                            PropKeys::GameStateKey, PropKeys::ChallengeEndData}) {
        try {
            // Each key is read alone, so one bad value costs only itself: a start flag sent as
            // text is dropped, while a good game state beside it stays. Keys outside this list
            // pass unchecked.
            if (kept.contains(key)) ReadMatchProperties(PropertyDictionary({{key, kept[key]}}));
        } catch (const MalformedJson& error) {
            DebugLog::VLMsg(fmt::format("Dropped the room property {}: {}", key, error.what()), "red");
            kept.erase(key);
        }
    }
    return PropertyDictionary(kept);
}

} // namespace

RoomService::RoomService(RealtimeConnection& connection, const LobbyService& lobby, RoomOutbox& outbox,
                         VeltriaEvents& events)
    : connection(connection), lobby(lobby), outbox(outbox), events(events) {
    Listen(connection.established, &RoomService::OnEstablished);
    Listen(connection.lost, &RoomService::OnLinkLost);
    Listen(connection.abandoned, &RoomService::ForgetSeat);
    Listen(connection.received, &RoomService::OnMessage);
}

void RoomService::JoinRandomRoom(const MatchmakingSettings& settings, const OptionalText& sqlFilter) {
    matchmakingSettings = settings;
    const bool needsSqlLobby = sqlFilter || settings.RangeFiltersInt || settings.RangeFiltersString;
    // Refused before Request, so a seat already held is not given up for a search that can't be
    // made.
    if (needsSqlLobby && !lobby.isSqlLobby) return FailJoin(Matchmaking::WrongLobby);
    Request(ClientOp::FindRoom, DescribeRoomSearch(settings, sqlFilter));
}

void RoomService::JoinRandomRoom() {
    Json search = DescribeRoomSearch(matchmakingSettings, std::nullopt);
    search["any"] = true;
    Request(ClientOp::FindRoom, search);
}

void RoomService::RejoinRoom(const std::string& name) {
    // Request marks this as a Join, not a Rejoin, so the answer makes a fresh seat with its own
    // lastSeq of 0, and the events that come with it are not taken for old ones.
    Request(ClientOp::Rejoin, {{"room", name}, {"lastSeq", 0}});
}

void RoomService::ExitRoom() {
    if (!seat && pending == Pending::Nothing) return;
    const bool wasRejoining = std::exchange(pending, Pending::Nothing) == Pending::Rejoin;
    // Must come before the leave message, because closing the outbox may still send what waits for
    // this room.
    ForgetSeat();
    // A leave is counted only if it was sent, since otherwise OnMessage would wait for an answer
    // that can't come and ignore the next room.
    if (connection.Send(ClientOp::LeaveRoom)) ++pendingLeaves;
    // The link's return was going to be announced by the outcome of the rejoin.
    if (wasRejoining) Delay(0, [this] { connection.Recover(); });
}

bool RoomService::PassMasterRole() {
    if (!seat) return false;
    auto others = seat->room.Players;
    std::erase_if(others, [&](const auto& each) { return each.IsInactive || each.ActorNumber == seat->actor; });
    if (others.empty()) return false;
    // Takes the first active player with a higher actor number, or else the front of the list.
    // With players 1, 2 and 4, actor 2 hands over to 4, and actor 4 to 1. The local master changes
    // only when the service says so.
    const auto next = std::ranges::find_if(others, [&](const auto& each) { return each.ActorNumber > seat->actor; });
    return connection.Send(ClientOp::SetMaster,
                           {{"actor", (next == others.end() ? others.front() : *next).ActorNumber}});
}

std::optional<ChallengeModel> RoomService::CurrentChallenge() const {
    if (!seat) return std::nullopt;
    ChallengeModel challenge = ReadMatchProperties(seat->room.Properties);
    challenge.LobbyName = seat->lobbyName;
    challenge.SQLLobby = seat->isSqlLobby;
    challenge.RoomModel = seat->room;
    // Inactive players are counted here, though they are left out of challenge.Players below.
    challenge.RoomModel.PlayerCount = static_cast<int>(seat->room.Players.size());
    for (GamePlayerModel& player : challenge.RoomModel.Players) {
        // The flag is worked out for this copy; in the seat, MasterClientId alone tells who the
        // master is.
        player.IsMasterClient = player.ActorNumber == seat->room.MasterClientId;
        if (!player.IsInactive) challenge.Players.Set(player.UserId, player);
        if (player.ActorNumber == seat->actor) challenge.Player = player;
    }
    return challenge;
}

GamePlayerModel RoomService::Player() const {
    return seat ? CurrentChallenge()->Player : GamePlayerModel{.UserId = connection.userId};
}

void RoomService::Request(const char* op, const Json& fields) {
    // Clears pending, so it has to run before pending is set below. If it sends a leave, answers
    // are skipped until that leave is answered.
    ExitRoom();
    if (!connection.Send(op, fields)) return FailJoin(Matchmaking::JoinMatchFailed);
    pending = Pending::Join;
}

// With a seat to take back, the game hears of the link only together with the outcome.
void RoomService::OnEstablished() {
    if (!seat) return events.OnConnectSuccessEvent.Dispatch();
    // lastSeq tells the service which events were already seen; OnEvent filters by the same number
    // if some are repeated.
    connection.Send(ClientOp::Rejoin, {{"room", seat->room.Name}, {"lastSeq", seat->lastSeq}});
    pending = Pending::Rejoin;
}

void RoomService::OnLinkLost() {
    // Leaves sent over the old link won't be answered on a new one, and a count left standing
    // would make OnMessage skip the answer to the next request.
    pendingLeaves = 0;
    // A lost search is reported as failed. A lost rejoin is just cleared: the seat remains, and
    // the next OnEstablished asks again.
    if (std::exchange(pending, Pending::Nothing) == Pending::Join) FailJoin(Matchmaking::JoinMatchFailed);
}

void RoomService::OnMessage(const std::string& op, const PropertyDictionary& message) {
    const Json& json = message.AsJson();
    // Say a search is dropped for another one. The leave makes the count 1, a late "joined" for
    // the first search is skipped, "left" brings the count to 0, and the next "joined" belongs to
    // the second search.
    if (pendingLeaves > 0) {
        if (op != ServerOp::Left) return;
        --pendingLeaves;
        events.OnMatchLeftEvent.Dispatch();
    } else if (pending != Pending::Nothing) {
        if (op == ServerOp::Joined) OnJoined(json);
        if (op == ServerOp::JoinFailed) OnJoinFailed(message.GetInt("code"));
    } else if (!seat) {
        return;
    } else if (op == ServerOp::Event) {
        OnEvent(message);
    } else if (op == ServerOp::RoomChanged) {
        OnRoomChanged(json);
    } else if (op == ServerOp::PlayerEntered) {
        OnPlayerEntered(FromJson<GamePlayerModel>(json.value("player", Json())));
    } else if (op == ServerOp::PlayerLeft) {
        OnPlayerLeft(MemberOf<std::string>(json, "userId"), MemberOf<bool>(json, "inactive"));
    } else if (op == ServerOp::PlayerChanged) {
        OnPlayerChanged(json);
    } else if (op == ServerOp::MasterChanged) {
        seat->room.MasterClientId = MemberOf<int>(json, "masterActor");
        AnnounceMaster();
    }
}

void RoomService::OnJoined(const Json& message) {
    Joined joined;
    try {
        joined = FromJson<Joined>(message);
    } catch (const MalformedJson& error) {
        DebugLog::VLMsg(fmt::format("Dropped a room: {}", error.what()), "red");
    }
    // Reached with no room also when the message could not be read, as `joined` then still has its
    // defaults. InvalidRequest ends up as JoinMatchFailed.
    if (!joined.room) return OnJoinFailed(JoinError::InvalidRequest);
    joined.room->Properties = WellTyped(joined.room->Properties);

    const bool isRejoin = std::exchange(pending, Pending::Nothing) == Pending::Rejoin && seat;
    // For a new seat both sides of the comparison are the same room, so CatchUp finds no arrivals,
    // departures or change of master.
    const RoomModel before = isRejoin ? seat->room : *joined.room;
    // A rejoin keeps the old seat for its lobby and its lastSeq; a new seat starts again from 0.
    if (!isRejoin) seat = Seat{lobby.currentLobby.value_or(LobbyModel()).Name, lobby.isSqlLobby};
    seat->room = *joined.room;
    seat->actor = joined.actor;
    // Before any signal below, so that a handler which posts at once finds the outbox open.
    outbox.Resume(joined.lastN);
    if (!isRejoin) seated.Dispatch();

    const ChallengeModel challenge = *CurrentChallenge();
    if (joined.created) events.OnRoomCreatedEvent.Dispatch(challenge.RoomModel);
    // Makes up for the connect event that OnEstablished held back. With a started match, the
    // rejoin event takes its place.
    if (isRejoin && !challenge.Started) events.OnConnectSuccessEvent.Dispatch();
    if (seat) (challenge.Started ? events.OnRejoinSuccessEvent : events.OnJoinMatchSuccessEvent).Dispatch(challenge);
    CatchUp(before, joined.events);
}

// Any handler may leave the room, so the seat is checked before each step.
void RoomService::CatchUp(const RoomModel& before, const std::vector<PropertyDictionary>& missed) {
    // One announcement covers however many players arrived during the loss.
    if (seat && AnyOnlyIn(seat->room, before)) AnnounceArrival();
    if (seat && seat->room.MasterClientId != before.MasterClientId) AnnounceMaster();
    for (const PropertyDictionary& event : missed) {
        if (seat) OnEvent(event);
    }
    if (const auto challenge = CurrentChallenge(); challenge && challenge->Started) caughtUp.Dispatch(*challenge);
    // Departures come last, after the missed events, so a move by a player who has since gone is
    // handled before the game hears of the departure.
    if (seat && AnyOnlyIn(before, seat->room)) events.OnPlayerLeftEvent.Dispatch(*CurrentChallenge());
}

void RoomService::OnJoinFailed(int code) {
    const bool wasRejoining = std::exchange(pending, Pending::Nothing) == Pending::Rejoin;
    // The seat goes before the events are sent, so a handler that looks for a room or starts a new
    // search finds none.
    ForgetSeat();
    events.OnJoinMatchFailedEvent.Dispatch(ToMatchmakingError(code));
    if (wasRejoining) events.OnConnectSuccessEvent.Dispatch();
}

void RoomService::OnEvent(const PropertyDictionary& message) {
    try {
        const auto seq = MemberOf<std::int64_t>(message.AsJson(), "seq");
        // With lastSeq at 7, a repeated 7 is dropped and 8 passes. Gaps are not checked, so 10
        // would pass after 8.
        if (seq <= seat->lastSeq) return;
        // Stored before the dispatch, because a handler may leave the room and the seat would then
        // be gone.
        seat->lastSeq = seq;
        eventReceived.Dispatch(MemberOf<int>(message.AsJson(), "code"), message);
    } catch (const MalformedJson& error) {
        DebugLog::VLMsg(fmt::format("Dropped a match event: {}", error.what()), "red");
    }
}

void RoomService::OnRoomChanged(const Json& message) {
    const PropertyDictionary changed = WellTyped(MemberOf<PropertyDictionary>(message, "properties"));
    RecordCodec::ReadMember(message, "open", seat->room.IsOpen);
    RecordCodec::ReadMember(message, "visible", seat->room.IsVisible);
    // Merged before the signal, so that handlers who ask for CurrentChallenge see the new values,
    // while the signal itself carries only the changes.
    seat->room.Properties.Merge(changed);
    propertiesChanged.Dispatch(changed);
}

void RoomService::OnPlayerEntered(const GamePlayerModel& player) {
    auto& players = seat->room.Players;
    // A returning player may still have an inactive entry, which is replaced and not doubled.
    std::erase_if(players, [&](const auto& each) { return each.UserId == player.UserId; });
    // Inserts by actor number, 3 going between 1 and 4. PassMasterRole picks the first higher
    // number and so relies on this order.
    players.insert(std::ranges::upper_bound(players, player.ActorNumber, {}, &GamePlayerModel::ActorNumber), player);
    AnnounceArrival();
}

void RoomService::OnPlayerLeft(const std::string& userId, bool inactive) {
    auto& players = seat->room.Players;
    const auto player = std::ranges::find(players, userId, &GamePlayerModel::UserId);
    if (player == players.end()) return;
    // A player who first turns inactive and is later removed is announced once, at the first step.
    // The flag must be read before the erase, which makes the iterator invalid.
    const bool wasPresent = !std::exchange(player->IsInactive, true);
    if (!inactive) players.erase(player);
    if (wasPresent) events.OnPlayerLeftEvent.Dispatch(*CurrentChallenge());
}

void RoomService::OnPlayerChanged(const Json& message) {
    auto& players = seat->room.Players;
    const auto player = std::ranges::find(players, MemberOf<std::string>(message, "userId"), &GamePlayerModel::UserId);
    if (player == players.end()) return;
    player->PlayerProperties.Merge(MemberOf<PropertyDictionary>(message, "properties"));
    events.OnPlayerPropertiesUpdatedEvent.Dispatch();
}

void RoomService::AnnounceArrival() {
    const ChallengeModel challenge = *CurrentChallenge();
    (challenge.Started ? events.OnPlayerReturnedEvent : events.OnPlayerEnteredRoomEvent).Dispatch(challenge);
}

void RoomService::AnnounceMaster() {
    const auto& players = seat->room.Players;
    const auto master = std::ranges::find(players, seat->room.MasterClientId, &GamePlayerModel::ActorNumber);
    // A master who is not in the list has no user id to report, so nothing is sent.
    if (master != players.end()) events.OnMasterPlayerChangedEvent.Dispatch(master->UserId);
}

void RoomService::FailJoin(Matchmaking error) {
    // Put off so that the caller of JoinRandomRoom or RejoinRoom has returned before it hears of
    // the failure.
    Delay(0, [this, error] { events.OnJoinMatchFailedEvent.Dispatch(error); });
}

void RoomService::ForgetSeat() {
    // Leaves pending alone; ExitRoom and OnJoinFailed clear it themselves before they call this.
    outbox.Close();
    seat.reset();
}

} // namespace VeltriaSDK
