/*
 * Drives the server's friends operations and hub messages through two fixture players, `ann` and
 * `bob`, and checks both the replies and what the other side sees. Requests go through `Op` or
 * `Invite`; messages pushed to an open hub are collected by `Pushed`, so a test has to open the
 * hub before the event it wants to observe. Limits and timeouts are tested by moving the time on
 * with `Skip`. Steps within a test build on each other: the friends, blocks and counts left by one
 * call decide what the next one may do.
 */
#include "server/ServerFixture.h"
#include "server/support/Time.h"

namespace Quorvex::Server {
namespace {

using namespace testing;

class FriendsTest : public ServerTest {
protected:
    // `friendId` also carries the text of a search, and goes out as an empty string for operations
    // that name nobody, such as "sync".
    static Json Op(User& user, const char* op, const std::string& friendId = "") {
        return user.Function("FriendsOp", {{"op", op}, {"friendId", friendId}});
    }
    Json Invite() {
        return ann.Function("FriendsOp",
                            {{"op", "matchinvite"}, {"opponentId", bob.id}, {"actionCode", "Challenge10"}});
    }

    /// The data of the hub messages that have come, which must all be of that kind.
    static std::vector<Json> Pushed(User& user, const char* kind) {
        // Taking the messages empties the hub's record, so a later call sees only what came since.
        // The payload is JSON held in a string inside the message, hence the second parse. A wrong
        // kind fails the test but doesn't stop the loop.
        std::vector<Json> pushed;
        for (Json& record : user.hub->Take()) {
            EXPECT_EQ(record["arguments"][0]["msgDataType"], kind);
            pushed.push_back(Json::parse(record["arguments"][0]["msgData"].get<std::string>()));
        }
        return pushed;
    }
};

TEST_F(FriendsTest, AFriendKeepsTheScoreOfMatchesUntilRemoved) {
    EXPECT_EQ(Op(ann, "add", bob.id)["friendType"], "COMMUNITY");
    Meet();
    Json end = ann.EndMatch(StartTogether()["challengeId"], ann.id)["challengeEndedInfo"]["playersData"];
    EXPECT_EQ(end[ann.id]["friendData"]["gamesWon"], 1);
    EXPECT_EQ(end[ann.id]["friendData"]["flagMask"], 1);
    // Friendship is one-sided here: ann added bob, bob added nobody, so only her side has a score.
    EXPECT_TRUE(end[bob.id]["friendData"].is_null());

    EXPECT_EQ(Op(ann, "addFavourite", bob.id)["friendType"], "FAVOURITE");
    // `removeRecent` clears the flag that the match set but keeps the friend and the score. The
    // plain "remove" further down is what empties the list.
    const Json recent = {{"friendIds", {bob.id}}, {"subOp", "removeRecent"}};
    ann.Function("FriendsOp", {{"op", "remove"}, {"opJson", recent.dump()}});
    Json meta = ann.MetaData();
    EXPECT_EQ(meta["friends"][0]["playerId"], bob.id);
    EXPECT_EQ(meta["friendsProfilesEx"][0]["gamesLost"], 1);
    EXPECT_EQ(meta["playerDataModel"]["friends"]["friends"][bob.id]["flagMask"], 0);

    Op(ann, "remove", bob.id);
    EXPECT_THAT(Op(ann, "sync")["friends"], IsEmpty());
}

TEST_F(FriendsTest, TheListHasALimitOnFriendsThatLeavesOutOpponentsAndTheBlocked) {
    // With room for one friend, bob takes the place. Cat can then be listed by "add" but not
    // raised to favourite, which leaves two entries in the list and one that counts.
    server.Configure("game-settings.json", R"({"Common": {"premium": {"maxFriendsCount": 1}}})");
    const std::string cat = server.AccountOf("cat's phone");
    EXPECT_EQ(Op(ann, "addFavourite", bob.id)["status"], true);
    EXPECT_EQ(Op(ann, "addFavourite", cat)["status"], false);
    EXPECT_EQ(Op(ann, "add", cat)["status"], true) << "an opponent met in a match is no friend";
    EXPECT_EQ(Op(ann, "addFavourite", cat)["status"], false);
    EXPECT_EQ(Op(ann, "addFavourite", bob.id)["status"], true) << "a friend added again takes no more room";
    EXPECT_EQ(Op(ann, "sync")["friends"].size(), 2);

    // Blocking bob frees his place and cat takes it, so unblocking him fails while the list is
    // full, and only cat remains in it.
    Op(ann, "block", bob.id);
    EXPECT_EQ(Op(ann, "addFavourite", cat)["status"], true);
    EXPECT_EQ(Op(ann, "unblock", bob.id)["status"], false);
    EXPECT_EQ(Op(ann, "sync")["friends"].size(), 1);
}

TEST_F(FriendsTest, SearchTakesItsTextLiterallyAndInPages) {
    bob.Account("SetDisplayName", {{"displayName", "Bob O'Neil"}});
    for (const std::string& text : {std::string("o'NEIL"), bob.State().info.tag}) {
        EXPECT_EQ(Op(ann, "search", text)["searchList"][0]["_id"], bob.id) << text;
    }
    // `%` and `_` are wildcards in an SQL LIKE pattern and would match any name if they weren't
    // taken literally. An empty text must find nobody rather than everybody.
    for (const char* text : {"%", "_", "' OR '1'='1", "'; DROP TABLE players; --", ""}) {
        EXPECT_EQ(Op(ann, "search", text)["searchList"], Json::array()) << text;
    }
    // Twelve players of one name fill a page of 10, and skipping those 10 leaves 2.
    for (int i = 0; i < 12; ++i) {
        server.Edit(server.AccountOf(std::to_string(i)), [](Player& player) { player.name = "Twin"; });
    }
    EXPECT_EQ(Op(ann, "search", "twin")["searchList"].size(), 10);
    EXPECT_EQ(ann.Function("FriendsOp", {{"op", "search"}, {"friendId", "twin"}, {"skip", 10}})["searchList"].size(),
              2);
}

TEST_F(FriendsTest, SearchFollowsARenameAndFindsTheStartOfANameFromTwoLetters) {
    bob.Account("SetDisplayName", {{"displayName", "Bartholomew"}});
    // A longer text such as "thol" matches inside a name. After the rename the old name must no
    // longer be found.
    const auto found = [&](const char* text) { return Op(ann, "search", text)["searchList"].size(); };
    EXPECT_EQ(found("thol"), 1u);
    bob.Account("SetDisplayName", {{"displayName", "Zed"}});
    EXPECT_EQ(found("thol"), 0u);
    EXPECT_EQ(found("ZED"), 1u);
    EXPECT_EQ(found("ze"), 1u);
    EXPECT_EQ(found("ed"), 0u) << "two letters find only the start";
    EXPECT_EQ(found(bob.State().info.tag.c_str()), 1u);
}

TEST_F(FriendsTest, AnInvitationArrivesUnlessTheSenderIsBlocked) {
    bob.OpenHub();
    Invite();
    auto invitations = Pushed(bob, "MatchInviteMessageData");
    ASSERT_THAT(invitations, SizeIs(1));
    EXPECT_EQ(invitations[0]["senderPlayerId"], ann.id);
    EXPECT_EQ(invitations[0]["actionCode"], "Challenge10");

    // Bob's block works against ann in two ways: her invitation doesn't reach his hub, and her
    // search no longer finds him.
    Op(bob, "block", ann.id);
    Invite();
    EXPECT_THAT(bob.hub->Take(), IsEmpty());
    EXPECT_THAT(Op(ann, "search", bob.State().name)["searchList"], IsEmpty());
    EXPECT_EQ(bob.MetaData()["playerDataModel"]["blocked"]["blocked"][ann.id], ann.State().name);

    Op(bob, "unblock", ann.id);
    Invite();
    EXPECT_THAT(bob.hub->Take(), SizeIs(1));
}

TEST_F(FriendsTest, NobodyFloodsAnotherWithInvitationsOrFriendships) {
    bob.OpenHub();
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(Invite()["status"], true);
    EXPECT_EQ(Invite()["status"], false);
    EXPECT_THAT(Pushed(bob, "MatchInviteMessageData"), SizeIs(10));
    EXPECT_EQ(
        bob.Function("FriendsOp", {{"op", "matchinvite"}, {"opponentId", ann.id}, {"actionCode", "Random3"}})["status"],
        true)
        << "the count is the sender's";
    // Six seconds give back exactly one invitation, as a rate of ten a minute would: 60 s / 10 = 6
    // s.
    Skip(6 * SecondMs);
    EXPECT_EQ(Invite()["status"], true);
    EXPECT_EQ(Invite()["status"], false);

    int added = 0;
    // The two operations alternate over 40 different accounts and draw on one shared allowance, so
    // 30 succeed in total, not 30 of each.
    for (int i = 0; i < 40; ++i)
        added +=
            Op(ann, i % 2 ? "add" : "addFavourite", server.AccountOf("friend " + std::to_string(i)))["status"] == true;
    EXPECT_EQ(added, 30);
}

TEST_F(FriendsTest, FriendsSeeEachOtherComeAndGo) {
    Op(ann, "add", bob.id);
    ann.OpenHub();
    bob.OpenHub();
    // A second connection of a player who is already online must not announce him again: one
    // "online" notice is expected below.
    bob.OpenHub();
    EXPECT_EQ(Op(ann, "friendsStatus")["friendsOnlineData"][bob.id], true);
    Skip(20 * SecondMs);
    // Type 6 is a SignalR ping, ended by the record separator 0x1e. It keeps ann connected through
    // the second 20 seconds, while bob, silent for all 40, is reported offline.
    server.SocketMessage(ann.hubSocket, "{\"type\":6}\x1e");
    // Drops the message recorded last for ann, because `Pushed` expects each record left to be an
    // online status notice.
    ann.hub->received.pop_back();
    Skip(20 * SecondMs);
    EXPECT_THAT(
        Pushed(ann, "OnlineStatusNotifyMessageData"),
        ElementsAre(Json{{"playerId", bob.id}, {"isOnline", true}}, Json{{"playerId", bob.id}, {"isOnline", false}}));
}

TEST_F(FriendsTest, TheHubOpensOnlyToThePlayerThatAllThreeCredentialsName) {
    const std::string token = Json::parse(ann.Request("POST", "/api/negotiate").body)["accessToken"];
    // Each row spoils one credential: another player's id, another player's ticket, no ticket, and
    // a session ticket in place of the access token.
    const std::array<std::string, 3> attempts[] = {{token, ann.ticket, bob.id},
                                                   {token, bob.ticket, ann.id},
                                                   {token, "", ann.id},
                                                   {ann.ticket, ann.ticket, ann.id}};
    for (const auto& [accessToken, ticket, userId] : attempts) {
        const auto peer = std::make_shared<RecordedPeer>();
        server.SocketOpened({.target = "/api/hub?access_token=" + accessToken,
                             .headers = {{"x-session-ticket", ticket}, {"x-ms-signalr-user-id", userId}}},
                            peer);
        EXPECT_TRUE(peer->closed);
    }
    // Ann keeps her own ticket but now claims bob's id, which negotiation must refuse too.
    ann.id = bob.id;
    EXPECT_EQ(ann.Request("POST", "/api/negotiate").status, 403);
}

TEST_F(FriendsTest, PlayersWithAFacebookLoginBecomeSocialFriends) {
    ann.OpenHub();
    // Ann links first, when there is nobody to pair her with. Bob's link then makes the two
    // friends, which is why her hub, opened beforehand, gets a single notice.
    for (User* user : {&ann, &bob}) {
        const Json login = {{"provider", "facebook"}, {"username", user->id}, {"password", "open sesame"}};
        user->Account("LinkFacebook", Json::parse(user->Request("POST", "/identity/login", login.dump()).body));
    }
    EXPECT_THAT(Pushed(ann, "NotifyFriendsSync"), SizeIs(1));
    EXPECT_EQ(Op(ann, "sync")["friends"][0]["tags"][2], "SOCIAL");
}

TEST_F(FriendsTest, AnOpponentGetsOneStarAMatchAndLevelsUp) {
    EXPECT_EQ(Op(ann, "sendStar", bob.id)["status"], false);
    // Each match allows one star to the opponent, so the second attempt fails until a new match
    // starts. Three matches give bob three stars, enough for the first level and its inbox reward.
    for (int match = 0; match < 3; ++match) {
        Meet();
        const std::string id = StartTogether()["challengeId"];
        EXPECT_EQ(Op(ann, "sendStar", bob.id)["status"], true);
        EXPECT_EQ(Op(ann, "sendStar", bob.id)["status"], false);
        ann.EndMatch(id, "", "STALEMATE");
    }
    EXPECT_EQ(bob.State().info.lifeTimeStarsReceivedLevel, 1);
    EXPECT_EQ(bob.State().inbox.at(0).type, "RewardSocialStarsLevelPromotion");
    // The count of the day starts again from zero once a day has passed.
    Skip(DayMs);
    EXPECT_EQ(bob.MetaData()["playerDataModel"]["info"]["dailyStarsReceived"], 0);
}

} // namespace
} // namespace Quorvex::Server
