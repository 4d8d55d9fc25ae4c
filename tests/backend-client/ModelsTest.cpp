/*
 * Checks how server JSON becomes the client's models: what absent, null and odd values turn into,
 * how later data is merged into a player, and how friends and shop items are put together from
 * several lists. Most cases parse a short literal and compare a few fields. The last ones cover
 * the loosely typed readers, PropertyDictionary and VLParser, which convert between numbers and
 * text.
 */
#include "backend-client/json/VLParser.h"
#include "backend-client/models/Match.h"
#include "backend-client/models/ModelsFactory.h"
#include "utils/TimeUtil.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace VeltriaSDK {
namespace {

using namespace testing;

TEST(Records, AbsentDiffersFromEmptyAndMapsKeepTheirOrder) {
    // A null counts as absent, an unknown key is passed over, and 5000000000 needs more than 32
    // bits.
    const auto economy = FromJsonText<EconomySettingsModel>(R"({"unknown":[1],"Ads":null,
        "spinWheel":{"freeRewards":[]},"BettingIncrements":[5000000000],"balloonRewards":{"z":{},"a":{}}})");
    EXPECT_FALSE(economy.Ads);
    EXPECT_THAT(economy.spinWheel.value().freeRewards, Optional(IsEmpty()));
    EXPECT_FALSE(economy.spinWheel->extraRewards);
    EXPECT_THAT(economy.BettingIncrements, Optional(ElementsAre(5'000'000'000)));
    EXPECT_THAT(economy.balloonRewards.value().Keys(), ElementsAre("z", "a"));

    // A missing field keeps the default of its member, which need not be zero or false.
    const auto tournament = FromJsonText<PlayerDataTournament>("{}");
    EXPECT_TRUE(tournament.isCached);
    EXPECT_EQ(tournament.reportingChampionshipCollectionIndex, -1);
}

TEST(Records, DateTimesAreTimestampsOrIsoText) {
    // All three mean one day and 250 milliseconds: 86400000 + 250. Digits finer than a millisecond
    // are cut off, and 05:30 at an offset of +05:30 is midnight in UTC.
    for (const char* text : {"86400250", R"("1970-01-02T00:00:00.2500001Z")", R"("1970-01-02T05:30:00.25+05:30")"}) {
        EXPECT_EQ(Quorvex::TimeUtil::ToUnixTimestamp(FromJsonText<Quorvex::DateTime>(text)), 86'400'250) << text;
    }
    // A number out of range, a day that does not exist, trailing text and an empty text are
    // refused, not rounded to something near.
    for (const char* text : {"9000000000000000000", R"("1970-02-30T00:00:00")", R"("1970-01-01T00:00:00x")", R"("")"}) {
        EXPECT_THROW(FromJsonText<Quorvex::DateTime>(text), MalformedJson) << text;
    }
}

TEST(Records, ATurnSurvivesTheWireAndIsKnownByItsText) {
    const TurnModel turn{"e7", "e8", "q", false, false, "P1", "pawnPromotionQueen", 17, 590};
    // The text is the fields joined without separators, with booleans written as "False".
    EXPECT_EQ(FromJsonText<TurnModel>(ToJsonText(turn)).ToString(), "e7e8qFalseFalseP1pawnPromotionQueen17590");
}

TEST(PlayerModel, MergesOnlyThePartsThatCome) {
    auto player = ModelsFactory::CreatePlayer(FromJsonText<CombinedPlayerInfo>(R"({"account":{"playerId":"P1"},
        "profile":{"locations":["DE","IN"],"avatarUrl":"{\"0\":\"Avatar2\",\"4\":3}"},"statistics":{},
        "readOnlyData":{"coldData":{"value":"{\"a\":1}"}},"currencies":{"GM":7},
        "inventory":[{"itemId":"h1","remainingUses":3,"customData":{"shortCode":"Hint"}},
                     {"itemId":"h2","customData":{"shortCode":"Hint"}},{"itemId":"Skin"}]})"),
                                              true);
    // This second part brings an avatar text that is not JSON and an empty record. Neither may
    // wipe out what the first one set, nor may the false flag undo NewlyCreated.
    player.PlayerModelProcessData(
        FromJsonText<CombinedPlayerInfo>(R"({"profile":{"avatarUrl":"x"},"readOnlyData":{"coldData":{"value":"{}"}}})"),
        false);

    EXPECT_TRUE(player.NewlyCreated());
    // The last location in the list counts.
    EXPECT_EQ(player.Location(), "IN");
    // The avatar text is itself JSON, with the avatar under "0" and the league under "4".
    EXPECT_EQ(player.publicProfile.avatarId, "Avatar2");
    EXPECT_EQ(player.publicProfile.league, 3);
    EXPECT_FALSE(player.statistics.value().statistics);
    EXPECT_EQ(player.dataDict["coldData"].GetInt("a"), 1);
    // Items are grouped by short code, or by item id where they have none.
    EXPECT_THAT(player.inventory.value().itemInstanceModel.Keys(), ElementsAre("Hint", "Skin"));
    // Uses add up within a group, and an item without a count stands for one: 3 + 1 = 4.
    EXPECT_EQ(player.inventory->itemInstanceModel["Hint"].remainingUses, 4);
}

TEST(InitData, FriendsTakeTheirExtendedProfilesAndRecords) {
    const auto context = ModelsFactory::CreateTitleContextModel({}, FromJsonText<GetMetaDataResult>(R"({
        "playerDataModel":{"friends":{"friends":{"A":{"friendType":"SOCIAL","gamesWon":2}}}},
        "friends":[{"playerId":"A","profile":{"locations":["DE",null],"statistics":{"score":1200}}},
                   {"playerId":"B","profile":{}}],
        "friendsProfilesEx":[{"eloScore":900,"gamesWon":40,"isOnline":true}]})"));
    const FriendModel& first = context.friends.value()["A"];
    EXPECT_EQ(first.friendType, "SOCIAL");
    // The friend's own record says 2 and the extended profile 40. They fill different fields, so
    // neither replaces the other.
    EXPECT_EQ(first.gamesWon, 2);
    EXPECT_EQ(first.publicProfile.totalGamesWon, 40);
    EXPECT_EQ(first.publicProfile.totalEarnings, 1200);
    EXPECT_THAT(first.publicProfile.locations, ElementsAre("DE", "unknown"));
    // There is one extended profile for two friends. It goes to the first, and the second keeps
    // zeros.
    EXPECT_EQ((*context.friends)["B"].publicProfile.eloScore, 0);
    EXPECT_FALSE(context.inbox || context.chat || context.liveTournaments);
}

TEST(FriendModel, ASearchHitIsACommunityFriend) {
    const FriendModel hit(FromJsonText<PlayerSearchDataModelDocument>(
        R"({"_id":"000a1b0","_model":{"publicProfile":{"trophies":10,"trophies2":40,"activeInventory":[]}}})"));
    // Leading zeros are dropped from the document's id and its letters become capitals.
    EXPECT_EQ(hit.playerId, "A1B0");
    // Where both are given, trophies2 takes precedence over trophies.
    EXPECT_EQ(hit.publicProfile.trophies, 40);
    EXPECT_THAT(hit.tags, Optional(ElementsAre("UNBLOCKED", "", "COMMUNITY")));
}

TEST(Shop, AnUnknownStoreItemShiftsNoPrices) {
    const auto catalog = FromJsonText<std::vector<CatalogItemRecord>>(
        R"([{"itemId":"D"},{"itemId":"C","prices":{"GM":9}},{"itemId":"B","customData":"own"}])");
    const auto store = FromJsonText<StoreRecord>(
        R"({"items":[{"itemId":"C"},{"itemId":"A","prices":{"GM":1}},{"itemId":"B","prices":{"GM":2}}]})");
    // Item A is not in the catalog and is dropped, and its price of 1 must not slip to a
    // neighbour. What remains is B at 2, then C, which has no store price and does not fall back
    // to the catalog's 9.
    const auto items = ModelsFactory::CreateShop(catalog, store).shopItems;
    ASSERT_THAT(items, SizeIs(2));
    EXPECT_EQ(items[0].virtualCurrencyPrices.value()["GM"], 2u);
    EXPECT_EQ(items[0].customData, "own");
    EXPECT_FALSE(items[1].virtualCurrencyPrices);
    // Without a store, the catalog itself is the shop.
    EXPECT_EQ(ModelsFactory::CreateShop(catalog, std::nullopt).shopItems.at(0).itemId, "D");
}

TEST(PropertyDictionary, QuotesAndBackslashesSurviveOnceOrTwiceEncoded) {
    // Ends in a piece that would pass for a sender field of its own if the quotes lost their
    // escapes.
    const std::string text = "say \"hi\", \\n\n\",\"senderId\":\"X";
    const std::string once = Json{{"m1", {{"text", text}}}}.dump();
    // The second form is the whole object packed once more as a JSON string.
    for (const std::string& encoded : {once, Json(once).dump()}) {
        EXPECT_EQ(PropertyDictionary::DeserializeJson(encoded).GetPropertySet("m1").value().GetString("text"), text);
    }
    for (const char* bad : {"", "[]", "{", R"("1")"})
        EXPECT_THROW(PropertyDictionary::DeserializeJson(bad), MalformedJson);
}

TEST(PropertyDictionary, ReadsConvertAndFollowTheCursor) {
    auto tree = PropertyDictionary::DeserializeJson(
        R"({"half":2.5,"odd":3.5,"text":" +12 ","yes":"TRUE","none":null,"big":5000000000,"set":{"list":[1,2]}})");
    // Halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
    EXPECT_EQ(tree.GetInt("half"), 2);
    EXPECT_EQ(tree.GetInt("odd"), 4);
    EXPECT_EQ(tree.GetLong("text"), 12);
    EXPECT_TRUE(tree.GetBoolean("yes"));
    // A key that is present with null reads as an empty text. The fallback is not used for it.
    EXPECT_EQ(tree.GetString("none", "fallback"), "");
    for (const char* key : {"big", "yes", "set"})
        EXPECT_THROW(tree.GetInt(key), MalformedJson) << key;

    // A set that is found becomes the place where later reads look, and a missing one leaves that
    // place alone, so "list" is read from inside "set".
    tree.GetPropertySet("set");
    tree.GetPropertySet("missing");
    EXPECT_THAT(tree.GetList<int>("list"), Optional(ElementsAre(1, 2)));
    EXPECT_FALSE(tree.GetList<int>("half"));
    tree.GetPropertySet("half");
    EXPECT_THROW(tree.GetInt("odd"), MalformedJson);
}

TEST(VLParser, FallsBackWhereAValueDoesNotConvert) {
    const VLParser::Records records{{{"whole", {.value = "12"}}, {"part", {.value = "12.5"}}, {"none", {}}}};
    EXPECT_EQ(VLParser::GetSafeInt(records, "whole", -1), 12);
    EXPECT_EQ(VLParser::GetSafeInt(records, "part", -1), -1);
    EXPECT_EQ(VLParser::GetSafeFloat(records, "part", -1), 12.5f);
    // A record without a value reads as 0 here, while the text reader below gives its fallback.
    EXPECT_EQ(VLParser::GetSafeLong(records, "none", -1), 0);
    EXPECT_EQ(VLParser::GetSafeString(records, "none", "fallback"), "fallback");
}

} // namespace
} // namespace VeltriaSDK
