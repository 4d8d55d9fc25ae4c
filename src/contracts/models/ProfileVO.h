#pragma once

#include "platform/Picture.h"
#include "platform/Strings.h"

#include <cstdint>
#include <optional>
#include <string>

namespace Quorvex {

/// One player's face and standing, as cards and strips show it.
struct ProfileVO {
    Picture playerPic; ///< Without one, views show the avatar.
    std::string playerName;
    bool isFacebookLoggedIn = false;
    bool isAppleSignedIn = false;
    bool isAppleSignInSupported = false;
    int eloScore = 0;
    std::string countryId;
    std::string playerId;
    bool isOnline = false;
    std::string avatarId;
    std::string avatarColorId;
    bool isActive = false; ///< Seen within the last day.
    std::string activity;
    Picture leagueBorder;
    int trophies2 = 0;
    bool dailyEventRing = false;
    int dailyStarsReceived = 0;
    int dailySocialLevel = 0;
    int lifetimeStarsReceivedLevel = 0;
    int selectedEmojiId = 0;
    std::string activeSkinId;
};

/// What the profile dialog shows of the viewed player and of the signed-in one.
struct ProfileDialogVO {
    std::string playerId; ///< The viewed player's.

    // The signed-in player
    Picture playerProfilePic;
    std::string playerAvatarId;
    std::string playerAvatarColor;
    std::string playerProfileName;
    int playerElo = 0;
    std::string playerCountryCode;

    // The viewed player
    Picture oppProfilePic;
    std::string oppAvatarId;
    std::string oppAvatarColor;
    std::string oppProfileName;
    int oppElo = 0;
    std::string oppCountryCode;
    LocalizedText oppPlayingSinceDate;
    LocalizedText oppLastSeen;
    Picture opponentLeagueBorder;
    bool dailyEventRing = false;
    int oppTotalGamesWon = 0;
    int oppTotalGamesLost = 0;
    int oppTotalGamesDrawn = 0;
    bool oppOnline = false;
    bool oppActive = false;
    bool isBot = false;
    int trophies = 0;
    int league = 0;
    int lifetimeStarsReceivedLevel = 0;
    std::int64_t totalEarnings = 0;
    std::string activeSkinId;

    // Between the two
    int playerWinsCount = 0;
    int playerDrawsCount = 0;
    int opponentWinsCount = 0;
    int opponentDrawsCount = 0;
    int totalGamesCount = 0;
    bool isCommunity = false; ///< Not in the friends list.
    std::optional<std::string> friendType;
    int longPlayStatus = 0; ///< A LongPlayStatus; 0 without a long match.
    bool inGame = false;
};

class IPlayerModel;
struct PublicProfile;
struct Friend;

/// The profile dialog's facts of the signed-in player, of the viewed one (`playerId`) and, when they are friends
/// (`record`), of their games together. The two pictures are the caller's to set.
ProfileDialogVO DescribeForProfileDialog(const IPlayerModel& player, const std::string& playerId,
                                         const PublicProfile& viewed, const Friend* record, std::int64_t serverNow);

/// Asks for one player's picture.
struct GetProfilePictureVO {
    std::string playerId;
    std::string uploadedPicId;
    std::string facebookUserId;
    bool saveOnDisk = false;
};

} // namespace Quorvex
