#pragma once

#include "core/Enum.h"

#include <cstdint>
#include <string>

namespace Quorvex {

/// The state of the long match with one friend. DEFAULT is no match.
QUORVEX_ENUM(LongPlayStatus, DEFAULT, NEW_CHALLENGE, WAITING_FOR_ACCEPT, DECLINED, PLAYER_TURN, OPPONENT_TURN,
             PLAYER_WON, OPPONENT_WON, DRAW, OFFER_DRAW);

/// Why no long match was made.
QUORVEX_ENUM(CreateLongMatchAbortReason, Unassigned, CreateFailed, LimitReached, SelfLimitReached, Pending, Blocked);

/// What a friend's bar shows of the long match. Times are milliseconds.
struct LongPlayStatusVO {
    std::string playerId;
    LongPlayStatus longPlayStatus = LongPlayStatus::DEFAULT;
    std::int64_t lastActionTime = 0;
    std::int64_t playerTimer = 0;
    std::int64_t opponentTimer = 0;
    bool isGameCanceled = false;
    bool isPlayerTurn = false;
    bool isRanked = false;
    bool offerDraw = false;
    std::int64_t flagMask = 0;
    std::int64_t lastMatchTimestamp = 0;
};

} // namespace Quorvex
