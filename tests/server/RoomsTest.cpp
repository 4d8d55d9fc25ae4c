/*
 * Drives the rooms protocol with hand-written messages and checks what each socket receives: who
 * meets whom, which events pass, and what happens to a seat when its link is lost. Users share one
 * server, and their recorded peers keep messages until taken, so tests empty a record before the
 * step they examine. Time is virtual and moves only through the fixture, which lets a test stop
 * one second short of a limit. Pongs are never recorded, so an empty record means that nothing but
 * keep-alive answers came.
 */
#include "server/ServerFixture.h"
#include "server/support/Time.h"

namespace Quorvex::Server {
namespace {

using namespace testing;

using RoomsTest = ServerTest;

// Starts with a space and AND because FindRated appends it directly to its own filter.
constexpr char SpeedChess[] = " AND SPEED_CHESS_GROUP = 'true'";

std::vector<int> Codes(const std::vector<Json>& events) {
    std::vector<int> codes;
    for (const Json& event : events)
        codes.push_back(event.value("code", 0));
    return codes;
}

TEST_F(RoomsTest, ASearchMeetsOnlyWhatItsFilterAllows) {
    // Ann at 1500 accepts 1300 to 1700, bounds included, so 1700 meets her and 1750 does not.
    // FindRated never puts the speed group among the properties; the last three rows show that the
    // filters of both sides must agree on it.
    const std::tuple<const char*, int, const char*, bool> searches[] = {
        {"", 1650, "", true},          {"", 1700, "", true},          {"", 1750, "", false},
        {SpeedChess, 1500, "", false}, {"", 1500, SpeedChess, false}, {SpeedChess, 1500, SpeedChess, true}};
    for (const auto& [annsFilter, bobsElo, bobsFilter, meet] : searches) {
        EXPECT_EQ(ann.FindRated(1500, annsFilter)["created"], true);
        EXPECT_EQ(bob.FindRated(bobsElo, bobsFilter)["created"], !meet) << annsFilter << bobsElo << bobsFilter;
        // Bob's own room, or his seat in ann's, must be gone before the next row, or ann's next
        // search could meet him instead of creating.
        bob.Say({{"op", "leaveRoom"}});
    }
    // Each text is appended to a filter that is valid by itself, so the refusal is due to the
    // addition, be it another operator, a comment or a condition cut short.
    for (const char* hostile : {" OR 1 = 1", "; DROP TABLE players", " AND C1 = 'a' --", " AND", " AND C0 BETWEEN 1"}) {
        EXPECT_EQ(bob.FindRated(1500, hostile)["op"], "joinFailed") << hostile;
    }
}

TEST_F(RoomsTest, AFriendRoomAdmitsOnlyTheFriend) {
    ann.FindFriend(ann.id + bob.id);
    // The stranger searches first, while ann's second seat is still free, and gets a room of its
    // own in spite of the same group. Bob must then land with ann and not there.
    EXPECT_EQ(User(server, "a stranger").FindFriend(ann.id + bob.id)["created"], true);
    EXPECT_EQ(bob.FindFriend(ann.id + bob.id)["room"]["players"][0]["userId"], ann.id);
}

TEST_F(RoomsTest, ANewcomerHearsNothingOfWhoLeftBeforeTheStart) {
    ann.FindRated(800);
    bob.FindRated(800);
    ann.Raise(11, {{"playerId", ann.id}});
    bob.Raise(11, {{"playerId", bob.id}});
    bob.Say({{"op", "leaveRoom"}});
    Json events = User(server, "cat's phone").FindRated(800)["events"];
    // Ann's event alone is replayed; bob's went with him.
    ASSERT_EQ(events.size(), 1);
    EXPECT_EQ(events[0]["sender"], ann.id);
}

TEST_F(RoomsTest, EventsReachTheirReceiversOnceInOneOrder) {
    Meet();
    ann.Raise(3, {{"senderId", ann.id}});
    bob.Raise(12);
    bob.Raise(6);
    // Raise counts up before it sends, so stepping back makes the next event repeat the number of
    // the last one. The server takes each number once, and the repeat reaches nobody.
    bob.n -= 1;
    bob.Raise(6);
    const auto annHeard = ann.rooms->Take();
    EXPECT_THAT(Codes(annHeard), ElementsAre(3, 12, 6));
    EXPECT_EQ(annHeard[1]["sender"], bob.id);
    // Events 3 and 6 come back to their sender too, while 12 goes only to the other. Comparing
    // whole messages also shows that both got the same numbering.
    EXPECT_THAT(bob.rooms->Take(), ElementsAre(annHeard[0], annHeard[2]));
}

TEST_F(RoomsTest, NobodySpeaksForAnotherOrForTheMaster) {
    Meet();
    for (const int code : {2, 9, 10, 0, 14})
        bob.Raise(code, "{}");
    for (const int code : {3, 5, 8})
        bob.Raise(code, {{"senderId", ann.id}});
    bob.Raise(4, {{"playerId", ann.id}});
    bob.Raise(3, "not JSON");
    // A fresh number each time, so that these are refused for what they ask and not as repeats.
    bob.Say({{"op", "setRoom"}, {"n", ++bob.n}, {"properties", {{"FK", true}}}});
    bob.Say({{"op", "setRoom"}, {"n", ++bob.n}, {"properties", {{"LTT", Json{{"senderId", ann.id}}.dump()}}}});
    bob.Say({{"op", "setMaster"}, {"actor", 2}});
    // Five codes, three with a foreign sender, one with a foreign player, one that is not JSON,
    // and three room requests make 13.
    EXPECT_THAT(bob.rooms->TakeOps(), AllOf(SizeIs(13), Each("error")));
    EXPECT_THAT(ann.rooms->Take(), IsEmpty());

    ann.Say({{"op", "leaveRoom"}});
    // The same event was refused above; with ann gone bob is the master, and it passes.
    bob.Raise(4, {{"playerId", ann.id}});
    EXPECT_THAT(bob.rooms->TakeOps(), ElementsAre("masterChanged", "playerLeft", "event"));
}

TEST_F(RoomsTest, ARejoinGetsWhatWasMissedAndTheOtherHearsOnlyOfTheNewMaster) {
    const std::string room = Meet();
    ann.Raise(3, {{"senderId", ann.id}});
    // The last event ann saw before the drop. The rejoin names it, so only what came later is sent
    // again.
    const int lastSeq = ann.rooms->Take().back()["seq"];
    bob.rooms->Take();
    ann.DropRooms();
    bob.Raise(3, {{"senderId", bob.id}});
    Wait(29, {&bob});

    ann.OpenRooms();
    ann.Say({{"op", "rejoin"}, {"room", room}, {"lastSeq", lastSeq}});
    Json joined = ann.rooms->Take().at(0);
    EXPECT_THAT(Codes(joined["events"]), ElementsAre(3));
    // Tells the client up to which number its own events arrived, so that it can continue its
    // count.
    EXPECT_EQ(joined["lastN"], ann.n);
    EXPECT_EQ(joined["room"]["masterActor"], 2);
    // Longer than the seat time, to show that the old deadline no longer applies. Bob hears his
    // own event and the change of master, but nothing of a departure or a return.
    Wait(40, {&ann, &bob});
    EXPECT_THAT(bob.rooms->TakeOps(), ElementsAre("masterChanged", "event"));
}

TEST_F(RoomsTest, ASilentLinkIsDroppedAndItsRatedSeatKeptForThirtySeconds) {
    const std::string room = Meet();
    // Only ann pings, so bob's link is closed by the eighth second. His seat outlasts it by thirty
    // more, and ann is told nothing until then.
    Wait(8, {&ann});
    EXPECT_TRUE(bob.rooms->closed);
    Wait(29, {&ann});
    EXPECT_THAT(ann.rooms->Take(), IsEmpty());
    Wait(1, {&ann});
    EXPECT_THAT(ann.rooms->TakeOps(), ElementsAre("playerLeft"));

    bob.OpenRooms();
    bob.Say({{"op", "rejoin"}, {"room", room}});
    EXPECT_EQ(bob.rooms->Take().at(0)["code"], 32758);
}

TEST_F(RoomsTest, AnAccountHoldsOneRoomAndAnAbandonedOneGoesWithItsSeatTime) {
    const auto roomsInLobby = [&] {
        bob.Say({{"op", "joinLobby"}, {"name", "Random3"}, {"sql", true}});
        const Json lobbies = bob.rooms->Take().back()["lobbies"];
        return lobbies.empty() ? 0 : lobbies[0]["rooms"].get<int>();
    };
    bob.OpenRooms();
    for (int socket = 0; socket < 5; ++socket) {
        ann.OpenRooms();
        // Ratings 500 apart with a range of 200 each way never overlap, so every search must
        // create a room. One remains because a new room replaces the account's former one.
        ann.FindRated(800 + 500 * socket);
        ann.Raise(11, {{"chat", std::string(30'000, 'x')}});
    }
    EXPECT_EQ(roomsInLobby(), 1);
    ann.DropRooms();
    Wait(29, {&bob});
    EXPECT_EQ(roomsInLobby(), 1);
    Wait(1, {&bob});
    EXPECT_EQ(roomsInLobby(), 0);
}

TEST_F(RoomsTest, AnAbandonedRoomFreesItsEventsAtOnceAndTakesNobodyNew) {
    const std::string room = ann.FindRated(800).at("room").at("name");
    ann.Raise(3, {{"senderId", ann.id}});
    ann.Raise(11, {{"chat", std::string(30'000, 'x')}});
    ann.DropRooms();
    // The same rating would have led bob into ann's room while she was linked.
    EXPECT_NE(bob.FindRated(800).at("room").at("name"), room);

    ann.OpenRooms();
    // Asking from 0 requests every event, yet none is left, although ann is still within her seat
    // time.
    ann.Say({{"op", "rejoin"}, {"room", room}, {"lastSeq", 0}});
    const Json joined = ann.rooms->Take().at(0);
    EXPECT_EQ(joined.at("room").at("name"), room) << "its seat is kept for the seat time";
    EXPECT_THAT(joined.at("events"), IsEmpty());
}

TEST_F(RoomsTest, AFriendIsToldAtOnceOfADropAndOfTheReturn) {
    ann.FindFriend(ann.id + bob.id);
    const Json room = bob.FindFriend(ann.id + bob.id)["room"]["name"];
    ann.rooms->Take();
    // OpenRooms replaces bob.rooms, so the old peer is kept here to see it closed. Opening alone
    // does not return bob to the room; only the rejoin does.
    const auto olderSocket = bob.rooms;
    bob.OpenRooms();
    EXPECT_TRUE(olderSocket->closed);
    EXPECT_EQ(ann.rooms->Take().at(0)["inactive"], true);

    bob.Say({{"op", "rejoin"}, {"room", room}});
    EXPECT_THAT(ann.rooms->TakeOps(), ElementsAre("playerEntered"));
}

TEST_F(RoomsTest, ASocketWithoutItsOwnTokenIsRefused) {
    const Json token = ann.Account("GetRealtimeToken")["token"];
    // In turn: another account's token, a session ticket in place of the token, a request before
    // the greeting, and JSON that is no object.
    for (const Json& first : {Json{{"op", "hello"}, {"username", bob.id}, {"token", token}},
                              Json{{"op", "hello"}, {"username", ann.id}, {"token", ann.ticket}},
                              Json{{"op", "findRoom"}, {"maxPlayers", 2}}, Json("hello")}) {
        // Opened by hand, because User::OpenRooms greets correctly and insists on a welcome.
        const auto peer = std::make_shared<RecordedPeer>();
        server.SocketMessage(server.SocketOpened({.target = "/rooms"}, peer), first.dump());
        EXPECT_THAT(peer->TakeOps(), ElementsAre("refused")) << first;
        EXPECT_TRUE(peer->closed);
    }
}

} // namespace
} // namespace Quorvex::Server
