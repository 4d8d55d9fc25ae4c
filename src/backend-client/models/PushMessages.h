#pragma once

#include "backend-client/models/MiniProfile.h"

namespace VeltriaSDK {

/// A friend's invitation to a match.
struct MatchInviteMessageData {
    std::string title;
    std::string body;
    std::string senderPlayerId;
    std::optional<SearchMiniProfileData> senderMiniProfile;
    std::int64_t creationTimestamp = 0;
    std::string actionCode;
    VELTRIA_FIELDS(title, body, senderPlayerId, senderMiniProfile, creationTimestamp, actionCode)
};

struct OnlineStatusNotifyMessageData {
    std::string playerId;
    bool isOnline = false;
    VELTRIA_FIELDS(playerId, isOnline)
};

/// Where a player stands after a match that ended when they had left it.
struct MatchSettledMessageData {
    std::string challengeId;
    std::int64_t coins = 0;
    int eloScore = 0;
    int trophies = 0;
    int totalGamesWon = 0;
    int totalGamesLost = 0;
    int totalGamesDrawn = 0;
    VELTRIA_FIELDS(challengeId, coins, eloScore, trophies, totalGamesWon, totalGamesLost, totalGamesDrawn)
};

} // namespace VeltriaSDK
