/*
 * Checks what passes between two players during a match: moves, selections, take-backs, chat,
 * stars and hints. The player's side acts through signals or the backend service, while the peer
 * either plays normally or writes straight to its room, which lets a test send messages that a
 * regular game would not. Results are read from the local board and, where both sides should
 * agree, compared with the peer's position. Tests that expect messages to be ignored wait first,
 * so that a late effect would still show.
 */
#include "contracts/backend/IVLBackendService.h"
#include "contracts/social/ChatSignals.h"
#include "journeys/match/MatchLogic.h"

#include <nlohmann/json.hpp>

namespace Quorvex {
namespace {

using namespace Multiplayer;
using MatchPlay = MatchLogic;

TEST_F(MatchPlay, SpecialMovesArriveAsTheyWereMade) {
    StartMatch({.fen = "4k3/1P1p4/8/4P3/8/8/6p1/R3K3 w Q - 0 1"});
    Play("e1c1 d7d5 e5d6 g2g1r b7b8n");
    Until([&] { return peer->turns.size() == 5; });
    // Only the start of the FEN is fixed here, the pieces after castling, the en passant capture
    // and both promotions. The flags checked below are at even indexes because White, the player,
    // made the first, third and fifth moves.
    EXPECT_THAT(Position(), testing::StartsWith("1N2k3/8/3P4/8/8/8/8/2KR2r1"));
    EXPECT_EQ(Position(), peer->Fen());
    EXPECT_EQ(peer->turns[0].moveFlag, "castleQueenSide");
    EXPECT_EQ(peer->turns[2].moveFlag, "enPassant");
    EXPECT_EQ(peer->turns[4].moveFlag, "pawnPromotionKnight");
}

TEST_F(MatchPlay, ASelectionOutlastsTheOpponentsMoveUnlessThePieceIsTaken) {
    StartMatch();
    Play("e2e4");
    // Squares are file and rank counted from 0, so {6, 0} is g1. The knight is picked during the
    // opponent's turn, and the later tap on {5, 2}, f3, moves it without a second pick. The first
    // tap there comes too early and must neither move the knight nor drop the selection.
    Get<SquareClickedSignal>().Dispatch({6, 0});
    Play("d7d5");
    Get<SquareClickedSignal>().Dispatch({5, 2});
    EXPECT_EQ(Board().currentState, CCS::PlayerTurn) << "The opponent's piece is still moving";
    AwaitTurn();
    Get<SquareClickedSignal>().Dispatch({5, 2});
    EXPECT_EQ(Board().currentState, CCS::OpponentTurn);

    Get<SquareClickedSignal>().Dispatch({4, 3});
    Play("d5e4");
    EXPECT_FALSE(Board().selectedSquare);
}

TEST_F(MatchPlay, AMateThatIsTakenBackLeavesNoTrace) {
    StartMatch({.color = BLACK});
    Play("f2f3 e7e5 g2g4");
    Get<ToggleSafeModeSignal>().Dispatch();
    Move("d8h4");
    // In safe mode the mate waits for an answer: false takes it back, true confirms the a7a6
    // played instead. The five notations are f2f3, e7e5, g2g4, a7a6 and a2a3, so the mate has left
    // none.
    Wait(1);
    Get<SafeMoveSignal>().Dispatch(false);
    Move("a7a6");
    Get<SafeMoveSignal>().Dispatch(true);
    Play("a2a3");
    EXPECT_EQ(Position(), peer->Fen());
    EXPECT_EQ(Board().notation.size(), 5u);
    EXPECT_FALSE(Board().isEnding);
}

TEST_F(MatchPlay, AHostilePeerChangesNothing) {
    StartMatch({.color = BLACK});
    peer->reportsEnd = false;
    const std::string start = Position();
    for (const char* move : {"e2e5", "e7e5", "i2i4", "e0e9", "e4e5", "e2e4q"})
        peer->Play(move);
    using Turn = VeltriaSDK::TurnModel;
    // Each spoiled turn starts as the legal e2e4, so it is the changed fields alone that must get
    // it refused.
    for (const auto& spoil : std::initializer_list<std::function<void(Turn&)>>{
             [](Turn& turn) { turn.from = ""; }, [](Turn& turn) { turn.moveFlag = "teleport", turn.to = "e4 "; },
             [&](Turn& turn) { turn.senderId = PlayerId(); }}) {
        Turn turn = peer->Turn("e2e4");
        spoil(turn);
        peer->Room().TakeTurn(turn);
    }
    peer->Room().Resign(PlayerId(), false);
    peer->Room().ClaimFiftyMoveDraw();
    peer->Room().ClaimThreefoldRepeatDraw();
    // An acceptance is sent both with no offer open and after the peer's own offer; neither may
    // end the game in a draw.
    peer->OfferDraw("accepted");
    peer->OfferDraw("offered");
    peer->OfferDraw("accepted");
    peer->Room().SendChallengeStartedInfo("other", 2);
    peer->Room().SendChallengeEndedInfo({"CHECKMATE", peer->id});
    Wait(2);
    EXPECT_EQ(Position(), start);

    // A legal move counts, but not its false claim, the time it gives itself, or a second move after it.
    Turn turn = peer->Turn("d2d4");
    turn.claimThreefoldRepeatDraw = true;
    turn.senderTimer = 9'000'000;
    turn.lastMoveTimestamp = 0;
    peer->Room().TakeTurn(turn);
    peer->Play("d7d5");
    Wait(2);
    EXPECT_EQ(Board().moveList.size(), 1u);
    EXPECT_FALSE(Board().isEnding);
    // The turn claimed 9,000,000 ms, or 150 minutes, and a move time of 0. Neither may reach the
    // clocks: the opponent's stays within 302,000 ms, and the player is not charged for the time
    // since that false moment.
    EXPECT_LE(Board().backendOpponentTimer, 302'000);
    EXPECT_GT(Board().PlayerTimeLeft(Clock::UtcMilliseconds()), 290'000);
    EXPECT_EQ(Board().playerColor, BLACK);
    EXPECT_EQ(server->Requests("endChallenge"), 0);
}

// While a friend is away, the server lets the other player speak for them.
TEST_F(MatchPlay, WhatThePeerDidInThePlayersNameMeanwhileIsIgnored) {
    StartMatch({.action = "Challenge"});
    peer->reportsEnd = false;
    SetLink(Link::Down);
    Wait(1);
    // f2f3 would be a legal first move for the player, who is White, so only its origin speaks
    // against it.
    auto turn = peer->Turn("f2f3");
    turn.senderId = PlayerId();
    peer->Room().TakeTurn(turn);
    peer->Room().Resign(PlayerId(), true);
    SetLink(Link::Up);
    Idle(15);
    EXPECT_TRUE(Board().moveList.empty());
    EXPECT_TRUE(Board().isPlayerTurn);
    EXPECT_FALSE(Board().isEnding);
}

TEST_F(MatchPlay, ChatAndStarsCrossOnce) {
    StartMatch();
    const int& received = Count<ReceiveChatMessageSignal>();
    IVLBackendService& backend = Get<IVLBackendService>();
    const auto sent = backend.SendChatMessage({PlayerId(), peer->id, "Good luck"});
    peer->Room().SendChatMessage(Json{{"senderId", peer->id}, {"text", "You too"}}.dump());
    // The text is a number here, not a string, so this message must not be counted as received.
    peer->Room().SendChatMessage(Json{{"senderId", peer->id}, {"text", 5}}.dump());
    for (int i = 0; i < 2; ++i) {
        peer->Room().SendStar();
        backend.FriendOpSendStar();
    }
    Wait(1);
    EXPECT_TRUE(sent.IsAnswered());
    EXPECT_THAT(peer->chat, testing::Contains(testing::HasSubstr("Good luck")));
    EXPECT_EQ(received, 1);
    EXPECT_EQ(Get<IPlayerModel>().dailyStarsReceived, 1);
    EXPECT_EQ(server->Requests("sendStar"), 1);
}

TEST_F(MatchPlay, AHintNamesAMoveOnlyOnThePlayersTurn) {
    StartMatch({.color = BLACK});
    const int& cancelled = Count<CancelHintSingal>();
    std::optional<HintVO> hint;
    listener.Listen(Get<RenderHintSignal>(), [&](const HintVO& shown) { hint = shown; });
    Get<GetHintSignal>().Dispatch(true);
    EXPECT_EQ(cancelled, 1);

    // After these moves d8h4 is mate at once, which makes the expected hint certain.
    Play("f2f3 e7e5 g2g4");
    Get<GetHintSignal>().Dispatch(true);
    Until([&] { return hint.has_value(); });
    EXPECT_EQ(ChessMove::MoveToString(hint->fromSquare.fileRank, hint->toSquare.fileRank), "d8h4");
}

} // namespace
} // namespace Quorvex
