/*
 * Cuts connections in the middle of online matches and checks what game, peer and server hold
 * afterwards. The length of the cut decides the outcome: after 10 seconds the match goes on, while
 * at about 30 the absent side loses its place, to a bot in a rated game or by a defeat in a
 * friend's game. A test starts a match, cuts a link, lets time pass with Idle, and waits for a
 * state before it compares. A rated start takes a bet of 100 from COINS.
 */
#include "contracts/backend/ConnectionSignals.h"
#include "contracts/backend/IVLBackendService.h"
#include "contracts/competition/DailyEventUnlock.h"
#include "contracts/lobby/LobbySignals.h"
#include "contracts/models/IAppInfoModel.h"
#include "contracts/models/IPlayerModel.h"
#include "contracts/models/IPreferencesModel.h"
#include "contracts/models/ISettingsModel.h"
#include "journeys/match/MatchLogic.h"

namespace Quorvex {
namespace {

using namespace Multiplayer;

class MatchLink : public MatchLogic {
protected:
    // Looks only at the present state, which still reads as connected until a loss has been
    // noticed, so let time pass after a cut before waiting here.
    void AwaitLink(double seconds = 15) {
        Until([this] { return Get<IAppInfoModel>().isReconnecting == DisconnectStates::FALSE; }, seconds, "the link");
    }
};

TEST_F(MatchLink, NoMoveIsLostOrDoubledWhenEitherLinkIsCutForTenSeconds) {
    StartMatch();
    Play("e2e4 e7e5");
    const std::pair<const char*, const char*> rounds[] = {
        {"a2a3", "a7a6"}, {"b2b3", "b7b6"}, {"c2c3", "c7c6"}, {"d2d3", "d7d6"}};
    for (int round = 0; const auto& [white, black] : rounds) {
        // round is raised here, so the next line reads it as 1 to 4. Rounds 1 and 2 cut the
        // player, 3 and 4 the peer, each side once with Down and once with Silent.
        const Link outage = round++ % 2 ? Link::Silent : Link::Down;
        const std::string cut = round <= 2 ? PlayerId() : peer->id;
        AwaitTurn();
        server->SetLink(cut, outage);
        Move(white);
        Idle(10);
        server->SetLink(cut, Link::Up);
        Until([&] { return peer->IsToMove(); });

        // The same side is cut again for the reply, so in each round it is once the sender and
        // once the receiver of a move.
        server->SetLink(cut, outage);
        peer->Play(black);
        Idle(10);
        server->SetLink(cut, Link::Up);
        Until([&] { return !peer->IsToMove(); });
        AwaitTurn();
        AwaitLink();
        ASSERT_EQ(Position(), peer->Fen());
    }
    // Two opening moves and four rounds of two give 10. turns holds both sides' moves, so index 8
    // is the player's d2d3 and index 9 the peer's d7d6, the last clock that each side sent.
    EXPECT_EQ(Board().moveList.size(), 10u);
    EXPECT_EQ(Board().backendPlayerTimer, peer->turns[8].senderTimer);
    EXPECT_EQ(Board().backendOpponentTimer, peer->turns[9].senderTimer);
    EXPECT_FALSE(Board().isAiGame);
}

TEST_F(MatchLink, AnEndThatWasMissedArrivesWithTheRejoin) {
    StartMatch();
    Play("f2f3 e7e5 g2g4");
    Until([&] { return peer->IsToMove(); });
    SetLink(Link::Down);
    peer->Play("d8h4");
    Idle(10);
    SetLink(Link::Up);
    ExpectEnd(GameEndReason::CHECKMATE, peer->id);
}

TEST_F(MatchLink, SpeedChessIncrementsOutlastAReconnection) {
    StartMatch({.action = "Random1", .isSpeedChess = true});
    for (const char* moves : {"a2a3 a7a6", "b2b3 b7b6", "c2c3 c7c6", "d2d3 d7d6"}) {
        Idle(14);
        Play(moves);
    }
    SetLink(Link::Down);
    Idle(4);
    SetLink(Link::Up);
    AwaitLink();
    std::int64_t shown = 0;
    listener.Listen(Get<UpdatePlayerTimerSignal>(), [&](std::int64_t left) { shown = left; });
    Until([&] { return shown > 0; }, 2);
    // The peer sees about 4 seconds at d2d3, 60 less four waits of 14, so senderTimer leaves the
    // increments out. The 4 seconds offline use up that rest, and what the clock still shows comes
    // from the four increments, less up to 3 seconds for the reconnection.
    EXPECT_NEAR(shown, 4 * Get<ISettingsModel>().speedChessTimeIncrement * 1000 - 1500, 1500);
    EXPECT_NEAR(peer->turns[6].senderTimer, 4000, 500);
}

TEST_F(MatchLink, ABotTakesTheSeatOfARatedOpponentWhoStaysAway) {
    StartMatch();
    Play("e2e4");
    peer->SetLink(Link::Down);
    Idle(29);
    EXPECT_FALSE(Board().isAiGame);
    // It is the opponent's turn and the peer stays offline, so the turn can only come back through
    // a move by the bot, which plays under the peer's id.
    AwaitTurn();
    EXPECT_EQ(Get<IMatchInfoModel>().activeMatch->botId, peer->id);
    Get<ResignSignal>().Dispatch("");
    ExpectEndHere(GameEndReason::RESIGNATION, peer->id);
}

TEST_F(MatchLink, AnOpponentWhoseSeatWasTakenIsNoLongerHeard) {
    StartMatch();
    Play("e2e4 e7e5");
    Move("g1f3");
    // Called directly instead of causing an outage, so the peer stays connected and can still send
    // a move and a resignation.
    Get<IVLBackendService>().OnOpponentLeft();
    Until([&] { return peer->IsToMove(); });
    peer->reportsEnd = false;
    peer->Play("h7h5");
    peer->Resign();
    Wait(0.5);
    EXPECT_EQ(Board().moveList.size(), 3u);
    AwaitTurn();
    EXPECT_EQ(Board().moveList.size(), 4u);
    EXPECT_FALSE(Board().isEnding);
}

TEST_F(MatchLink, APlayerWhoseSeatExpiredLearnsInTheLobbyHowTheMatchEnded) {
    StartMatch();
    SetLink(Link::Down);
    Idle(35);
    SetLink(Link::Up);
    Until(NavigatorViewId::LOBBY);
    Wait(3);
    peer->End(GameEndReason::RESIGNATION, PlayerId());
    Wait(3);
    // The start left COINS - 100 and the win pays 200.
    EXPECT_EQ(OnServer().coins, COINS + 100);
    EXPECT_EQ(Get<IPlayerModel>().coins, COINS + 100);
    EXPECT_EQ(Get<IPlayerModel>().eloScore, OnServer().info.eloScore);
    // The lobby already up counts the game towards the daily event.
    const auto& info = OnServer().info;
    const int played = info.gamesWon + info.gamesLost + info.gamesDrawn;
    ASSERT_GT(played, 0);
    EXPECT_EQ(GamesPlayed(Get<IPlayerModel>()), played);
    EXPECT_THAT(TextOf("dailyEventButton/timer"), testing::StartsWith(std::to_string(played) + "/"));
}

// Whether the match ends while the device is offline or after it is back, the lobby comes to show the server's
// balance and rating.
TEST_F(MatchLink, AfterALongOutageTheLobbyShowsWhatTheMatchLeftWithTheServer) {
    // The second pass starts from the balance and rating that the first one left, so the checks
    // compare with the server and not with fixed sums.
    for (const bool endsOffline : {true, false}) {
        SCOPED_TRACE(endsOffline ? "ended offline" : "ended after the return");
        StartMatch();
        Play("e2e4 e7e5");
        SetNetwork(false);
        Idle(35);
        if (endsOffline) peer->End(GameEndReason::RESIGNATION, PlayerId());
        SetNetwork(true);
        AwaitLink(60);
        Until(NavigatorViewId::LOBBY);
        if (!endsOffline) {
            Wait(3);
            peer->End(GameEndReason::RESIGNATION, PlayerId());
        }
        Wait(5);
        EXPECT_EQ(Get<IPlayerModel>().eloScore, OnServer().info.eloScore);
        EXPECT_EQ(Get<IPlayerModel>().coins, OnServer().coins);
        std::string shown = TextOf("LobbyProfileBarView/rating");
        std::erase_if(shown, [](char c) { return c < '0' || c > '9'; });
        EXPECT_EQ(shown, std::to_string(OnServer().info.eloScore));
    }
}

// Both close the game mid-match. Whether the game starts again before the seats have expired or after, the lobby
// comes to show the bet given back and the rating as they stand on the server.
TEST_F(MatchLink, AMatchThatBothPlayersQuitShowsTheReturnedBetAtTheNextStart) {
    for (const double away : {5.0, 60.0}) {
        SCOPED_TRACE(away);
        StartMatch();
        Play("e2e4 e7e5");
        Until([&] { return Coins() == COINS - 100; });
        Quit();
        peer->SetLink(Link::Down);
        Idle(away);
        LaunchToLobby();
        // After the short absence the seats run out during this wait, 5 + 40 seconds after the
        // cut, with the lobby already open.
        Idle(40);
        EXPECT_EQ(OnServer().coins, COINS);
        EXPECT_EQ(Coins(), COINS);
        EXPECT_EQ(Get<IPlayerModel>().eloScore, OnServer().info.eloScore);
        std::string shown = TextOf("LobbyProfileBarView/rating");
        std::erase_if(shown, [](char c) { return c < '0' || c > '9'; });
        EXPECT_EQ(shown, std::to_string(OnServer().info.eloScore));
        peer->SetLink(Link::Up);
        Until([this] { return peer->IsConnected(); });
    }
}

TEST_F(MatchLink, AFriendHasThirtySecondsToReturn) {
    StartMatch({.isMaster = false, .action = "Challenge"});
    const int& notices = Count<OpponentPingedForConnectionSignal>();
    peer->SetLink(Link::Down);
    Idle(20);
    peer->SetLink(Link::Up);
    Idle(20);
    EXPECT_EQ(notices, 2);

    // The time away starts anew with each absence: 20 and 29 seconds add up to more than 30, yet
    // the match is still on. It must end within the next 5 seconds, the default of ExpectEndHere.
    peer->SetLink(Link::Down);
    Idle(29);
    EXPECT_FALSE(Board().isEnding);
    ExpectEndHere(GameEndReason::PLAYER_DISCONNECTED, PlayerId());
}

TEST_F(MatchLink, ARestartOfTheServerLeadsToTheLobbyWithTheBetReturned) {
    StartMatch();
    Play("e2e4 e7e5");
    Get<IPreferencesModel>().autoPromotionToQueen = true;
    server->Restart();
    Until([&] { return Coins() == COINS; });
    Until(NavigatorViewId::LOBBY);
    EXPECT_FALSE(Get<IMatchInfoModel>().activeMatch);
    EXPECT_TRUE(Get<IPreferencesModel>().autoPromotionToQueen);
    StartMatch();
}

TEST_F(MatchLink, AfterALongOutageTheGameSignsInAgainThoughItsFirstRequestsFail) {
    StartMatch();
    Get<IPreferencesModel>().autoPromotionToQueen = true;
    const int& lobbies = Count<LoadLobbySignal>();
    // Keeps the sign-in from completing once the network is back. No lobby may load before
    // StopFailing, and the count of 1 at the end rules out an extra load for a failed attempt.
    server->Fail("GetMetaData");
    SetNetwork(false);
    Idle(35);
    EXPECT_EQ(Get<IAppInfoModel>().isReconnecting, DisconnectStates::LONG_DISCONNET);
    SetNetwork(true);
    Idle(30);
    EXPECT_EQ(lobbies, 0);
    server->StopFailing();
    AwaitLink(30);

    Until([&] { return IsTappable("CareerCardView/playButton"); });
    EXPECT_EQ(lobbies, 1);
    EXPECT_FALSE(Get<IMatchInfoModel>().activeMatch);
    EXPECT_TRUE(Get<IPreferencesModel>().autoPromotionToQueen);
    EXPECT_EQ(Coins(), OnServer().coins);
}

} // namespace
} // namespace Quorvex
