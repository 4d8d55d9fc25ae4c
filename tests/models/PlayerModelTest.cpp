/*
 * Checks the rules that the player model applies to its own data: timers, the piggy bank, owned
 * goods, friends and what a reset spares. The tests write the fields directly and then ask the
 * model, with time taken from the fixture's clock. The last tests cover a profile's activity and
 * rating, and the text of a friends request.
 */
#include "ModelsFixture.h"
#include "contracts/models/IPlayerModel.h"
#include "contracts/models/ISettingsModel.h"
#include "contracts/models/IStoreSettingsModel.h"
#include "utils/TimeUtil.h"

namespace Quorvex {
namespace {

struct PlayerModelTest : ModelsFixture {
    IPlayerModel& player = Get<IPlayerModel>();
};

TEST_F(PlayerModelTest, TimersTurnAtTheVeryMillisecondOnTheServersClock) {
    // All six timers lie one millisecond ahead. In the first pass none is due; then the clock
    // reaches the timestamp itself, which already counts as due. The two that grant something
    // while they run turn the other way, from true to false.
    player.freeSpinTimestamp = player.freePowerPlayExipryTimestamp = player.shopRvRewardCooldownTimestamp =
        player.dailyEventExpiryTimestamp = player.piggyBankDoublerExipryTimestamp = player.piggyBankExpiryTimeStamp =
            serverClock.now + 1;
    for (const bool due : {false, true}) {
        EXPECT_EQ(player.freeSpinAvailable(), due);
        EXPECT_EQ(player.IsShopRvRewardAvailable(), due);
        EXPECT_EQ(player.IsDailyEventExpired(), due);
        EXPECT_EQ(player.HasPiggyBankExpired(), due);
        EXPECT_EQ(player.IsFreePowerPlayAvailable(), !due);
        EXPECT_EQ(player.IsPiggyBankDoublerActive(), !due);
        ++serverClock.now;
    }
    // Zero means that no expiry is set, not one that lies far in the past.
    player.piggyBankExpiryTimeStamp = 0;
    EXPECT_FALSE(player.HasPiggyBankExpired());
}

TEST_F(PlayerModelTest, ThePiggyBankCanBeOverfull) {
    player.piggyBank = 300;
    // No cap is set yet, and the ratio has to be 0 instead of a division by zero.
    EXPECT_EQ(player.PiggyBankFilledRatio(), 0);

    Get<ISettingsModel>().piggyBankMaxCap = 200;
    EXPECT_TRUE(player.IsPiggyBankMaxedOut());
    // 300 of 200 gives 1.5: the ratio is not limited to 1.
    EXPECT_EQ(player.PiggyBankFilledRatio(), 1.5f);
}

TEST_F(PlayerModelTest, AUsedUpGoodStaysOwned) {
    player.UpdateGoodsInventory("PowerUpHint", 1);
    player.UpdateGoodsInventory("PowerUpSafeMove", 3);
    // The count drops to 0 but the entry stays, and it is the entry that makes a good owned.
    player.UpdateGoodsInventory("PowerUpHint", -1);

    EXPECT_TRUE(player.OwnsVGood("PowerUpHint"));
    EXPECT_EQ(player.GetPlayerInventory().hintCount, 0);
    EXPECT_EQ(player.GetPlayerInventory().safeMoveCount, 3);
}

TEST_F(PlayerModelTest, ALockedSkinIsOneThatIsNotOwned) {
    StoreItemMap skins;
    for (const char* key : {"wood", "dark"})
        skins.Add(key, std::make_shared<StoreItem>(StoreItem{.key = key}));
    Get<IStoreSettingsModel>().Add("Skin", skins);

    // Ownership is looked up in the inventory by the store item's key.
    player.inventory.Add("wood", 1);
    EXPECT_EQ(player.GetLockedSkin(), "dark");
    player.inventory.Add("dark", 1);
    EXPECT_EQ(player.GetLockedSkin(), std::nullopt);
}

TEST_F(PlayerModelTest, FriendsComeBeforeSearchResultsAndBlockedPlayersAreNotFound) {
    // "ann" is both a friend and a search result, as two separate objects, so comparing pointers
    // tells which list answered.
    const auto ann = std::make_shared<Friend>(Friend{.friendType = "SOCIAL"});
    const auto found = std::make_shared<Friend>();
    player.friends = {{"ann", ann}, {"dan", std::make_shared<Friend>()}};
    player.search = {{"ann", found}, {"bob", found}};
    player.blocked = {{"cat", found}};

    EXPECT_EQ(player.GetFriend("ann"), ann);
    EXPECT_EQ(player.GetFriend("bob"), found);
    EXPECT_EQ(player.GetFriend("cat"), nullptr);
    EXPECT_FALSE(player.IsFriend("bob"));
    // "dan" is a friend too, but has no social type and is not counted.
    EXPECT_EQ(player.GetSocialFriendsCount(), 1);
}

TEST_F(PlayerModelTest, AResetForgetsTheAccountButNotTheSkinOrTheBet) {
    player.coins = player.defaultBet = 100;
    player.activeSkinId = "dark";
    player.inventory.Add("dark", 1);
    Reset();

    EXPECT_EQ(player.coins, 0);
    EXPECT_TRUE(player.inventory.IsEmpty());
    EXPECT_EQ(player.defaultBet, 100);
    // The skin stays active although the inventory that held it is now empty.
    EXPECT_EQ(player.activeSkinId, "dark");
}

TEST(PublicProfile, IsActiveForExactlyOneDay) {
    constexpr std::int64_t SEEN = 1'700'000'000'000;
    const PublicProfile profile{.lastSeenDateTime = TimeUtil::ToDateTime(SEEN)};
    // 86,400,000 ms is one day, and its last moment still counts. The next check lies a full
    // second later, so it leaves open what happens within that second.
    EXPECT_TRUE(profile.isActive(SEEN + 86'400'000));
    EXPECT_FALSE(profile.isActive(SEEN + 86'401'000));
}

TEST_F(PlayerModelTest, AShownRatingOverridesTheStoredOneUntilTheGameIsStartedAgain) {
    const PublicProfile profile{.playerId = "ann", .storedEloScore = 2000};
    // The override is static and found by player id, so it works on a profile made before it and
    // outlasts Reset(), but not Start().
    PublicProfile::fakeEloScores["ann"] = 1100;
    Reset();
    EXPECT_EQ(profile.eloScore(), 1100);
    Start();
    EXPECT_EQ(profile.eloScore(), 2000);
}

TEST(FriendsSubOp, IsSentAsCompactJson) {
    // The exact text fixes the names and the order of the fields.
    EXPECT_EQ((FriendsSubOp{{"a", "b"}, "removeRecent"}.ToJson()), R"({"friendIds":["a","b"],"subOp":"removeRecent"})");
}

} // namespace
} // namespace Quorvex
