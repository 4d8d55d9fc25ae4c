/*
 * Tests accounts by sending calls to a server in the same process as two players, ann and bob, and
 * reading the JSON that comes back. The cases follow an account through sign-in, linking to an
 * identity, restarts, bans and expired tickets, and also check what is stored and what other
 * players may see. Time passes only when a test skips it, so locks and expiries need no waiting.
 * The last cases change the configuration files and look at what the server accepts.
 */
#include "core/Clock.h"
#include "core/SharedJson.h"
#include "server/ServerFixture.h"
#include "server/game/Bans.h"
#include "server/support/Text.h"
#include "server/support/Time.h"
#include "wire/Calls.h"
#include "wire/PlayerData.h"

#include <fstream>

namespace Quorvex::Server {
namespace {

using namespace testing;

class AccountsTest : public ServerTest {
protected:
    Wire::HttpResponse LogIn(const char* provider, const char* name, const char* password) {
        const Json body = {{"provider", provider}, {"username", name}, {"password", password}};
        return server.Handle({"POST", "/identity/login", {}, body.dump()});
    }
    // Builds the body that the link and login calls take. A refused login has no token, so `at`
    // throws here and the test does not go on with an empty one.
    Json Token(const char* provider, const char* name) {
        return {{"token", Json::parse(LogIn(provider, name, "open sesame").body).at("token")}, {"createAccount", true}};
    }
};

// The game reads the document with records whose members are the wire's keys, so a key that the server writes
// under another name would be lost on the way.
TEST_F(AccountsTest, ThePlayerDataDocumentHoldsOnlyTheKeysOfTheWire) {
    namespace Keys = Wire::PlayerData;
    const Json data = ann.MetaData()["playerDataModel"];
    // Joins the keys of an object as "a, b", the form in which the wire's lists are written, so
    // the two can be compared as text.
    const auto written = [](const Json& part) {
        std::string keys;
        for (const auto& [key, value] : part.items())
            keys += (keys.empty() ? "" : ", ") + key;
        return keys;
    };
    EXPECT_TRUE(Keys::SameKeys(written(data), Keys::Parts)) << written(data);
    for (const auto& [part, keys] :
         {std::pair{"meta", Keys::Meta}, {"info", Keys::Info}, {"economy", Keys::Economy}, {"events", Keys::Events}}) {
        // This looks one way only: a key that is written must be in the list, but a listed key may
        // be absent from the document.
        EXPECT_TRUE(Keys::ListsAll(keys, written(data[part]))) << part << ": " << written(data[part]);
    }
    // Stops the test if the list is empty, as the next check reads its first element.
    ASSERT_FALSE(data["events"]["dailyEventRewards"].empty());
    EXPECT_TRUE(Keys::SameKeys(written(data["events"]["dailyEventRewards"][0]), Keys::EventRewards));
    // And the lists themselves.
    EXPECT_FALSE(Keys::ListsAll(Keys::Info, "eloScore, elo"));
    // The order of the keys counts, while the white space around them, even a line break, does
    // not.
    EXPECT_FALSE(Keys::SameKeys("gems, coins", "coins, gems"));
    EXPECT_TRUE(Keys::SameKeys("gems,\n coins", " gems, coins"));
}

TEST_F(AccountsTest, ANewAccountHasAllThatTheClientNeeds) {
    EXPECT_EQ(ann.signIn["newlyCreated"], true);
    for (const char* key : {"Economy", "GameSettings", "Leagues", "Lessons", "Promotions"}) {
        // Each entry of the title data is itself JSON held in a string, so it is taken out as text
        // and parsed a second time.
        EXPECT_TRUE(Json::parse(ann.signIn["info"]["titleData"][key].get<std::string>()).is_object()) << key;
    }

    Json meta = ann.MetaData();
    Json& info = meta["playerCombinedInfoResultPayload"];
    Json& data = meta["playerDataModel"];
    EXPECT_EQ(meta["appVersionValid"], true);
    EXPECT_EQ(info["profile"]["locations"][0], "NO");
    EXPECT_THAT(info["profile"]["displayName"].get<std::string>(), Not(IsEmpty()));
    EXPECT_EQ(info["currencies"], (Json{{"CN", 2000}, {"GM", 50}}));
    EXPECT_THAT(info["inventory"].dump(), AllOf(HasSubstr("PowerUpSafeMove"), HasSubstr("Lesson")));
    for (const char* part : {"meta", "info", "economy", "events", "tournament", "challenge", "friends", "blocked"}) {
        EXPECT_TRUE(data[part].is_object()) << part;
    }
    EXPECT_EQ(data["info"]["activeInventory"][0]["key"], "SkinWood");
    EXPECT_GT(data["economy"]["rvUnlockTimestamp"], 0);
    EXPECT_EQ(data["events"]["dailyEventRewards"].size(), 5);
    EXPECT_EQ(data["tournament"]["activeTournaments"].size(), 1);
    EXPECT_FALSE(data["challenge"]["puzzle"]["moves"].empty());
    EXPECT_TRUE(meta["inbox"].contains("RewardDailyLeague"));
    EXPECT_EQ(meta["todayActivePlayersCount"], 2);
}

TEST_F(AccountsTest, TheSameDeviceFindsItsPlayerAndChoicesAfterARestart) {
    // The spaces around the name have to be trimmed, while the Arabic letters and the quotation
    // marks have to come through the JSON and the restart unchanged.
    ann.Account("SetDisplayName", {{"displayName", "  آنا \"A\" "}});
    ann.Function("UpdateActiveInventory", {{"activeSkinId", "SkinMarble"}});
    ann.Function("ChallengeOp", {{"op", "saveCpuProgress"}, {"cpuStatsModel", {{"unlockedLevel", 4}}}});
    // Takes the id of the first lesson from the title data, so the test does not depend on what
    // the lessons are called.
    const std::string lesson =
        Json::parse(ann.signIn["info"]["titleData"]["Lessons"].get<std::string>()).front().front()[0];
    EXPECT_EQ(ann.Function("UpdateVideoProgress", {{"videoId", lesson}, {"progress", 0.5}}), true);
    server.Restart();

    User again(server, "ann's phone");
    EXPECT_EQ(again.id, ann.id);
    EXPECT_EQ(again.signIn["newlyCreated"], false);
    EXPECT_EQ(again.signIn["info"]["profile"]["displayName"], "آنا \"A\"");
    Json data = again.MetaData()["playerDataModel"];
    EXPECT_EQ(data["info"]["activeInventory"][0]["key"], "SkinMarble");
    EXPECT_EQ(data["info"]["videosProgress"][lesson], 0.5);
    EXPECT_EQ(data["challenge"]["cpuStats"]["unlockedLevel"], 4);
}

TEST_F(AccountsTest, ALoginLinksToOneAccountOnly) {
    for (const auto& [provider, suffix, claimed] :
         {std::tuple("facebook", "Facebook", 1012), {"apple", "Apple", 1184}}) {
        const Json token = Token(provider, "Ann Lee");
        const std::string link = std::string("Link") + suffix;
        EXPECT_EQ(ann.Account(link, token), Json::object());
        // Linking the same login again is no error for the player who already has it. For bob it
        // is refused, with a code that differs by provider.
        EXPECT_EQ(ann.Account(link, token), Json::object());
        EXPECT_EQ(bob.Account(link, token)["errorCode"], claimed);
        // The name is in small letters here and still finds ann's account, so case does not
        // matter. Bob's session does not matter either: the login decides which player comes back.
        EXPECT_EQ(bob.Account(std::string("LoginWith") + suffix, Token(provider, "ann lee"))["playerId"], ann.id);
    }
    // A token counts only for the provider that issued it, so one from the other provider is
    // refused with the same code as a made-up one.
    EXPECT_EQ(bob.Account("LinkApple", Token("facebook", "Bob"))["errorCode"], 1013);
    EXPECT_EQ(bob.Account("LoginWithFacebook", {{"token", "made up"}, {"createAccount", true}})["errorCode"], 1013);

    const auto me =
        server.Handle({.target = "/identity/me?access_token=" + Token("apple", "Ann Lee").value("token", "")});
    EXPECT_THAT(me.body, HasSubstr(R"("first_name":"Ann","last_name":"Lee")"));
}

TEST_F(AccountsTest, GuessingAPasswordLocksTheNameForAMinute) {
    EXPECT_EQ(LogIn("facebook", "Ann", "short").status, 400);
    EXPECT_EQ(LogIn("facebook", "Ann", "open sesame").status, 200);
    for (int guess = 0; guess < 5; ++guess)
        EXPECT_EQ(LogIn("facebook", "Ann", "a wrong guess").status, 401);
    // Five wrong guesses are each answered 401. After them even the right password gets 429, so an
    // answer no longer tells whether a guess was right.
    EXPECT_EQ(LogIn("facebook", "Ann", "open sesame").status, 429);
    Skip(MinuteMs);
    EXPECT_EQ(LogIn("facebook", "Ann", "open sesame").status, 200);
}

TEST_F(AccountsTest, NoCredentialIsStoredInTheClear) {
    const std::string identityToken = Token("facebook", "Ann")["token"];
    const std::string realtimeToken = ann.Account("GetRealtimeToken")["token"];
    std::string stored;
    // Reads the raw bytes of each file in the folder, not just the database's rows, so a secret
    // left in a file beside the database would be found too.
    for (const auto& file : std::filesystem::directory_iterator(server.dataFolder)) {
        std::ifstream stream(file.path());
        stored.append(std::istreambuf_iterator<char>(stream), {});
    }
    // Ann's id has to be found first. Without it, a search through empty or unreadable files would
    // find no secret and pass.
    ASSERT_NE(stored.find(ann.id), stored.npos);
    for (const std::string& secret :
         std::vector<std::string>{ann.ticket, identityToken, realtimeToken, "open sesame", "ann's phone"}) {
        EXPECT_EQ(stored.find(secret), stored.npos) << secret;
    }
}

TEST_F(AccountsTest, ABanStopsSignInAndCallsAndATicketExpires) {
    // As `quorvex-server ban` does it, beside the running server.
    Database beside(server.dataFolder / "server.db");
    const std::string tag = ann.State().info.tag;
    // The tag is accepted in small letters, and the result is the name of the player it belongs
    // to. An unknown tag gives nothing.
    EXPECT_EQ(BanPlayer(beside, ToLower(tag), Clock::UtcMilliseconds() + DayMs), ann.State().name);
    EXPECT_EQ(BanPlayer(beside, "NOBODY00", 0), std::nullopt);
    EXPECT_EQ(ann.Account("LoginWithDevice", {{"deviceId", "ann's phone"}})["errorCode"], 1002);
    // The ticket was issued before the ban, so a ban has to be looked up on calls as well as at
    // sign-in.
    EXPECT_EQ(ann.MetaData()["errorCode"], 1002);
    // An end of 0 lifts the ban, and the same ticket works again at once, without a new sign-in.
    BanPlayer(beside, tag, 0);
    EXPECT_EQ(ann.MetaData()["appVersionValid"], true);
    BanPlayer(beside, tag, Clock::UtcMilliseconds() + DayMs);
    EXPECT_EQ(ann.MetaData()["errorCode"], 1002);
    // The ban ends by itself once its time is reached. The ticket outlives it but is refused sixty
    // days later, with a code of its own.
    Skip(DayMs);
    EXPECT_TRUE(ann.Account("GetTime").contains("time"));
    Skip(60 * DayMs);
    EXPECT_EQ(ann.Account("GetTime")["errorCode"], 1074);
}

// A caller in the server's process takes a call's result as the server made it, the same as the text that goes over a
// socket holds; a call answered only once keeps its text, which a retry gets again, and a failure is its text as ever.
TEST_F(AccountsTest, ACallerInTheProcessTakesTheResultThatTheTextHolds) {
    const auto ask = [&](const std::string& call, const Json& args, bool takesResult, const std::string& requestId) {
        Wire::HttpRequest request{"POST", "/account/" + call, {{"X-Session-Ticket", ann.ticket}}, args.dump()};
        if (!requestId.empty()) request.headers.emplace_back("x-request-id", requestId);
        request.takesResult = takesResult;
        return server.Handle(request);
    };
    struct Case {
        std::string call;
        Json args;
        std::string requestId;
        // False for two kinds of call: one that fails, and one whose answer is kept as text under
        // its request id. A request id alone does not make it false, as the GetPlayerInfo case
        // shows.
        bool givesResult;
    };
    const Case cases[] = {
        {"GetCatalog", Json::object(), "", true},
        {"GetStore", {{"storeId", "StoreStandard"}}, "", true},
        {"GetPlayerInfo", Json::object(), "a", true},
        {"GetStore", {{"storeId", "nowhere"}}, "", false},
        {"SubtractCurrency", {{"currency", Wire::Currency::Coins}, {"amount", 5}}, "b", false},
        {"LoginWithDevice", {{"deviceId", "ann's phone"}}, "", true},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.call + " " + each.args.dump());
        const Wire::HttpResponse text = ask(each.call, each.args, false, each.requestId);
        // Sends the same request id as the line before, so for SubtractCurrency this is a retry
        // and has to get the first answer's text again.
        const Wire::HttpResponse taken = ask(each.call, each.args, true, each.requestId);
        EXPECT_EQ(text.result, nullptr);
        EXPECT_EQ(taken.status, text.status);
        // Only the unknown store gives 404. SubtractCurrency gives no result either, but it
        // succeeds with 200.
        EXPECT_EQ(text.status, each.call == "GetStore" && !each.givesResult ? 404 : 200);
        if (!each.givesResult) {
            EXPECT_EQ(taken.result, nullptr);
            EXPECT_EQ(taken.body, text.body);
            continue;
        }
        ASSERT_NE(taken.result, nullptr);
        EXPECT_EQ(taken.body, "");
        Json expected = Json::parse(text.body).at("data");
        // A sign-in issues new tickets each time.
        if (expected.contains("sessionTicket")) expected["sessionTicket"] = taken.result->value.at("sessionTicket");
        // Compares the texts and not the values, because 1 and 1.0 are equal as JSON numbers but
        // are written differently.
        EXPECT_EQ(Json({{"data", taken.result->value}}).dump(), Json({{"data", expected}}).dump());
    }
}

TEST_F(AccountsTest, AnotherPlayerShowsOnlyWhatIsPublic) {
    ann.Function("UpdatePlayerData", {{"coldData", {{"diary", "private words"}}}});
    // Ann has to see her own words first, or their absence from bob's view would prove nothing.
    EXPECT_THAT(ann.Account("GetPlayerInfo").dump(), HasSubstr("private words"));
    const Json seen = bob.Account("GetPlayerInfo", {{"playerId", ann.id}});
    EXPECT_EQ(seen["profile"]["displayName"], ann.State().name);
    EXPECT_THAT(seen.dump(), Not(AnyOf(HasSubstr("private words"), HasSubstr("currencies"), HasSubstr("inventory"))));
}

TEST_F(AccountsTest, VersionsCompareByNumber) {
    // The numbers are compared part by part from the left: 0.10.5 is older than the client because
    // of its first part, and "2" is newer though it has only one part.
    for (const auto& [oldest, valid] : {std::pair("1.0.1", true), {"0.10.5", true}, {"1.0.10", false}, {"2", false}}) {
        server.Configure("game-settings.json", Json{{"Meta", {{"minimumClientVersion", oldest}}}}.dump());
        EXPECT_EQ(ann.MetaData()["appVersionValid"], valid) << oldest;
    }
}

TEST_F(AccountsTest, OnlyTheOldestVersionThatMayPlayRejectsAClient) {
    // The minimum stands under another section here, not under Meta, so even 99 must not turn the
    // client away.
    server.Configure("game-settings.json", R"({"Common": {"android": {"minimumClientVersion": "99"}}})");
    EXPECT_EQ(ann.MetaData()["appVersionValid"], true);
}

TEST_F(AccountsTest, AFaultInTheConfigurationNamesItsFileAndKey) {
    // Each row gives a file, the patch written to it and a part of the error expected. A null in a
    // patch takes its key out, which is why the first row and the one for leagues are reported as
    // missing.
    const std::tuple<const char*, const char*, const char*> faults[] = {
        {"economy.json", R"({"Rewards": {"paydayRewardGems": null}})",
         R"(in "Rewards": "paydayRewardGems" is missing)"},
        {"economy.json", R"({"BettingIncrements": []})", "bet steps"},
        {"economy.json", R"({"PlayerDefaultOwnedItems": [{"shopItemKey": "Cake", "quantity": 1}]})", "Cake"},
        {"game-settings.json", R"({"Common": {"matchmakingRandomRange": 11}})", "matchmakingRandomRange"},
        {"leagues.json", R"({"2": null})", R"("2" is missing)"},
        {"rules.json", R"({"startingElo": "high"})", "startingElo"},
        {"puzzles.json", "[", "parse error"},
    };
    for (const auto& [file, patch, named] : faults) {
        // The stream is a temporary, so the file is written and closed at the end of this
        // statement, before the restart reads it.
        std::ofstream(server.dataFolder / file) << patch;
        EXPECT_THAT([&] { server.Restart(); },
                    ThrowsMessage<std::runtime_error>(AllOf(StartsWith(file), HasSubstr(named))));
        // Without this the next row would start with the fault of this one still in place, and the
        // error could name the wrong file.
        std::filesystem::remove(server.dataFolder / file);
    }
}

} // namespace
} // namespace Quorvex::Server
