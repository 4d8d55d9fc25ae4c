#pragma once

#include "core/Enum.h"

#include <cstdint>
#include <optional>
#include <string>

namespace Quorvex {

/// What kind of match is asked for. The names travel as text; Random and Challenge alone mean five minutes.
QUORVEX_ENUM(ActionCode, Random, Random10, Random30, RandomLong, Challenge, Accept, Challenge10, Challenge30, Random1,
             Challenge1, Random3, Challenge3, RandomBot);

/// Where a challenge was accepted: on the in-app banner, from a device notification, or neither.
QUORVEX_ENUM(NotificationStatus, InGame, OutGame, None);

/// The request for an online match. The placeholders are spelled as peers expect them.
struct ActionData {
    std::string action = "unassigned"; ///< The name of an ActionCode.
    std::string opponentId = "unassinged";
    std::string matchGroup = "unassinged";
    bool isRanked = true;
    std::string avatarId; ///< The challenger's, when accepting.
    std::string avatarBgColor;
    NotificationStatus notificationStatus = NotificationStatus::None;
    std::string acceptActionCode; ///< The code of the challenge being accepted.
    std::optional<std::string> tournamentId;
    std::int64_t betValue = 0;
    bool powerMode = false;
    int powerModeGemsPaid = 0; ///< Given back when the search fails.
    bool isEventMatch = false;
    bool isSpeedChess = false;

    /// The code that sets the time control.
    const std::string& EffectiveActionCode() const { return action == "Accept" ? acceptActionCode : action; }
};

/// What the player chose in the lobby for a random match.
struct MatchInfoVO {
    std::string actionCode;
    std::int64_t betValue = 0;
    bool powerMode = false;
    int powerModeGemsPaid = 0; ///< Given back when the search fails.
    bool isEventMatch = false;
    std::optional<std::string> tournamentId;
    bool isSpeedChess = false;
};

} // namespace Quorvex
