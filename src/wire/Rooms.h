#pragma once

#include <cstdint>

/// Names and limits of the rooms socket. The messages are described in docs/protocol.md.
namespace Quorvex::Wire::Rooms {

inline constexpr char AppId[] = "quorvex-chess";
inline constexpr char GameVersion[] = "1";

inline constexpr std::int64_t HeartbeatMs = 2000;
inline constexpr std::int64_t SilenceLimitMs = 8000; ///< Either side gives up a link that is silent for so long.

/// The "op" of a message from the client.
namespace ClientOp {
inline constexpr char Hello[] = "hello";
inline constexpr char Ping[] = "ping";
inline constexpr char JoinLobby[] = "joinLobby";
inline constexpr char LeaveLobby[] = "leaveLobby";
inline constexpr char FindRoom[] = "findRoom";
inline constexpr char Rejoin[] = "rejoin";
inline constexpr char LeaveRoom[] = "leaveRoom";
inline constexpr char Raise[] = "raise";
inline constexpr char SetRoom[] = "setRoom";
inline constexpr char SetPlayer[] = "setPlayer";
inline constexpr char SetMaster[] = "setMaster";
} // namespace ClientOp

/// The "op" of a message from the server.
namespace ServerOp {
inline constexpr char Welcome[] = "welcome";
inline constexpr char Refused[] = "refused";
inline constexpr char Pong[] = "pong";
inline constexpr char LobbyJoined[] = "lobbyJoined";
inline constexpr char LobbyLeft[] = "lobbyLeft";
inline constexpr char Joined[] = "joined";
inline constexpr char JoinFailed[] = "joinFailed";
inline constexpr char Left[] = "left";
inline constexpr char Event[] = "event";
inline constexpr char RoomChanged[] = "roomChanged";
inline constexpr char PlayerEntered[] = "playerEntered";
inline constexpr char PlayerLeft[] = "playerLeft";
inline constexpr char PlayerChanged[] = "playerChanged";
inline constexpr char MasterChanged[] = "masterChanged";
inline constexpr char Error[] = "error";
} // namespace ServerOp

/// The "code" of "joinFailed".
namespace JoinError {
inline constexpr int InvalidRequest = -2;
inline constexpr int CreateFailed = 32762;
inline constexpr int RoomNotFound = 32758;
inline constexpr int RoomClosed = 32764;
inline constexpr int RoomFull = 32765;
} // namespace JoinError

/// The "code" of a match event.
enum EventCode : int {
    GET_GAME_START_TIME = 1,
    SEND_GAME_START_TIME = 2,
    TAKE_TURN = 3,
    RESIGN = 4,
    OFFER_DRAW = 5,
    CLAIM_FIFTY_MOVE_DRAW = 6,
    CLAIM_THREEFOLD_REPEAT_DRAW = 7,
    SEND_CHAT_MESSAGE = 8,
    SEND_CHALLENGE_STARTED_INFO = 9,
    SEND_CHALLENGE_ENDED_INFO = 10,
    UPDATE_PLAYER_PROPERTIES = 11,
    SEND_STAR = 12,
    UPDATE_MOOD = 13,
};

constexpr bool ReturnsToSender(int code) {
    return code <= SEND_CHALLENGE_ENDED_INFO;
}

constexpr bool IsMasterOnly(int code) {
    return code == SEND_GAME_START_TIME || code == SEND_CHALLENGE_STARTED_INFO || code == SEND_CHALLENGE_ENDED_INFO;
}

/// Keys of a room's properties.
namespace PropKeys {
inline constexpr char MatchStartKey[] = "SK";
inline constexpr char GameStateKey[] = "GSK";
inline constexpr char MatchStartTime[] = "STK";
inline constexpr char TurnStartTime[] = "TTK";
inline constexpr char MatchFinishedKey[] = "FK";
inline constexpr char ChallengeEndData[] = "CED";
inline constexpr char LastTurnTaken[] = "LTT";
inline constexpr char WinnerId[] = "WinnerId";
} // namespace PropKeys

} // namespace Quorvex::Wire::Rooms
