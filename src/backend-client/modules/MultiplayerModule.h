#pragma once

#include "backend-client/api/Session.h"
#include "backend-client/realtime/MatchProtocol.h"

namespace VeltriaSDK {

/// The parts that a match is played on, made before the protocol that uses them.
struct RealtimeMultiplayerService {
    RealtimeMultiplayerService(ITransport& transport, VeltriaEvents& events, const ServerClock& clock)
        : link(transport, events), lobby(link, events), sender(link, events, clock),
          rooms(link, lobby, sender, events) {}

    RealtimeConnection link;
    LobbyService lobby;
    RoomOutbox sender;
    RoomService rooms;
};

/// The one door to live matches: the connection, lobbies and rooms here, and the match's own messages in
/// `MatchProtocol`. Every outcome arrives on the event hub.
class MultiplayerModule : private RealtimeMultiplayerService, public MatchProtocol {
public:
    MultiplayerModule(const Session& session, VeltriaEvents& events, const ServerClock& clock)
        : RealtimeMultiplayerService(session.transport, events, clock),
          MatchProtocol(link, rooms, sender, events, clock), session(session) {}

    /// Throws std::logic_error until the player is signed in and has a realtime token.
    void Connect();
    void Recover() { link.Recover(); }
    void Disconnect() { link.Disconnect(); }
    bool IsConnected() const { return link.IsConnected(); }

    const std::string& UserId() const { return link.userId; }
    GamePlayerModel Player() const { return rooms.Player(); }
    int ServerTime() const { return link.ServerTime(); }
    int TotalPlayers() const { return link.playersOnline; }

    void JoinLobby(const std::string& name, bool sql) { lobby.JoinLobby(name, sql); }
    void JoinDefaultLobby() { lobby.JoinDefaultLobby(); }
    void LeaveLobby() { lobby.LeaveLobby(); }
    const std::optional<LobbyModel>& CurrentLobby() const { return lobby.currentLobby; }
    const std::vector<LobbyModel>& AvailableLobbies() const { return lobby.availableLobbies; }
    const std::vector<RoomModel>& GetLobbyRooms() const { return lobby.rooms; }
    std::vector<RoomModel> OpenRooms() const { return lobby.OpenRooms(); }

    /// Joins a room that fits, or creates one. The filter names the range filters by their keys.
    void JoinRandomRoom(const MatchmakingSettings& settings, const OptionalText& sqlFilter = std::nullopt) {
        rooms.JoinRandomRoom(settings, sqlFilter);
    }
    void JoinRandomRoom() { rooms.JoinRandomRoom(); }
    void RejoinRoom(const std::string& name) { rooms.RejoinRoom(name); }
    /// Absent outside a room.
    std::optional<ChallengeModel> CurrentChallenge() const { return rooms.CurrentChallenge(); }

    /// Leaves the room for good, or ends the search for one.
    void ExitRoom() { rooms.ExitRoom(); }
    void ExitChallenge() { ExitRoom(); }

    /// For a game that is about to stop running: a master hands its role on, or disconnects when it is alone.
    void SwitchMasterClientAsap();

private:
    const Session& session;
};

} // namespace VeltriaSDK
