/*
 * Checks how backend answers become results and records: a Request turns the first of its
 * callbacks into the one answer of its promise, and the parsers turn store items, leaderboard
 * entries and league names into the form the game uses.
 */
#include "features/backend/Request.h"
#include "features/backend/records/LeagueNames.h"
#include "features/backend/records/StoreRecords.h"
#include "features/backend/records/TournamentRecords.h"
#include "wire/Calls.h"

#include <gtest/gtest.h>

namespace Quorvex {
namespace {

TEST(Request, TheFirstCallbackDecidesAndTheModelsChangeBeforeTheAnswer) {
    Owner owner;
    std::vector<std::string> steps;
    const Request request(owner, BackendResult::INBOX_OP_FAILED);
    auto succeed = request.OnSuccess([&](int) { steps.emplace_back("applied"); });
    request.promise.Then(owner, [&](BackendResult result) { steps.push_back(ToString(result)); });

    // The handler runs for the first call and the promise is answered after it; the call with 2
    // and the late failure change nothing.
    succeed(1);
    succeed(2);
    request.OnFailure([&] { steps.emplace_back("failed"); })({});
    EXPECT_EQ(steps, (std::vector<std::string>{"applied", "SUCCESS"}));
}

TEST(Request, OnlyABanCancels) {
    for (const auto& [code, expected] : {std::pair{Quorvex::Wire::ErrorCode::AccountBanned, BackendResult::CANCELED},
                                         {Quorvex::Wire::ErrorCode::NotFound, BackendResult::INBOX_OP_FAILED}}) {
        Owner owner;
        // NONE is not among the expected results, so a promise left unanswered would fail the
        // check.
        BackendResult answer = BackendResult::NONE;
        const Request request(owner, BackendResult::INBOX_OP_FAILED);
        request.promise.Then(owner, [&](BackendResult result) { answer = result; });
        request.OnFailure()({"", code});
        EXPECT_EQ(answer, expected);
    }
}

TEST(StoreRecords, CoinPricesAndCoinPayoutsHaveDifferentCodes) {
    using Amounts = VeltriaSDK::Map<std::uint32_t>;
    VeltriaSDK::ShopItemModel item{.itemId = "pack", .tags = {"CoinPack", "other"}};
    // CN stands in both maps but counts only as a payout: currency4Cost stays 0 while
    // currency4Payout is 7. GM is read from both.
    item.virtualCurrencyPrices = Amounts{{"GM", 50}, {"CN", 1000}};
    item.bundle = {.bundledItems = {{"Key"}}, .bundledVirtualCurrencies = Amounts{{"CN", 7}, {"GM", 2}}};

    const StoreItemPtr plain = ParseStoreItem(item);
    EXPECT_EQ(plain->key, "pack");
    EXPECT_EQ(plain->kind, "CoinPack");
    EXPECT_EQ(std::tie(plain->currency3Cost, plain->currency4Cost), std::tuple(50, 0));
    EXPECT_EQ(std::tie(plain->currency3Payout, plain->currency4Payout), std::tuple(2, 7));
    EXPECT_EQ(std::tie(plain->maxQuantity, plain->skinIndex), std::tuple(0, -1));
    EXPECT_EQ(plain->bundledItems.at("Key"), 1);

    // A short code in the custom data replaces the item id as the key. Without custom data the id
    // serves, and skinIndex is -1.
    item.customData = R"({"shortCode": "CoinPack9", "skinIndex": 3})";
    EXPECT_EQ(ParseStoreItem(item)->key, "CoinPack9");
    EXPECT_EQ(ParseStoreItem(item)->skinIndex, 3);
    EXPECT_EQ(ShortCodeOf({.shopItems = {item}}, "pack"), "CoinPack9");
    // An id that no shop item has comes back unchanged.
    EXPECT_EQ(ShortCodeOf({.shopItems = {item}}, "unlisted"), "unlisted");
}

TEST(TournamentRecords, ARankIsThePositionWhateverTheScore) {
    const auto entries =
        TournamentRecords::ParseLeaderboardEntries({{.playerId = "a", .score = 1}, {.playerId = "b", .score = 9}});
    // A wrong size has to end the test here, because the next lines index the second entry.
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[1].rank, 2);
    EXPECT_EQ(entries[1].publicProfile->playerId, "b");
}

TEST(LeagueNames, AreSpelledForAnalytics) {
    // Letters become lower case, spaces become underscores and the full stop is dropped.
    EXPECT_EQ(LeagueNameForAnalytics("Gold Jr. League"), "gold_jr_league");
}

} // namespace
} // namespace Quorvex
