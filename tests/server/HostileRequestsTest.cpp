/*
 * Sends a table of requests that ask for too much, break the format or leave the known paths, with
 * ann signed in, and checks that each draws its listed status and an error body. The states of ann
 * and bob are captured once, after the setup that the rows rely on, and compared again after each
 * row, so a refusal with a side effect fails at the row that caused it. A second test gives ann
 * values that are not session tickets and expects 401.
 */
#include "server/ServerFixture.h"
#include "server/support/Time.h"

namespace Quorvex::Server {
namespace {

using namespace testing;

using HostileRequestsTest = ServerTest;

struct Hostile {
    std::string target;
    // Raw text rather than Json, so that a row can hold a body that does not parse.
    std::string body;
    int status; ///< With 200, the reply has to hold a refusal.
};

std::string Data(const Json& attributes) {
    return Json{{"data", attributes}}.dump();
}

// The challenge data travels as JSON text inside a JSON string, so the players are dumped once
// here and again by Data.
std::string Start(const Json& playersData) {
    return Data({{"op", "startChallenge"}, {"challengeData", Json{{"playersData", playersData}}.dump()}});
}

TEST_F(HostileRequestsTest, AreRefusedAndChangeNothing) {
    // Both matches are left running so that the rows which end them fail for another reason: ann
    // is not in bob's match, bob is not in ann's, and BORED is no known ending.
    const std::string bobsMatch = bob.StartBotMatch({{"betValue", 100}});
    const std::string annsMatch = ann.StartBotMatch({{"betValue", 100}});
    // Claimed before the snapshot, which makes the rows that name these two rewards second claims.
    ann.ClaimWatched("paydayReward");
    ann.Claim("freeSpin");
    const Json bot = {{"isBot", true}};
    const auto end = [](const std::string& id, const std::string& winner, const char* reason) {
        return Data({{"op", "endChallenge"}, {"challengeId", id}, {"winnerId", winner}, {"gameEndReason", reason}});
    };

    const Hostile table[] = {
        {"/function/ChallengeOp", end(bobsMatch, bob.Bot(), "CHECKMATE"), 200},
        {"/function/ChallengeOp", end(annsMatch, bob.id, "CHECKMATE"), 200},
        {"/function/ChallengeOp", end(annsMatch, ann.id, "BORED"), 200},
        {"/function/ChallengeOp", Start({{bob.id, {{"betValue", 500}}}, {bob.Bot(), bot}}), 200},
        {"/function/ChallengeOp", Start({{ann.id, {}}, {bob.id, {{"betValue", 500}}}}), 200},
        {"/function/ChallengeOp", Start({{ann.id, {}}, {bob.id, bot}}), 200},
        {"/function/ChallengeOp", Start({{ann.id, {{"betValue", 5000}}}, {ann.Bot(), bot}}), 200},
        {"/function/ChallengeOp", Start({{ann.id, {{"betValue", -500}}}, {ann.Bot(), bot}}), 400},
        {"/function/ChallengeOp", Data({{"op", "winEverything"}}), 200},
        {"/function/ClaimReward", Data({{"rewardType", "paydayReward"}}), 200},
        {"/function/ClaimReward", Data({{"rewardType", "jackpot"}}), 200},
        {"/function/ClaimReward", Data({{"rewardType", "freeSpin"}, {"userData", {{"index", 8}}}}), 200},
        {"/function/FriendsOp", Data({{"op", "add"}, {"friendId", ann.id}}), 200},
        {"/function/FriendsOp", Data({{"op", "add"}, {"friendId", "' OR 1=1 --"}}), 200},
        {"/function/UpdateActiveInventory", Data({{"activeSkinId", "../../etc/passwd"}}), 200},
        {"/function/VirtualGoodsTransaction", Data({{"consumeItemShortCode", "gems"}, {"consumeQuantity", -5}}), 400},
        {"/function/UpdatePlayerData", Data({{"coldData", {{"x", std::string(20'000, 'x')}}}}), 413},
        {"/function/GetMetaData", std::string(3'000'000, ' '), 413},
        {"/function/GetMetaData", "{\"data\":" + std::string(5000, '[') + std::string(5000, ']') + "}", 400},
        {"/function/GetMetaData", "{\"data\": 7}", 400},
        {"/function/GetMetaData", "{\"data\": {", 400},
        {"/function/../account/GetTime", "{}", 404},
        {"/account/PurchaseItem", R"({"itemId": "CoinPack1", "price": -10, "currency": "GM"})", 400},
        {"/account/PurchaseItem", R"({"itemId": "CoinPack1", "price": 10, "currency": "CN"})", 400},
        {"/account/PurchaseItem", R"({"itemId": "SkinWood", "price": 0, "currency": "GM"})", 200},
        {"/account/SubtractCurrency", R"({"currency": "GM", "amount": -10})", 400},
        {"/account/SubtractCurrency", R"({"currency": "GM", "amount": 1000})", 200},
        {"/account/AddCurrency", R"({"currency": "GM", "amount": 1000000})", 200},
        {"/account/AddCurrency", R"({"currency": "CN", "amount": 18446744073709551615})", 400},
        {"/account/SetDisplayName", R"({"displayName": "two\nlines"})", 400},
        {"/account/SetDisplayName", "{\"displayName\": \"\xff\xfe\"}", 400},
        {"/files/bundles/../../server.db", "", 403},
    };
    const auto states = [&] { return Json{ann.State(), bob.State()}; };
    // Taken after the setup, because the two bets and the two claims above may change what is
    // compared.
    const Json before = states();
    for (const Hostile& hostile : table) {
        // The body is cut because one row holds 3,000,000 spaces, which would drown the failure
        // message.
        SCOPED_TRACE(hostile.target + " " + hostile.body.substr(0, 200));
        const auto response = ann.Request("POST", hostile.target, hostile.body);
        EXPECT_EQ(response.status, hostile.status);
        EXPECT_THAT(response.body, HasSubstr("\"error\":"));
        // Fatal, unlike the checks above: after one change each later row would differ from the
        // same snapshot and hide the culprit.
        ASSERT_EQ(states(), before);
    }
}

TEST_F(HostileRequestsTest, EverythingButSigningInNeedsTheTicket) {
    // The list is built before the loop body first runs, so the realtime token is still fetched
    // with ann's real ticket. It opens the rooms but must not pass as a session ticket.
    for (const std::string& ticket : {std::string(), ann.id, ann.Account("GetRealtimeToken").value("token", "")}) {
        ann.ticket = ticket;
        for (const char* target : {"/account/GetTime", "/account/AddCurrency", "/function/GetMetaData",
                                   "/api/negotiate", "/prod/GetSignedURL?url=x", "/services/rest/?text=x"}) {
            EXPECT_EQ(ann.Request("POST", target, "{}").status, 401) << target;
        }
    }
}

} // namespace
} // namespace Quorvex::Server
