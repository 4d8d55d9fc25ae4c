#pragma once

#include "platform/Picture.h"
#include "platform/Strings.h"
#include "utils/DateTime.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>

namespace Quorvex {

class ISettingsModel;

/// Another player's public data.
struct PublicProfile {
    /// Player id to the rating shown in place of the real one, for opponents whose rating was brought near the
    /// player's.
    static inline std::map<std::string, int> fakeEloScores;

    std::string playerId;
    std::string name;
    std::string countryId;
    std::string facebookUserId;

    // Looks
    Picture profilePicture;
    std::string uploadedPicId;
    std::string avatarId;
    std::string avatarBgColorId;
    Picture leagueBorder;
    bool dailyEventRing = false;
    std::string activeSkinId;
    int selectedEmojiId = 0;

    // Presence
    bool isOnline = false;
    std::string creationDate;        ///< As a long date text.
    LocalizedText creationDateShort; ///< As a short date text, in the language of the moment.
    std::string lastSeen;            ///< As a long date text.
    DateTime lastSeenDateTime;       ///< UTC.

    // Standing
    int storedEloScore = 0; ///< Written here, read through eloScore().
    int totalGamesWon = 0;
    int totalGamesLost = 0;
    int totalGamesDrawn = 0;
    int league = 0;
    int trophies2 = 0;
    std::int64_t totalEarnings = 0;
    int dailyStarsReceived = 0;
    int lifetimeStarsReceivedLevel = 0;

    /// The rating to show: the entry of fakeEloScores when there is one.
    int eloScore() const;
    /// Whether the player was seen within a day of the given server time.
    bool isActive(std::int64_t serverTimestamp) const;
    int GetDailySocialStarsLevel(const ISettingsModel& settings) const;
};

using PublicProfilePtr = std::shared_ptr<PublicProfile>;

} // namespace Quorvex
