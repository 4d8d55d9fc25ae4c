#pragma once

#include "utils/OrderedDictionary.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace Quorvex {

/// A reminder that the device shows `delay` seconds after the game was paused.
struct LocalNotification {
    std::string title;
    std::string body;
    int delay = 0;
};

/// The settings that a models reset puts back to these defaults.
struct ResettableSettings {
    // Limits
    int maxLongMatchCount = 2;
    int maxFriendsCount = 2;
    int maxLongMatchCountPremium = 0;
    int maxFriendsCountPremium = 0;
    int maxRecentlyCompletedMatchCount = 10;
    int maxCommunityMatches = 6;

    // Maintenance and updates
    bool maintenanceFlag = false;
    std::string maintenanceMessage;
    std::string maintenanceWarningBgColor;
    std::int64_t maintenanceWarningTimeStamp = 0;
    bool appUpdateFlag = false;
    std::string updateMessage;
    std::string minimumClientVersion;
    std::string updateReleaseBannerMessage;

    // Matchmaking and play
    int matchmakingTimeOut = 15;    ///< Seconds of a ranked search before a bot stands in.
    int matchmakingRandomRange = 0; ///< Bound of the random seconds added to the time-out.
    int opponentHigherEloCap = 0;   ///< Points by which an opponent's shown rating may exceed the player's.
    int opponentLowerEloCapMin = 0; ///< Percent of the player's rating.
    int opponentLowerEloCapMax = 0; ///< Percent of the player's rating.
    float timeoutGetGameStartTime = 5.0f;
    int speedChessTimeIncrement = 5; ///< Seconds a move.
    int autoResignTimeout = 60;      ///< Seconds.

    // Hints
    int hintsAllowedPerGame = 0;
    int advantageThreshold = 0;
    int purchasedHintsThreshold = 0;
    int powerModeFreeHints = 0;

    // Bets
    std::vector<std::int64_t> bettingIncrements;
    std::vector<float> defaultBetIncrementByGamesPlayed; ///< Fractions of the player's coins.
    float matchCoinsMultiplayer = 2.0f;
    int betLossAversionTimer = 5; ///< Seconds.
    float betLossAversionRatio = 0.3f;

    // Rewards and offers
    std::map<std::string, int> inventorySpecialItemsRewardedVideoCost;
    int outOfCoinsRVPayout = 0;
    int bonusCoinsRVTimer = 5; ///< Seconds.
    int piggyBankMaxCap = 0;
    int piggyBankMinCap = 0;
    int piggyBankUnlocksAtLeague = 0;
    int balloonTriggerIntervalInMins = 0;
    float balloonTravelTime = 7.0f; ///< Seconds.
    int puzzleCompletedCoinsReward = 0;
    int paydayRewardGems = 0;
    int showPaydayOfferAfterDays = 0;
    std::vector<float> dailyRewardProgression;
    OrderedDictionary<std::string, int> socialStarsDailyProgression; ///< Stars today, as decimal text, to level.
    bool showContinueWithAd = false;
    bool careerAdEventTriggered = false;
    bool blitzAdEventTriggered = false;

    // Unlocks
    int unlockDailyEventAfterGames = 0;
    int unlockSpinWheelAfterGames = 0;
    int overrideTessivaSpinWheelABTest = 0;
    int unlockPuzzleAfterSessions = 0;
    int sessionDurationForGDPRinMinutes = 0;
    bool showGuestSignupDlg = false;

    // Lessons: waits in minutes, rewards in gems
    int beginnerLessonUnlockDuration = 15;
    int advanceLessonUnlockDuration = 30;
    int strategicLessonUnlockDuration = 180;
    int beginnerLessonReward = 3;
    int advanceLessonReward = 3;
    int strategicLessonReward = 3;

    // Notifications
    int dailyNotificationDeadlineHour = 0;
    int dailyEventRewardReminderBeforeHours = 0;
    std::vector<LocalNotification> localNotifications;
};

/// The game's tuning values, filled from the title data at every sign-in.
class ISettingsModel : public ResettableSettings {
public:
    virtual ~ISettingsModel() = default;

    // These survive a models reset.
    bool maintenanceWarningFlag = false;
    std::string maintenanceWarningMessege;
    std::int64_t allStarLeaderboardLastFetchTime = 0; ///< Unix seconds on the device's clock.
    std::vector<std::int64_t> blitzBettingIncrements;
    int unlockPuzzleAfterHours = 0;
    int speedChessCoolDownHours = 0;

    /// The number of rewarded videos that earn one such item; 0 for an unlisted item.
    virtual int GetInventorySpecialItemsRewardedVideoCost(const std::string& itemKey) const = 0;
    /// An unlisted count gets the level of the progression's last entry.
    virtual int GetDailySocialStarsLevel(int starsReceivedToday) const = 0;
};

} // namespace Quorvex
