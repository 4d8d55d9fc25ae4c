/*
 * Checks how coins are bought or earned, in the shop and in the offer made to a player who cannot
 * afford a bet. Most tests start with a known balance of coins and gems, buy or watch something,
 * and compare the new balance with the sum worked out by hand. The offer tests also listen to two
 * signals, which tell them the bet and mode the player returns to and the amount the reward page
 * shows.
 */
#include "contracts/economy/RewardDlgSignals.h"
#include "contracts/economy/RewardSignals.h"
#include "contracts/economy/SpotPurchaseSignals.h"
#include "contracts/economy/StoreSignals.h"
#include "contracts/lobby/TimeSelectSignals.h"
#include "contracts/models/IPreferencesModel.h"
#include "journeys/store/StoreJourney.h"

#include <gmock/gmock.h>

namespace Quorvex {
namespace {

using enum NavigatorViewId;
using testing::ElementsAre;

class Shop : public StoreJourney {};

TEST_F(Shop, GemsEqualToThePriceBuyAPackAndOneFewerSendsNothing) {
    // A pack costs 30 gems and gives 3,500 coins. The first purchase leaves 29 gems and 5,500
    // coins, and 29 is one gem short of a second.
    LaunchWith(2000, 59);
    Owner spy;
    int transactions = 0;
    spy.Listen(Get<VirtualGoodsTransactionResultSignal>(), [&] { ++transactions; });
    Open("shopButton", SHOP);
    Look("shop");
    EXPECT_GE(Find("freeCoins")->corner.y, Find("BottomNavView")->corner.y) << "the badge stays within its bar";

    Open("CoinPack2", PURCHASE_SUCCESS_DLG);
    EXPECT_EQ(TextOf("PurchaseSuccessDlgView/itemTitle"), "3,500");
    Look("shop-success");
    Open("okButton", SHOP);
    // The gain floats up from the balance and fades, within the window all the while.
    int seen = 0;
    // Ten samples 0.25 s apart cover the first 2.25 s. Samples taken after the text has faded find
    // nothing and are skipped.
    for (int sample = 0; sample < 10; ++sample, Wait(0.25)) {
        if (const auto gain = Find("coinsGain")) {
            ++seen;
            EXPECT_GE(gain->corner.y, 8) << "after " << sample * 0.25 << " s";
        }
    }
    // At least five samples must have seen the text, or the position check inside the loop would
    // prove little.
    EXPECT_GT(seen, 4);
    Tap("CoinPack2");
    Wait(0.5);
    EXPECT_TRUE(IsVisible("Not enough gems"));
    Look("shop-not-enough-gems");
    Wait(1.5);
    // The refused tap sent no transaction, so the count stays at the one purchase.
    EXPECT_EQ(transactions, 1);
    ExpectBalance(5500, 29);

    // The listener goes before the restart, since it was meant to count the first session's
    // transactions.
    spy.CancelAll();
    // Exactly the price: the purchase must succeed and leave 0 gems, with 5,500 + 3,500 = 9,000
    // coins.
    Prepare([](Server::Player& player) { player.gems = 30; });
    RestartToLobby();
    Open("addGemsButton", SHOP);
    Open("CoinPack2", PURCHASE_SUCCESS_DLG);
    ExpectBalance(9000, 0);
}

TEST_F(Shop, ALongOutageOverThePurchaseConfirmationLeadsToTheLobby) {
    LaunchWith(2000, 59);
    Open("shopButton", SHOP);
    Open("CoinPack2", PURCHASE_SUCCESS_DLG);
    // The connection is lost while the confirmation is open. Once it returns, the player must land
    // in the lobby with the dialog gone and the purchase intact.
    SetNetwork(false);
    Idle(40);
    SetNetwork(true);
    Until(LOBBY, 60);
    EXPECT_FALSE(IsVisible("PurchaseSuccessDlgView/okButton"));
    ExpectBalance(5500, 29);
}

TEST_F(Shop, FreeCoinsStartACountdownThatSurvivesARestart) {
    // Equal limits turn the random reward into a fixed 250, and a cooldown of one minute is short
    // enough to wait out below.
    server->Configure("economy.json", R"({"ShopRVRewards": {"min": 250, "max": 250, "cooldownInMins": 1}})");
    LaunchWith(2000, 0);
    Open("shopButton", SHOP);

    // Without a video to show, the tap brings up a note. The button must work again as soon as
    // there is one.
    Videos().hasFill = false;
    Tap("ShopView/freeCoinsButton");
    UntilVisible("videoUnavailableTooltip");
    Look("shop-no-video");
    Videos().hasFill = true;
    Tap("ShopView/freeCoinsButton");
    // A skipped video pays nothing and starts no countdown, as the next tap on the same button
    // proves.
    Tap("skipAdButton");
    Wait(5);
    ExpectBalance(2000, 0);

    WatchVideo("ShopView/freeCoinsButton");
    CollectReward(250, "shop-free-coins-reward");
    ExpectBalance(2250, 0);
    EXPECT_FALSE(IsTappable("ShopView/freeCoinsButton"));

    RestartToLobby();
    Open("shopButton", SHOP);
    Look("shop-countdown");
    EXPECT_FALSE(IsTappable("ShopView/freeCoinsButton"));
    // The time left is compared with itself two seconds later, which shows that the countdown runs
    // on and is not just drawn once.
    const std::string shown = TextOf("freeCoinsTimer");
    Wait(2);
    EXPECT_NE(TextOf("freeCoinsTimer"), shown);
    Until([this] { return IsTappable("ShopView/freeCoinsButton"); }, 60);
    EXPECT_FALSE(IsVisible("freeCoinsTimer"));
}

class CoinOffer : public StoreJourney {
protected:
    /// The coins go after the launch, at which the lobby would make an offer of its own.
    void LaunchShortOfCoins(std::int64_t coins) {
        LaunchWith(2000, 300);
        SetCoins(coins);
        // Both listeners only store the latest values, so the tests read them after the view in
        // question has opened.
        spy.Listen(Get<UpdateTimeSelectDlgSignal>(), [this](const SelectTimeDlgVO& vo) { reopened = vo; });
        spy.Listen(Get<UpdateRewardDlgV2ViewSignal>(),
                   [this](const RewardDlgV2VO& vo) { coinsShown = vo.Rewards.at(0).Quantity; });
    }

    // Changes the server's record and the client's copy together. If just one changed, the offer
    // and the balance check could work from different amounts.
    void SetCoins(std::int64_t coins) {
        Prepare([=](Server::Player& player) { player.coins = coins; });
        Player().coins = coins;
    }

    // Waits for the time choice that follows an offer and checks that it has the bet and mode that
    // were asked for. It then goes back to the lobby, from where the next offer can be made.
    void ExpectTimeChoice(std::int64_t bet, bool isSpeedChess) {
        Until(SELECT_TIME_MODE);
        EXPECT_EQ(reopened.bet, bet);
        EXPECT_EQ(reopened.isSpeedChess, isSpeedChess);
        Wait(0.5);
        Back();
        Until(LOBBY);
        Wait(0.5);
    }

    // Makes the offer directly through its signal, without going through a card in the lobby.
    void Ask(std::int64_t bet, bool isSpeedChess) {
        Get<LoadSpotCoinPurchaseSignal>().Dispatch(bet, isSpeedChess);
        Wait(0.5);
    }

    Owner spy;
    SelectTimeDlgVO reopened;
    int coinsShown = 0;
};

TEST_F(CoinOffer, TheLowestSpeedChessBetGetsAVideoAndReturnsToSpeedChess) {
    // With 40 coins the lowest bet of 100 is out of reach. The video adds 300, which gives 340,
    // and the gems stay at 300.
    LaunchShortOfCoins(40);
    SwipeToCard("SpeedChessCardView");
    Open("SpeedChessCardView/playButton", SPOT_COIN_PURCHASE_DLG);
    Look("offer-video");
    EXPECT_FALSE(IsVisible("CoinPack4"));
    WatchVideo("SpotCoinPurchaseView/watchAdButton");
    CollectReward(300, "offer-video-reward");
    EXPECT_EQ(coinsShown, 300);
    ExpectBalance(340, 300);
    ExpectTimeChoice(100, true);

    SetCoins(40);
    Ask(100, false);
    // The same bet in the other mode is met with gems: 10 of them buy 1,000 coins, so 40 becomes
    // 1,040 and 300 gems become 290.
    Tap("buyCoinsButton");
    ExpectTimeChoice(100, false);
    ExpectBalance(1040, 290);
}

TEST_F(CoinOffer, AHigherBetGetsTheLargestPacksAndEachReturnsToTheModeThatAsked) {
    LaunchShortOfCoins(250);
    Get<IPreferencesModel>().blitzCurrentLevel = 2;
    Ask(400, true);
    Look("offer-packs");
    // The larger pack stands to the left of the smaller one, and the small packs stay hidden until
    // more are asked for.
    EXPECT_LT(Find("CoinPack4")->Centre().x, Find("CoinPack3")->Centre().x);
    EXPECT_FALSE(IsVisible("CoinPack1"));
    Tap("showMoreButton");
    EXPECT_TRUE(IsVisible("CoinPack1"));

    Videos().hasFill = false;
    Tap("freeCoinsButton");
    UntilVisible("freeCoinsTooltip");
    Look("offer-all");
    EXPECT_TRUE(IsTappable("freeCoinsButton")) << "a tap on the note in its place tries again";
    Wait(3);
    EXPECT_FALSE(IsVisible("freeCoinsTooltip"));
    Videos().hasFill = true;
    WatchVideo("freeCoinsButton");
    // The video's 150 brings the 250 coins to 400, just enough for the bet that was asked for.
    CollectReward(150);
    EXPECT_EQ(coinsShown, 150);
    ExpectBalance(400, 300);
    ExpectTimeChoice(400, true);

    Ask(800, true);
    EXPECT_TRUE(IsTappable("freeCoinsButton"));
    // Closing the offer leads to the lobby and not to the time choice, since nothing was obtained.
    Open("SpotCoinPurchaseView/closeButton", LOBBY);

    Ask(500, false);
    EXPECT_FALSE(IsVisible("freeCoinsButton"));
    // This pack gives 10,000 coins for 75 gems: 400 becomes 10,400 and 300 becomes 225.
    Tap("CoinPack3");
    ExpectTimeChoice(500, false);
    ExpectBalance(10400, 225);
}

TEST_F(CoinOffer, TheLobbysOwnOfferLeadsBackToTheLobby) {
    Prepare([](Server::Player& player) { player.coins = 10; });
    // The launch stops at the first popup, which with 10 coins is the lobby's coin offer. Waiting
    // for a bare lobby would not get past it.
    LaunchToFirstPopup();
    WatchVideo("SpotCoinPurchaseView/watchAdButton");
    // The page shows its amount as soon as the coin lands, and counts it up from there.
    Until(REWARD_DLG_V2);
    Wait(0.6);
    EXPECT_TRUE(IsVisible("rewardCount"));
    CollectReward(300);
    // No bet was asked for, so the reward leads to the lobby and not to a time choice. The server
    // then holds 10 + 300 = 310.
    EXPECT_EQ(CurrentView(), LOBBY);
    EXPECT_EQ(OnServer().coins, 310);
    Open("CareerCardView/playButton", SELECT_TIME_MODE);
}

TEST_F(Shop, TheRewardsBarRoundsHalvesToEven) {
    LaunchToLobby();
    Navigate(NavigatorEvent::SHOW_EARN_REWARDS_DLG);
    Wait(0.5);
    std::vector texts{TextOf("percentage")};
    // Out of 8 points, 1 is 12.5% and 3 is 37.5%. The even neighbours are 12 and 38, whereas
    // rounding halves up would give 13 for the first.
    for (const float points : {1.0f, 3.0f}) {
        Player().rewardCurrentPoints = points;
        Player().rewardPointsRequired = 8;
        // Changing the player's fields does not redraw the bar by itself, so the signal follows
        // before the text is read.
        Get<UpdatePlayerRewardsPointsSignal>().Dispatch(0, points);
        texts.push_back(TextOf("percentage"));
    }
    EXPECT_THAT(texts, ElementsAre("0%", "12%", "38%"));
    Look("earn-rewards");
    Open("EarnRewardsView/closeButton", LOBBY);
}

} // namespace
} // namespace Quorvex
