/*
 * Drives online matches against a scripted peer to each kind of end and checks that both sides
 * agree on the reason, the winner, the clocks and the bet. The first fixture runs its tests twice,
 * with the game as master and as guest of the room, since either may have to settle the end. The
 * tests after it need a fixed role and cover the report to the server: a master who leaves or
 * keeps silent, and requests that fail.
 */
#include "contracts/models/IPreferencesModel.h"
#include "contracts/models/ISettingsModel.h"
#include "journeys/match/MatchLogic.h"
#include "server/game/Matches.h"
#include "utils/TimeUtil.h"

#include <nlohmann/json.hpp>

namespace Quorvex {
namespace {

using namespace Multiplayer;
using enum GameEndReason;

/// Every way to end, with the game as the room's master and as the other player.
class MatchEndings : public MatchLogic, public testing::WithParamInterface<bool> {
protected:
    void Start(MatchTerms terms = {}) {
        // The test's parameter overrides whatever role the terms carry, and the peer has to end up
        // with the opposite one.
        terms.isMaster = GetParam();
        StartMatch(terms);
        ASSERT_EQ(peer->IsMaster(), !GetParam());
    }

    /// The peer does not watch the clocks by itself.
    void RunOutOfTime(GameEndReason reason, const std::string& winnerId) {
        // For games of one minute. At 59 seconds nothing may have ended; 2.5 seconds later the
        // flag has fallen, and the peer is told to declare the same end that the game is expected
        // to reach.
        Idle(59);
        EXPECT_FALSE(Board().isEnding);
        Wait(2.5);
        peer->End(reason, winnerId);
        ExpectEnd(reason, winnerId);
    }
};

INSTANTIATE_TEST_SUITE_P(, MatchEndings, testing::Bool(),
                         [](const auto& info) { return info.param ? "AsMaster" : "AsGuest"; });

TEST_P(MatchEndings, AMateWinsTheBetAndBothAgreeOnRatingAndClocks) {
    Start({.color = BLACK});
    EXPECT_EQ(peer->color, WHITE);
    EXPECT_EQ(Coins(), COINS - 100);
    const auto board = Get<IChessboardModel>().activeChessboard;
    // Count returns a reference to a running count, so the variable goes on counting and is read
    // at the end.
    const int& results = Count<UpdateResultDialogSignal>();
    const int rating = Get<IPlayerModel>().eloScore;
    Play("f2f3");
    Wait(4.5);
    Play("e7e5 g2g4");
    // Half a second into a shown second, so that a clock left at its last tick would read one more.
    Wait(0.5);
    Play("d8h4");

    ExpectEnd(CHECKMATE, PlayerId());
    EXPECT_EQ(server->Requests("startChallenge"), 1);
    EXPECT_GT(Get<IPlayerModel>().eloScore, rating);
    // Turns are numbered from 0: f2f3, e7e5, g2g4, d8h4. The peer has White, so turn 2 holds its
    // last clock and turn 3 the player's.
    EXPECT_EQ(board->backendOpponentTimer, peer->turns[2].senderTimer);
    EXPECT_EQ(board->backendPlayerTimer, peer->turns[3].senderTimer);
    EXPECT_NEAR(peer->turns[1].senderTimer, 300'000 - 4500, 200);
    // Both clocks stop at the times that the turns recorded, which the other side shows as well.
    const auto shown = [](std::int64_t milliseconds) {
        return TimeUtil::FormatPlayerClock(TimeSpan::FromMilliseconds(static_cast<double>(milliseconds)));
    };
    EXPECT_EQ(TextOf("playerClock/clockText"), shown(board->backendPlayerTimer));
    EXPECT_EQ(TextOf("opponentClock/clockText"), shown(board->backendOpponentTimer));
    EXPECT_EQ(server->Read(peer->id).coins, COINS - 100);
    // Time for a second result dialog to turn up, which the count of 1 rules out.
    Idle(20);
    EXPECT_EQ(results, 1);
    EXPECT_EQ(Get<IMatchInfoModel>().lastCompletedMatch->movesAnalysisList.size(), 4u);

    Restart();
    Until(NavigatorViewId::LOBBY);
    // The bet of 100 was taken at the start, and the win pays back 200.
    EXPECT_EQ(Coins(), COINS + 100);
}

TEST_P(MatchEndings, BeingMatedLosesTheBet) {
    Start();
    Play("f2f3 e7e5 g2g4 d8h4");
    ExpectEnd(CHECKMATE, peer->id);
    EXPECT_EQ(Coins(), COINS - 100);
}

TEST_P(MatchEndings, ThePlayerResigns) {
    Start();
    Get<ResignSignal>().Dispatch("");
    ExpectEnd(RESIGNATION, peer->id);
    EXPECT_EQ(Get<IPreferencesModel>().resignCount, 1);
}

// The game's link lags, so that its reckoning of the server's time trails the peer's, and its clock stops at a tick
// of its own: the times that the server fixed for the end stand on both.
TEST_P(MatchEndings, AResignationBeforeAnyMoveShowsTheServersClocksOverADelayedLink) {
    LaunchWithPeer();
    // The delay is set before the match and given 14 seconds to work its way into the client's
    // reckoning of the server's time.
    server->SetDelay(PlayerId(), 1'500);
    Wait(14);
    Start();
    Wait(6.4);
    peer->Resign();
    ExpectEnd(RESIGNATION, PlayerId(), 15);

    const std::string matchId = Get<IMatchInfoModel>().lastCompletedMatch->challengeId;
    VeltriaSDK::Map<std::int64_t> fixed;
    server->Real().world->Transact([&] {
        const auto match = Server::FindMatch(*server->Real().world, matchId);
        const Json end = Json::parse(match.value().endData);
        for (const auto& [id, left] : end.at("clocks").items())
            fixed.Add(id, left.get<std::int64_t>());
    });
    // The player has White and never moves, so only this clock has run, for 6.4 seconds. The
    // peer's is still untouched at the full 300,000.
    EXPECT_NEAR(fixed[PlayerId()], 300'000 - 6'400, 100);
    EXPECT_EQ(fixed[peer->id], 300'000);
    EXPECT_EQ(peer->endData->clocks, fixed);
    const auto shown = [](std::int64_t milliseconds) {
        return TimeUtil::FormatPlayerClock(TimeSpan::FromMilliseconds(static_cast<double>(milliseconds)));
    };
    EXPECT_EQ(TextOf("playerClock/clockText"), shown(fixed[PlayerId()]));
    EXPECT_EQ(TextOf("opponentClock/clockText"), shown(fixed[peer->id]));
}

TEST_P(MatchEndings, AMoveThatCrossesTheOpponentsResignationIsTakenBack) {
    Start();
    peer->Resign();
    // A single frame separates the resignation from the move, so the player moves before the news
    // has arrived. The board must return to the starting position.
    Wait(Clock::FRAME_SECONDS);
    Move("e2e4");
    ExpectEndHere(RESIGNATION, PlayerId());
    EXPECT_THAT(Position(), testing::StartsWith("rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP"));
}

TEST_P(MatchEndings, ARejectedOfferLapsesAndAnAcceptedOneReturnsTheBet) {
    Start();
    Get<OfferDrawSignal>().Dispatch("offered");
    Until([&] { return peer->drawOfferStatus == "offered"; });
    // The peer turns the offer down and then makes its own. The acceptance has to wait until that
    // new offer has reached the match.
    peer->OfferDraw("rejected");
    peer->OfferDraw("offered");
    Until([&] { return Get<IMatchInfoModel>().activeMatch->drawOfferedBy == peer->id; });
    Get<OfferDrawSignal>().Dispatch("accepted");
    ExpectEnd(DRAW_BY_DRAW_OFFERED, "");
    EXPECT_EQ(Coins(), COINS);
}

// Four plies that restore the position they began from. Played once, it has occurred twice,
// counting the start; played again, three times.
constexpr char KNIGHTS_OUT_AND_BACK[] = "g1f3 g8f6 f3g1 f6g8 ";
// The halfmove counter stands at 99, so one more move without a capture or a pawn reaches 100,
// which is fifty moves by each side.
constexpr char NINETY_NINE_QUIET_PLIES[] = "4k2r/8/8/8/8/8/8/R3K3 w - - 99 80";

TEST_P(MatchEndings, ARepetitionIsPassedUpAndThenClaimedAfterTheOpponentsMove) {
    Start({.color = BLACK});
    Play(KNIGHTS_OUT_AND_BACK);
    const int& enabled = Count<EnableOpponentTurnInteractionSignal>();
    int sent = 0;
    // The player's f6g8 repeats the starting position for the third time and is passed up. The
    // peer's next g1f3 repeats another one for the third time, and the loop stops there, with the
    // claim open after the opponent's move.
    for (const char* move : {"g1f3", "g8f6", "f3g1", "f6g8", "g1f3", "g8f6"}) {
        if (Board().currentState == CCS::DrawOnOpponentTurnAvailable) break;
        Play(move);
        if (Board().currentState == CCS::DrawOnPlayerTurnAvailable) Send(Event::DRAW_REJECTED);
        // Adds 1 for each move by the player that went out. The opponent's turn must have been
        // enabled just as often, so a move held back by the draw question counts once and not
        // twice.
        sent += Board().isPlayerMoveInFlight;
    }
    EXPECT_EQ(enabled, sent);
    AwaitTurn();
    EXPECT_EQ(CurrentView(), NavigatorViewId::MULTIPLAYER_THREEFOLD_REPEAT_DRAW_DLG);
    Wait(0.5);
    Look("online-repetition-claim");
    Send(Event::DRAW_CLAIMED);
    ExpectEnd(DRAW_BY_THREEFOLD_REPEAT_RULE_WITHOUT_MOVE, "");
}

TEST_P(MatchEndings, ARepetitionIsClaimedWithTheMove) {
    Start({.color = BLACK});
    Play(KNIGHTS_OUT_AND_BACK);
    Play(KNIGHTS_OUT_AND_BACK);
    ASSERT_EQ(Board().currentState, CCS::DrawOnPlayerTurnAvailable);
    Send(Event::DRAW_CLAIMED);
    ExpectEnd(DRAW_BY_THREEFOLD_REPEAT_RULE_WITH_MOVE, "");
}

TEST_P(MatchEndings, FiftyMovesAreClaimedWithASafeMove) {
    Start({.fen = NINETY_NINE_QUIET_PLIES});
    Get<ToggleSafeModeSignal>().Dispatch();
    // In safe mode the move waits for confirmation, so the question about the draw comes only
    // after the signal that follows.
    Move("a1a2");
    Get<SafeMoveSignal>().Dispatch(true);
    EXPECT_EQ(CurrentView(), NavigatorViewId::MULTIPLAYER_FIFTY_MOVE_DRAW_DLG);
    Send(Event::DRAW_CLAIMED);
    ExpectEnd(DRAW_BY_FIFTY_MOVE_RULE_WITH_MOVE, "");
}

TEST_P(MatchEndings, FiftyMovesArePassedUpAndClaimedByTheOpponent) {
    Start({.fen = NINETY_NINE_QUIET_PLIES});
    Move("a1a2");
    Send(Event::DRAW_REJECTED);
    // The rejected claim lets the move go out. The peer can claim only when the turn has reached
    // it.
    Until([&] { return peer->IsToMove(); });
    peer->Room().ClaimFiftyMoveDraw();
    ExpectEnd(DRAW_BY_FIFTY_MOVE_RULE_WITHOUT_MOVE, "");
}

TEST_P(MatchEndings, ThePlayersFlagFalls) {
    Start({.action = "Random1"});
    RunOutOfTime(TIMER_EXPIRED, peer->id);
}

TEST_P(MatchEndings, TheOpponentsFlagFalls) {
    Start({.color = BLACK, .action = "Random1"});
    RunOutOfTime(TIMER_EXPIRED, PlayerId());
}

TEST_P(MatchEndings, AFlagFallAgainstALoneKingIsADraw) {
    // White, the player, runs out of time, but a bare king cannot mate, so nobody wins.
    Start({.action = "Random1", .fen = "4k3/8/8/8/8/8/8/R3K3 w - - 0 1"});
    RunOutOfTime(DRAW_BY_INSUFFICIENT_MATERIAL, "");
}

TEST_P(MatchEndings, AnIdlePlayerIsWarnedAndThenResigns) {
    Start({.action = "Random10"});
    const int& warnings = Count<PlayerMoveTimeoutSignal>();
    // Stops one second before the limit to show that no warning comes early. The warning then
    // leaves the game running, and the resignation follows only if the player stays idle.
    Idle(Get<ISettingsModel>().autoResignTimeout - 1);
    EXPECT_EQ(warnings, 0);
    Idle(30);
    EXPECT_EQ(warnings, 1);
    EXPECT_FALSE(Board().isEnding);
    ExpectEnd(RESIGNATION, peer->id);
}

// The move waits in the room for longer than the opponent's clock had left.
TEST_P(MatchEndings, ADeadLinkDoesNotFlagAnOpponentWhoMovedInTime) {
    Start({.color = BLACK, .action = "Random1"});
    // Leaves the opponent three seconds. The move is made in time but held up by the silent link,
    // so after five more seconds the game takes the flag as fallen. Once the link is back, the
    // move must undo that ending, and no end may have been reported.
    Idle(57);
    SetLink(Link::Silent);
    peer->Play("e2e4");
    Idle(5);
    EXPECT_TRUE(Board().isEnding);
    SetLink(Link::Up);
    Move("e7e5");
    Until([&] { return peer->turns.size() == 2; });
    EXPECT_EQ(server->Requests("endChallenge"), 0);

    const int& ticks = Count<UpdateOpponentTimerSignal>();
    // The opponent's clock has to tick again after the withdrawn ending.
    Wait(1.1);
    EXPECT_GT(ticks, 0);
}

TEST_P(MatchEndings, AMoveMadeAfterTheFlagFellDoesNotSaveTheGame) {
    Start({.color = BLACK, .action = "Random1"});
    Idle(59);
    auto turn = peer->Turn("e2e4");
    // About 1,000 milliseconds remain after 59 seconds. Taking off 1,500 makes the turn carry a
    // clock below zero, so it was made too late.
    turn.senderTimer -= 1500;
    peer->Room().TakeTurn(turn);
    ExpectEndHere(TIMER_EXPIRED, PlayerId(), 12);
}

using MatchReport = MatchLogic;

TEST_F(MatchReport, TheGuestReportsForAMasterWhoLeaves) {
    StartMatch({.isMaster = false});
    peer->Resign();
    // The master is gone before it can report, so the guest has to do so, and within a short time.
    peer->Leave();
    ExpectEndHere(RESIGNATION, PlayerId(), 2);
    EXPECT_FALSE(Get<IMatchInfoModel>().lastCompletedMatch->isBotMatch());
}

TEST_F(MatchReport, TheGuestReportsForAMasterWhoKeepsSilent) {
    StartMatch({.isMaster = false});
    // Here the master stays in the room without reporting. Its presence gives the guest no sign to
    // step in, hence the longer limit than for one who leaves.
    peer->reportsEnd = false;
    peer->Resign();
    ExpectEndHere(RESIGNATION, PlayerId(), 12);
}

TEST_F(MatchReport, AReportThatFailsIsRepeated) {
    StartMatch();
    server->Fail("endChallenge");
    peer->Resign();
    // Long enough for the first report to fail. Only a repeated one can succeed after the server
    // answers again.
    Idle(25);
    server->StopFailing();
    ExpectEndHere(RESIGNATION, PlayerId(), 25);
}

TEST_F(MatchReport, AMatchThatCannotBeReportedEndsAnyway) {
    StartMatch();
    server->Fail("endChallenge");
    Get<ResignSignal>().Dispatch("");
    // The server does not recover in this test. The match still has to close on the client, with
    // the reason and winner it already knew.
    Idle(75);
    ExpectEndHere(RESIGNATION, peer->id);
}

} // namespace
} // namespace Quorvex
