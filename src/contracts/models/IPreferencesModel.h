#pragma once

#include "utils/DateTime.h"
#include "wire/Items.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace Quorvex {

/// The state of a free power-up, as a set of bits.
enum class FreePowerUpStatus { CONSUMED = 0, BOUGHT = 1, NOT_CONSUMED = 2, AVAILABLE = 4 };

constexpr FreePowerUpStatus operator|(FreePowerUpStatus a, FreePowerUpStatus b) {
    return static_cast<FreePowerUpStatus>(static_cast<int>(a) | static_cast<int>(b));
}

constexpr bool HasFlags(FreePowerUpStatus status, FreePowerUpStatus flags) {
    return (status | flags) == status;
}

/// The keys of the daily resource counts.
namespace PrefKeys {
inline constexpr char RESOURCE_USED[] = "resourceUsed";
inline constexpr char RESOURCE_GEMS[] = "resourceGems";
inline constexpr char RESOURCE_VIDEOS[] = "resourceVideos";
inline constexpr char RESOURCE_FREE[] = "resourceFree";
inline constexpr char RESOURCE_BUNDLE[] = "resourceBundle";
inline constexpr const char* DAILY_RESOURCE_MAMANGER[] = {RESOURCE_USED, RESOURCE_GEMS, RESOURCE_VIDEOS, RESOURCE_FREE,
                                                          RESOURCE_BUNDLE};
inline constexpr const char* DAILY_RESOURCE_ITEMS[] = {Wire::Item::Ticket, Wire::Item::RatingBooster, Wire::Item::Hint,
                                                       Wire::Item::Key};
} // namespace PrefKeys

/// The preferences that start again each day.
struct DailyPreferences {
    // Play; times in seconds
    int gamesPlayedPerDay = 0;
    int resignCount = 0;
    bool isFirstRankedGameOfTheDayFinished = false;
    float timeSpent1mMatch = 0;
    float timeSpent3mMatch = 0;
    float timeSpent5mMatch = 0;
    float timeSpent10mMatch = 0;
    float timeSpent30mMatch = 0;
    float timeSpentLongMatch = 0;
    float timeSpentCpuMatch = 0;
    std::int64_t blitzStartTime = 0; ///< Server time at which the speed-chess cool-down began; 0 when none runs.
    int blitzCurrentLevel = 0;

    // Ads
    int globalAdsCount = 0;
    int rewardedAdsCount = 0;
    int interstitialAdsCount = 0;
    int pregameAdsPerDayCount = 0;
    int postgameAdsPerDayCount = 0;

    // Sessions and offers
    int sessionsToday = 0;
    float minutesSpentToday = 0;
    float timeAtFloatingBalloonShownToday = 0; ///< A reading of minutesSpentToday.
    bool isFloatingBalloonShownDueToOutOfCoins = false;
    bool isPayDayOfferShownToday = false;

    /// Resource kind to special item to the day's count; holds every kind and item of PrefKeys.
    std::map<std::string, std::map<std::string, int>> dailyResourceManager;
};

/// The preferences that a models reset puts back to these defaults.
struct Preferences : DailyPreferences {
    // The player's choices
    bool isAudioOn = true;
    bool isMusicOn = true;
    bool isSafeMoveOn = false; ///< Not restored by a load.
    bool autoPromotionToQueen = false;
    int defaultTimeControlIndex = 2; ///< 0 to 4 for 1, 3, 5, 10 and 30 minutes.

    // First visits and things shown once
    bool FTUE = true;
    bool isFriendScreenVisited = false;
    bool inventoryTabVisited = false;
    bool shopTabVisited = false;
    bool allStarTabVisited = false;
    bool isLobbyLoadedFirstTime = false;
    bool isCoachTooltipShown = false;
    bool isStrengthTooltipShown = false;
    bool isLeaderboardTooltipShown = false;
    bool isSkipVideoDlgShown = false;
    bool isFloatingBalloonOnboardingShown = false;
    bool isDailyEventOnboardingShown = false;
    bool isDailyEventFirstChallengePlayed = false;
    bool isNotificationPermissionShown = false;
    bool onboardingGamePlayed = false;
    bool playedGameAfterOnboarding = false;
    bool spinWheelUnlockedAnimationPlayed = false;
    bool dailyEventUnlockedAnimationPlayed = false;
    bool puzzleFirstSession = false;
    bool hasShownNewSkinPromo = false;
    bool hasShownNewUpdatePromo = false;
    bool isChessSetGiftPending = false; ///< The first game has paid its gift, and no set has been chosen yet.

    // Rating the app
    bool hasRated = false;
    bool isRateAppDialogueFirstTimeShown = false;
    bool isRateAppDialogueShown = false; ///< Not saved.

    // Launches
    DateTime lastLaunchTime; ///< The last reception of init data; 24 hours later the day is over.
    DateTime attributionLastLaunchTime;
    int continousPlayCount = 0;
    int sessionCount = 0;
    std::string secretId = "not_set";

    // Games
    int gameStartCount = 0;
    int gameFinishedCount = 0;
    int rankedMatchesFinishedCount = 0;
    int gameCount1m = 0;
    int gameCount3m = 0;
    int gameCount5m = 0;
    int gameCount10m = 0;
    int gameCount30m = 0;
    int gameCountLong = 0;
    int gameCountCPU = 0;
    std::string overallFavMode;
    int favModeCount = 0;
    bool isInstallDayOver = false;
    int installDayGameCount = 0;
    std::string installDayFavMode;

    // Power-ups
    int coachUsedCount = 0;
    int strengthUsedCount = 0;
    int cpuPowerUpsUsedCount = 0; ///< Special hints used in the current game against the computer.
    FreePowerUpStatus freeHint = FreePowerUpStatus::NOT_CONSUMED;
    FreePowerUpStatus freeDailyRatingBooster = FreePowerUpStatus::NOT_CONSUMED;
    /// The gems paid for the power mode of a search that has neither become a game nor been given up: the game was
    /// closed during it. The next start gives them back.
    int powerModeRefundDue = 0;

    // Ads and offers
    std::int64_t adSlotId = 0;
    int adSlotImpressions = 0;
    int videoFinishedCount = 0;
    int sessionsBeforePregameAdCount = 0;
    DateTime intervalBetweenPregameAds = DateTime::MaxValue();      ///< When the last ad ran; the maximum before any.
    DateTime timeAtPiggyBankBecameAvailable = DateTime::MinValue(); ///< The minimum while it is not available.
    int currentContinueWithoutAdLevel = 1;
    std::int64_t currentContinueWithoutAdStartTime = 0; ///< Server time.

    // Lessons
    bool isAllLessonsCompleted = false;
    std::int64_t lessonUnlockStartTime = 0; ///< Server time; 0 when no wait runs.
    std::vector<std::string> lessonsUnlocked;
    std::vector<std::string> lessonsRewarded;

    // Attribution milestones
    int retention_DX_index = 0;
    int rv_watched_X_index = 0;
    int is_watched_X_index = 0;
    int session_time_X_index = 0;
    int level_achieved_X_index = 0;
};

/// The game's memory on this device, kept in the save file "prefs".
class IPreferencesModel : public Preferences {
public:
    virtual ~IPreferencesModel() = default;

    bool hasClaimedCheerupReward = false; ///< Survives a models reset.

    /// Starts a new day: clears the daily counters and renews the free rating booster unless it was bought.
    virtual void ResetDailyPrefers() = 0;
};

} // namespace Quorvex
