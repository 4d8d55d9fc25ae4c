/*
 * Plays online matches between the running app, driven by taps and drags, and a scripted second
 * player called `peer`, then compares the screen, both boards and both accounts. The parameterized
 * fixture meets the peer, trades moves and checks the settled end through its own helpers; the
 * plain one uses the base class alone and looks at what surrounds the board. Moves have to follow
 * the turn order of one legal game. Several checks rest on waits that match timers on screen, so a
 * changed timer changes the wait too.
 */
#include "contracts/match/FindMatchAction.h"
#include "contracts/models/IChatModel.h"
#include "contracts/navigation/NavigatorSignals.h"
#include "contracts/social/ChatSignals.h"
#include "journeys/OnlineJourney.h"
#include "platform/scene/Automation.h"

namespace Quorvex {
namespace {

using testing::HasSubstr;
using testing::StartsWith;
using Link = TestServer::Link;

/// A game against a second player, all by taps: once as the room's master and once as its guest.
class HumanMatchJourney : public OnlineJourney, public testing::WithParamInterface<bool> {
protected:
    // Takes the side in the room from the test's parameter, whatever the terms said, and returns
    // with the match begun. The steps have to fit the action: the default terms go with 0,
    // "Random1" with -2 and "Random10" with 1.
    void Meet(MatchTerms terms = {}, int steps = 0) {
        terms.isMaster = GetParam();
        hasReferee = !terms.fen;
        LaunchWithPeer();
        Seek(terms, [&] { StartSearch(steps); });
        AwaitStart();
        Wait(0.4);
    }

    // For the player's turn only: as Black, the peer must have moved first, as "f2f3" does before
    // the exchange that leads to the mate.
    void Exchange(const std::string& move, const std::string& reply) {
        Play({move});
        PeerPlays(reply);
        Wait(0.5);
    }

    // DrawnPosition is the piece placement alone, the first field of a FEN. The space closes that
    // field, so the whole placement must agree, while side to move, castling rights and counters
    // are left out.
    void ExpectTheSameBoard() { EXPECT_THAT(peer->Fen(), StartsWith(DrawnPosition() + " ")); }

    // The coins are counted from the player's side, and the peer's account must show the opposite:
    // with 100 the accounts hold COINS + 100 and COINS - 100. A draw is 0, which also asks that
    // the player is not named the winner.
    void ExpectEnd(GameEndReason reason, std::int64_t netCoins) {
        EXPECT_EQ(AwaitResults().reason, reason);
        Until([this] { return peer->endData.has_value(); });
        EXPECT_EQ(results->playerWins, netCoins > 0);
        EXPECT_EQ(OnServer().coins, COINS + netCoins);
        EXPECT_EQ(server->Read(peer->id).coins, COINS - netCoins);
        ExpectTheSameBoard();
    }
};

INSTANTIATE_TEST_SUITE_P(As, HumanMatchJourney, testing::Bool(),
                         [](const auto& info) { return info.param ? "Master" : "Guest"; });

TEST_P(HumanMatchJourney, BlackMatesByTapAndDrag) {
    Meet({.color = ChessColor::BLACK});
    EXPECT_EQ(TextOf("opponentBar/nameLabel"), "Petra");
    Wait(3);
    PeerPlays("f2f3");
    Exchange("e7e5", "g2g4");
    // Both texts are mm:ss of the same width, so comparing characters compares times. White's
    // first move came after a wait of three seconds, which must have been taken off its clock.
    EXPECT_LT(TextOf("opponentClock/clockText"), "04:58");
    DragMove("d8h4");
    ExpectEnd(GameEndReason::CHECKMATE, 100);
    EXPECT_EQ(TextOf("opponentBar/detailLabel"), std::to_string(server->Read(peer->id).info.eloScore));
}

TEST_P(HumanMatchJourney, ThePlayerResignsFromTheMenu) {
    Meet();
    Exchange("e2e4", "e7e5");
    ChooseFromMenu("resignButton");
    ExpectEnd(GameEndReason::RESIGNATION, -100);
}

TEST_P(HumanMatchJourney, TheOpponentsResignationClosesTheMenu) {
    Meet();
    Tap("menuButton");
    peer->Resign();
    ExpectEnd(GameEndReason::RESIGNATION, 100);
    Wait(0.5);
    EXPECT_FALSE(IsVisible("resignButton"));
}

TEST_P(HumanMatchJourney, AFingerLiftedFromTheMenuAfterTheEndDoesNotDismissTheRewards) {
    Meet();
    Tap("menuButton");
    Wait(0.5);
    const Vec2 button = Find("resignButton")->Centre();
    Automation::Press(button);
    peer->Resign();
    // Steps by single frames, so that the finger is still down when the results arrive and lifts
    // right after. The bound of 300 frames keeps a missing end from looping for ever.
    for (int frame = 0; frame < 300 && !results; ++frame)
        Wait(Clock::FRAME_SECONDS);
    Automation::Release(button);
    Until(NavigatorViewId::MULTIPLAYER_RESULTS_DLG, 30);
}

TEST_P(HumanMatchJourney, DrawOffersAreDeclinedOnBothSidesAndThenAccepted) {
    Meet();
    ChooseFromMenu("offerDrawButton");
    EXPECT_EQ(TextOf("drawOfferText"), "Draw offer sent");
    Tap("menuButton");
    Wait(0.4);
    EXPECT_FALSE(IsTappable("offerDrawButton"));
    Tap("continueButton");
    peer->OfferDraw("rejected");
    Wait(1);
    EXPECT_THAT(TextOf("drawOfferText"), HasSubstr("declined"));

    // The rejection's line must not take a new offer with it when its time is up.
    peer->OfferDraw("offered");
    Wait(9);
    Look("online-draw-offer");
    Tap("drawOfferRejectButton");
    Until([&] { return peer->drawOfferStatus == "rejected"; });
    EXPECT_FALSE(IsVisible("offerDrawDialog"));

    peer->OfferDraw("offered");
    Tap("drawOfferAcceptButton");
    ExpectEnd(GameEndReason::DRAW_BY_DRAW_OFFERED, 0);
}

// The counter of 99 half-moves stands one short of the 100 that a fifty-move claim needs, so a1a2
// reaches it. Declined, the move is still played; e8e7 makes 101, which brings a claim before the
// player moves. That one is declined as well, and a2a3, at 102, brings the claim that is taken,
// hence the reason with a move.
TEST_P(HumanMatchJourney, AClaimIsPassedUpAfterADraggedMoveAndTheNextIsTaken) {
    Meet({.fen = "4k3/8/8/8/8/8/8/R3K3 w - - 99 80"});
    DragMove("a1a2");
    Until(NavigatorViewId::MULTIPLAYER_FIFTY_MOVE_DRAW_DLG);
    Wait(0.4);
    Look("online-draw-claim");
    Tap("drawNoButton");
    PeerPlays("e8e7");
    Wait(1);
    Tap("drawNoButton");
    Wait(0.4);
    DragMove("a2a3");
    Tap("drawYesButton");
    ExpectEnd(GameEndReason::DRAW_BY_FIFTY_MOVE_RULE_WITH_MOVE, 0);
}

// The knights go out and back twice. The first position stands at the start, after four half-moves
// and after eight, which makes three; the peer's move completes it, so the claim needs no move of
// the player's.
TEST_P(HumanMatchJourney, ARepetitionIsClaimed) {
    Meet();
    for (int round = 0; round < 2; ++round) {
        Exchange("g1f3", "g8f6");
        Exchange("f3g1", "f6g8");
    }
    Wait(0.4);
    EXPECT_THAT(TextOf("DrawClaimDialog/subtitleLabel"), HasSubstr("three times"));
    Tap("drawYesButton");
    ExpectEnd(GameEndReason::DRAW_BY_THREEFOLD_REPEAT_RULE_WITHOUT_MOVE, 0);
}

TEST_P(HumanMatchJourney, TheOpponentsFlagFalls) {
    Meet({.action = "Random1"}, -2);
    Play({"e2e4"});
    // After 59 seconds the opponent's one-minute clock is still running, and two more take it past
    // its end. The peer then reports its own flag, naming the player as winner.
    Idle(59);
    EXPECT_FALSE(results);
    Idle(2);
    peer->End(GameEndReason::TIMER_EXPIRED, PlayerId());
    ExpectEnd(GameEndReason::TIMER_EXPIRED, 100);
    EXPECT_EQ(TextOf("opponentClock/clockText"), "00:00");
}

TEST_P(HumanMatchJourney, AnIdlePlayerIsCountedDownUntilTheyMove) {
    Meet({.action = "Random10"}, 1);
    for (int seconds = 0; seconds < 600 && !IsVisible("playerAutoResignView"); seconds += 5)
        Idle(5);
    Look("online-idle");
    EXPECT_THAT(TextOf("playerAutoResignView"), StartsWith("Auto-resign in "));
    Exchange("e2e4", "e7e5");
    EXPECT_FALSE(IsVisible("playerAutoResignView"));
}

TEST_P(HumanMatchJourney, PlayGoesOnAfterEitherLinkWasCut) {
    Meet();
    Play({"e2e4"});
    // The move must have reached the peer before the link is cut, or the peer could not answer it
    // while the player is away.
    Until([&] { return peer->IsToMove(); });
    SetLink(Link::Down);
    Wait(2);
    const auto frozen = TextOf("opponentClock/clockText");
    peer->Play("e7e5");
    Wait(8);
    Look("online-reconnecting");
    const auto dim = Find("reconnectingDim");
    ASSERT_TRUE(dim) << "what lies behind the pop-up is dimmed";
    // The canvas reaches a sliver past the window's edge, so that no column of pixels is left uncovered.
    EXPECT_EQ(dim->size.y, Automation::WindowSize().y);
    // Accepts a width from the window's own up to one pixel more: 576 to 577 for a window of 576.
    EXPECT_NEAR(dim->size.x, Automation::WindowSize().x + 0.5f, 0.5f);
    EXPECT_EQ(TextOf("opponentClock/clockText"), frozen);
    SetLink(Link::Up);
    AwaitTurn();
    Until([&] { return IsTappable("menuButton"); });
    ExpectTheSameBoard();

    peer->SetLink(Link::Down);
    Wait(2);
    Play({"g1f3"});
    Wait(8);
    peer->SetLink(Link::Up);
    // The cut is now on the other side. e2e4, e7e5 and g1f3 make three turns, so g1f3 has arrived
    // late; with b8c6 the count must be 4, which shows that none was lost or played twice.
    Until([&] { return peer->turns.size() == 3; });
    PeerPlays("b8c6");
    AwaitTurn();
    ExpectTheSameBoard();
    EXPECT_EQ(peer->turns.size(), 4);
}

class GameScreenJourney : public OnlineJourney {};

TEST_F(GameScreenJourney, AChallengeThatNobodyAcceptsEndsInTheLobby) {
    LaunchWithPeer();
    Get<FindMatchAction>().Challenge(false, peer->id, "Challenge10");
    Wait(1);
    EXPECT_EQ(TextOf("gameModeLabel"), "10 min game");
    EXPECT_EQ(TextOf("searchingText"), "Waiting for your opponent...");
    EXPECT_FALSE(IsVisible("findBankPanel"));
    // With the second above this makes 39 seconds of waiting, at which the search is still up; the
    // lobby must follow within two more.
    Idle(38);
    EXPECT_EQ(CurrentView(), NavigatorViewId::MULTIPLAYER_FIND_DLG);
    Until(NavigatorViewId::LOBBY, 2);
    Wait(1);
    EXPECT_FALSE(Get<VeltriaSDK::Veltria>().Multiplayer.CurrentChallenge());
}

TEST_F(GameScreenJourney, AFriendWhoHasLeftIsCountedOut) {
    StartMatch({.action = "Challenge"});
    Play({"e2e4"});
    EXPECT_EQ(TextOf("matchTypeText"), "Friendly · 5 min");
    peer->Leave();
    Wait(5.5);
    Look("online-opponent-away");
    EXPECT_EQ(TextOf("opponentConnectionMonitor"), "Auto-resign in 25 s");
    EXPECT_EQ(AwaitEnd().winnerId, PlayerId());
    EXPECT_FALSE(IsVisible("opponentConnectionMonitor"));
}

TEST_F(GameScreenJourney, AHardReconnectionLeavesTheChatOfALostMatch) {
    StartMatch();
    Tap("maximizeChatDlgBtn");
    Until(NavigatorViewId::CHAT, 2);
    Pause();
    Idle(61);
    Resume();
    Until(NavigatorViewId::LOBBY);
}

// The drop is bracketed between two moments: at 0.9 seconds the button is out of reach, at 1.6 it
// can be tapped. Once tapped it must be dead at once, with no wait in between.
TEST_F(GameScreenJourney, TheAcceptDialogDropsInAfterASecond) {
    StartMatch();
    Get<NavigatorEventSignal>().Dispatch(NavigatorEvent::SHOW_MULTIPLAYER_ACCEPT_DLG);
    Wait(0.9);
    EXPECT_FALSE(IsTappable("AcceptDialog/declineButton"));
    Wait(0.7);
    Look("online-accept");
    Tap("AcceptDialog/declineButton");
    EXPECT_FALSE(IsTappable("AcceptDialog/declineButton"));
}

TEST_F(GameScreenJourney, TheOpponentsProfileShowsThemOnlineAndNotWhenTheyWereLastSeen) {
    StartMatch();
    Tap("opponentBar/profileButton");
    Until(NavigatorViewId::PROFILE_DLG, 2);
    Wait(0.5);
    EXPECT_TRUE(IsVisible("ProfileDialogView/opponentName"));
    EXPECT_FALSE(IsVisible("ProfileDialogView/lastSeen"));
    Look("online-opponent-profile");
}

TEST_F(GameScreenJourney, EveryPanelOverTheBoardLeavesItPlayable) {
    StartMatch();
    // The moves of the four rows make up one game, so the rows cannot change places, and a new
    // panel needs a move and a reply that are legal after g8f6.
    const std::vector<std::tuple<std::string, NavigatorViewId, std::string, std::string>> panels{
        {"opponentBar/profileButton", NavigatorViewId::PROFILE_DLG, "e2e4", "e7e5"},
        {"gameProfilePicSlot/moodButton", NavigatorViewId::SELECT_MOOD_DLG, "g1f3", "b8c6"},
        {"maximizeChatDlgBtn", NavigatorViewId::CHAT, "f1b5", "a7a6"},
        {"infoButton", NavigatorViewId::MULTIPLAYER_INFO_DLG, "b5a4", "g8f6"}};
    for (const auto& [button, view, move, reply] : panels) {
        Tap(button);
        Until(view, 2);
        Wait(0.5);
        Back();
        Wait(0.5);
        Play({move});
        PeerPlays(reply);
    }
    AwaitTurn();
    EXPECT_THAT(peer->Fen(), StartsWith(DrawnPosition() + " "));
}

TEST_F(GameScreenJourney, TheLastPositionIsViewedAndARematchStartsClean) {
    StartMatch({.action = "Challenge"});
    Play({"e2e4"});
    PeerPlays("d7d5");
    // The capture and the star leave marks, a score and a spent button, that the rematch has to
    // clear.
    Play({"e4d5"});
    Tap("sendStarBtn");
    Until([&] { return peer->turns.size() == 3; });
    peer->Resign();
    Until(NavigatorViewId::MULTIPLAYER_RESULTS_DLG);
    Wait(2);
    Back();
    Wait(1);
    Look("online-view-board");
    EXPECT_FALSE(IsTappable("specialHintButton"));
    Tap("viewBoardResultPanel");

    Seek({.color = ChessColor::BLACK, .action = "Challenge"}, [&] { Tap("rematchButton"); });
    AwaitStart();
    Wait(0.5);
    EXPECT_EQ(DrawnPosition(), "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR");
    EXPECT_FALSE(IsVisible("viewBoardResultPanel"));
    EXPECT_EQ(TextOf("playerStrip/scoreText"), "");
    EXPECT_TRUE(IsTappable("sendStarBtn"));
    EXPECT_TRUE(IsTappable("safeMoveButton"));
    PeerPlays("d2d4");
    Play({"d7d5"});
    // Counts from nothing again: d2d4 and d7d5 alone, not added to the three turns of the first
    // game.
    Until([&] { return peer->turns.size() == 2; });
}

TEST_F(GameScreenJourney, NothingIsOutOfReachInAnyWindowShape) {
    StartMatch();
    Play({"e2e4"});
    PeerPlays("d7d5");
    Play({"e4d5"});
    PeerPlays("d8d5");
    peer->OfferDraw("offered");
    Get<DisplayChatMessageSignal>().Dispatch({.senderId = peer->id, .text = "Shall we call it a day?"});
    // Widths for a height of 1024: 9/16 of it is 576, 9/21 is 439 when rounded, and 3/4 is 768.
    for (const auto& [shape, width] : {std::pair("9x16", 576), {"9x21", 439}, {"3x4", 768}}) {
        Automation::Resize(width, 1024);
        Wait(0.6);
        Look(std::string("online-") + shape);
        for (const char* name : {"menuButton", "maximizeChatDlgBtn", "infoButton", "drawOfferAcceptButton",
                                 "chatButton", "sendStarBtn", "specialHintButton"})
            EXPECT_TRUE(IsTappable(name)) << name << " in " << shape;
    }
    // A bubble, of one line or of the longest, stops short of the chips above it.
    for (const std::string& line : {std::string("Shall we call it a day?"), std::string(60, 'W')}) {
        // Sent once for all three sizes, so the bubble must outlast their waits of 0.6 seconds
        // each; were it gone, value() would throw.
        Get<DisplayChatMessageSignal>().Dispatch({.senderId = peer->id, .text = line});
        for (const auto& [width, height] : {std::pair(540, 960), {540, 1260}, {720, 960}}) {
            Automation::Resize(width, height);
            Wait(0.6);
            const auto bubble = Find("opponentChatBubble").value();
            for (const char* chip : {"matchTypeText", "stakeText", "infoButton"})
                EXPECT_FALSE(Overlap(bubble, Find(chip).value()))
                    << line << " over " << chip << " at " << width << "x" << height;
            // The opponent's captured pieces make way for it.
            for (int slot = 0; slot < 5; ++slot)
                if (const auto captured = Find(fmt::format("opponentStrip/capturedSlot{}", slot)))
                    EXPECT_FALSE(Overlap(bubble, *captured)) << line << " at " << width << "x" << height;
            Look("online-bubble-" + std::to_string(line.size()) + "-" + std::to_string(width) + "x" +
                 std::to_string(height));
        }
    }
}

TEST_F(GameScreenJourney, TheStripShowsOnlyTheOpponentsLinesAndAStarIsSentOnce) {
    StartMatch();
    Wait(0.5);
    auto& display = Get<DisplayChatMessageSignal>();
    display.Dispatch({.senderId = "stranger", .text = "psst"});
    EXPECT_FALSE(IsVisible("opponentChatBubble"));
    // 61 letters of two bytes each make 122 bytes. The bubble is expected to keep 120 of them,
    // which is 60 letters, and to add two dots: the cut counts letters, not bytes, and splits
    // none.
    std::string longLine;
    for (int i = 0; i < 61; ++i)
        longLine += "é";
    display.Dispatch({.senderId = peer->id, .text = longLine});

    std::vector<ChatMessage> sent;
    Owner listener;
    listener.Listen(Get<SendChatMessageSignal>(), [&](const ChatMessage& message) { sent.push_back(message); });
    Tap("chatButton");
    // Submitted while empty, which must send nothing: only the text typed next may be in `sent`.
    Tap("submitChatButton");
    Type("<b>Good luck</b>");
    Tap("submitChatButton");
    Wait(1);
    Look("online-chat");
    EXPECT_EQ(TextOf("opponentChatBubble"), longLine.substr(0, 120) + "..");
    ASSERT_EQ(sent.size(), 1);
    EXPECT_EQ(sent[0].recipientId, peer->id);
    EXPECT_EQ(TextOf("playerChatBubble"), sent[0].text);

    Tap("sendStarBtn");
    Wait(7);
    EXPECT_EQ(TextOf("opponentStars/dailyStars"), "1");
    EXPECT_FALSE(IsTappable("sendStarBtn"));
    EXPECT_FALSE(IsVisible("opponentChatBubble"));

    Tap("chatButton");
    Tap("chatOnButton");
    EXPECT_TRUE(Get<IChatModel>().isMute);
    EXPECT_FALSE(IsTappable("inputField"));
}

} // namespace
} // namespace Quorvex
