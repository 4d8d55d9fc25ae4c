#pragma once

#include "backend-client/json/Fields.h"

namespace VeltriaSDK {

/// What it takes to draw a player's avatar.
struct MiniProfileData {
    OptionalText avatarId;
    OptionalText avatarBgColor;
    OptionalText uploadPicId;
    int eventGlow = 0;
    int league = 0;
    VELTRIA_FIELDS(avatarId, avatarBgColor, uploadPicId, eventGlow, league)
};

using SearchMiniProfileData = MiniProfileData;
using PlayerLeaderboardMiniProfileData = MiniProfileData;

/// The mini profile as an account's avatar address holds it.
struct PlayerMiniProfileData : MiniProfileData {
    VELTRIA_KEYED_FIELDS("0, 1, 2, 3, 4", avatarId, avatarBgColor, uploadPicId, eventGlow, league)
};

} // namespace VeltriaSDK
