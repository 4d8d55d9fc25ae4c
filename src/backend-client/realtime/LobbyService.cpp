/*
 * Keeps the current lobby and its rooms in step with the server's joined and left messages. A join
 * is sent at once, but the state is filled in only when its reply comes, and a count of unanswered
 * joins decides which reply matters. Leaving or losing the link empties the current lobby and the
 * rooms.
 */
#include "backend-client/realtime/LobbyService.h"

#include "wire/Rooms.h"

#include <nlohmann/json.hpp>

namespace VeltriaSDK {

using namespace Quorvex::Wire::Rooms;

LobbyService::LobbyService(RealtimeConnection& connection, VeltriaEvents& events)
    : connection(connection), events(events) {
    Listen(connection.lost, &LobbyService::OnLinkLost);
    Listen(connection.received, [this](const std::string& op, const PropertyDictionary& message) {
        if (op == ServerOp::LobbyJoined) OnJoined(message.AsJson());
        if (op == ServerOp::LobbyLeft) OnLeft();
    });
}

void LobbyService::JoinLobby(const std::string& name, bool sql) {
    if (currentLobby && currentLobby->Name != name) LeaveLobby();
    if (!connection.Send(ClientOp::JoinLobby, {{"name", name}, {"sql", sql}})) return FailJoin();
    ++pendingJoins;
    isJoinWanted = true;
}

void LobbyService::LeaveLobby() {
    if (currentLobby || isJoinWanted) connection.Send(ClientOp::LeaveLobby);
    Forget();
}

std::vector<RoomModel> LobbyService::OpenRooms() const {
    std::vector<RoomModel> open = rooms;
    std::erase_if(open, [](const RoomModel& room) { return !room.IsOpen || room.PlayerCount >= room.MaxPlayers; });
    return open;
}

void LobbyService::OnJoined(const Json& message) {
    // With joins for A and B under way the count is 2: A's reply brings it to 1 and is skipped,
    // B's brings it to 0 and is taken. A join given up by `LeaveLobby` still uses up its reply,
    // but is not reported.
    if (pendingJoins == 0 || --pendingJoins > 0 || !std::exchange(isJoinWanted, false)) return;
    const auto name = MemberOf<std::string>(message, "name");
    isSqlLobby = MemberOf<bool>(message, "sql");
    rooms = MemberOf<std::vector<RoomModel>>(message, "rooms");
    availableLobbies = MemberOf<std::vector<LobbyModel>>(message, "lobbies");

    const auto listed = std::ranges::find(availableLobbies, name, &LobbyModel::Name);
    currentLobby = listed == availableLobbies.end() ? LobbyModel{name} : *listed;
    events.OnLobbyJoinEvent.Dispatch(name);
    events.OnRoomListUpdateEvent.Dispatch(rooms);
}

void LobbyService::OnLeft() {
    events.OnLobbyLeaveEvent.Dispatch();
    // A listener of the event above may already have asked for a lobby; the pending join then
    // keeps the default one from replacing it.
    if (pendingJoins == 0 && !currentLobby) JoinDefaultLobby();
}

void LobbyService::OnLinkLost() {
    if (isJoinWanted) FailJoin();
    pendingJoins = 0;
    Forget();
}

void LobbyService::Forget() {
    currentLobby.reset();
    isSqlLobby = isJoinWanted = false;
    rooms.clear();
}

void LobbyService::FailJoin() {
    Delay(0, [this] { events.OnJoinLobbyFailed.Dispatch(Errors::Matchmaking::CantJoinLobby); });
}

} // namespace VeltriaSDK
