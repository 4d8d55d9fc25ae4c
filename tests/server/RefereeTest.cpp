/*
 * Plays short matches between two users and asks the server to end them, to pin down which ends
 * the referee accepts. The fixture seats both and starts the match. Each test then raises moves,
 * resignations or draw offers, lets virtual time pass or cuts a link, and reads the verdict from
 * the "status" of EndMatch. An accepted report settles the match, so a test tries the reports that
 * must fail first. Events go through the room socket and reports through a function call, and the
 * tests check that the second is judged by the first.
 */
#include "core/Clock.h"
#include "server/ServerFixture.h"
#include "wire/Rooms.h"

#include <sstream>

namespace Quorvex::Server {
namespace {

using namespace Wire::Rooms;

/// A three-minute match in which `ann`, the master, has white.
class RefereeTest : public ServerTest {
protected:
    // The order matters: the room has to exist before the match is asked for, and the started
    // event carries the id that StartTogether returned. The clocks of the tests below count from
    // here, since no virtual time passes between this and their first step.
    void SetUp() override {
        server.UseReferee();
        room = Meet();
        matchId = StartTogether()["challengeId"];
        ann.Raise(SEND_CHALLENGE_STARTED_INFO, {{"challengeId", matchId}, {"masterColor", 1}});
        ann.Raise(SEND_GAME_START_TIME, Clock::UtcMilliseconds());
    }

    /// Both overstate their time.
    void Turn(User& mover, const std::string& move, bool claimsDraw = false) {
        // Splits "e2e4" into "e2" and "e4". Nothing here checks the turn or the rules, so a test
        // can send a move that the referee has to ignore. The claimed 9,000,000 ms are two and a
        // half hours, far beyond the match's three minutes, so a referee that believed them would
        // never see a flag fall.
        mover.Raise(TAKE_TURN, {{"from", move.substr(0, 2)},
                                {"to", move.substr(2)},
                                {"senderId", mover.id},
                                {"moveFlag", "standard"},
                                {"claimThreefoldRepeatDraw", claimsDraw},
                                {"lastMoveTimestamp", Clock::UtcMilliseconds()},
                                {"senderTimer", 9'000'000}});
    }

    // Alternates from white at every call, so it suits only a list that begins with white to move.
    void Play(const std::string& moves) {
        std::istringstream list(moves);
        bool isWhite = true;
        for (std::string move; list >> move; isWhite = !isWhite)
            Turn(isWhite ? ann : bob, move);
    }

    // The reason stays EndMatch's default, CHECKMATE, even where a test ends by flag, resignation
    // or leaving: what the server has seen decides, not the reason given.
    bool Wins(User& reporter) { return reporter.EndMatch(matchId, reporter.id)["status"]; }
    bool Draws(User& reporter) { return reporter.EndMatch(matchId, "", "DRAW_BY_DRAW_OFFERED")["status"]; }

    std::string room;
    std::string matchId;
};

TEST_F(RefereeTest, OnlyARealMateWinsAlsoAfterTheWinnerHasGone) {
    Play("f2f3 e7e5 g2g4");
    // All three reports are sent, because || goes on as long as each is refused.
    EXPECT_FALSE(Wins(ann) || Wins(bob) || Draws(ann));
    // White sends black's mating move, then black sends a queen move that the board does not
    // allow. Had either been taken, the real mate below would no longer fit the position.
    Turn(ann, "d8h4");
    Turn(bob, "d8e1");
    EXPECT_FALSE(Wins(bob)) << "neither was a move";

    Turn(bob, "d8h4");
    bob.Say({{"op", "leaveRoom"}});
    EXPECT_FALSE(Wins(ann) || Draws(ann));
    // The stake of 100 has left ann's balance before any end is accepted. The pot of 200 then
    // brings bob, who also paid 100, to 2100.
    EXPECT_EQ(ann.State().coins, 1900);
    EXPECT_TRUE(Wins(bob));
    EXPECT_EQ(bob.State().coins, 2100);
}

TEST_F(RefereeTest, AFlagFallsByTheServersReckoning) {
    Turn(ann, "e2e4");
    // Bob spends 100 of his 180 seconds on this move, which leaves 80. After ann's immediate reply
    // 75 more leave him 5, so her claim is too early; the last 5 bring him to zero.
    Wait(100, {&ann, &bob});
    Turn(bob, "e7e5");
    Turn(ann, "g1f3");
    Wait(75, {&ann, &bob});
    EXPECT_FALSE(Wins(ann));
    Wait(5, {&ann, &bob});
    // The side whose flag fell gains nothing from reporting first, and its refused report does not
    // spoil ann's.
    EXPECT_FALSE(Wins(bob));
    EXPECT_TRUE(Wins(ann));
}

TEST_F(RefereeTest, ADrawTakesTwo) {
    // One player's offers and acceptances in any order remain one voice; the draw needs bob's as
    // well.
    for (const char* status : {"accepted", "offered", "accepted"})
        ann.Raise(OFFER_DRAW, {{"senderId", ann.id}, {"status", status}});
    EXPECT_FALSE(Draws(ann));
    bob.Raise(OFFER_DRAW, {{"senderId", bob.id}, {"status", "accepted"}});
    EXPECT_TRUE(Draws(ann));
}

TEST_F(RefereeTest, NothingUndoesAClaimedDraw) {
    // The starting position stands once before the first move and again after the fourth. These
    // seven moves stop one short of its third appearance, so bob's report is still refused.
    Play("g1f3 g8f6 f3g1 f6g8 g1f3 g8f6 f3g1");
    EXPECT_FALSE(Draws(bob));
    // The eighth move completes the repetition and carries the claim. Ann's later move changes the
    // position and 200 seconds exceed any clock here, yet neither a win on time nor the move
    // replaces the draw.
    Turn(bob, "f6g8", true);
    Turn(ann, "e2e4");
    Wait(200, {&ann, &bob});
    EXPECT_FALSE(Wins(ann));
    EXPECT_TRUE(Draws(bob));
}

TEST_F(RefereeTest, ADroppedLinkLosesOnlyOnceItsSeatTimeHasPassed) {
    Turn(ann, "e2e4");
    const auto disconnected = [&] { return ann.EndMatch(matchId, ann.id, "PLAYER_DISCONNECTED")["status"]; };
    bob.DropRooms();
    Skip(500);
    EXPECT_FALSE(disconnected()) << "a blip, in a room whose creator asked for no seat time";
    bob.OpenRooms();
    bob.Say({{"op", "rejoin"}, {"room", room}});
    // One second more than the seat time of thirty, to show that the rejoin stopped the count and
    // did not merely delay the verdict.
    Wait(31, {&ann, &bob});
    EXPECT_FALSE(disconnected()) << "back in time";

    // The second drop counts from zero: 29 seconds are too few, and the thirtieth makes ann's
    // report good. She pings throughout, or her own link would fall silent too.
    bob.DropRooms();
    Wait(29, {&ann});
    EXPECT_FALSE(disconnected());
    Wait(1, {&ann});
    EXPECT_TRUE(disconnected());
}

TEST_F(RefereeTest, WhoeverLeavesGivesUpTheSay) {
    ann.Say({{"op", "leaveRoom"}});
    // Leaving counts at once, with no seat time to wait for, unlike a dropped link.
    EXPECT_FALSE(Wins(ann));
    EXPECT_TRUE(Wins(bob));
}

TEST_F(RefereeTest, TheMasterCannotAnnounceAnEndThatTheServerHasNotAccepted) {
    const auto announce = [&] {
        // Emptied first, so that the size returned counts only what ann's two messages caused.
        bob.rooms->Take();
        ann.Raise(SEND_CHALLENGE_ENDED_INFO, {{"winnerId", ann.id}});
        ann.Say({{"op", "setRoom"}, {"n", ++ann.n}, {"properties", {{"FK", true}, {"CED", "{}"}}}});
        return bob.rooms->Take().size();
    };
    EXPECT_EQ(announce(), 0u);
    bob.Raise(RESIGN, {{"playerId", bob.id}});
    EXPECT_FALSE(Wins(bob));
    EXPECT_TRUE(Wins(ann));
    // Now both pass: the event and the change of the room's properties.
    EXPECT_EQ(announce(), 2u);
}

// Each side's game stopped its clocks at a tick of its own, so the server says where they stand: as it took the event
// that ended the game, and not as the report came.
TEST_F(RefereeTest, AnEndWithoutAMoveStopsTheClocksWhenTheServerTookItsEvent) {
    // White is to move, so these 7.4 seconds come off ann's clock alone. The 5 seconds between the
    // resignation and the report come off neither.
    Skip(7'400);
    bob.Raise(RESIGN, {{"playerId", bob.id}});
    Wait(5, {&ann, &bob});
    const Json end = ann.EndMatch(matchId, ann.id, "RESIGNATION").at("challengeEndedInfo");
    EXPECT_EQ(end.at("clocks"), Json({{ann.id, 180'000 - 7'400}, {bob.id, 180'000}}));
    EXPECT_EQ(bob.EndMatch(matchId, ann.id, "RESIGNATION").at("challengeEndedInfo"), end) << "the same, repeated";
}

TEST_F(RefereeTest, AnAgreedDrawStopsTheRunningClockWhereTheAcceptanceCame) {
    // Ann spends 2 seconds on her move and bob 3 on his. Ann's clock then runs 4.5 seconds until
    // she accepts, leaving her 173,500 ms and bob 177,000.
    Skip(2'000);
    Turn(ann, "e2e4");
    Skip(3'000);
    Turn(bob, "e7e5");
    bob.Raise(OFFER_DRAW, {{"senderId", bob.id}, {"status", "offered"}});
    Skip(4'500);
    ann.Raise(OFFER_DRAW, {{"senderId", ann.id}, {"status", "accepted"}});
    // A later event must not move the moment at which the clocks stopped.
    ann.Raise(SEND_CHAT_MESSAGE, {{"senderId", ann.id}, {"text", "well played"}});
    Skip(1'000);
    const Json end = ann.EndMatch(matchId, "", "DRAW_BY_DRAW_OFFERED").at("challengeEndedInfo");
    EXPECT_EQ(end.at("clocks"), Json({{ann.id, 180'000 - 2'000 - 4'500}, {bob.id, 180'000 - 3'000}}));
}

TEST_F(RefereeTest, AMateLeavesTheClocksToItsTurn) {
    Play("f2f3 e7e5 g2g4");
    Skip(1'000);
    Turn(bob, "d8h4");
    Skip(1'000);
    ann.Raise(SEND_CHAT_MESSAGE, {{"senderId", ann.id}, {"text", "well played"}});
    EXPECT_FALSE(bob.EndMatch(matchId, bob.id).at("challengeEndedInfo").contains("clocks"));
}

// The game and the server read one table of time controls; a room that names none is refereed by none.
TEST(RefereeTimeControls, AGameInARoomThatNamesNoTimeControlIsNotBorneOut) {
    // Both passes do the same on a server of their own, so the action code of the room is the only
    // thing that can change the verdict.
    for (const auto& [code, accepted] : {std::pair{"Challenge10", true}, std::pair{"Challenge15", false}}) {
        TestServer server;
        server.UseReferee();
        User ann{server, "ann's phone"};
        User bob{server, "bob's phone"};
        ann.FindFriend(ann.id + bob.id, code);
        bob.FindFriend(ann.id + bob.id, code);
        for (User* user : {&ann, &bob})
            user->Raise(UPDATE_PLAYER_PROPERTIES, {{"betValue", 0}});
        const Json match = {{"isRanked", false},
                            {"playersData", {{ann.id, {{"betValue", 0}}}, {bob.id, {{"betValue", 0}}}}}};
        const std::string id =
            ann.Function("ChallengeOp", {{"op", "startChallenge"}, {"challengeData", match.dump()}})["challengeId"];
        // An offer by one and an acceptance by the other is a draw that a referee would accept, so
        // a refusal can only come from the missing time control.
        ann.Raise(OFFER_DRAW, {{"senderId", ann.id}, {"status", "offered"}});
        bob.Raise(OFFER_DRAW, {{"senderId", bob.id}, {"status", "accepted"}});
        EXPECT_EQ(ann.EndMatch(id, "", "DRAW_BY_DRAW_OFFERED")["status"], accepted) << code;
    }
}

} // namespace
} // namespace Quorvex::Server
