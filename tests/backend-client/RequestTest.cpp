/*
 * Checks how the client's calls become HTTP requests and how replies, failures and retries come
 * back through the callbacks. Tests script replies by path in server.replies, make calls, move the
 * clock and then read server.requests, an Outcome or the gathered log. A path with no scripted
 * reply gets the server's standard failure, error 1110 with the text "Broken", and many tests rely
 * on that. Failed calls are normally retried for about 19 seconds, so tests that count sends or
 * wait for a final error advance the clock beyond that.
 */
#include "Outcome.h"
#include "core/Log.h"
#include "platform/net/Reachability.h"
#include "platform/storage/PlayerPrefs.h"
#include "support/backend-client/ScriptedServer.h"

#include <gmock/gmock.h>

namespace VeltriaSDK {
namespace {

using namespace Quorvex;
using namespace testing;

// Starts signed out, so a test that needs a player calls SignIn itself. The log is gathered from
// construction on, one line per entry, and therefore covers sign-in too.
struct Requests : Test, ScriptedClient {
    Requests() {
        Listen(Log::Written(), [this](LogType, const std::string& line) { log += line + "\n"; });
    }
    ~Requests() override { Reachability::SetReachable(true); }

    // At least one request must have reached the server, since back() on an empty list is
    // undefined. Do not keep the reference across a clear of server.requests.
    const Quorvex::Wire::HttpRequest& Last() const { return server.requests.back().request; }

    std::string log;
};

TEST_F(Requests, AFailingCallIsSentSixTimesUnderOneIdAndFailsOnce) {
    std::vector<std::string> reported;
    Listen(client.Events.OnAnalyticsErrorEvent,
           [&](Errors::Severity, const std::string& text) { reported.push_back(text); });
    Outcome<InboxOpResult> inbox;
    const double start = Clock::Time();
    client.Game.GetInbox(inbox.OnSuccess(), inbox.OnFailure());
    Clock::Advance(60);

    std::vector<double> times;
    for (const auto& [time, request] : server.requests) {
        times.push_back(time - start);
        EXPECT_EQ(request.Header(Quorvex::Wire::Header::RequestId), Last().Header(Quorvex::Wire::Header::RequestId));
    }
    // The waits between sends are 1, 3, 5, 5 and 5 seconds: one first send and five retries. The
    // clock runs to 60, so a seventh send would show up here.
    EXPECT_THAT(times, Pointwise(DoubleNear(0.3), {0, 1, 4, 9, 14, 19}));
    EXPECT_THAT(Last().Header(Quorvex::Wire::Header::RequestId).value(), MatchesRegex("[0-9a-f]{32}"));
    EXPECT_THAT(inbox.errors, ElementsAre(FieldsAre("Broken", 1110)));
    EXPECT_THAT(inbox.values, IsEmpty());
    EXPECT_THAT(reported, ElementsAre(R"([VeltriaSDK.API.InboxOpRequest] => {"error":"Broken","errorCode":1110})"));
    EXPECT_THAT(log, HasSubstr("<color=white>VL: RETRY(5 in 5s) [VeltriaSDK.API.InboxOpRequest] {requestId: "));
}

// The ban is not retried because of its error code. The other two fail with 1110, which GetInbox
// retries five times, so here it is the operation itself that rules out a second send. Thirty
// seconds covers the whole retry schedule.
TEST_F(Requests, ABanAChallengeStartAndALinkAreSentOnce) {
    server.replies["/account/LoginWithDevice"] = {.status = 403, .body = R"({"errorCode":1002})"};
    Outcome<bool> outcome;
    client.Auth.AuthenticateGuest({}, outcome.OnFailure(), "device");
    client.Game.StartChallenge({}, outcome.OnFailure(), {});
    client.Auth.LinkWithApple("token", {}, outcome.OnFailure());
    Clock::Advance(30);
    EXPECT_THAT(server.requests, SizeIs(3));
    EXPECT_THAT(outcome.errors, ElementsAre(FieldsAre(_, 1002), FieldsAre(_, 1110), FieldsAre(_, 1110)));
}

TEST_F(Requests, ACallRidesOutAnOutage) {
    server.Answer("/function/InboxOp", {{"count", 3}});
    Outcome<InboxOpResult> inbox;
    client.Game.GetInbox(inbox.OnSuccess(), inbox.OnFailure());
    // The network goes before the clock has moved, so the call has not left yet. It must wait
    // without failing and go out once the network returns.
    Reachability::SetReachable(false);
    Clock::Advance(3);
    EXPECT_THAT(server.requests, IsEmpty());
    Reachability::SetReachable(true);
    Clock::Advance(2);
    EXPECT_THAT(inbox.values, ElementsAre(Field(&InboxOpResult::count, 3)));
}

// The withdrawal fails and is due again after about a second, by which time P2 is signed in. The
// retry must carry the ticket that was current when the call was made, or it would take currency
// from P2.
TEST_F(Requests, ARetryNeverActsOnAnotherPlayersAccount) {
    SignIn();
    client.Player.AddVirtualCurrency({}, {}, "GM", -5, {});
    Json other = ScriptedServer::Login();
    other["playerId"] = "P2";
    other["sessionTicket"] = "other";
    server.Answer("/account/LoginWithFacebook", other);
    SignIn();
    Clock::Advance(1);
    EXPECT_EQ(Last().target, "/account/SubtractCurrency");
    EXPECT_EQ(Last().Header(Quorvex::Wire::Header::SessionTicket), "ticket-secret");
}

// Cancelling is silent: the first inbox call gets neither success nor failure. The leaderboard
// call is not cancellable and still answers, and a call made after the cancel is untouched by it.
TEST_F(Requests, CancellingSilencesOnlyTheCancellableRequestsUnderWay) {
    server.Answer("/function/InboxOp", Json::object());
    server.Answer("/account/GetLeaderboard", Json::object());
    Outcome<InboxOpResult> before, after;
    Outcome<LeaderboardModel> leaderboard;
    client.Game.GetInbox(before.OnSuccess(), before.OnFailure());
    client.Game.GetLeaderboard(leaderboard.OnSuccess(), leaderboard.OnFailure());
    client.CancelAllRequests();
    client.Game.GetInbox(after.OnSuccess(), after.OnFailure());
    Settle();
    EXPECT_EQ(before.Answers(), 0u);
    EXPECT_THAT(after.values, SizeIs(1));
    EXPECT_THAT(leaderboard.values, SizeIs(1));
}

// Each case compares the target and the exact body text, so key order matters as well as values.
// The sign of the amount picks the path: -30 goes to SubtractCurrency as 30, while 0 goes to
// AddCurrency.
TEST_F(Requests, OperationsSendTheirFixedKeys) {
    SignIn();
    // The private-data case depends on this: b and c are stored under hotData, so an update of c,
    // x and b sends just b and c there. The unknown x is dropped, and coldData is left out because
    // nothing in it changes.
    client.TitleContext.player->dataDict = {{"coldData", PropertyDictionary({{"a", 1}})},
                                            {"hotData", PropertyDictionary({{"b", 1}, {"c", 1}})}};
    // SaveCpuProgress takes no stats as an argument; it sends the ones held here, hence
    // "currentLevel":4 in its expected body.
    client.TitleContext.player->playerData.emplace().challenge.emplace().cpuStats.emplace().currentLevel = 4;
    auto& player = client.Player;
    auto& game = client.Game;
    const std::pair<std::function<void()>, const char*> cases[] = {
        {[&] { game.GetDailyEvent({}, {}); }, R"(/function/GetDailyEvent {"data":{}})"},
        {[&] { game.UpdateTournaments({}, {}, "T"); },
         R"(/function/TournamentsOp {"data":{"op":"updateTournaments","concludedTournamentId":"T"}})"},
        {[&] { game.StartChallenge({}, {}, {.matchDuration = 5}); },
         R"(/function/ChallengeOp {"data":{"op":"startChallenge","challengeData":)"
         R"("{\"matchDuration\":5,\"isRanked\":false,\"playersData\":{}}"}})"},
        {[&] { game.SaveCpuProgress({}, {}); },
         R"(/function/ChallengeOp {"data":{"op":"saveCpuProgress","cpuStatsModel":{"totalGames":0,"unlockedLevel":0,)"
         R"("currentLevel":4,"inProgress":false,"performance":null,"savedGame":null}}})"},
        {[&] { player.AddVirtualCurrency({}, {}, "CN", 0, {}); },
         R"(/account/AddCurrency {"currency":"CN","amount":0})"},
        {[&] { player.AddVirtualCurrency({}, {}, "GM", 3, {{"reason", "lesson"}, {"lessonId", "L1"}}); },
         R"(/account/AddCurrency {"currency":"GM","amount":3,"reason":"lesson","lessonId":"L1"})"},
        {[&] { player.AddVirtualCurrency({}, {}, "CN", -30, {}); },
         R"(/account/SubtractCurrency {"currency":"CN","amount":30})"},
        {[&] { player.FetchSpinWheelRewards({}, {}); },
         R"(/function/UpdateActiveInventory {"data":{"updateSpinWheelRewards":""}})"},
        {[&] { player.SearchFriends({}, {}, "an", 10); },
         R"(/function/FriendsOp {"data":{"op":"search","skip":10,"friendId":"an"}})"},
        {[&] { player.UpdatePrivateData({}, {}, {{"c", 2}, {"x", 2}, {"b", 3}}); },
         R"(/function/UpdatePlayerData {"data":{"hotData":{"b":3,"c":2}},"permission":null,"keysToRemove":[]})"},
        {[&] { client.Shop.GetShop({}, {}, ""); }, "/account/GetCatalog {}"},
        {[&] { client.Extras.SearchPlayerByName({}, {}, "an"); }, R"(/function/SearchPlayerByName {"name":"an"})"},
    };
    for (const auto& [send, expected] : cases) {
        send();
        // Last() must still be this case's call. Calls that fail are retried after about a second,
        // so longer waits or many more cases could put an earlier call's retry last.
        Clock::Advance(2 * Clock::FRAME_SECONDS);
        EXPECT_EQ(Last().target + " " + Last().body, expected);
    }
    server.requests.clear();
    // An empty token must send nothing at all, which is why the list is cleared first.
    player.RegisterPushNotifications({}, {}, "");
    Settle();
    EXPECT_THAT(server.requests, IsEmpty());
}

TEST_F(Requests, BadRepliesBecomeOneError) {
    // The bodies cover an empty reply, a wrong or cut-off shape, a number given as text, one too
    // large for a 32-bit int, nesting deep enough to exhaust a recursive parser's stack, and a
    // body longer than MaxReplyBytes. A null result is an error for this call, although
    // GetDailyEvent accepts one.
    const std::string bodies[] = {
        "",
        "[]",
        R"({"data":{"count":)",
        R"({"data":null})",
        R"({"data":{"count":"3"}})",
        R"({"data":{"count":3000000000}})",
        R"({"data":{"collect":{"gems":[]}}})",
        R"({"data":{"x":)" + std::string(100'000, '[') + std::string(100'000, ']') + "}}",
        R"({"data":{"inbox":")" + std::string(Quorvex::Wire::MaxReplyBytes, 'x') + "\"}}",
    };
    for (const std::string& body : bodies) {
        // The trace is cut to 40 characters because some bodies are hundreds of thousands long or
        // more.
        SCOPED_TRACE(body.substr(0, 40));
        server.replies["/function/InboxOp"] = {.body = body};
        Outcome<InboxOpResult> inbox;
        client.Game.GetInbox(inbox.OnSuccess(), inbox.OnFailure());
        Clock::Advance(25, 0.1);
        EXPECT_THAT(inbox.values, IsEmpty());
        EXPECT_THAT(inbox.errors, ElementsAre(FieldsAre(_, Quorvex::Wire::ErrorCode::MalformedReply)));
        // Whether it parses or not, a bad reply is tried again on the schedule of any failure, not at once.
        EXPECT_THAT(server.requests, SizeIs(6));
        // Without this the count of six would include the sends for earlier bodies.
        server.requests.clear();
    }
}

TEST_F(Requests, AMissingDailyEventLeavesTheStoredOne) {
    SignIn();
    auto& data = client.TitleContext.player->playerData.emplace();
    Outcome<std::optional<PlayerDataEvent>> event;
    // The first reply stores progress 2. The second is null: the callback receives no event, but
    // the stored one keeps its 2.
    for (const Json& result : {Json{{"dailyEventProgress", 2}}, Json()}) {
        server.Answer("/function/GetDailyEvent", result);
        client.Game.GetDailyEvent(event.OnSuccess(), event.OnFailure());
        Settle();
        EXPECT_EQ(data.events.value().dailyEventProgress, 2);
    }
    EXPECT_THAT(event.values, ElementsAre(Optional(_), Eq(std::nullopt)));
}

TEST_F(Requests, GuestSignInNotesTheSocialLinkAndConnectsAfterwards) {
    Json login = ScriptedServer::Login();
    login["info"]["account"]["facebook"] = {{"id", "F"}};
    server.Answer("/account/LoginWithDevice", login);
    EXPECT_THROW(client.Multiplayer.Connect(), std::logic_error);

    // Being optional, this tells a callback that never ran from one that ran before the connection
    // was made; the test wants the latter.
    std::optional<bool> wasConnected;
    client.Auth.AuthenticateGuest([&](const LoginModel&) { wasConnected = client.Multiplayer.IsConnected(); }, {}, "d");
    Settle();
    EXPECT_EQ(wasConnected, false);
    EXPECT_TRUE(client.Multiplayer.IsConnected());
    EXPECT_EQ(PlayerPrefs::GetInt("is_fb_linked"), 1);

    client.Auth.LogOut();
    client.Game.GetInbox({}, {});
    Settle();
    EXPECT_EQ(Last().Header(Quorvex::Wire::Header::SessionTicket), std::nullopt);
}

// The three sign-ins fail at different points, and each must reach the failure callback. First the
// success callback throws, and the exception becomes an error.
TEST_F(Requests, SignInNeverHangs) {
    Outcome<LoginModel> login;
    client.Auth.AuthenticateGuest([](const LoginModel&) { throw std::runtime_error("Oops"); }, login.OnFailure(), "d");
    Settle();
    EXPECT_THAT(login.errors, SizeIs(1));
    EXPECT_THAT(log, HasSubstr("<color=red>Exception Happened</color>\n<color=red>Exception error Oops</color>"));

    // With no realtime token the login itself still succeeds, so both callbacks are called: the
    // values grow to one and the errors to two.
    server.replies.erase("/account/GetRealtimeToken");
    client.Auth.AuthenticateGuest(login.OnSuccess(), login.OnFailure(), "d");
    Settle();
    EXPECT_THAT(login.values, SizeIs(1));
    EXPECT_THAT(login.errors, SizeIs(2));

    // A login without Leagues is treated as a failure that names the missing key. The 25 seconds
    // leave room for its retries.
    Json withoutLeagues = ScriptedServer::Login();
    withoutLeagues["info"]["titleData"].erase("Leagues");
    server.Answer("/account/LoginWithDevice", withoutLeagues);
    client.Auth.AuthenticateGuest(login.OnSuccess(), login.OnFailure(), "d");
    Clock::Advance(25);
    EXPECT_THAT(login.errors, ElementsAre(_, _, FieldsAre(HasSubstr("Leagues"), _)));
}

// Each planted credential contains the word "secret", so one search of the log covers them all; a
// credential added here needs that word too. They sit in different places: headers, bodies, JSON
// held inside a string, a link's query and the server's own error text. The checks for lines that
// must be present prove that the log was not simply empty.
TEST_F(Requests, NoCredentialReachesTheLog) {
    Json login = ScriptedServer::Login();
    login["info"]["account"]["androidDeviceId"] = "device-secret";
    login["info"]["titleData"]["TestDevices"] = R"({"tester":"device-secret"})";
    server.Answer("/account/LoginWithDevice", login);
    server.Answer("/function/GetMetaData", Json::object());
    server.Answer("/function/GetSasUrl", "/files/a?signature=link-secret");
    server.failure.body = R"({"error":"Cannot reach http://host/b?access_token=hub-secret today"})";

    SignIn();
    client.Auth.AuthenticateGuest({}, {}, "device-secret");
    client.Auth.AuthenticateApple({}, {}, "apple-secret");
    client.Game.GetTitleContext({}, {}, R"({"deviceId":"device-secret"})");
    client.Game.GetSasUrl({}, {}, "download", "a");
    client.Player.RegisterPushNotifications({}, {}, "push-secret");
    // Long enough for the failing calls to use up their retries, so the lines written for those
    // are searched as well.
    Clock::Advance(30);
    EXPECT_THAT(log, AllOf(HasSubstr("SEND [VeltriaSDK.API.GuestAuthenticationRequest]"), HasSubstr("/files/a?***")));
    // An Apple sign-in writes only its callback lines.
    EXPECT_THAT(log, AllOf(HasSubstr("CALLBACK [VeltriaSDK.API.AppleAuthenticationRequest]"),
                           Not(HasSubstr("SEND [VeltriaSDK.API.AppleAuthenticationRequest]")),
                           Not(HasSubstr("RECEIVE [VeltriaSDK.API.AppleAuthenticationRequest]"))));
    EXPECT_THAT(log, Not(HasSubstr("secret")));
}

TEST_F(Requests, APingSetsTheClockHoweverFarOffTheDeviceIs) {
    // A year is 31,536,000,000 milliseconds, too many for 32 bits; the LL on the first factor
    // makes the whole product 64-bit.
    constexpr std::int64_t Year = 365LL * 24 * 3600 * 1000;
    server.Answer("/account/GetTime", {{"time", Clock::UtcMilliseconds() + Year}});
    client.Game.Ping({}, {}, Clock::UtcMilliseconds());
    Settle();
    EXPECT_NEAR(client.Game.ServerClock.ServerTimestamp() - Clock::UtcMilliseconds(), Year, 50);
}

TEST(ServerClock, AveragesTheLastSixSamplesWithoutOutliers) {
    // In the second case 300 is left out, and 40 and 45 average 42.5, read as 42. In the last,
    // 9000 is the oldest of seven and falls out of the window, 100 is an outlier, and 20 to 28
    // average 24.
    const std::pair<std::vector<int>, int> cases[] = {
        {{40, 60}, 50}, {{40, 45, 300}, 42}, {{30, 32, 34, 36, 38, 400}, 34}, {{9000, 100, 20, 22, 24, 26, 28}, 24}};
    for (const auto& [samples, latency] : cases) {
        ServerClock clock;
        // The round trip is made odd on purpose: 81 halves to 40 with the remainder dropped, which
        // gives back the sample.
        for (const int sample : samples)
            clock.CalculateLatency(0, 0, 2 * sample + 1);
        EXPECT_EQ(clock.Latency(), latency);
    }
}

// Where the catalogue's version is known, the store and the catalogue leave together; a store that names another
// version has its own catalogue asked for after it, and a failure of either answers once.
TEST_F(Requests, AShopOfAKnownCatalogueAsksForTheStoreAndTheCatalogueAtOnce) {
    SignIn();
    server.Answer("/account/GetCatalog", {{"items", {{{"itemId", "A"}}, {{"itemId", "B"}}}}});
    const auto shop = [&](const char* storeVersion) {
        // Times are measured from requests[0], so the list has to start with this shop's own first
        // request.
        server.requests.clear();
        server.Answer("/account/GetStore", {{"storeId", "S"},
                                            {"catalogVersion", storeVersion},
                                            {"items", {{{"itemId", "B"}, {"prices", {{"GM", 3}}}}}}});
        Outcome<ShopModel> outcome;
        client.Shop.GetShopOfCatalogue(outcome.OnSuccess(), outcome.OnFailure(), "S", "v1");
        Settle();
        std::vector<std::string> sent;
        for (const auto& [time, request] : server.requests)
            sent.push_back(
                fmt::format("{} {} at {:.2f}", request.target, request.body, time - server.requests[0].time));
        return std::pair(outcome, sent);
    };

    const auto [same, together] = shop("v1");
    EXPECT_THAT(together, ElementsAre(R"(/account/GetStore {"storeId":"S"} at 0.00)",
                                      R"(/account/GetCatalog {"catalogVersion":"v1"} at 0.00)"));
    // The catalogue offers A and B but the store lists only B, so the shop holds B alone, with the
    // store's price.
    ASSERT_THAT(same.values, SizeIs(1));
    ASSERT_THAT(same.values[0].shopItems, SizeIs(1));
    EXPECT_EQ(same.values[0].shopItems[0].itemId, "B");
    EXPECT_EQ(same.values[0].shopItems[0].virtualCurrencyPrices.value()["GM"], 3u);

    // The v1 catalogue is still asked for, since the store's version is not known until its reply
    // comes. The v2 request therefore leaves slightly later than 0.00, and the shop answers once,
    // without an error.
    const auto [other, after] = shop("v2");
    ASSERT_THAT(after, SizeIs(3));
    EXPECT_THAT(after[2], StartsWith(R"(/account/GetCatalog {"catalogVersion":"v2"} at 0.0)"));
    EXPECT_NE(after[2], R"(/account/GetCatalog {"catalogVersion":"v2"} at 0.00)");
    EXPECT_EQ(other.values.size(), 1u);
    EXPECT_THAT(other.errors, IsEmpty());

    // Now the store answers and the catalogue fails; half a shop must not count as a success.
    server.replies.erase("/account/GetCatalog");
    const auto [failed, sent] = shop("v1");
    Clock::Advance(60);
    EXPECT_THAT(failed.values, IsEmpty());
    EXPECT_THAT(failed.errors, SizeIs(1));
}

} // namespace
} // namespace VeltriaSDK
