/*
 * Checks the models that hold settings and catalogues: what a reset restores or spares, and how
 * lookups answer for values that are not listed. Each test fills the models by hand, since the
 * fixture starts them without server data, and some rely on the defaults alone.
 */
#include "ModelsFixture.h"
#include "contracts/models/IAdsSettingsModel.h"
#include "contracts/models/IAppInfoModel.h"
#include "contracts/models/IInboxModel.h"
#include "contracts/models/ILeaguesModel.h"
#include "contracts/models/IPlayerModel.h"
#include "contracts/models/IRewardsSettingsModel.h"
#include "contracts/models/ISettingsModel.h"
#include "contracts/models/IStoreSettingsModel.h"

namespace Quorvex {
namespace {

using SettingsModelsTest = ModelsFixture;

TEST_F(SettingsModelsTest, AResetRestoresDefaultsButSparesWhatMustOutliveADisconnection) {
    auto& settings = Get<ISettingsModel>();
    auto& ads = Get<IAdsSettingsModel>();
    auto& appInfo = Get<IAppInfoModel>();
    // Each model gets a value that the reset restores and one that it spares. The 9 differs from
    // the defaults below, so the two cases cannot be confused.
    settings.maxFriendsCount = settings.speedChessCoolDownHours = 9;
    ads.globalCap = ads.maxPregameAdsPerDay = 9;
    appInfo.nthWinsRateApp = 9;
    appInfo.isReconnecting = DisconnectStates::LONG_DISCONNET;
    Reset();

    EXPECT_EQ(settings.maxFriendsCount, 2);
    EXPECT_EQ(settings.speedChessCoolDownHours, 9);
    EXPECT_EQ(ads.globalCap, 0);
    EXPECT_EQ(ads.maxPregameAdsPerDay, 9);
    EXPECT_EQ(appInfo.nthWinsRateApp, 10);
    EXPECT_EQ(appInfo.isReconnecting, DisconnectStates::LONG_DISCONNET);
}

TEST_F(SettingsModelsTest, TheBackendVersionIsTheThirdPartOfTheClientVersion) {
    const auto& appInfo = Get<IAppInfoModel>();
    // The pattern has to match the whole version: with a backend version of 37, "6.1.37" fits and
    // "6.37.1" does not.
    EXPECT_THAT(appInfo.clientVersion,
                testing::MatchesRegex("[0-9]+\\.[0-9]+\\." + std::to_string(appInfo.appBackendVersion)));
}

TEST_F(SettingsModelsTest, AnUnlistedStarCountGetsTheLevelListedLast) {
    auto& settings = Get<ISettingsModel>();
    // Without any progression the level is 0.
    EXPECT_EQ(settings.GetDailySocialStarsLevel(1), 0);

    settings.socialStarsDailyProgression = {{"1", 1}, {"9", 2}, {"10", 3}};
    EXPECT_EQ(settings.GetDailySocialStarsLevel(9), 2);
    // 70 is not listed and takes the last entry, "10". Last means as listed: sorted as text, "9"
    // would come last and the result would be 2.
    EXPECT_EQ(settings.GetDailySocialStarsLevel(70), 3);
}

TEST_F(SettingsModelsTest, AdRewardsAreRoundedUp) {
    const auto& rewards = Get<IRewardsSettingsModel>();
    // No rewards are set here, so these numbers rest on the model's defaults and change with them.
    EXPECT_EQ(rewards.getRewardCoins(AdType::Interstitial, 0, true), 3);
    EXPECT_EQ(rewards.getRewardCoins(AdType::RewardedVideo, 0, false), 4);
    EXPECT_EQ(rewards.getRewardCoins(AdType::Promotion, 0, false), 1);
    EXPECT_EQ(rewards.getRewardCoins(AdType::RewardedVideo, 3, true), 2);
}

TEST_F(SettingsModelsTest, PlacementsMatchExactly) {
    auto& ads = Get<IAdsSettingsModel>();
    ads.adPlacements = {"Rewarded_lobby_chest", "banner"};
    EXPECT_TRUE(ads.CanShowAdWithAdPlacement("Rewarded_lobby_chest"));
    // Differs only in its capital letter, which is enough for a refusal.
    EXPECT_FALSE(ads.CanShowAdWithAdPlacement("Banner"));
}

TEST_F(SettingsModelsTest, TheCatalogueKeepsItsOrderAndRefusesDuplicates) {
    auto& store = Get<IStoreSettingsModel>();
    const auto skin = std::make_shared<StoreItem>(StoreItem{.skinIndex = 0});
    const auto pack = std::make_shared<StoreItem>(StoreItem{.currency4Payout = 500});
    store.Add("Skin", {{"wood", skin}});
    store.Add("CoinPack", {{"coins", pack}});

    // In the order of adding; sorted by key, "coins" would come first.
    EXPECT_THAT(store.items.Keys(), testing::ElementsAre("wood", "coins"));
    EXPECT_EQ(store.GetItemBySkinIndex(0), skin);
    EXPECT_EQ(store.GetItemByCoinsValue(500), pack);
    EXPECT_EQ(store.GetItemByCoinsValue(501), nullptr);
    // A category can be added once, even if the second time it brings no items.
    EXPECT_THROW(store.Add("Skin", {}), std::invalid_argument);
    // The category is new, but item keys are unique across all categories.
    EXPECT_THROW(store.Add("GemPack", {{"coins", pack}}), std::invalid_argument);

    Reset();
    EXPECT_EQ(store.GetItemBySkinIndex(0), nullptr);
}

TEST_F(SettingsModelsTest, AnUnknownLeagueIsAnEmptyRecord) {
    auto& leagues = Get<ILeaguesModel>();
    leagues.leagues = {{"0", {.name = "Training"}}, {"1", {.name = "Bronze"}}};
    // The league is a number here, while the catalogue's keys are text.
    Get<IPlayerModel>().league = 1;

    EXPECT_EQ(leagues.GetCurrentLeagueInfo().name, "Bronze");
    EXPECT_EQ(leagues.GetLeagueInfo(2).name, "");
    // Asking for the unknown league must not add it to the catalogue.
    EXPECT_EQ(leagues.leagues.Count(), 2);
}

TEST_F(SettingsModelsTest, TheInboxGivesATournamentsFirstMessageAndCountsItsBadgeFromItsMessages) {
    constexpr std::int64_t NOW = 1'000'000;
    auto& inbox = Get<IInboxModel>();
    const auto add = [&](const char* id, const char* type, std::int64_t startTime) {
        inbox.items.Add(id, std::make_shared<InboxMessage>(
                                InboxMessage{.id = id, .type = type, .tournamentId = "t1", .startTime = startTime}));
    };
    // All four messages carry the same tournament id. "z" is added before "a", so a list sorted by
    // id would give the wrong one first.
    add("z", InboxMessageType::REWARD_TOURNAMENT_END, 0);
    add("a", InboxMessageType::ANNOUNCEMENT, NOW);
    add("tomorrow", InboxMessageType::REWARD_DAILY_LEAGUE, NOW + 1);
    add("device", InboxMessageType::NOTIFICATION_PERMISSION, 0);
    EXPECT_EQ(inbox.GetTournamentRewardMessage("t1")->id, "z");
    // "z" and "a" count, since a start at exactly NOW is due. "tomorrow" is one millisecond early
    // and joins in the next check, while "device" never counts.
    EXPECT_EQ(inbox.DueCount(NOW), 2) << "as the backend counts: due, and not kept by the device alone";
    EXPECT_EQ(inbox.DueCount(NOW + 1), 3);

    inbox.items.Remove("z");
    EXPECT_EQ(inbox.DueCount(NOW), 1) << "a collected message leaves the badge with it";
    Reset();
    EXPECT_EQ(inbox.GetTournamentRewardMessage("t1"), nullptr);
    EXPECT_EQ(inbox.DueCount(NOW), 0);
}

} // namespace
} // namespace Quorvex
