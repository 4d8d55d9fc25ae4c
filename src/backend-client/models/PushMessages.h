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

} // namespace VeltriaSDK
