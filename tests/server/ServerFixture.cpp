/*
 * Implements the players and the steps that the server tests share, all against a server called in
 * process. Requests pass through User::Request and are unwrapped to their data, while socket
 * messages go out through Say and come back into a RecordedPeer. A room search opens the socket if
 * there is none, and later events are numbered by the user's counter, which each search resets.
 * Time passes only when a helper moves the virtual clock, and sockets notice it only when the
 * server ticks.
 */
#include "server/ServerFixture.h"

#include "core/Clock.h"
#include "wire/Rooms.h"

namespace Quorvex::Server {
namespace {

// An error comes back whole, so a test can read its status or message. A success without "data"
// throws.
Json ResultOf(const Wire::HttpResponse& response) {
    const Json reply = Json::parse(response.body);
    return response.status == 200 ? reply.at("data") : reply;
}

} // namespace

const Json FoolsMate = {"f2f3", "e7e5", "g2g4", "d8h4"};
// White and black alternate, 11 half-moves each, and black's bishop gives mate with the last.
const Json HonestMate = {"a2a3", "e7e5", "g1f3", "e5e4", "f3g1", "d7d5", "b2b3", "g8f6", "b1c3", "d5d4", "c3a4",
                         "b7b5", "a4b2", "c7c5", "a3a4", "d8a5", "h2h3", "e4e3", "f2e3", "f8d6", "c2c3", "d6g3"};

// White's moves stand at the even indexes, which PlayOpening relies on to choose the mover.
const std::vector<std::string> RealOpening = {"e2e4", "e7e5", "g1f3", "b8c6", "f1c4", "f8c5", "b1c3",
                                              "g8f6", "d2d3", "d7d6", "c1g5", "c8g4", "h2h3", "g4h5",
                                              "a2a3", "a7a6", "b2b4", "c5a7", "a1b1", "a8b8"};

void RecordedPeer::Send(std::string text) {
    // The hub's protocol ends every message with this separator, which the parser would reject.
    // Each text must hold a single message, as two joined ones would not parse.
    std::erase(text, '\x1e');
    // The answers to Wait's pings are dropped, or they would bury what a test looks for.
    if (Json message = Json::parse(text); message.value("op", "") != "pong") received.push_back(std::move(message));
}

// Empties the record as Take does. A message without "op" throws, so it is meant for the rooms
// socket and not for the hub.
std::vector<std::string> RecordedPeer::TakeOps() {
    std::vector<std::string> ops;
    for (const Json& message : Take())
        ops.push_back(message.at("op"));
    return ops;
}

// The login itself goes out with an empty ticket and id, since both come from its answer. If it
// fails, at() throws here and not later in a test.
User::User(TestServer& server, const std::string& deviceId) : server(server) {
    signIn = Account("LoginWithDevice", {{"deviceId", deviceId}, {"createAccount", true}, {"country", "NO"}});
    id = signIn.at("playerId");
    ticket = signIn.at("sessionTicket");
}

Wire::HttpResponse User::Request(const std::string& method, const std::string& target, const std::string& body,
                                 const std::string& requestId) {
    return server.Handle({method,
                          target,
                          {{"X-Session-Ticket", ticket}, {"x-request-id", requestId}, {"x-ms-signalr-user-id", id}},
                          body});
}

Json User::Account(const std::string& call, const Json& args) {
    return ResultOf(Request("POST", "/account/" + call, args.dump()));
}

Json User::Function(const std::string& function, const Json& data) {
    return ResultOf(Request("POST", "/function/" + function, Json{{"data", data}}.dump()));
}

Json User::Claim(const std::string& type, const Json& userData) {
    return Function("ClaimReward", {{"rewardType", type}, {"userData", userData}});
}

std::string User::Watch() {
    const std::string view = Claim("rewardedVideoStart").at("viewId");
    // Moves the clock without a tick, so no link or seat expires because a video was watched.
    Clock::UseVirtualTime(Clock::UtcMilliseconds() + 3 * 1000);
    return view;
}

Json User::ClaimWatched(const std::string& type, Json userData) {
    // userData is a copy, so the caller's object stays without the view, and any "viewId" in it is
    // overwritten.
    userData["viewId"] = Watch();
    return Claim(type, userData);
}

Json User::MetaData(bool isResume) {
    // The parameters travel as JSON text inside the JSON, as the inbox does on its way back.
    return Function("GetMetaData", {{"parameters", Json{{"clientVersion", "1.0.1"}, {"isResume", isResume}}.dump()}});
}

Json User::Inbox() {
    return Json::parse(Function("InboxOp", {{"op", "get"}}).at("inbox").get<std::string>());
}

std::string User::StartBotMatch(const Json& terms) {
    const Json match = {{"isRanked", true},
                        {"playersData", {{id, terms}, {Bot(), {{"isBot", true}, {"eloScore", 800}}}}}};
    // A refused start has no id and yields an empty string, which a test can compare without
    // catching anything.
    return Function("ChallengeOp", {{"op", "startChallenge"}, {"challengeData", match.dump()}})
        .value("challengeId", "");
}

Json User::EndMatch(const std::string& matchId, const std::string& winnerId, const std::string& reason,
                    const Json& moves) {
    Json end = {{"op", "endChallenge"}, {"challengeId", matchId}, {"winnerId", winnerId}, {"gameEndReason", reason}};
    // The key is left out altogether when no moves are given, so the server sees a report without
    // a game.
    if (!moves.is_null()) end["moves"] = moves;
    return Function("ChallengeOp", end);
}

Json User::PlayBot(bool wins, const Json& terms) {
    Json asBlack = terms;
    // FoolsMate is won by black, so the player has to be black for the win to be the player's.
    // This overrides a colour in the terms.
    asBlack["playerColor"] = "black";
    const std::string match = StartBotMatch(asBlack);
    // A win is proved with its moves; a loss is reported without, naming the bot. A refused end
    // has no end data, and the lookup below throws.
    const Json end = wins ? EndMatch(match, id, "CHECKMATE", FoolsMate) : EndMatch(match, Bot());
    return end.at("challengeEndedInfo").at("playersData").at(id);
}

void User::OpenRooms() {
    // A new record for each socket. The counter n is not reset, because after a rejoin the
    // numbering goes on where it was.
    rooms = std::make_shared<RecordedPeer>();
    roomsSocket = server.SocketOpened({.target = "/rooms"}, rooms);
    Say({{"op", "hello"}, {"username", id}, {"token", Account("GetRealtimeToken").at("token")}});
    // Also takes the welcome out of the record. A failed ASSERT returns from this function only,
    // and the calling test runs on.
    ASSERT_THAT(rooms->TakeOps(), testing::ElementsAre("welcome"));
}

void User::OpenHub() {
    const std::string token = Json::parse(Request("POST", "/api/negotiate").body).at("accessToken");
    hub = std::make_shared<RecordedPeer>();
    // The token from the negotiation goes into the address, while the ticket and id go into the
    // headers.
    hubSocket = server.SocketOpened({.target = "/api/hub?access_token=" + token,
                                     .headers = {{"x-session-ticket", ticket}, {"x-ms-signalr-user-id", id}}},
                                    hub);
    // The handshake of the JSON hub protocol, which the server answers with an empty object before
    // anything else.
    server.SocketMessage(hubSocket, "{\"protocol\":\"json\",\"version\":1}\x1e");
    ASSERT_THAT(hub->Take(), testing::ElementsAre(Json::object()));
}

void User::Say(const Json& message) {
    server.SocketMessage(roomsSocket, message.dump());
}

Json User::Find(const std::string& lobby, Json search) {
    // DropRooms leaves the pointer set, so a user whose link was dropped must call OpenRooms
    // before searching again.
    if (!rooms) OpenRooms();
    // Events are numbered afresh in each room, from 1.
    n = 0;
    Say({{"op", "joinLobby"}, {"name", lobby}, {"sql", !lobby.empty()}});
    // A creator that asks to keep no seat at all: the seat time is the server's.
    search.update({{"op", "findRoom"}, {"maxPlayers", 2}, {"playerTtl", 0}});
    Say(search);
    // The search's answer is the last message; the lobby's, and anything unread before it, is
    // thrown away.
    return rooms->Take().back();
}

Json User::FindRated(int elo, const std::string& moreFilter) {
    // For 800 this gives "C0 BETWEEN 600 AND 1000 AND C1 = 'Random3'", followed directly by the
    // addition.
    const auto filter = fmt::format("C0 BETWEEN {} AND {} AND C1 = 'Random3'{}", elo - 200, elo + 200, moreFilter);
    return Find("Random3", {{"properties", {{"C0", elo}, {"C1", "Random3"}}}, {"filter", filter}});
}

Json User::FindFriend(const std::string& group, const std::string& actionCode) {
    return Find("", {{"properties", {{"MATCH_GROUP", group}, {"ACTION_CODE", actionCode}}}});
}

// An object is sent as a string of JSON, while numbers, strings and null go as they are. That lets
// a test send a bare time or text that is not JSON.
void User::Raise(int code, const Json& content) {
    Say({{"op", "raise"},
         {"n", ++n},
         {"code", code},
         {"content", content.is_object() ? Json(content.dump()) : content}});
}

// The tick makes the server act on the new time. A single long step leaves no room for pings, so
// links may fall silent in it; Wait goes second by second instead.
void ServerTest::Skip(std::int64_t milliseconds) {
    Clock::UseVirtualTime(Clock::UtcMilliseconds() + milliseconds);
    server.Tick();
}

void ServerTest::Wait(int seconds, std::initializer_list<User*> alive) {
    for (int second = 0; second < seconds; ++second) {
        for (User* user : alive)
            user->Say({{"op", "ping"}});
        Skip(1000);
    }
}

std::string ServerTest::Meet(int annsBet, int bobsBet, const std::string& moreFilter) {
    // Ann searches first and so creates the room, which makes her its master; bob, at the same
    // rating, joins it.
    ann.FindRated(800, moreFilter);
    const std::string room = bob.FindRated(800, moreFilter).at("room").at("name");
    ann.Raise(11, {{"betValue", annsBet}});
    bob.Raise(11, {{"betValue", bobsBet}});
    // Closes the room to further searches, as a started match does.
    ann.Say({{"op", "setRoom"}, {"n", ++ann.n}, {"properties", {{"SK", true}}}, {"open", false}, {"visible", false}});
    // Both records are emptied, so a test sees only what happens after the meeting.
    ann.rooms->Take();
    bob.rooms->Take();
    return room;
}

Json ServerTest::StartTogether(int annsBet, int bobsBet) {
    const Json match = {{"isRanked", true},
                        {"playersData", {{ann.id, {{"betValue", annsBet}}}, {bob.id, {{"betValue", bobsBet}}}}}};
    return ann.Function("ChallengeOp", {{"op", "startChallenge"}, {"challengeData", match.dump()}});
}

void ServerTest::PlayOpening(const std::string& matchId, int seconds) {
    using namespace Wire::Rooms;
    ann.Raise(SEND_CHALLENGE_STARTED_INFO, {{"challengeId", matchId}, {"masterColor", 1}});
    ann.Raise(SEND_GAME_START_TIME, Clock::UtcMilliseconds());
    for (std::size_t ply = 0; ply < RealOpening.size(); ++ply) {
        // The mover's clock runs during the wait: at 5 seconds the twenty half-moves take 100, of
        // which 50 are each side's.
        Wait(seconds, {&ann, &bob});
        User& mover = ply % 2 == 0 ? ann : bob;
        const std::string& move = RealOpening[ply];
        mover.Raise(TAKE_TURN, {{"from", move.substr(0, 2)},
                                {"to", move.substr(2)},
                                {"senderId", mover.id},
                                {"moveFlag", "standard"},
                                {"lastMoveTimestamp", Clock::UtcMilliseconds()},
                                {"senderTimer", 9'000'000}});
    }
}

} // namespace Quorvex::Server
