/*
 * Carries a match over two channels: events with a numeric code and optional content, and room
 * properties. Outgoing calls post to the outbox; incoming ones arrive through the room's signals,
 * are parsed and go to the event hub. Steps that concern the whole room, such as starting the
 * match, answering with the start time or storing the end, are left to the master. After a
 * catch-up, the last turn and the end are read from the challenge instead of from events.
 */
#include "backend-client/realtime/MatchProtocol.h"

#include "backend-client/DebugLog.h"
#include "backend-client/json/RecordDefinitions.h"
#include "wire/Rooms.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace VeltriaSDK {

using namespace Quorvex::Wire::Rooms;

namespace {

constexpr int PlayersInMatch = 2;
constexpr std::int64_t DELAT_AT_START = 2000;

struct Resignation {
    std::string playerId;
    bool playerLeft = false;
    VELTRIA_FIELDS(playerId, playerLeft)
};

struct DrawOffer {
    std::string senderId;
    std::string status;
    VELTRIA_FIELDS(senderId, status)
};

struct StartedInfo {
    std::string challengeId;
    int masterColor = 0;
    VELTRIA_FIELDS(challengeId, masterColor)
};

template <class T>
T Content(const PropertyDictionary& message) {
    return FromJson<T>(message.AsJson().value("content", Json()));
}

// A record travels as JSON text inside the content, so it is read in two steps: first as a string,
// then parsed into `T`.
template <class T>
T ContentRecord(const PropertyDictionary& message) {
    return FromJsonText<T>(Content<std::string>(message));
}

// Spreads a record over the event's parameters in the order of `FieldsOf`, so a resignation
// arrives as playerId, playerLeft. In `DrawOffer` both fields are text, so swapping them would
// still compile but hand listeners the wrong values.
template <class Event, Record T>
void DispatchFields(Event& event, const T& record) {
    std::apply([&](const auto&... fields) { event.Dispatch(fields...); }, T::FieldsOf(record));
}

// Lets one bad property be logged and passed over while the caller goes on. Only `MalformedJson`
// is caught; other exceptions go through.
template <class Read>
void DroppingMalformed(const char* key, Read read) {
    try {
        read();
    } catch (const MalformedJson& error) {
        DebugLog::VLMsg(fmt::format("Dropped the room property {}: {}", key, error.what()), "red");
    }
}

} // namespace

MatchProtocol::MatchProtocol(const RealtimeConnection& connection, RoomService& room, RoomOutbox& outbox,
                             VeltriaEvents& events, const ServerClock& clock)
    : connection(connection), room(room), outbox(outbox), events(events), clock(clock) {
    // Without this, the end reported for an earlier match would keep `OnCaughtUp` from reporting
    // this one's.
    Listen(room.seated, [this] { hasReportedEnd = false; });
    Listen(room.eventReceived, [this](int code, const PropertyDictionary& message) {
        eventSender = MemberOf<std::string>(message.AsJson(), "sender");
        try {
            OnEvent(code, message);
        } catch (...) {
            // Content that fails to parse must not leave a stale sender behind; the error itself
            // still goes on to the caller.
            eventSender.clear();
            throw;
        }
        eventSender.clear();
    });
    Listen(room.propertiesChanged, [this](const PropertyDictionary& changed) { OnPropertiesChanged(changed); });
    Listen(room.caughtUp, [this](const ChallengeModel& challenge) { OnCaughtUp(challenge); });
}

void MatchProtocol::StartChallenge(const std::string& defaultGameState) {
    if (!IsMaster()) return;
    // Read once, so that the match and its first turn start at the same time.
    const int now = connection.ServerTime();
    const Json properties = {{PropKeys::MatchStartKey, true},
                             {PropKeys::GameStateKey, defaultGameState},
                             {PropKeys::MatchStartTime, now},
                             {PropKeys::TurnStartTime, now}};
    outbox.Post(ClientOp::SetRoom, {{"properties", properties}, {"open", false}, {"visible", false}});
}

void MatchProtocol::GetGameStartTime() {
    Raise(GET_GAME_START_TIME, nullptr);
}

void MatchProtocol::TakeTurn(const TurnModel& turn) {
    Raise(TAKE_TURN, ToJsonText(turn));
}

void MatchProtocol::Resign(const std::string& playerId, bool playerLeft) {
    Raise(RESIGN, ToJsonText(Resignation{playerId, playerLeft}));
}

void MatchProtocol::OfferDraw(const std::string& senderId, const std::string& status) {
    Raise(OFFER_DRAW, ToJsonText(DrawOffer{senderId, status}));
}

void MatchProtocol::ClaimFiftyMoveDraw() {
    Raise(CLAIM_FIFTY_MOVE_DRAW, nullptr);
}

void MatchProtocol::ClaimThreefoldRepeatDraw() {
    Raise(CLAIM_THREEFOLD_REPEAT_DRAW, nullptr);
}

void MatchProtocol::SendChatMessage(const std::string& chatMessageJson) {
    Raise(SEND_CHAT_MESSAGE, chatMessageJson);
}

void MatchProtocol::SendChallengeStartedInfo(const std::string& challengeId, int masterColor) {
    Raise(SEND_CHALLENGE_STARTED_INFO, ToJsonText(StartedInfo{challengeId, masterColor}));
}

void MatchProtocol::SendChallengeEndedInfo(const ChallengeEndDataModel& endData) {
    const std::string json = ToJsonText(endData);
    Raise(SEND_CHALLENGE_ENDED_INFO, json);
    // The same text is kept in the room for a client that missed the event. `OnCaughtUp` reports
    // the end only if the event has not already done so.
    if (IsMaster()) SetRoomProperties({{PropKeys::MatchFinishedKey, true}, {PropKeys::ChallengeEndData, json}});
}

void MatchProtocol::UpdatePlayerProperties(const Json& record) {
    Raise(UPDATE_PLAYER_PROPERTIES, DumpJson(record));
}

void MatchProtocol::SendStar() {
    Raise(SEND_STAR, nullptr);
}

void MatchProtocol::UpdateMood(int moodId) {
    Raise(UPDATE_MOOD, moodId);
}

void MatchProtocol::SubmitTurn(const std::string& gameState, bool isAutoMove, bool isBot) {
    const auto challenge = room.CurrentChallenge();
    // A player's own move may be sent by either client, but an automatic or bot move only by the
    // master, else both clients could submit the same one.
    if (!challenge || !challenge->Started || challenge->Finished || ((isAutoMove || isBot) && !IsMaster())) return;
    SetRoomProperties({{PropKeys::GameStateKey, gameState}, {PropKeys::TurnStartTime, connection.ServerTime()}});
}

void MatchProtocol::EndMatch(const std::string& gameState, const std::string& winnerId) {
    if (!IsMaster()) return;
    SetRoomProperties(
        {{PropKeys::MatchFinishedKey, true}, {PropKeys::GameStateKey, gameState}, {PropKeys::WinnerId, winnerId}});
}

void MatchProtocol::SetRoomProperties(const Json& properties) {
    outbox.Post(ClientOp::SetRoom, {{"properties", properties}});
}

void MatchProtocol::SetPlayerProperties(const Json& properties) {
    // With {a: 1, b: 2} known and {a: 1, b: 3} given, only {b: 3} is sent. Known keys that
    // `properties` leaves out are untouched, and without a difference nothing is posted.
    const Json known = room.Player().PlayerProperties.AsJson();
    Json changed = Json::object();
    for (const auto& item : properties.items()) {
        if (!known.contains(item.key()) || known[item.key()] != item.value()) changed[item.key()] = item.value();
    }
    if (!changed.empty()) outbox.Post(ClientOp::SetPlayer, {{"properties", changed}});
}

int MatchProtocol::MatchStartTime() const {
    return TimeProperty(PropKeys::MatchStartTime);
}

int MatchProtocol::TurnStartTime() const {
    return TimeProperty(PropKeys::TurnStartTime);
}

int MatchProtocol::TimeProperty(const char* key) const {
    // Stays 0 without a challenge and when the value is malformed.
    int time = 0;
    if (const auto challenge = room.CurrentChallenge()) {
        DroppingMalformed(key, [&] { time = challenge->RoomModel.Properties.GetInt(key); });
    }
    return time;
}

void MatchProtocol::Raise(int code, const Json& content) {
    Json fields = {{"code", code}};
    // Null means no content: the key is left out, and the events raised this way are handled
    // without reading it.
    if (!content.is_null()) fields["content"] = content;
    outbox.Post(ClientOp::Raise, fields);
}

// Content is parsed before the dispatch, so when it is malformed the listeners hear nothing and
// the exception leaves through the `eventReceived` handler.
void MatchProtocol::OnEvent(int code, const PropertyDictionary& message) {
    switch (code) {
    case GET_GAME_START_TIME: return OnStartTimeAsked();
    case SEND_GAME_START_TIME: return events.OnGetGameStartTime.Dispatch(Content<std::int64_t>(message));
    case TAKE_TURN: return events.OnTurnTaken.Dispatch(ContentRecord<TurnModel>(message));
    case RESIGN: return DispatchFields(events.OnResigned, ContentRecord<Resignation>(message));
    case OFFER_DRAW: return DispatchFields(events.OnOfferDraw, ContentRecord<DrawOffer>(message));
    case CLAIM_FIFTY_MOVE_DRAW: return events.OnClaimFiftyMoveDraw.Dispatch();
    case CLAIM_THREEFOLD_REPEAT_DRAW: return events.OnClaimThreefoldRepeatDraw.Dispatch();
    case SEND_CHAT_MESSAGE: return events.OnChatMessageReceived.Dispatch(Content<std::string>(message));
    case SEND_CHALLENGE_STARTED_INFO:
        return DispatchFields(events.OnChallegeStartedInfoReceived, ContentRecord<StartedInfo>(message));
    case SEND_CHALLENGE_ENDED_INFO: return OnEnded(Content<std::string>(message));
    case UPDATE_PLAYER_PROPERTIES:
        return events.OnPlayerPropertiesUpdated.Dispatch(ContentRecord<PropertyDictionary>(message));
    case SEND_STAR: return events.OnStarReceived.Dispatch();
    case UPDATE_MOOD: return events.OnMoodUpdated.Dispatch(Content<int>(message));
    default: return DebugLog::VLMsg(fmt::format("Dropped a match event of unknown code {}", code), "red");
    }
}

void MatchProtocol::OnStartTimeAsked() {
    events.OnGetGameStartTimeAck.Dispatch();
    // Only the second request since `SetupChallenge` is answered; a third brings the count to 3
    // and gets nothing. Every client counts, but only the master replies: at a timestamp of 500000
    // it sends 502000.
    if (++readyPlayersCount == PlayersInMatch && IsMaster()) {
        Raise(SEND_GAME_START_TIME, clock.ServerTimestamp() + DELAT_AT_START);
    }
}

void MatchProtocol::OnEnded(const std::string& endDataJson) {
    // Parsed before the flag is set: malformed data throws here and leaves `hasReportedEnd` as it
    // was, so a later catch-up can still report the end.
    const auto endData = FromJsonText<ChallengeEndDataModel>(endDataJson);
    hasReportedEnd = true;
    events.OnChallengeEndedInfoReceived.Dispatch(endData);
}

void MatchProtocol::OnPropertiesChanged(const PropertyDictionary& changed) {
    // `StartChallenge` sends the start mark and the first game state together; in this order
    // listeners hear of the start before the state.
    if (changed.ContainsKey(PropKeys::MatchStartKey)) events.OnStartMatchSuccessEvent.Dispatch();
    if (changed.ContainsKey(PropKeys::GameStateKey)) {
        events.OnGameStateChangedEvent.Dispatch(changed.GetString(PropKeys::GameStateKey));
    }
    ReadLastTurn(changed);
    events.OnRoomPropertiesUpdatedEvent.Dispatch(changed);
}

void MatchProtocol::OnCaughtUp(const ChallengeModel& challenge) {
    // Comes before the end, so that listeners have the final turn when they are told that the
    // match is over.
    ReadLastTurn(challenge.RoomModel.Properties);
    if (!challenge.Finished || !challenge.ChallengeEndData || hasReportedEnd) return;
    DroppingMalformed(PropKeys::ChallengeEndData, [&] { OnEnded(*challenge.ChallengeEndData); });
}

void MatchProtocol::ReadLastTurn(const PropertyDictionary& properties) {
    if (!properties.ContainsKey(PropKeys::LastTurnTaken)) return;
    DroppingMalformed(PropKeys::LastTurnTaken, [&] {
        events.OnTurnTaken.Dispatch(FromJsonText<TurnModel>(properties.GetString(PropKeys::LastTurnTaken)));
    });
}

} // namespace VeltriaSDK
