/*
 * Describes the general game settings and the leagues as plain structs of values, with ranges and
 * rewards borrowed from the economy settings. GameSettingsModel gathers the sections of one
 * document, and LeagueSettingsModel describes a league for the other. The factory reads both texts
 * when it creates the title model, and a login fails if either document is absent. Member names
 * serve as JSON keys, so they can't be renamed freely. A section may be empty even after a
 * successful read, so test it first.
 */
#pragma once

#include "backend-client/models/EconomySettings.h"

namespace VeltriaSDK {

// The "GameSettings" and "Leagues" documents of the title data. Misspellings are those of the stored documents.

struct MetaSettingsModel {
    int backendAppVersion = 0;
    std::string androidURL;
    std::string iosURL;
    int rateAppThreshold = 0;
    int nthWinsRateApp = 0;
    std::string contactSupportURL;
    // Held as text. A plain string comparison would put "10.0" before "9.0", so versions have to
    // be compared part by part as numbers.
    std::string minimumClientVersion;
    std::string termsURL;
    std::string privacyPolicyURL;
    VELTRIA_FIELDS(backendAppVersion, androidURL, iosURL, rateAppThreshold, nthWinsRateApp, contactSupportURL,
                   minimumClientVersion, termsURL, privacyPolicyURL)
};

// One type serves both the ios and the android section. Its minimum version is a field apart from
// the one in MetaSettingsModel, and nothing here makes the two agree.
struct PlatformSettingsModel {
    std::string minimumClientVersion;
    std::string gameUpdateBannerMsg;
    VELTRIA_FIELDS(minimumClientVersion, gameUpdateBannerMsg)
};

// Repeats two limits that CommonSettingsModel also has under the same names. Nothing here falls
// back from one to the other, so the reader has to choose which set applies.
struct PremiumSettingsModel {
    int maxLongMatchCount = 0;
    int maxFriendsCount = 0;
    VELTRIA_FIELDS(maxLongMatchCount, maxFriendsCount)
};

struct CpuRVRewardsModel {
    // Fractions under text keys, whereas the coins below are a range. Either part can be absent
    // without the other.
    OptionalMap<float> gems;
    std::optional<FloatMinMaxSettingsModel> coins;
    VELTRIA_FIELDS(gems, coins)
};

/// The rewards of one level of the game against the computer.
struct CpuRewardsModel {
    int gems = 0;
    int coins = 0;
    // Optional, so a level can have its plain gems and coins without any rv part.
    std::optional<CpuRVRewardsModel> rv;
    VELTRIA_FIELDS(gems, coins, rv)
};

/// A reminder that fires `delay` seconds after it is scheduled.
struct LocalNotification {
    std::string title;
    std::string body;
    // A span and not a point in time: 3600 means one hour after scheduling, whenever that happens.
    int delay = 0;
    VELTRIA_FIELDS(title, body, delay)
};

// Durations come in several units, told only by the names, so two of them can't be compared
// directly. A balloon interval of 5 minutes, for one, equals 300 on the scale of the travel time,
// which is in seconds.
struct CommonSettingsModel {
    bool maintenanceFlag = false;
    bool appUpdateFlag = false;
    bool maintenanceWarningFlag = false;
    std::string maintenanceWarningMessage;
    std::string maintenanceMessage;
    std::string updateMessage;
    int maxLongMatchCount = 0;
    int maxFriendsCount = 0;
    int maxCommunityMatches = 0;
    int maxRecentlyCompletedMatchCount = 0;
    std::string maintenanceWarningBgColor;
    int hintsAllowedPerGame = 0;
    int dailyNotificationDeadlineHour = 0;
    int dailyEventRewardReminderBeforeHours = 0;
    int matchmakingRandomRange = 0;
    int powerModeFreeHints = 0;
    // 64 bits wide because a present-day time in milliseconds since 1970 does not fit a 32-bit
    // int.
    std::int64_t maintenanceWarningTimeStamp = 0;
    int sessionDurationForGDPRinMinutes = 0;
    int opponentHigherEloCap = 0;
    int getGameStartTimeOut = 0;
    int betLossAversionTimer = 0;
    float betLossAversionRatio = 0;
    float matchCoinsMultiplyer = 0;
    int balloonTriggerIntervalInMins = 0;
    int balloonTravelTimeInSecs = 0;
    // The maximum is declared before the minimum, the reverse of MinMaxSettingsModel. Take care
    // when filling the two by position.
    int piggyBankMaxCap = 0;
    int piggyBankMinCap = 0;
    int piggyBankRewardPerGame = 0;
    int piggyBankUnlocksAtLeague = 0;
    int piggyBankExpirationInDays = 0;
    int unlockDailyEventAfterGames = 0;
    int unlockPuzzleAfterSessions = 0;
    int unlockPuzzleAfterHours = 0;
    int speedChessCoolDownHours = 0;
    int speedChessTimeIncrement = 0;
    int puzzleCompletedCoinsReward = 0;
    int showPaydayOfferAfterDays = 0;
    int bonusCoinsRVTimer = 0;
    float bonusCoinsFreeRatio = 0;
    float bonusCoinsRVRatio = 0;
    // Each key leads to a list whose length the type does not fix, so check the size before
    // indexing.
    OptionalMap<std::vector<int>> bonusCoinsRewards;
    // A range, while opponentHigherEloCap is a single number. The lower side is also optional, so
    // code that handles both sides can't treat them alike.
    std::optional<MinMaxSettingsModel> opponentLowerEloCap;
    std::optional<PlatformSettingsModel> ios;
    std::optional<PlatformSettingsModel> android;
    std::optional<PremiumSettingsModel> premium;
    // Steps are found by position here, but by text key in the map below. An index for this list
    // has to be kept below its size.
    OptionalList<float> dailyRewardProgression;
    OptionalMap<int> socialStarsDailyProgression;
    // Keyed by text, so a numeric level has to be turned into a string for the lookup.
    OptionalMap<CpuRewardsModel> cpuModeRewards;
    OptionalMap<LocalNotification> localNotifications;
    int beginnerLessonUnlockDuration = 0;
    int advanceLessonUnlockDuration = 0;
    int strategicLessonUnlockDuration = 0;
    int autoResignTimeout = 0;
    int beginnerLessonReward = 0;
    int advanceLessonReward = 0;
    int strategicLessonReward = 0;
    bool showContinueWithAd = false;
    VELTRIA_FIELDS(maintenanceFlag, appUpdateFlag, maintenanceWarningFlag, maintenanceWarningMessage,
                   maintenanceMessage, updateMessage, maxLongMatchCount, maxFriendsCount, maxCommunityMatches,
                   maxRecentlyCompletedMatchCount, maintenanceWarningBgColor, hintsAllowedPerGame,
                   dailyNotificationDeadlineHour, dailyEventRewardReminderBeforeHours, matchmakingRandomRange,
                   powerModeFreeHints, maintenanceWarningTimeStamp, sessionDurationForGDPRinMinutes,
                   opponentHigherEloCap, getGameStartTimeOut, betLossAversionTimer, betLossAversionRatio,
                   matchCoinsMultiplyer, balloonTriggerIntervalInMins, balloonTravelTimeInSecs, piggyBankMaxCap,
                   piggyBankMinCap, piggyBankRewardPerGame, piggyBankUnlocksAtLeague, piggyBankExpirationInDays,
                   unlockDailyEventAfterGames, unlockPuzzleAfterSessions, unlockPuzzleAfterHours,
                   speedChessCoolDownHours, speedChessTimeIncrement, puzzleCompletedCoinsReward,
                   showPaydayOfferAfterDays, bonusCoinsRVTimer, bonusCoinsFreeRatio, bonusCoinsRVRatio,
                   bonusCoinsRewards, opponentLowerEloCap, ios, android, premium, dailyRewardProgression,
                   socialStarsDailyProgression, cpuModeRewards, localNotifications, beginnerLessonUnlockDuration,
                   advanceLessonUnlockDuration, strategicLessonUnlockDuration, autoResignTimeout, beginnerLessonReward,
                   advanceLessonReward, strategicLessonReward, showContinueWithAd)
};

// The capitals are part of the keys, as JSON keys are case-sensitive.
struct MatchSettingsModel {
    int GAME_START_DELAY = 0;
    int STANDARD_DURATION = 0;
    int LONG_PLAY_DURATION = 0;
    VELTRIA_FIELDS(GAME_START_DELAY, STANDARD_DURATION, LONG_PLAY_DURATION)
};

struct CommunitySettingsModel {
    int expireAfterSeconds = 0;
    // The upper bound comes first here too, so a positional initializer has to give the maximum
    // before the minimum.
    int maxSuggests = 0;
    int minSuggests = 0;
    int domesticPct = 0;
    VELTRIA_FIELDS(expireAfterSeconds, maxSuggests, minSuggests, domesticPct)
};

struct FriendsSettingsModel {
    // 64 bits, unlike the expiry in CommunitySettingsModel, although both count seconds. Copying
    // this one into an int may lose its upper bits.
    std::int64_t searchExpireAfterSeconds = 0;
    int searchPageMax = 0;
    VELTRIA_FIELDS(searchExpireAfterSeconds, searchPageMax)
};

// Root of the "GameSettings" document. Optional sections keep an absent section apart from one
// whose numbers are all 0.
struct GameSettingsModel {
    std::optional<MetaSettingsModel> Meta;
    std::optional<CommonSettingsModel> Common;
    std::optional<MatchSettingsModel> Match;
    std::optional<CommunitySettingsModel> Community;
    std::optional<FriendsSettingsModel> Friends;
    std::optional<MinMaxSettingsModel> MatchMakingEloCap;
    OptionalList<std::string> AvatarBgColors;
    std::string videoLessonsBaseURL;
    VELTRIA_FIELDS(Meta, Common, Match, Community, Friends, MatchMakingEloCap, AvatarBgColors, videoLessonsBaseURL)
};

// Has gems alone and is therefore a type of its own; the daily reward of a league uses RewardData,
// which has coins as well.
struct LeagueQualificationRewardData {
    int gems = 0;
    VELTRIA_FIELDS(gems)
};

struct LeagueQualificationData {
    int trophies = 0;
    std::optional<LeagueQualificationRewardData> reward;
    VELTRIA_FIELDS(trophies, reward)
};

/// Trophies for a won and for a lost game.
struct LeagueTrophiesData {
    int win = 0;
    int loss = 0;
    VELTRIA_FIELDS(win, loss)
};

using LeagueDailyRewardData = RewardData;

// Trophies occur twice with different meanings: those under qualification are a single number, and
// those under trophies are a pair for a win and a loss. Each part is optional by itself.
struct LeagueSettingsModel {
    std::string name;
    std::optional<LeagueQualificationData> qualification;
    std::optional<LeagueTrophiesData> trophies;
    std::optional<LeagueDailyRewardData> dailyReward;
    VELTRIA_FIELDS(name, qualification, trophies, dailyReward)
};

} // namespace VeltriaSDK
