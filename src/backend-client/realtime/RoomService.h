#pragma once

#include "backend-client/realtime/LobbyService.h"
#include "backend-client/realtime/RoomOutbox.h"

namespace VeltriaSDK {

/// This client's seat: finds a room, follows its players and properties, and takes the seat again after a lost link.
class RoomService : public Quorvex::Owner {
public:
    RoomService(RealtimeConnection& connection, const LobbyService& lobby, RoomOutbox& outbox, VeltriaEvents& events);

    void JoinRandomRoom(const MatchmakingSettings& settings, const OptionalText& sqlFilter);
    /// Any room will do; one that has to be created gets the last settings.
    void JoinRandomRoom();
    void RejoinRoom(const std::string& name);
    /// Gives up the seat for good, or the search for one.
    void ExitRoom();
    /// Makes the next player the master. False when nobody else is there.
    bool PassMasterRole();

    std::optional<ChallengeModel> CurrentChallenge() const;
    /// This client's player; outside a room it has only its user id.
    GamePlayerModel Player() const;

    /// A new seat was taken; none of its events has come yet.
    Quorvex::Signal<> seated;
    /// Each event of the room once, in order: its code and the whole message.
    Quorvex::Signal<int, PropertyDictionary> eventReceived;
    Quorvex::Signal<PropertyDictionary> propertiesChanged;
    /// A started match was rejoined, and its missed events have come.
    Quorvex::Signal<ChallengeModel> caughtUp;

private:
    struct Seat {
        std::string lobbyName;
        bool isSqlLobby = false;
        RoomModel room;
        int actor = 0;
        std::int64_t lastSeq = 0;
    };
    enum class Pending { Nothing, Join, Rejoin };

    void Request(const char* op, const Json& fields);
    void OnEstablished();
    void OnLinkLost();
    void OnMessage(const std::string& op, const PropertyDictionary& message);
    void OnJoined(const Json& message);
    void CatchUp(const RoomModel& before, const std::vector<PropertyDictionary>& missed);
    void OnJoinFailed(int code);
    void OnEvent(const PropertyDictionary& message);
    void OnRoomChanged(const Json& message);
    void OnPlayerEntered(const GamePlayerModel& player);
    void OnPlayerLeft(const std::string& userId, bool inactive);
    void OnPlayerChanged(const Json& message);
    void AnnounceArrival();
    void AnnounceMaster();
    void FailJoin(Errors::Matchmaking error);
    void ForgetSeat();

    RealtimeConnection& connection;
    const LobbyService& lobby;
    RoomOutbox& outbox;
    VeltriaEvents& events;
    MatchmakingSettings matchmakingSettings;
    std::optional<Seat> seat;
    Pending pending = Pending::Nothing;
    int pendingLeaves = 0; ///< Until these are answered, whatever comes is about a room that we have left.
};

} // namespace VeltriaSDK
