#pragma once

#include "backend-client/realtime/RoomService.h"

namespace VeltriaSDK {

/// What the two players of a room tell each other: match events and room properties. What comes in is raised on the
/// event hub, and what does not parse is dropped.
class MatchProtocol : private Quorvex::Owner {
public:
    MatchProtocol(const RealtimeConnection& connection, RoomService& room, RoomOutbox& outbox, VeltriaEvents& events,
                  const ServerClock& clock);

    /// Restarts the count of the players who have asked for the start time.
    void SetupChallenge() { readyPlayersCount = 0; }
    /// On the master: closes and hides the room and marks the match as started.
    void StartChallenge(const std::string& defaultGameState);
    /// Once both players have asked, the master answers with a time two seconds ahead.
    void GetGameStartTime();

    void TakeTurn(const TurnModel& turn);
    void Resign(const std::string& playerId, bool playerLeft);
    void OfferDraw(const std::string& senderId, const std::string& status);
    void ClaimFiftyMoveDraw();
    void ClaimThreefoldRepeatDraw();
    void SendChatMessage(const std::string& chatMessageJson);
    void SendChallengeStartedInfo(const std::string& challengeId, int masterColor);
    void SendChallengeEndedInfo(const ChallengeEndDataModel& endData);
    /// Publishes the player's record, a JSON object, to the opponent.
    void UpdatePlayerProperties(const Json& record);
    void SendStar();
    void UpdateMood(int moodId);

    // A match that is played through the room's properties instead of events.
    void SubmitTurn(const std::string& gameState, bool isAutoMove, bool isBot);
    void EndMatch(const std::string& gameState, const std::string& winnerId);
    void SetRoomProperties(const Json& properties);
    /// Sends the entries that differ from what the room knows of this player.
    void SetPlayerProperties(const Json& properties);

    // The realtime service's 32-bit times, or 0.
    int MatchStartTime() const;
    int TurnStartTime() const;

    /// While a match event is being raised on the hub: its sender, as the server knows them. Otherwise empty.
    const std::string& EventSender() const { return eventSender; }

private:
    void Raise(int code, const Json& content);
    void OnEvent(int code, const PropertyDictionary& message);
    void OnStartTimeAsked();
    void OnEnded(const std::string& endDataJson);
    void OnPropertiesChanged(const PropertyDictionary& changed);
    void OnCaughtUp(const ChallengeModel& challenge);
    void ReadLastTurn(const PropertyDictionary& properties);
    bool IsMaster() const { return room.Player().IsMasterClient; }
    int TimeProperty(const char* key) const;

    const RealtimeConnection& connection;
    RoomService& room;
    RoomOutbox& outbox;
    VeltriaEvents& events;
    const ServerClock& clock;
    std::string eventSender;
    int readyPlayersCount = 0;
    bool hasReportedEnd = false;
};

} // namespace VeltriaSDK
