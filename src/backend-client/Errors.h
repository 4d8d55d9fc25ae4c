#pragma once

#include "core/Enum.h"

namespace VeltriaSDK::Errors {

inline constexpr char NOT_AUTHENTICATED[] =
    "Player is not authenticated :: Please atuhenticate player before connecting mutliplayer.";

/// Why a realtime link ended; the names are the cause texts of the connection events.
QUORVEX_ENUM(Connection, None, InvalidAuthentication, AuthenticationFailed, ClientTimeout, ServerTimeout, Exception,
             ConnectionFailed);

QUORVEX_ENUM(Matchmaking, WrongLobby, CreateMatchFailed, JoinMatchFailed, Unknown, MatchNotFound, MatchClosed,
             MatchFull, CantJoinLobby);

enum class Severity { Debug, Info };

} // namespace VeltriaSDK::Errors
