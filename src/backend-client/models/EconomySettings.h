/*
 * Describes the economy settings as plain structs that hold values and have no logic of their own.
 * Each struct ends in a field list naming its members, and those names double as the JSON keys, so
 * renaming a member changes the key it is read from. EconomySettingsModel is the root and nests
 * the other structs; the factory reads the "Economy" text into the title model in one pass and
 * rejects title data that lacks it. Sections, lists and maps are optional and have to be tested
 * before they are read.
 */
#pragma once

#include "backend-client/json/Fields.h"

namespace VeltriaSDK {

// The "Economy" document of the title data. Misspellings are those of the stored document.

struct MinMaxSettingsModel {
    // The bounds are kept as given. Nothing here enforces that min is at most max, and a
    // default-constructed range runs from 0 to 0.
    int min = 0;
    int max = 0;
    VELTRIA_FIELDS(min, max)
};

// Separate from the integer range so that fractions survive. A float holds whole numbers exactly
// only up to 16,777,216, so large amounts belong in MinMaxSettingsModel.
struct FloatMinMaxSettingsModel {
    float min = 0;
    float max = 0;
    VELTRIA_FIELDS(min, max)
};

// Shared through aliases by the onboarding reward here and by the daily reward of a league. The
// aliases are one and the same type, so a field added here joins both documents, and overloads
// can't tell the two rewards apart.
struct RewardData {
    int coins = 0;
    int gems = 0;
    VELTRIA_FIELDS(coins, gems)
};

using OnboardingRewardData = RewardData;

struct EconomyPlayerDefaults {
    int CURRENCY2 = 0;
    VELTRIA_FIELDS(CURRENCY2)
};

struct EconomyOwnedItem {
    std::string shopItemKey;
    int quantity = 0;
    VELTRIA_FIELDS(shopItemKey, quantity)
};

struct EconomyRewards {
    // The first three amounts are doubles while the other plain amounts in this struct are ints.
    // Converting one to an int cuts off the fraction, so 2.5 would become 2.
    double matchWinReward = 0;
    double matchRunnerUpReward = 0;
    double rewardMatchPromotional = 0;
    int matchWinAdReward = 0;
    int matchRunnerUpAdReward = 0;
    int failSafe = 0;
    int facebookConnectReward = 0;
    int ratingBoostTier1Reward = 0;
    // An empty optional means that no range is set, which differs from a range of 0 to 0.
    std::optional<MinMaxSettingsModel> chestCoinsReward;
    std::optional<MinMaxSettingsModel> chestGemsReward;
    int coinPurchaseReward = 0;
    int dailyReward = 0;
    int personalisedAdsGemReward = 0;
    int powerPlayReward = 0;
    int rvBoosterReward = 0;
    int freeFullGameAnalysis = 0;
    int rvAnalysisReward = 0;
    int betCoinsReturn = 0;
    int paydayRewardGems = 0;
    std::optional<OnboardingRewardData> onboardingReward;
    VELTRIA_FIELDS(matchWinReward, matchRunnerUpReward, rewardMatchPromotional, matchWinAdReward, matchRunnerUpAdReward,
                   failSafe, facebookConnectReward, ratingBoostTier1Reward, chestCoinsReward, chestGemsReward,
                   coinPurchaseReward, dailyReward, personalisedAdsGemReward, powerPlayReward, rvBoosterReward,
                   freeFullGameAnalysis, rvAnalysisReward, betCoinsReturn, paydayRewardGems, onboardingReward)
};

// The limits mix units, and the unit is often told only by the name: hours, minutes, seconds and
// days occur side by side. Convert before comparing two of them; 2 minutes equal 120 seconds.
struct EconomyAds {
    int adsGlobalCap = 0;
    int adsInterstitialCap = 0;
    int adsRewardedVideoCap = 0;
    int resignCap = 0;
    int ADS_SLOT_HOUR = 0;
    int ADS_FREE_NO_ADS_PERIOD = 0;
    int minutesForVictoryInteralAd = 0;
    int sessionsBeforePregameAd = 0;
    int maxPregameAdsPerDay = 0;
    int maxPostgameAdsPerDay = 0;
    int intervalsBetweenPregameAds = 0;
    int waitForPregameAdLoadSeconds = 0;
    bool showPregameOneMinute = false;
    bool showPregameTournament = false;
    bool showInGameCPU = false;
    bool showInGame30Min = false;
    bool showInGameClassic = false;
    int minutesBetweenIngameAds = 0;
    int minutesLeftDisableTournamentPregame = 0;
    int minutesElapsedDisable30MinInGame = 0;
    int chestCooldownTimeInMin = 0;
    bool enableBannerAds = false;
    bool enableBannerForAll = false;
    int minPlayDaysRequired = 0;
    int minGemsRequiredforRV = 0;
    bool turnOnInGameDisplayAds = false;
    int waitForAdAvailibility = 0;
    OptionalList<std::string> adPlacements;
    // Whole numbers under text keys. The map itself may be absent, so test it before looking up a
    // key.
    OptionalMap<int> interstitialABTest;
    int overrideTessivaInterstitialABTest = 0;
    VELTRIA_FIELDS(adsGlobalCap, adsInterstitialCap, adsRewardedVideoCap, resignCap, ADS_SLOT_HOUR,
                   ADS_FREE_NO_ADS_PERIOD, minutesForVictoryInteralAd, sessionsBeforePregameAd, maxPregameAdsPerDay,
                   maxPostgameAdsPerDay, intervalsBetweenPregameAds, waitForPregameAdLoadSeconds, showPregameOneMinute,
                   showPregameTournament, showInGameCPU, showInGame30Min, showInGameClassic, minutesBetweenIngameAds,
                   minutesLeftDisableTournamentPregame, minutesElapsedDisable30MinInGame, chestCooldownTimeInMin,
                   enableBannerAds, enableBannerForAll, minPlayDaysRequired, minGemsRequiredforRV,
                   turnOnInGameDisplayAds, waitForAdAvailibility, adPlacements, interstitialABTest,
                   overrideTessivaInterstitialABTest)
};

/// The cost of each special item in rewarded videos.
struct EconomyInventoryRewardedVideoCost {
    int SpecialItemGemsBooster = 0;
    int SpecialItemHint = 0;
    int SpecialItemRatingBooster = 0;
    int SpecialItemKey = 0;
    int SpecialItemTicket = 0;
    VELTRIA_FIELDS(SpecialItemGemsBooster, SpecialItemHint, SpecialItemRatingBooster, SpecialItemKey, SpecialItemTicket)
};

struct EconomyFreeHintThresholds {
    int advantage = 0;
    int hintsPurchased = 0;
    VELTRIA_FIELDS(advantage, hintsPurchased)
};

// Keeps min and max beside the cooldown instead of nesting a MinMaxSettingsModel, because nesting
// would move the two keys one level deeper in the JSON.
struct EconomyShopRVRewards {
    int min = 0;
    int max = 0;
    int cooldownInMins = 0;
    VELTRIA_FIELDS(min, max, cooldownInMins)
};

// The spelling of the type is not part of the document, since only member names serve as keys. The
// member that uses it is DailyEventRewards.
struct EcomonyDailyEventReward {
    int gems = 0;
    // A double, unlike the gems beside it, so that a ratio such as 0.25 is not cut to 0.
    double coinsRatio = 0;
    VELTRIA_FIELDS(gems, coinsRatio)
};

struct EconomyBalloonReward {
    int balloonCoins = 0;
    int balloonGems = 0;
    int balloonPowerPlayMins = 0;
    int balloonPiggyBankMins = 0;
    double coinsRewardRatio = 0;
    VELTRIA_FIELDS(balloonCoins, balloonGems, balloonPowerPlayMins, balloonPiggyBankMins, coinsRewardRatio)
};

/// One slot of a spin wheel.
struct SpinWheelReward {
    std::string type;
    float value = 0;
    // Nothing here fixes the sum over the slots of a wheel, so the type gives no ground to assume
    // a total of 100.
    int probability = 0;
    std::string color;
    std::string label;
    VELTRIA_FIELDS(type, value, probability, color, label)
};

struct SpinWheelRewards {
    int unlockAfterGames = 0;
    int overrideTessivaABTest = 0;
    // An absent list and an empty one are different states for the three wheels; code that picks a
    // slot has to handle both.
    OptionalList<SpinWheelReward> freeRewards;
    OptionalList<SpinWheelReward> fortuneRewards;
    OptionalList<SpinWheelReward> extraRewards;
    VELTRIA_FIELDS(unlockAfterGames, overrideTessivaABTest, freeRewards, fortuneRewards, extraRewards)
};

// Root of the document. The mix of capitalised and lower-case member names follows the stored keys
// and has to stay.
struct EconomySettingsModel {
    std::string CatalogId;
    std::string StoreId;
    std::optional<EconomyPlayerDefaults> PlayerDefaults;
    OptionalList<EconomyOwnedItem> PlayerDefaultOwnedItems;
    std::optional<EconomyRewards> Rewards;
    std::optional<EconomyAds> Ads;
    std::optional<EconomyInventoryRewardedVideoCost> InventoryRewardedVideoCost;
    std::optional<EconomyFreeHintThresholds> FreeHintThresholds;
    // 64 bits wide, as is the bet value of a challenge, so an increment can be added to a bet
    // without narrowing.
    OptionalList<std::int64_t> BettingIncrements;
    OptionalList<std::int64_t> BlitzBettingIncrements;
    // Floats, unlike the two lists above, so an entry can be a fraction. Entries are told apart by
    // position alone, which makes their order part of the setting.
    OptionalList<float> DefaultBetIncrementByGamesPlayed;
    std::optional<EconomyShopRVRewards> ShopRVRewards;
    OptionalList<EcomonyDailyEventReward> DailyEventRewards;
    OptionalMap<EconomyBalloonReward> balloonRewards;
    // A list of texts, not of numbers, whatever the name suggests. A list keeps order and repeats,
    // which the keys of the balloonRewards map can't do.
    OptionalList<std::string> balloonRewardsProbability;
    std::optional<SpinWheelRewards> spinWheel;
    VELTRIA_FIELDS(CatalogId, StoreId, PlayerDefaults, PlayerDefaultOwnedItems, Rewards, Ads,
                   InventoryRewardedVideoCost, FreeHintThresholds, BettingIncrements, BlitzBettingIncrements,
                   DefaultBetIncrementByGamesPlayed, ShopRVRewards, DailyEventRewards, balloonRewards,
                   balloonRewardsProbability, spinWheel)
};

} // namespace VeltriaSDK
