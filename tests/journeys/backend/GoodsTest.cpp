/*
 * Checks that rewards, currency changes, purchases, grants and inbox items leave the device's
 * player model equal to the server's account. A test seeds the account through SignIn or Prepare,
 * acts through the backend or a signal, and ends by calling ExpectGoodsAsOnServer. The fixture's
 * helpers turn asynchronous work into a single result: Transact and Purchase start recording the
 * answer signal, dispatch the request and wait until an answer is there. Rewards that are paid for
 * a video need WatchVideo before the claim, so the order of those two calls matters.
 */
#include "contracts/cpu/ICPUGameModel.h"
#include "contracts/economy/IRewardsService.h"
#include "contracts/economy/InboxSignals.h"
#include "contracts/economy/StoreSignals.h"
#include "contracts/economy/UpdatePlayerInventorySignal.h"
#include "contracts/match/GameAnalysisSignals.h"
#include "contracts/models/IInboxModel.h"
#include "core/Log.h"
#include "journeys/backend/BackendJourney.h"
#include "server/game/Inbox.h"
#include <gmock/gmock.h>

namespace Quorvex {
namespace {

using enum BackendResult;

class GoodsTest : public BackendJourney {
protected:
    // Reduces a claim to its result code. Data defaults to an empty JSON object, so a test with
    // nothing to add names just the type, while the balloon claims pass a defaultBet.
    BackendResult Claim(const std::string& type, const Json& data = Json::object()) {
        return Result(Backend().ClaimReward(type, data));
    }

    /// As a rewarded video does, so that what comes next is paid as its reward.
    void WatchVideo() {
        Backend().StartRewardedView();
        Wait(3.1);
    }

    BackendResult Transact(const VirtualGoodsTransactionVO& transaction) {
        // Recording has to begin before the dispatch, or an answer given during the dispatch
        // itself would be missed and the wait below would not end with it. The reference stays
        // live and fills as signals arrive.
        const auto& results = Record<VirtualGoodsTransactionResultSignal>();
        Get<VirtualGoodsTransactionSignal>().Dispatch(transaction);
        Until([&] { return !results.empty(); });
        return std::get<0>(results.front());
    }

    // Tests call this several times in a row, and it reads the front of the recording, so each
    // Record call must start with an empty list. The key check exposes an answer that belongs to
    // an earlier purchase.
    PurchaseResult Purchase(const std::string& key) {
        const auto& results = Record<PurchaseStoreItemResultSignal>();
        Get<PurchaseStoreItemSignal>().Dispatch(key, true);
        Until([&] { return !results.empty(); });
        EXPECT_EQ(std::get<0>(results.front())->key, key);
        return std::get<1>(results.front());
    }
};

TEST_F(GoodsTest, EachClaimLeavesTheBalancesAndTimersAsOnTheServer) {
    SignIn([](Server::Player& player) { player.coins = 0; });
    Prepare([](Server::Player& player) {
        // The daily event starts out lost, so the list below claims dailyEventContinue ahead of
        // dailyEventReward. Likewise balloonRVRewards comes before balloonGems, which is one of
        // the choices it offers. Keep these pairs in order when adding types.
        player.entitlements.dailyRewardAt = 0;
        player.entitlements.puzzleGift = true;
        player.events.dailyEventProgress = 2;
        player.events.dailyEventState = Server::DailyEvent::Lost;
    });

    for (const char* type :
         {"coinPurchaseReward", "chestGemsReward", "shopRvReward", "freeSpin", "dailyReward", "dailyEventContinue",
          "dailyEventReward", "paydayReward", "puzzleReward", "freeFullGameAnalysis", "powerPlayReward", "premiumEmoji",
          "balloonRVRewards", "balloonGems"}) {
        // Names the current type in a failure message, including failures raised inside
        // ExpectGoodsAsOnServer, which could not otherwise be told apart between rounds.
        SCOPED_TRACE(type);
        // Each round gets its own video, so no claim depends on one that an earlier round has
        // used.
        WatchVideo();
        EXPECT_EQ(Claim(type, {{"defaultBet", 100}}), SUCCESS);
        ExpectGoodsAsOnServer();
    }

    // Taken after the loop, so the timers are compared with the state that the last claim left
    // behind.
    const Server::Player account = OnServer();
    EXPECT_EQ(Player().chestUnlockTimestamp, account.economy.chestUnlockTimestamp);
    EXPECT_EQ(Player().shopRvRewardCooldownTimestamp, account.economy.shopRvRewardCooldownTimestamp);
    EXPECT_EQ(Player().freeSpinTimestamp, account.economy.freeSpinTimestamp);
    EXPECT_EQ(Player().freeSpinCounter, 1);
    EXPECT_EQ(Player().rvUnlockTimestamp, account.economy.rvUnlockTimestamp);
    EXPECT_EQ(Player().selectedEmojiExpiryTimestamp, account.info.selectedEmojiExpiryTimestamp);
    EXPECT_EQ(Player().dailyEventState, "completed");

    // Puts the unlock time far in the past, since analysisReward is refused while unlock times lie
    // ahead, as ARefusedClaimFailsAndCorrectsTheDevice shows.
    Prepare([](Server::Player& player) { player.economy.rvUnlockTimestamp = 1; });
    // Recording starts after the loop, so the freeFullGameAnalysis claim made there is not counted
    // and the expected 1 belongs to analysisReward.
    const auto& analyses = Record<FullAnalysisBoughtSignal>();
    WatchVideo();
    EXPECT_EQ(Claim("analysisReward"), SUCCESS);
    EXPECT_EQ(analyses.size(), 1u);
    // Claimed here in the lobby, an analysis has no screen to open; in a game it opens (AfterTheGameJourney).
    EXPECT_THAT(Log::TakeFaults(),
                testing::ElementsAre("Navigator: SHOW_GAME_ANALYZING_DLG has no row in state Lobby",
                                     "Navigator: SHOW_MULTIPLAYER_GAME_ANALYSIS has no row in state Lobby"));
}

TEST_F(GoodsTest, TheBalloonOffersItsChoicesAndOneOfThemIsTaken) {
    SignIn();
    WatchVideo();
    ASSERT_EQ(Claim("balloonRVRewards", {{"defaultBet", 100}}), SUCCESS);
    EXPECT_THAT(Get<IRewardsService>().balloonRewards.Keys(),
                testing::ElementsAre("balloonCoins", "balloonGems", "balloonPowerPlayMins"));
    EXPECT_EQ(Claim("balloonPowerPlayMins"), SUCCESS);
    EXPECT_TRUE(Player().IsFreePowerPlayAvailable());
    // balloonCoins was among the offered choices, yet it fails here because taking
    // balloonPowerPlayMins used up the whole offer.
    EXPECT_EQ(Claim("balloonCoins"), CLAIM_REWARD_REQUEST_FAILED);
    ExpectGoodsAsOnServer();
}

TEST_F(GoodsTest, ARefusedClaimFailsAndCorrectsTheDevice) {
    SignIn();
    // 600'000 ms puts the locks ten minutes ahead. The value is kept so that the device's timers
    // can be compared with it exactly at the end.
    const std::int64_t later = Clock::UtcMilliseconds() + 600'000;
    Prepare([&](Server::Player& player) {
        player.economy.chestUnlockTimestamp = player.economy.rvUnlockTimestamp = later;
        player.economy.shopRvRewardCooldownTimestamp = later;
        player.gems = 3;
        player.coins = 4321;
    });

    for (const char* type : {"chestGemsReward", "shopRvReward", "analysisReward", "dailyEventReward", "noSuchReward"}) {
        // With a video watched each time, a missing video cannot be the cause of a refusal. An
        // unknown type such as noSuchReward gets the same code as a locked reward.
        WatchVideo();
        EXPECT_EQ(Claim(type), CLAIM_REWARD_REQUEST_FAILED) << type;
    }
    ExpectGoodsAsOnServer();
    EXPECT_EQ(Player().chestUnlockTimestamp, later);
    EXPECT_EQ(Player().shopRvRewardCooldownTimestamp, later);
    EXPECT_EQ(Player().rvUnlockTimestamp, later);
}

TEST_F(GoodsTest, CurrencyChangesApplyWithEitherSign) {
    SignIn();
    const auto& updates = Record<UpdatePlayerInventorySignal>();
    const std::int64_t gems = Player().gems;
    EXPECT_EQ(Result(Backend().AddGems(-5, {})), SUCCESS);
    // The signal carries the new total and not the change: with 20 gems before, it would report
    // 15.
    EXPECT_EQ(std::get<0>(updates.at(0)).gemsCount, gems - 5);
    // A computer game must be running first, because the coin award below names its serverGameId.
    EXPECT_EQ(Result(Backend().ChallengeOpStartCpuGame(1, true)), SUCCESS);
    const Json game = {{"reason", "computerGame"},
                       {"level", 1},
                       {"gameId", Get<CPU::ICPUGameModel>().serverGameId.value()},
                       {"gameEndReason", "RESIGNATION"}};
    EXPECT_EQ(Result(Backend().AddCoins(50, game)), SUCCESS);
    EXPECT_EQ(Result(Backend().AddCoins(-100, {})), SUCCESS);
    ExpectGoodsAsOnServer();
}

TEST_F(GoodsTest, PurchasesAreMirroredAndFailuresChangeNothing) {
    SignIn([](Server::Player& player) { player.gems = 60; });
    const auto& bought = Record<VirtualGoodBoughtSignal>();

    EXPECT_EQ(Purchase("SkinMarble"), PurchaseResult::PURCHASE_SUCCESS);
    EXPECT_EQ(Purchase("SpecialItemHint"), PurchaseResult::PURCHASE_SUCCESS);
    EXPECT_EQ(Transact({.buyItemShortCode = "coins", .storeItemShortCode = "CoinPack1"}), SUCCESS);
    EXPECT_EQ(Purchase("NoSuchItem"), PurchaseResult::PURCHASE_FAILURE);
    EXPECT_EQ(Transact({.buyItemShortCode = "coins", .storeItemShortCode = "CoinPack4"}), BUY_VIRTUAL_GOOD_FAILED);

    // Three purchases succeed, but one VirtualGoodBoughtSignal is expected, so the signal does not
    // stand for every success.
    EXPECT_EQ(bought.size(), 1u);
    // From 60 gems, the three successful purchases take 53 together; the two failures must take
    // nothing.
    EXPECT_EQ(Player().gems, 7);
    ExpectGoodsAsOnServer();
}

TEST_F(GoodsTest, ARefusedPurchaseSpendOrNameFailsAtOnce) {
    SignIn([](Server::Player& player) { player.gems = 1; });
    EXPECT_EQ(Purchase("SpecialItemHint"), PurchaseResult::PURCHASE_FAILURE);
    EXPECT_EQ(Result(Backend().AddGems(-2, {})), UPDATE_VIRUTAL_CURRENCY_FAILED);
    EXPECT_EQ(Result(Backend().ChangeUserDetails("Bull shit")), SET_PLAYER_SOCIAL_NAME_FAILED);
    // The counts run over the whole test, sign-in included. Exactly one request per call shows
    // that a refusal is final and is not sent again.
    for (const char* call : {"PurchaseItem", "SubtractCurrency", "SetDisplayName"})
        EXPECT_EQ(server->Requests(call), 1) << call;
    EXPECT_EQ(Player().name, OnServer().name);
    ExpectGoodsAsOnServer();
}

TEST_F(GoodsTest, ACancelledPurchaseIsNoSuccess) {
    SignIn();
    // The ban of 86'400'000 ms, one day, is set after sign-in, so the purchase is tried from a
    // session that already exists.
    Prepare([](Server::Player& player) { player.bannedUntil = Clock::UtcMilliseconds() + 86'400'000; });
    EXPECT_EQ(Purchase("SpecialItemHint"), PurchaseResult::PURCHASE_FAILURE);
    ExpectGoodsAsOnServer();
}

TEST_F(GoodsTest, GrantsAndUsesWithoutAPurchaseAreCarriedOutAndAlwaysAnswered) {
    SignIn([](Server::Player& player) { player.inventory["SpecialItemTicket"] = 1; });
    const VirtualGoodsTransactionVO useTicket{.consumeItemShortCode = "SpecialItemTicket", .consumeQuantity = 1};

    EXPECT_EQ(Transact({.buyItemShortCode = "SpecialItemKeyPoints", .buyQuantity = 1}),
              VIRTUAL_GOODS_TRANSACTION_FAILED)
        << "without a video";
    WatchVideo();
    EXPECT_EQ(Transact({.buyItemShortCode = "SpecialItemKeyPoints", .buyQuantity = 1}), SUCCESS);
    EXPECT_EQ(Transact(useTicket), SUCCESS);
    // The account began with one ticket: the first use takes it to zero, and the second must be
    // answered with a failure instead of leaving Transact waiting.
    EXPECT_EQ(Transact(useTicket), VIRTUAL_GOODS_TRANSACTION_FAILED);
    // A count of one also proves that the grant refused for want of a video added nothing.
    EXPECT_EQ(Player().GetInventoryItemCount("SpecialItemKeyPoints"), 1);
    ExpectGoodsAsOnServer();
}

TEST_F(GoodsTest, TheInboxIsFetchedAtMostOnceAMinuteAndItsRewardsAreCollected) {
    SignIn();
    const std::string id =
        server->Post(PlayerId(), {.type = Server::MessageType::TournamentEnd,
                                  .reward = {{"coins", 100}, {"SpecialItemKey", 2}, {"trophies2", 4}}});
    Get<LoadRewardsSignal>().Dispatch();
    // Gives a request that should not be sent the time to reach the server before the count is
    // read.
    Wait(1);
    EXPECT_EQ(server->Requests("InboxOp"), 0);

    auto& inbox = Get<IInboxModel>();
    // Moves the last fetch 61 seconds back, just past the one-minute limit, so the same signal now
    // does fetch.
    inbox.lastFetchedTime = DateTime::UtcNow() - TimeSpan::FromSeconds(61);
    Get<LoadRewardsSignal>().Dispatch();
    Until([&] { return inbox.items.ContainsKey(id); });

    EXPECT_EQ(Result(Backend().InBoxOpCollect(id)), SUCCESS);
    EXPECT_FALSE(inbox.items.ContainsKey(id));
    EXPECT_EQ(Player().trophies2, 4);
    EXPECT_EQ(Player().GetInventoryItemCount("SpecialItemKey"), 2);

    // Collecting the same message again fails, and the comparison that follows shows that its
    // reward was paid once.
    EXPECT_EQ(Result(Backend().InBoxOpCollect(id)), INBOX_OP_FAILED);
    ExpectGoodsAsOnServer();
}

} // namespace
} // namespace Quorvex
