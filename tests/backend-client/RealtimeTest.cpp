/*
 * Drives a signed-in client's rooms, lobbies and message hub against a scripted server, while the
 * test itself moves the clock and switches the network. The fixture turns events into short
 * strings in one list, so comparing the whole list checks order, repetition and unwanted events
 * together. Server frames go in through Push or a direct Send, and what the client sent to its
 * room is read from server.roomMessages. A direct Send needs a later Settle, Push or Advance
 * before its effect is checked.
 */
#include "platform/net/Reachability.h"
#include "support/backend-client/ScriptedServer.h"

#include <gmock/gmock.h>

namespace VeltriaSDK {
namespace {

using namespace Quorvex;
using namespace testing;

/// A signed-in client, and the story of what its event hub has told.
struct Realtime : Test, ScriptedClient {
    // Listening starts after SignIn, so the story leaves out whatever was raised during sign-in.
    Realtime() {
        SignIn();
        VeltriaEvents& events = client.Events;
        Listen(events.OnConnectSuccessEvent, [this] { story.push_back("connected"); });
        Listen(events.OnTryRejoinEvent, [this](const std::string& cause) { story.push_back("trying " + cause); });
        Listen(events.OnDisconnectEvent, [this](const std::string& cause) { story.push_back("gave up " + cause); });
        Listen(events.OnLobbyJoinEvent, [this](const std::string& name) { story.push_back("lobby " + name); });
        Listen(events.OnJoinLobbyFailed, [this](Errors::Matchmaking error) { story.push_back(ToString(error)); });
        Listen(events.OnJoinMatchFailedEvent, [this](Errors::Matchmaking error) { story.push_back(ToString(error)); });
        Listen(events.OnRejoinSuccessEvent, [this] { story.push_back("rejoined"); });
        Listen(events.OnPlayerEnteredRoomEvent, [this] { story.push_back("entered"); });
        Listen(events.OnPlayerLeftEvent, [this] { story.push_back("left"); });
        Listen(events.OnTurnTaken, [this](const TurnModel& turn) { story.push_back("turn " + turn.to); });
        Listen(events.OnChallengeEndedInfoReceived, [this] { story.push_back("ended"); });
        Listen(events.OnMoodUpdated, [this](int mood) { story.push_back("mood " + std::to_string(mood)); });
        Listen(events.OnUserMessageReceivedEvent, [this](const OptionalText& data, const std::string& kind) {
            story.push_back(kind + " " + data.value_or("(none)"));
        });
    }
    // Reachability is shared between tests, and a test may end with the network off; without this
    // the next one would start offline.
    ~Realtime() override { Reachability::SetReachable(true); }

    static Json Event(int seq, int code, const Json& content) {
        return {{"op", "event"}, {"seq", seq}, {"code", code}, {"content", content}};
    }

    // A joined reply whose room has SK set. While the client still holds the room, a rejoin
    // answered with this is told as "rejoined", and one answered with a plain Joined as
    // "connected".
    static Json Started() {
        Json joined = ScriptedServer::Joined();
        joined["room"]["properties"]["SK"] = true;
        return joined;
    }

    // If the network is already off, the loss just goes on for the given time. The last 1.5
    // seconds let the client connect again and ask to rejoin.
    static void LoseNetworkFor(double seconds) {
        Reachability::SetReachable(false);
        Clock::Advance(seconds);
        Reachability::SetReachable(true);
        Clock::Advance(1.5);
    }

    void OpenHub() {
        client.MessageService.Connect();
        Settle();
    }

    MultiplayerModule& multiplayer = client.Multiplayer;
    std::vector<std::string> story;
};

// At 29.9 seconds the client is still trying, and the further 40 take it past the limit. It
// connects once the network is back, but the empty roomMessages shows that it no longer asks for
// its old room.
TEST_F(Realtime, ALongLossIsGivenUpAfterThirtySecondsAndTheRoomForgotten) {
    JoinRoom();
    Reachability::SetReachable(false);
    Clock::Advance(29.9);
    EXPECT_THAT(story, ElementsAre("trying Exception"));
    LoseNetworkFor(40);
    EXPECT_THAT(story, ElementsAre("trying Exception", "gave up Exception", "connected"));
    EXPECT_THAT(server.roomMessages, IsEmpty());
    EXPECT_FALSE(multiplayer.CurrentChallenge());
}

// Sixty seconds would be enough for a second attempt to show, so a single request means the
// refusal ended the matter.
TEST_F(Realtime, ARefusedTokenIsNotTriedAgain) {
    server.welcome = R"({"op":"refused"})";
    multiplayer.Connect();
    Clock::Advance(60);
    EXPECT_THAT(story, ElementsAre("trying AuthenticationFailed", "gave up AuthenticationFailed"));
    EXPECT_THAT(server.requests, SizeIs(1));
}

// A listener that hears "connected" has by then been told that the room is gone, so it need not
// wait for a rejoin.
TEST_F(Realtime, ARoomThatIsGoneIsReportedBeforeTheConnection) {
    JoinRoom();
    LoseNetworkFor(1);
    Push({{"op", "joinFailed"}, {"code", 32758}});
    EXPECT_THAT(story, ElementsAre("trying Exception", "MatchNotFound", "connected"));
}

// The reply to the rejoin arrives after the player has left. It must not bring the room back, yet
// the connection still has to be told, or the story would stop at "trying".
TEST_F(Realtime, LeavingDuringARejoinStillReportsTheConnection) {
    JoinRoom();
    LoseNetworkFor(1);
    multiplayer.ExitChallenge();
    Push(Started());
    EXPECT_THAT(story, ElementsAre("trying Exception", "connected"));
    EXPECT_FALSE(multiplayer.CurrentChallenge());
}

TEST_F(Realtime, ARejoinTellsWhatWasMissedOnce) {
    JoinRoom();
    Push(Event(1, 3, R"({"to":"e4"})"));
    LoseNetworkFor(1);
    EXPECT_EQ(server.roomMessages.back().dump(), R"({"op":"rejoin","room":"R","lastSeq":1})");

    // The reply repeats event 1, which was heard before the loss, and adds 2 and 3. With lastSeq
    // at 1 only the later two are told. The properties already carry FK and CED, and still "ended"
    // comes once. The missing second player is told as "left" after the missed events.
    Json joined = Started();
    joined["room"]["properties"].update({{"FK", true}, {"CED", "{}"}});
    joined["room"]["players"].erase(1);
    joined["events"] = {Event(1, 3, R"({"to":"e4"})"), Event(2, 3, R"({"to":"e5"})"), Event(3, 10, "{}")};
    Push(joined);
    EXPECT_THAT(story, ElementsAre("turn e4", "trying Exception", "rejoined", "turn e5", "ended", "left"));
}

// The client joined alone and the rejoin reply lists two players; that difference is what gives
// "entered", as no separate frame announces the newcomer.
TEST_F(Realtime, AnOpponentWhoCameDuringALossIsAnnounced) {
    Json alone = ScriptedServer::Joined();
    alone["room"]["players"].erase(1);
    JoinRoom(alone);
    LoseNetworkFor(1);
    Push(ScriptedServer::Joined());
    EXPECT_THAT(story, ElementsAre("trying Exception", "connected", "entered"));
}

// Raised events are numbered from 1: mood 1, the turn, mood 2, mood 3. The turn waits through 4 +
// 1.5 + 1 + 1.5 = 8 seconds of losses and reconnections, so its timestamp moves on by about 8000
// and its timer drops by the same amount. Both are measured from when the turn was made, so a
// second sending does not charge the wait twice.
TEST_F(Realtime, QueuedEventsLeaveInOrderThroughASecondLossAndATurnPaysForItsWait) {
    JoinRoom();
    Reachability::SetReachable(false);
    const std::int64_t madeAt = Clock::UtcMilliseconds();
    multiplayer.UpdateMood(1);
    multiplayer.TakeTurn({.lastMoveTimestamp = madeAt, .senderTimer = 60'000});
    LoseNetworkFor(4);
    multiplayer.UpdateMood(2);

    server.rooms->Send(Started().dump());
    Clock::Advance(2 * Clock::FRAME_SECONDS);
    multiplayer.UpdateMood(3);
    LoseNetworkFor(1);
    server.roomMessages.clear();
    Json again = Started();
    // The server says it has had number 1, so mood 1 is not sent again and numbers 2 to 4 are.
    again["lastN"] = 1;
    Push(again);

    const auto& sent = server.roomMessages;
    ASSERT_THAT(sent, SizeIs(3));
    const auto turn = FromJsonText<TurnModel>(sent[0]["content"].get<std::string>());
    EXPECT_NEAR(turn.lastMoveTimestamp - madeAt, 8000, 200);
    EXPECT_EQ(turn.senderTimer, 60'000 - (turn.lastMoveTimestamp - madeAt));
    EXPECT_EQ(sent[1].dump(), R"({"op":"raise","code":13,"content":2,"n":3})");
    EXPECT_EQ(sent[2].dump(), R"({"op":"raise","code":13,"content":3,"n":4})");
}

TEST_F(Realtime, WhatDoesNotParseIsDropped) {
    JoinRoom();
    for (const char* frame : {"", "[]", R"({"op":"event","seq":)", R"({"op":7})", R"({"op":"playerEntered"})"}) {
        server.rooms->Send(frame);
    }
    int seq = 0;
    // Fifty events, each with a fresh number but content that does not fit its code. Under code 13
    // even 1.5 is dropped rather than cut to 1. The valid mood after them is still told, so a
    // dropped event does not block the next.
    for (const int code : {0, 2, 3, 4, 5, 9, 10, 11, 13, 14}) {
        for (const Json& content : {Json(), Json("{"), Json("[]"), Json(1.5), Json::array()}) {
            server.rooms->Send(Event(++seq, code, content).dump());
        }
    }
    // Properties are judged one by one: the text in SK leaves Started false, while FK beside it
    // still sets Finished.
    Push({{"op", "roomChanged"}, {"properties", {{"SK", "yes"}, {"FK", true}, {"LTT", 5}}}});
    Push(Event(++seq, 13, 4));
    EXPECT_THAT(story, ElementsAre("mood 4"));
    EXPECT_FALSE(multiplayer.CurrentChallenge().value().Started);
    EXPECT_TRUE(multiplayer.CurrentChallenge()->Finished);
}

TEST_F(Realtime, TheReturnToTheDefaultLobbyNeverDisplacesOrStandsInForARequestedOne) {
    const auto answer = [this](const char* name) {
        // The empty name is the default lobby, the one answered with sql false.
        Push({{"op", "lobbyJoined"}, {"name", name}, {"sql", *name != 0}});
    };
    multiplayer.JoinLobby("Random3", true);
    answer("Random3");
    multiplayer.JoinLobby("Random1", true);
    Push({{"op", "lobbyLeft"}});
    answer("Random1");
    multiplayer.LeaveLobby();
    Push({{"op", "lobbyLeft"}});
    multiplayer.JoinLobby("Random10", true);
    // This answers the return to the default lobby while Random10 is wanted. It is not told and
    // must not count as the answer for Random10, which has its own.
    answer("");
    answer("Random10");

    std::vector<std::string> asked;
    for (const Json& message : server.roomMessages)
        asked.push_back(message.value("name", "(leave)"));
    EXPECT_THAT(asked, ElementsAre("Random3", "(leave)", "Random1", "(leave)", "", "Random10"));
    EXPECT_THAT(story, ElementsAre("lobby Random3", "lobby Random1", "lobby Random10"));
}

// The errors follow the calls in order: a filter used without having joined an sql lobby, a
// refusal with code 32765, a search cut off by a network loss, and a lobby asked for while
// offline.
TEST_F(Realtime, ASearchThatCannotGoOnFails) {
    multiplayer.JoinRandomRoom({}, "ELO = 1");
    Settle();
    multiplayer.JoinRandomRoom();
    Push({{"op", "joinFailed"}, {"code", 32765}});
    multiplayer.JoinRandomRoom();
    Reachability::SetReachable(false);
    Settle();
    multiplayer.JoinLobby("Random3", true);
    Settle();
    EXPECT_THAT(story, ElementsAre("WrongLobby", "MatchFull", "trying Exception", "JoinMatchFailed", "CantJoinLobby"));
}

TEST_F(Realtime, TheHubPassesOnOnlyUserMessages) {
    OpenHub();
    const Quorvex::Wire::HttpRequest& opening = server.requests.back().request;
    EXPECT_EQ(opening.target, "/api/hub?access_token=hub-secret");
    EXPECT_EQ(opening.Header("x-ms-signalr-user-id"), "P1");
    EXPECT_EQ(opening.Header(Quorvex::Wire::Header::SessionTicket), "ticket-secret");

    // Each message ends with the 0x1e separator, which stands outside the raw string because raw
    // strings do not read escapes. Several messages go in one Send, so the client has to split
    // them.
    const auto invoke = [](const char* target, const char* arguments) {
        return fmt::format(R"({{"type":1,"target":"{}","arguments":{}}})"
                           "\x1e",
                           target, arguments);
    };
    // The client listens for the target spelt OnMessageRecieved, so the first message, with the
    // usual spelling, is ignored. A null msgDataType is told as "Unassigned", and missing msgData
    // reaches the listener as no value.
    server.hub->Send(invoke("OnMessageReceived", R"([{"msgType":"UserMessage"}])") + invoke("OnMessageRecieved", "[]") +
                     invoke("OnMessageRecieved", "[5]") + invoke("OnMessageRecieved", R"([{"msgType":"Other"}])") +
                     invoke("OnMessageRecieved", R"([{"msgType":"UserMessage","msgDataType":null}])") +
                     invoke("OnMessageRecieved", R"([{"msgType":"UserMessage","msgData":"{}","msgDataType":"Kind"}])"));
    Settle();
    EXPECT_THAT(story, ElementsAre("Unassigned (none)", "Kind {}"));
}

TEST_F(Realtime, TheHubWaitsBetweenAttemptsAndStaysClosedWhenTold) {
    // Taking the negotiation reply out makes each attempt fail; the node is kept so that the same
    // reply can be put back later.
    const auto negotiation = server.replies.extract(Quorvex::Wire::Path::HubNegotiate);
    OpenHub();
    Clock::Advance(20);
    EXPECT_THAT(server.requests, SizeIs(5));

    server.replies[negotiation.key()] = negotiation.mapped();
    Clock::Advance(120);
    EXPECT_TRUE(client.MessageService.IsConnected());
    server.hub->Close();
    Clock::Advance(2);
    EXPECT_TRUE(client.MessageService.IsConnected());
    // Type 7 is SignalR's close message. After it the client stays away, whereas the plain Close
    // above was followed by a new connection within two seconds.
    server.hub->Send("{\"type\":7}\x1e");
    Clock::Advance(60);
    EXPECT_FALSE(client.MessageService.IsConnected());
}

} // namespace
} // namespace VeltriaSDK
