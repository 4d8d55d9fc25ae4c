/*
 * Turns the title data of a sign-in into the values that the rest of the game reads from its
 * models. Apply runs the steps in turn: app info, then the common, economy, ads and rewards
 * settings, then lessons and leagues. The free functions each fill one model from one object of
 * the data, while the members write to the injected models directly. At the end the metadata model
 * is pointed at the filled models and the leagues signal goes out, so its listeners find
 * everything in place.
 */
#include "features/backend/sign-in/TitleSettings.h"

#include "core/Log.h"
#include "platform/device/EngineInfo.h"
#include "wire/Items.h"

namespace Quorvex {
namespace {

constexpr int SECONDS_PER_MINUTE = 60;

// Gives a copy of the value, or a default-built one when it is missing. A setting filled through
// this is therefore reset by an absent field, whereas one behind an if keeps what it had.
template <class T>
T OrEmpty(const std::optional<T>& value) {
    return value.value_or(T{});
}

// The premium and Android objects are optional on their own, so either can be absent while the
// other limits and notices are still refreshed.
void FillLimitsAndNotices(ISettingsModel& settings, const VeltriaSDK::CommonSettingsModel& common) {
    settings.maxLongMatchCount = common.maxLongMatchCount;
    settings.maxFriendsCount = common.maxFriendsCount;
    settings.maxRecentlyCompletedMatchCount = common.maxRecentlyCompletedMatchCount;
    settings.maxCommunityMatches = common.maxCommunityMatches;
    if (common.premium) {
        settings.maxLongMatchCountPremium = common.premium->maxLongMatchCount;
        settings.maxFriendsCountPremium = common.premium->maxFriendsCount;
    }

    settings.maintenanceFlag = common.maintenanceFlag;
    settings.maintenanceMessage = common.maintenanceMessage;
    settings.maintenanceWarningFlag = common.maintenanceWarningFlag;
    settings.maintenanceWarningMessege = common.maintenanceWarningMessage;
    settings.maintenanceWarningBgColor = common.maintenanceWarningBgColor;
    settings.maintenanceWarningTimeStamp = common.maintenanceWarningTimeStamp;
    settings.appUpdateFlag = common.appUpdateFlag;
    settings.updateMessage = common.updateMessage;
    if (common.android) {
        // The minimum version and the banner text come from the Android object, unlike the update
        // flag and message above, which are common to the platforms.
        settings.minimumClientVersion = common.android->minimumClientVersion;
        settings.updateReleaseBannerMessage = common.android->gameUpdateBannerMsg;
    }

    settings.dailyNotificationDeadlineHour = common.dailyNotificationDeadlineHour;
    settings.dailyEventRewardReminderBeforeHours = common.dailyEventRewardReminderBeforeHours;
    // Emptied first, so a second sign-in replaces the list instead of adding to it: three
    // notifications received twice are still three.
    settings.localNotifications.clear();
    // The loop keeps the temporary from OrEmpty alive until it ends. The name is dropped, and the
    // braces rely on the field order title, body, delay.
    for (const auto& [name, notification] : OrEmpty(common.localNotifications))
        settings.localNotifications.push_back({notification.title, notification.body, notification.delay});
}

void FillPlay(ISettingsModel& settings, const VeltriaSDK::CommonSettingsModel& common) {
    settings.hintsAllowedPerGame = common.hintsAllowedPerGame;
    settings.powerModeFreeHints = common.powerModeFreeHints;
    settings.matchmakingRandomRange = common.matchmakingRandomRange;
    settings.timeoutGetGameStartTime = static_cast<float>(common.getGameStartTimeOut);
    settings.opponentHigherEloCap = common.opponentHigherEloCap;
    // The lower cap comes as a pair and is taken or left as a whole, so a new minimum is never
    // combined with an old maximum.
    if (common.opponentLowerEloCap) {
        settings.opponentLowerEloCapMin = common.opponentLowerEloCap->min;
        settings.opponentLowerEloCapMax = common.opponentLowerEloCap->max;
    }
    settings.betLossAversionTimer = common.betLossAversionTimer;
    settings.betLossAversionRatio = common.betLossAversionRatio;
    settings.matchCoinsMultiplayer = common.matchCoinsMultiplyer;
    settings.speedChessCoolDownHours = common.speedChessCoolDownHours;
    settings.speedChessTimeIncrement = common.speedChessTimeIncrement;
    settings.autoResignTimeout = common.autoResignTimeout;
}

void FillOffersAndUnlocks(ISettingsModel& settings, const VeltriaSDK::CommonSettingsModel& common) {
    settings.bonusCoinsRVTimer = common.bonusCoinsRVTimer;
    settings.piggyBankMaxCap = common.piggyBankMaxCap;
    settings.piggyBankMinCap = common.piggyBankMinCap;
    settings.piggyBankUnlocksAtLeague = common.piggyBankUnlocksAtLeague;
    // Both balloon times keep the units they arrive in, minutes for the interval and seconds for
    // the travel time. The cast below changes only the number type.
    settings.balloonTriggerIntervalInMins = common.balloonTriggerIntervalInMins;
    settings.balloonTravelTime = static_cast<float>(common.balloonTravelTimeInSecs);
    // Readers can meet an empty progression here, since an absent one is not kept from the sign-in
    // before. The same goes for the daily rewards.
    settings.socialStarsDailyProgression = OrEmpty(common.socialStarsDailyProgression);
    settings.puzzleCompletedCoinsReward = common.puzzleCompletedCoinsReward;
    settings.dailyRewardProgression = OrEmpty(common.dailyRewardProgression);
    settings.showContinueWithAd = common.showContinueWithAd;
    settings.showPaydayOfferAfterDays = common.showPaydayOfferAfterDays;

    settings.sessionDurationForGDPRinMinutes = common.sessionDurationForGDPRinMinutes;
    settings.unlockDailyEventAfterGames = common.unlockDailyEventAfterGames;
    settings.unlockPuzzleAfterSessions = common.unlockPuzzleAfterSessions;
    settings.unlockPuzzleAfterHours = common.unlockPuzzleAfterHours;

    settings.beginnerLessonUnlockDuration = common.beginnerLessonUnlockDuration;
    settings.advanceLessonUnlockDuration = common.advanceLessonUnlockDuration;
    settings.strategicLessonUnlockDuration = common.strategicLessonUnlockDuration;
    settings.beginnerLessonReward = common.beginnerLessonReward;
    settings.advanceLessonReward = common.advanceLessonReward;
    settings.strategicLessonReward = common.strategicLessonReward;
}

// The objects up to the hint thresholds are tested one by one, and an absent one leaves its
// settings alone. The bet increments at the end have no such test and become empty when they are
// absent.
void FillEconomy(ISettingsModel& settings, const VeltriaSDK::EconomySettingsModel& economy) {
    if (economy.Rewards) {
        // The names differ here: outOfCoinsRVPayout takes its value from coinPurchaseReward.
        // FillRewards reads the same rewards object for another model.
        settings.outOfCoinsRVPayout = economy.Rewards->coinPurchaseReward;
        settings.paydayRewardGems = economy.Rewards->paydayRewardGems;
    }
    if (economy.spinWheel) {
        settings.unlockSpinWheelAfterGames = economy.spinWheel->unlockAfterGames;
        settings.overrideTessivaSpinWheelABTest = economy.spinWheel->overrideTessivaABTest;
    }
    if (const auto& cost = economy.InventoryRewardedVideoCost) {
        // Assigning the whole map drops any entry that is not among these keys. A further item
        // needs a row here as well as a field in the cost object.
        settings.inventorySpecialItemsRewardedVideoCost = {
            {Wire::Item::GemsBooster, cost->SpecialItemGemsBooster},
            {Wire::Item::RatingBooster, cost->SpecialItemRatingBooster},
            {Wire::Item::Key, cost->SpecialItemKey},
            {Wire::Item::Hint, cost->SpecialItemHint},
            {Wire::Item::Ticket, cost->SpecialItemTicket},
        };
    }
    if (economy.FreeHintThresholds) {
        settings.advantageThreshold = economy.FreeHintThresholds->advantage;
        settings.purchasedHintsThreshold = economy.FreeHintThresholds->hintsPurchased;
    }
    settings.bettingIncrements = OrEmpty(economy.BettingIncrements);
    settings.blitzBettingIncrements = OrEmpty(economy.BlitzBettingIncrements);
    settings.defaultBetIncrementByGamesPlayed = OrEmpty(economy.DefaultBetIncrementByGamesPlayed);
}

void FillAds(IAdsSettingsModel& settings, const VeltriaSDK::EconomyAds& ads) {
    settings.freeNoAdsPeriod = ads.ADS_FREE_NO_ADS_PERIOD;
    settings.globalCap = ads.adsGlobalCap;
    settings.rewardedVideoCap = ads.adsRewardedVideoCap;
    settings.interstitialCap = ads.adsInterstitialCap;
    settings.sessionsBeforePregameAd = ads.sessionsBeforePregameAd;
    settings.maxPregameAdsPerDay = ads.maxPregameAdsPerDay;
    settings.maxPostgameAdsPerDay = ads.maxPostgameAdsPerDay;
    settings.intervalsBetweenPregameAds = ads.intervalsBetweenPregameAds;
    settings.showPregameInOneMinute = ads.showPregameOneMinute;
    settings.showPregameTournament = ads.showPregameTournament;
    settings.showInGameCPU = ads.showInGameCPU;
    // The title data counts this and the next value in minutes, the model in seconds: 5 minutes
    // between ads become 300 seconds.
    settings.secondsBetweenIngameAds = ads.minutesBetweenIngameAds * SECONDS_PER_MINUTE;
    settings.secondsLeftDisableTournamentPregame = ads.minutesLeftDisableTournamentPregame * SECONDS_PER_MINUTE;
    settings.isBannerEnabled = ads.enableBannerAds;
    settings.minGemsRequiredforRV = ads.minGemsRequiredforRV;
    settings.adPlacements = OrEmpty(ads.adPlacements);
    settings.waitForAdAvailibility = ads.waitForAdAvailibility;
    // A named copy is needed, since begin() and end() must come from one container and two calls
    // to OrEmpty would give two.
    const auto variants = OrEmpty(ads.interstitialABTest);
    settings.interstitialABTest = {variants.begin(), variants.end()};
    settings.overrideTessivaInterstitialABTest = ads.overrideTessivaInterstitialABTest;
}

// Two names change on the way: failSafe becomes failSafeCoinReward, and ratingBoostTier1Reward
// becomes ratingBoostReward.
void FillRewards(IRewardsSettingsModel& settings, const VeltriaSDK::EconomyRewards& rewards) {
    settings.facebookConnectReward = rewards.facebookConnectReward;
    settings.failSafeCoinReward = rewards.failSafe;
    settings.ratingBoostReward = rewards.ratingBoostTier1Reward;
    settings.personalisedAdsGemReward = rewards.personalisedAdsGemReward;
    settings.freeFullGameAnalysis = rewards.freeFullGameAnalysis;
}

} // namespace

void TitleSettings::Apply(const VeltriaSDK::TitleModel& title) {
    const auto& economy = title.economySettings;

    FillAppInfo(title);
    // These three and FillEconomy write separate fields of one model, so their order does not
    // matter. A field written by two of them would keep the value of the later call.
    if (const auto& common = title.gameSettings.Common) {
        FillLimitsAndNotices(*settingsModel, *common);
        FillPlay(*settingsModel, *common);
        FillOffersAndUnlocks(*settingsModel, *common);
    }
    FillEconomy(*settingsModel, economy);
    if (economy.Ads) FillAds(*adsSettingsModel, *economy.Ads);
    if (economy.Rewards) FillRewards(*rewardsSettingsModel, *economy.Rewards);
    FillLessons(title);
    FillLeagues(title);

    // These are pointers to the injected models, not copies. Later changes to a model are seen
    // through the metadata, and the models have to live as long as it is read.
    metaDataModel->appInfo = &*appInfoModel;
    metaDataModel->adsSettings = &*adsSettingsModel;
    metaDataModel->rewardsSettings = &*rewardsSettingsModel;
    metaDataModel->settingsModel = &*settingsModel;
    setLeaguesSignal->Dispatch();
}

void TitleSettings::FillAppInfo(const VeltriaSDK::TitleModel& title) {
    if (const auto& meta = title.gameSettings.Meta) {
        // Both androidURL and storeURL receive the Android link, while the iOS link goes only into
        // its own field.
        appInfoModel->androidURL = appInfoModel->storeURL = meta->androidURL;
        appInfoModel->iosURL = meta->iosURL;
        appInfoModel->contactSupportURL = meta->contactSupportURL;
        appInfoModel->termsOfUseURL = meta->termsURL;
        appInfoModel->privacyPolicyURL = meta->privacyPolicyURL;
        appInfoModel->rateAppThreshold = meta->rateAppThreshold;
        appInfoModel->nthWinsRateApp = meta->nthWinsRateApp;
    }
    // Reset on each sign-in, even without the meta object, so that a value from an earlier session
    // does not linger.
    appInfoModel->isMandatoryUpdate = false;

    // The id is a guest's only credential, so it stays out of the log.
    appInfoModel->isTestDevice = title.testDevices.ContainsKey(EngineInfo::DeviceId());
    if (appInfoModel->isTestDevice) Log::Info("DETECTED TEST DEVICE");
}

// Turns the nesting of group, topic and lessons into two flat lookups. A topic T in group G with
// the lessons L1 and L2 yields L1 to T, L2 to T and T to G, so the group of a lesson is found in
// two steps.
void TitleSettings::FillLessons(const VeltriaSDK::TitleModel& title) {
    lessonsModel->lessonsMapping.Clear();
    lessonsModel->topicsMapping.Clear();
    for (const auto& [group, topics] : title.lessons) {
        for (const auto& [topic, lessons] : topics) {
            for (const std::string& lesson : lessons)
                lessonsModel->lessonsMapping.Set(lesson, topic);
            // Set outside the lesson loop, so a topic without lessons is still tied to its group.
            lessonsModel->topicsMapping.Set(topic, group);
        }
    }
}

void TitleSettings::FillLeagues(const VeltriaSDK::TitleModel& title) {
    // The list is rebuilt rather than merged, so a league that the new title data no longer holds
    // disappears.
    leaguesModel->leagues.Clear();
    for (const auto& [key, league] : title.leagues) {
        // Held in a local because gems and coins are both read from it. Without a daily reward the
        // league still gets both keys, with default amounts.
        const auto dailyReward = OrEmpty(league.dailyReward);
        // Qualification and trophies can each be absent. The league is then added with default
        // counts rather than skipped.
        leaguesModel->leagues.Add(key, {
                                           .name = league.name,
                                           .qualifyTrophies = OrEmpty(league.qualification).trophies,
                                           .dailyReward = {{"gems", dailyReward.gems}, {"coins", dailyReward.coins}},
                                           .winTrophies = OrEmpty(league.trophies).win,
                                           .lossTrophies = OrEmpty(league.trophies).loss,
                                       });
    }
}

} // namespace Quorvex
