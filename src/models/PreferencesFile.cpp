/*
 * Carries the preferences between the model and its save file by way of one table,
 * SAVED_PREFERENCES, which pairs a key with a member of the model. Read and Write both walk that
 * table, so a new preference of a known type needs one line there to be loaded and saved. The
 * ReadValue and WriteValue overloads decide how a type is stored: times as text, lists as one key
 * per element, the rest as they are. The counters in dailyResourceManager are outside the table
 * and follow in a loop of their own.
 */
#include "models/PreferencesFile.h"

#include "contracts/models/IPreferencesModel.h"
#include "platform/storage/ILocalDataService.h"

#include <variant>

namespace Quorvex::PreferencesFile {
namespace {

using P = IPreferencesModel;
using TextList = std::vector<std::string>;

// Holds a pointer to a member, not to a value, so the one constant table serves whichever model
// object is passed in.
struct SavedPreference {
    const char* key;
    // A preference of a further type needs its pointer type added here, and ReadValue and
    // WriteValue have to compile for it, since std::visit builds the call for each alternative.
    std::variant<bool P::*, int P::*, std::int64_t P::*, float P::*, std::string P::*, FreePowerUpStatus P::*,
                 DateTime P::*, TextList P::*>
        member;
};

/// Every version has saved these, so a file without them is damaged.
constexpr const char* REQUIRED_KEYS[] = {"audioState", "musicState"};

// The keys are what saved files contain: renaming one makes its stored value unreachable, while a
// member can be renamed freely. Some differ from their member, as lastLaunchDay, which holds
// lastLaunchTime. Keys must stay unique, and must not equal a list's name followed by an index, or
// two values would share one entry.
const SavedPreference SAVED_PREFERENCES[] = {
    {"audioState", &P::isAudioOn},
    {"musicState", &P::isMusicOn},
    {"adSlotId", &P::adSlotId},
    {"adSlotImpressions", &P::adSlotImpressions},
    {"hasRated", &P::hasRated},
    {"isSafeMoveOn", &P::isSafeMoveOn},
    {"isFriendScreenVisited", &P::isFriendScreenVisited},
    {"isCoachTooltipShown", &P::isCoachTooltipShown},
    {"isStrengthTooltipShown", &P::isStrengthTooltipShown},
    {"isLobbyLoadedFirstTime", &P::isLobbyLoadedFirstTime},
    {"coachUsedCount", &P::coachUsedCount},
    {"strengthUsedCount", &P::strengthUsedCount},
    {"timeSpent1mMatch", &P::timeSpent1mMatch},
    {"timeSpent3mMatch", &P::timeSpent3mMatch},
    {"timeSpent5mMatch", &P::timeSpent5mMatch},
    {"timeSpent10mMatch", &P::timeSpent10mMatch},
    {"timeSpent30mMatch", &P::timeSpent30mMatch},
    {"timeSpentLongMatch", &P::timeSpentLongMatch},
    {"timeSpentCpuMatch", &P::timeSpentCpuMatch},
    {"lastLaunchDay", &P::lastLaunchTime},
    {"videoFinishedCount", &P::videoFinishedCount},
    {"continousPlayCount", &P::continousPlayCount},
    {"gameStartCount", &P::gameStartCount},
    {"gameFinishedCount", &P::gameFinishedCount},
    {"attributionLastLaunchDay", &P::attributionLastLaunchTime},
    {"globalAdsCount", &P::globalAdsCount},
    {"rewardedAdsCount", &P::rewardedAdsCount},
    {"interstitialAdsCount", &P::interstitialAdsCount},
    {"resignCount", &P::resignCount},
    {"skipDlgShown", &P::isSkipVideoDlgShown},
    {"sessionCount", &P::sessionCount},
    {"sessionsBeforePregameAdCount", &P::sessionsBeforePregameAdCount},
    {"pregameAdsPerDayCount", &P::pregameAdsPerDayCount},
    {"postgameAdsPerDayCount", &P::postgameAdsPerDayCount},
    {"intervalBetweenPregameAds", &P::intervalBetweenPregameAds},
    {"autoPromotionToQueen", &P::autoPromotionToQueen},
    {"rankedMatchesFinishedCount", &P::rankedMatchesFinishedCount},
    {"firstRankedGameOfTheGame", &P::isFirstRankedGameOfTheDayFinished},
    {"isInstallDayOver", &P::isInstallDayOver},
    {"installDayGameCount", &P::installDayGameCount},
    {"installDayFavMode", &P::installDayFavMode},
    {"overallFavMode", &P::overallFavMode},
    {"favModeCount", &P::favModeCount},
    {"gameCount1m", &P::gameCount1m},
    {"gameCount3m", &P::gameCount3m},
    {"gameCount5m", &P::gameCount5m},
    {"gameCount10m", &P::gameCount10m},
    {"gameCount30m", &P::gameCount30m},
    {"gameCountLong", &P::gameCountLong},
    {"gameCountCPU", &P::gameCountCPU},
    {"lessonsCompleted", &P::isAllLessonsCompleted},
    {"cpuPowerupsUsed", &P::cpuPowerUpsUsedCount},
    {"inventoryTabVisited", &P::inventoryTabVisited},
    {"shopTabVisited", &P::shopTabVisited},
    {"allStarTabVisited", &P::allStarTabVisited},
    {"rateDialogueShownFirstTime", &P::isRateAppDialogueFirstTimeShown},
    {"freeHint", &P::freeHint},
    {"freeDailyRatingBooster", &P::freeDailyRatingBooster},
    {"gamesPlayedPerDay", &P::gamesPlayedPerDay},
    {"isLeaderboardTooltipShown", &P::isLeaderboardTooltipShown},
    {"ftue", &P::FTUE},
    {"piggyBankAvailable", &P::timeAtPiggyBankBecameAvailable},
    {"floatingBalloonOnboarding", &P::isFloatingBalloonOnboardingShown},
    {"minutesSpentToday", &P::minutesSpentToday},
    {"floatingBalloonShownTime", &P::timeAtFloatingBalloonShownToday},
    {"outOfCoinsFloatingBalloon", &P::isFloatingBalloonShownDueToOutOfCoins},
    {"dailyEventOnboarding", &P::isDailyEventOnboardingShown},
    {"notificationPermission", &P::isNotificationPermissionShown},
    {"dailyEventFirstChallengePlayed", &P::isDailyEventFirstChallengePlayed},
    {"sessions_today", &P::sessionsToday},
    {"secretId", &P::secretId},
    {"defaultTimeControlIndex", &P::defaultTimeControlIndex},
    {"spinWheelUnlocked", &P::spinWheelUnlockedAnimationPlayed},
    {"onboardingGamePlayed", &P::onboardingGamePlayed},
    {"playedGameAfterOnboarding", &P::playedGameAfterOnboarding},
    {"puzzleFirstSession", &P::puzzleFirstSession},
    {"dailyEventUnlocked", &P::dailyEventUnlockedAnimationPlayed},
    {"blitzCurrentLevel", &P::blitzCurrentLevel},
    {"blitzStartTime", &P::blitzStartTime},
    {"lessonUnlockTime", &P::lessonUnlockStartTime},
    {"continueWithoutAdStartTime", &P::currentContinueWithoutAdStartTime},
    {"newSkinPromoShown", &P::hasShownNewSkinPromo},
    {"newUpdatePromoShown", &P::hasShownNewUpdatePromo},
    {"chessSetGiftPending", &P::isChessSetGiftPending},
    {"continueWithoutAdLevel", &P::currentContinueWithoutAdLevel},
    {"hasClaimedCheerupReward", &P::hasClaimedCheerupReward},
    {"powerModeRefundDue", &P::powerModeRefundDue},
    {"isPayDayOfferShownToday", &P::isPayDayOfferShownToday},
    {"lessonsUnlocked", &P::lessonsUnlocked},
    {"lessonsRewarded", &P::lessonsRewarded},
    {"retentionDX", &P::retention_DX_index},
    {"RVwatchedX", &P::rv_watched_X_index},
    {"ISWatchedX", &P::is_watched_X_index},
    {"sessionTimeX", &P::session_time_X_index},
    {"levelAchievedX", &P::level_achieved_X_index},
};

// A key the file lacks leaves the value as it was, so a newly added preference keeps what the
// model already holds.
template <class T>
void ReadValue(const ILocalDataReader& reader, const std::string& key, T& value) {
    if (reader.HasKey(key)) value = reader.Read<T>(key);
}

// Being no template, this overload wins over the one above for a DateTime, which is stored as
// text.
void ReadValue(const ILocalDataReader& reader, const std::string& key, DateTime& time) {
    if (reader.HasKey(key)) time = DateTime::FromBinaryText(reader.Read<std::string>(key));
}

/// A list has one key an element, its name followed by the index, and ends at the first index that is missing.
void ReadValue(const ILocalDataReader& reader, const std::string& name, TextList& list) {
    // Emptied even when the file has no element, unlike the other kinds, which keep their old
    // value.
    list.clear();
    // With name0, name1 and name3 in the file, the list gets two elements and name3 is not
    // reached.
    for (int index = 0; reader.HasKey(name + std::to_string(index)); ++index) {
        list.push_back(reader.Read<std::string>(name + std::to_string(index)));
    }
}

template <class T>
void WriteValue(ILocalDataWriter& writer, const std::string& key, const T& value) {
    writer.Write(key, value);
}

void WriteValue(ILocalDataWriter& writer, const std::string& key, const DateTime& time) {
    writer.Write(key, time.ToBinaryText());
}

void WriteValue(ILocalDataWriter& writer, const std::string& name, const TextList& list) {
    // A list of 2 writes name0 and name1 and deletes name2. An older name3 may remain, but reading
    // stops at the gap, and growing to 3 moves the gap to name3.
    for (std::size_t index = 0; index < list.size(); ++index)
        writer.Write(name + std::to_string(index), list[index]);
    // Cuts off what a longer list has left in the file.
    writer.DeleteKey(name + std::to_string(list.size()));
}

} // namespace

void Read(const ILocalDataReader& reader, IPreferencesModel& preferences) {
    // Checked before anything is assigned, so a file without these keys throws and leaves the
    // preferences untouched.
    for (const char* key : REQUIRED_KEYS) {
        if (!reader.HasKey(key)) throw KeyNotFoundException(key);
    }
    for (const SavedPreference& saved : SAVED_PREFERENCES) {
        // visit passes the member pointer with its real type, which picks the ReadValue overload;
        // preferences.*member is the field itself, so the read assigns straight into the model.
        std::visit([&](auto member) { ReadValue(reader, saved.key, preferences.*member); }, saved.member);
    }
    // Goes by the kinds and items already in the map, so those have to be there before Read; a
    // saved counter for an item not listed is ignored. The key joins both names with nothing
    // between: "a" and "b" give "ab".
    for (auto& [kind, counts] : preferences.dailyResourceManager) {
        for (auto& [item, count] : counts)
            ReadValue(reader, kind + item, count);
    }
    // Safe moves cost power-ups, so they are switched off at every start.
    preferences.isSafeMoveOn = false;
    // Without a saved slot the impressions start again from 0. This has to follow the loop, which
    // may have read a count.
    if (!reader.HasKey("adSlotId")) preferences.adSlotImpressions = 0;
}

void Write(ILocalDataWriter& writer, const IPreferencesModel& preferences) {
    for (const SavedPreference& saved : SAVED_PREFERENCES) {
        std::visit([&](auto member) { WriteValue(writer, saved.key, preferences.*member); }, saved.member);
    }
    // Uses the same joined keys as Read, so a change to one has to be made in both.
    for (const auto& [kind, counts] : preferences.dailyResourceManager) {
        for (const auto& [item, count] : counts)
            writer.Write(kind + item, count);
    }
}

} // namespace Quorvex::PreferencesFile
