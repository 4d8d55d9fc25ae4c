/*
 * Plays the server's economy through its calls as two players, `ann` and `bob`, and checks the
 * replies against the stored player state. A test may edit that state first, to set a balance or
 * to end a wait, and moves time on with `Skip`. Sums such as 2000 + 500 + 150 start from a new
 * player's 2000 coins and 50 gems, so a change to those balances moves many of the expected
 * values.
 */
#include "server/ServerFixture.h"
#include "server/support/Time.h"

namespace Quorvex::Server {
namespace {

using namespace testing;

using EconomyTest = ServerTest;

Json Order(const char* item, int price) {
    return {{"itemId", item}, {"price", price}, {"currency", "GM"}};
}

TEST_F(EconomyTest, PurchasesDoTheSumsThatTheCatalogueTellsTheClient) {
    for (Json item : ann.Account("GetCatalog")["items"].get<std::vector<Json>>()) {
        const std::string id = item["itemId"];
        const int price = item["prices"]["GM"];
        // The custom data is JSON text inside the JSON entry, so it has to be parsed a second
        // time.
        EXPECT_EQ(Json::parse(item["customData"].get<std::string>())["shortCode"], id);
        // A free item cannot be refused for being one gem short: the edit below would set the gems
        // to -1.
        if (price == 0) continue;

        ann.Edit([&](Player& player) { player.gems = price - 1; });
        EXPECT_EQ(ann.Account("PurchaseItem", Order(id.c_str(), price))["status"], false) << id;
        ann.Edit([&](Player& player) { player.gems = price; });
        // Taken after the gems are set, so that the differences below come from this one purchase.
        const Player before = ann.State();
        EXPECT_EQ(ann.Account("PurchaseItem", Order(id.c_str(), price))["items"][0]["itemId"], id);

        const Player after = ann.State();
        // An entry without bundled coins has no such path and counts as a payout of 0.
        const int payout = item.value("/bundle/bundledVirtualCurrencies/CN"_json_pointer, 0);
        EXPECT_EQ(after.gems, 0) << id;
        EXPECT_EQ(after.coins, before.coins + payout) << id;
        // An item that pays out coins is not kept, while any other adds one to its amount: with a
        // payout of 1000 the amount stays, with 0 it grows by 1.
        EXPECT_EQ(after.Amount(id), before.Amount(id) + (payout == 0)) << id;
    }
}

TEST_F(EconomyTest, ARetriedRequestPaysOnceAndGetsTheFirstReply) {
    const std::string order = Order("CoinPack1", 10).dump();
    const auto first = ann.Request("POST", "/account/PurchaseItem", order, "same id");
    // The restart between the two requests means that the first reply must have been stored, not
    // just held in memory.
    server.Restart();
    EXPECT_EQ(ann.Request("POST", "/account/PurchaseItem", order, "same id").body, first.body);
    // The pack adds 1000 coins to the first 2000. A second payment would show as 4000.
    EXPECT_EQ(ann.State().coins, 3000);

    // A request id counts for one player alone: bob sends the same id and the same order, and is
    // still paid.
    bob.Request("POST", "/account/PurchaseItem", order, "same id");
    EXPECT_EQ(bob.State().coins, 3000);
}

TEST_F(EconomyTest, CurrencyChangesReportTheSignedAmount) {
    // The grant below names this game by its id, so the game has to be started first.
    const Json game = ann.Function("ChallengeOp", {{"op", "startCpuGame"}, {"level", 1}, {"playerColor", "white"}});
    const Json grant = {{"currency", "CN"},
                        {"amount", 50},
                        {"reason", "computerGame"},
                        {"gameId", game.at("challengeId")},
                        {"level", 1},
                        {"gameEndReason", "RESIGNATION"}};
    EXPECT_EQ(ann.Account("AddCurrency", grant)["balanceChange"], 50);
    // A new player's 50 gems less 50 leave 0, and the change carries its minus sign.
    EXPECT_EQ(ann.Account("SubtractCurrency", {{"currency", "GM"}, {"amount", 50}}),
              (Json{{"currency", "GM"}, {"balanceChange", -50}, {"balance", 0}}));
}

TEST_F(EconomyTest, TimedClaimsPayWhatTheyListAndThenWait) {
    const std::tuple<const char*, const char*, int> claims[] = {
        {"chestGemsReward", "invalidChestReward", 120},
        {"shopRvReward", "invalidShopRvReward", 60},
        {"freeSpin", "invalidReward", 480},
        {"paydayReward", "invalidReward", 1200},
        {"powerPlayReward", "invalidRVReward", 10},
        {"analysisReward", "invalidRVReward", 10},
    };
    // Watching takes 3 s of each wait.
    for (const auto& [type, refusal, minutes] : claims) {
        SCOPED_TRACE(type);
        const Player before = ann.State();
        const Json reply = ann.ClaimWatched(type);
        EXPECT_FALSE(reply.contains("error"));
        EXPECT_EQ(reply["claimRewardType"], type);

        // The second claim comes 5 s too early: the wait less 8 s, plus 3 s of watching. For 120
        // minutes that is at 1:59:55. Five more seconds and another 3 s of watching then bring the
        // third claim to 2:00:03.
        Skip(minutes * MinuteMs - 8 * SecondMs);
        EXPECT_EQ(ann.ClaimWatched(type)["error"], refusal);
        // Read after the refused claim, so the sums show both that the listed reward was paid and
        // that the refusal paid nothing. A reward without coins or gems counts as 0.
        EXPECT_EQ(ann.State().coins, before.coins + reply.value("/rewards/coins"_json_pointer, 0));
        EXPECT_EQ(ann.State().gems, before.gems + reply.value("/rewards/gems"_json_pointer, 0));
        Skip(5 * SecondMs);
        EXPECT_FALSE(ann.ClaimWatched(type).contains("error"));
        // A day outlasts the longest wait listed, 1200 minutes or 20 hours, so no wait runs on
        // into the next round.
        Skip(DayMs);
    }
    EXPECT_FALSE(ann.Claim("").contains("error"));
}

TEST_F(EconomyTest, TheFreeSpinPaysTheSlotThatTheServerDraws) {
    server.Configure("economy.json", R"({"spinWheel": {"freeRewards": [
        {"type": "coins", "value": 25000, "probability": 0, "color": "#FFFFFF", "label": ""},
        {"type": "gems", "value": 4, "probability": 3, "color": "#5FD0FF", "label": ""},
        {"type": "coins", "value": 700, "probability": 1, "color": "#FFFFFF", "label": ""}]}})");
    std::map<int, int> drawn;
    for (int spin = 0; spin < 200; ++spin) {
        // The client asks for slot 0, whose probability is 0. If the server took the client's
        // word, this would pay 25000 coins.
        const Json reply = ann.Claim("freeSpin", {{"index", 0}});
        const int index = reply.at("freeSpinIndex");
        drawn[index] += 1;
        const Json paid = index == 1 ? Json{{"gems", 4}} : Json{{"coins", 700}};
        EXPECT_EQ(reply["rewards"], paid);
        // Clearing the time of the last spin spares the loop the 480 minutes between free spins.
        ann.Edit([](Player& player) { player.economy.freeSpinTimestamp = 0; });
    }
    // `count` looks without inserting, whereas `drawn[0]` would add the key.
    EXPECT_EQ(drawn.count(0), 0u);
    // Weights of 3 and 1 make about 150 and 50 draws of the 200. The bounds leave room for chance:
    // they hold while slot 2 is drawn 21 to 66 times.
    EXPECT_GT(drawn[1], 2 * drawn[2]);
    EXPECT_GT(drawn[2], 20);
}

TEST_F(EconomyTest, TheDailyRewardComesOnceADayPlainOrDoubledAndGrows) {
    const Json collect = {{"op", "collect"}, {"messageId", "RewardDailyLeague"}};
    EXPECT_EQ(ann.Function("InboxOp", collect)["collect"], (Json{{"coins", 250}, {"gems", 3}}));
    EXPECT_FALSE(ann.Function("InboxOp", collect).contains("collect"));
    Json refused = ann.ClaimWatched("dailyReward");
    EXPECT_EQ(refused["error"], "invalidDailyReward");
    EXPECT_EQ(refused["msgStartTime"], ann.Inbox()["RewardDailyLeague"]["startTime"]);

    Skip(12 * HourMs);
    // The reward is due again, so the refusal now names the missing video and no longer the day.
    EXPECT_EQ(ann.Claim("dailyReward")["error"], "invalidRVReward");
    EXPECT_EQ(ann.ClaimWatched("dailyReward")["rewards"], (Json{{"coins", 600}, {"gems", 8}}));
    // 2000 + 250 + 600: the refused claims have paid nothing.
    EXPECT_EQ(ann.State().coins, 2850);
}

TEST_F(EconomyTest, MessagesAndAnnouncementsAreCollectedOnce) {
    server.Configure("announcements.json", R"([{"id": "news", "heading": "Hello", "body": "New sets!"}])");
    const std::string prize =
        server.Post(ann.id, {.type = "RewardTournamentEnd", .reward = {{Gems, 7}, {Trophies2, 3}}});
    // The message was posted to ann, so bob cannot collect it even with its id.
    EXPECT_EQ(bob.Function("InboxOp", {{"op", "collect"}, {"messageId", prize}})["status"], false);
    for (const std::string& id : {prize, std::string("news")}) {
        EXPECT_EQ(ann.Function("InboxOp", {{"op", "collect"}, {"messageId", id}})["messageId"], id);
        EXPECT_EQ(ann.Function("InboxOp", {{"op", "collect"}, {"messageId", id}})["status"], false);
    }
    EXPECT_EQ(ann.State().gems, 57);
    EXPECT_EQ(ann.State().info.trophies2, 3);
    EXPECT_EQ(ann.Inbox().size(), 1);
    // Ann's collecting of the announcement leaves it in bob's inbox.
    EXPECT_EQ(bob.Inbox()["news"]["type"], "Announcement");
}

TEST_F(EconomyTest, ABalloonGivesOneOfItsThreeOffers) {
    // There is nothing to take before a video has brought an offer.
    EXPECT_TRUE(ann.Claim("balloonGems").contains("error"));
    // The huge bet is sent by the client, and the coins offered must stay within 2000 all the
    // same.
    Json offer = ann.ClaimWatched("balloonRVRewards", {{"defaultBet", 1'000'000'000}})["balloonReward"];
    EXPECT_LE(offer["balloonCoins"], 2 * 1000);
    EXPECT_EQ(ann.Claim("balloonGems")["rewards"]["gems"], offer["balloonGems"]);
    // Taking the gems has used up the whole offer, so its coins are gone too.
    EXPECT_TRUE(ann.Claim("balloonCoins").contains("error"));

    Skip(HourMs);
    const int minutes = ann.ClaimWatched("balloonRVRewards")["balloonReward"]["balloonPowerPlayMins"];
    // The two arguments may be evaluated in either order, so this equality needs a clock that
    // stands still between the calls.
    EXPECT_EQ(ann.Claim("balloonPowerPlayMins")["rewardsLong"]["freePowerPlayExipryTimestamp"],
              ann.Account("GetTime")["time"].get<std::int64_t>() + minutes * MinuteMs);
}

TEST_F(EconomyTest, OnboardingAndPuzzlesPayOnce) {
    EXPECT_TRUE(ann.Claim("puzzleReward").contains("error"));
    const Json firstPuzzle = ann.MetaData()["playerDataModel"]["challenge"]["puzzle"];
    for (const char* op : {"endOnboarding", "endPuzzle"}) {
        EXPECT_EQ(ann.Function("ChallengeOp", {{"op", op}}), (Json{{"op", op}, {"status", true}}));
        Json again = ann.Function("ChallengeOp", {{"op", op}});
        EXPECT_EQ(again["op"], op);
        EXPECT_EQ(again["status"], false);
    }
    // The puzzle is solved by now, but its reward also needs a watched video.
    EXPECT_TRUE(ann.Claim("puzzleReward").contains("error"));
    EXPECT_EQ(ann.ClaimWatched("puzzleReward")["rewards"]["gems"], 3);
    EXPECT_TRUE(ann.ClaimWatched("puzzleReward").contains("error"));
    EXPECT_EQ(ann.State().coins, 2000 + 500 + 150);
    EXPECT_EQ(ann.State().gems, 50 + 10 + 3);
    EXPECT_NE(ann.MetaData()["playerDataModel"]["challenge"]["puzzle"], firstPuzzle);
}

TEST_F(EconomyTest, FreeCoinsAnalysesAndMoodsHaveTheirConditions) {
    EXPECT_EQ(ann.Claim("coinPurchaseReward")["error"], "invalidCoinPurchaseReward");
    // The same claim was refused with 2000 coins and is granted with 99.
    ann.Edit([](Player& player) { player.coins = 99; });
    EXPECT_EQ(ann.Claim("coinPurchaseReward")["rewards"]["coins"], 300);

    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(ann.Claim("freeFullGameAnalysis")["rewards"]["FullGameAnalysis"], 1);
    EXPECT_TRUE(ann.Claim("freeFullGameAnalysis").contains("error"));

    EXPECT_EQ(ann.Function("UpdateActiveInventory", {{"selectedEmojiId", 5}})["status"], false);
    ann.ClaimWatched("premiumEmoji");
    EXPECT_EQ(ann.Function("UpdateActiveInventory", {{"selectedEmojiId", 5}})["status"], true);
    Skip(DayMs);
    // The mood was lent for a time: a day later the selection has fallen back to 0.
    EXPECT_EQ(ann.MetaData()["playerDataModel"]["info"]["selectedEmojiId"], 0);
}

TEST_F(EconomyTest, ThreeVideosEarnAHintAndATicketIsUsedUp) {
    const auto transact = [&](const char* buy, const char* consume, int count) {
        // Buying takes a watched video, whose id goes along. With an empty `buy`, `*buy` is the
        // terminating zero, so no video is watched.
        return ann.Function("VirtualGoodsTransaction", {{"buyItemShortCode", buy},
                                                        {"buyQuantity", 1},
                                                        {"consumeItemShortCode", consume},
                                                        {"consumeQuantity", count},
                                                        {"viewId", *buy ? ann.Watch() : ""}})["status"] == true;
    };
    EXPECT_FALSE(transact("SpecialItemHint", "", 0));
    EXPECT_FALSE(transact("gems", "", 0));
    EXPECT_TRUE(transact("SpecialItemHintPoints", "", 0));
    EXPECT_TRUE(transact("SpecialItemHintPoints", "", 0));
    // Two points are held already, and a third is refused. The third video goes with the hint
    // itself, which uses up both points.
    EXPECT_FALSE(transact("SpecialItemHintPoints", "", 0));
    EXPECT_TRUE(transact("SpecialItemHint", "SpecialItemHintPoints", 2));
    EXPECT_EQ(ann.State().Amount("SpecialItemHint"), 1);
    EXPECT_EQ(ann.State().Amount("SpecialItemHintPoints"), 0);

    // A new player holds exactly three tickets: three can be used at once, and then not one more.
    EXPECT_TRUE(transact("", "SpecialItemTicket", 3));
    EXPECT_FALSE(transact("", "SpecialItemTicket", 1));
}

} // namespace
} // namespace Quorvex::Server
