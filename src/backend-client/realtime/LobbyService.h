#pragma once

#include "backend-client/realtime/RealtimeConnection.h"

namespace VeltriaSDK {

/// The lobby in which this client looks for rooms.
class LobbyService : public Quorvex::Owner {
public:
    LobbyService(RealtimeConnection& connection, VeltriaEvents& events);

    /// Only the newest of several joins under way is reported.
    void JoinLobby(const std::string& name, bool sql);
    void JoinDefaultLobby() { JoinLobby("", false); }
    /// Leads back to the default lobby, unless another has been asked for meanwhile.
    void LeaveLobby();

    std::vector<RoomModel> OpenRooms() const;

    std::optional<LobbyModel> currentLobby;
    bool isSqlLobby = false;
    std::vector<RoomModel> rooms;
    std::vector<LobbyModel> availableLobbies;

private:
    void OnJoined(const Json& message);
    void OnLeft();
    void OnLinkLost();
    void Forget();
    void FailJoin();

    RealtimeConnection& connection;
    VeltriaEvents& events;
    int pendingJoins = 0;
    bool isJoinWanted = false;
};

} // namespace VeltriaSDK
