/*
 * Plays games against the computer through simulated clicks and checks the board's state, the
 * recorded moves and what the screen was told to draw. Tests open a game with Start or Resume,
 * queue the computer's replies in the scripted opponent, and let time pass by advancing the clock.
 * A reply is therefore due only after such an advance, and many checks sit deliberately between
 * the move and the answer. One test measures real time instead, and the last one puts the real
 * engine in the opponent's place.
 */
#include "chess/ChessAiService.h"
#include "contracts/models/IAdsSettingsModel.h"
#include "contracts/models/IAppInfoModel.h"
#include "contracts/models/IPreferencesModel.h"
#include "features/cpu/GameFixture.h"

#include <chrono>
#include <thread>

namespace Quorvex::CPU {
namespace {

using enum ChessColor;
using testing::Contains;
using testing::ElementsAre;
using testing::Not;

using BoardStates = GameFixture;

// White's h-pawn walks to h6 and takes on g7 while Black only pushes the a-pawn. After these eight
// plies White is to move, and g7h8 captures the rook and promotes at once.
const std::vector<std::string> PAWN_ON_G7{"h2h4", "a7a6", "h4h5", "a6a5", "h5h6", "a5a4", "h6g7", "a4a3"};

TEST_F(BoardStates, ClicksSelectReselectAndDeselect) {
    Start(WHITE);
    // Pairs a click with the square selected after it, nullptr meaning none. The rows build on one
    // another: g1 replaces the selection of e2, the second g1 drops it, and b4, which the knight
    // on b1 cannot reach, drops that knight without playing a move.
    const std::pair<const char*, const char*> selectionAfterClick[] = {
        {"e7", nullptr}, {"e4", nullptr}, {"e2", "e2"}, {"g1", "g1"},    {"g1", nullptr},
        {"b1", "b1"},    {"b4", nullptr}, {"d2", "d2"}, {"??", nullptr},
    };
    for (const auto& [square, selected] : selectionAfterClick) {
        SCOPED_TRACE(square);
        Click(square);
        EXPECT_EQ(Board().currentState, selected ? CCS::PlayerTurnPieceSelected : CCS::PlayerTurn);
        if (selected) EXPECT_EQ(Board().playerFromSquare->GetAlgebraicLocation(), selected);
    }
    EXPECT_EQ(Moves(), "");
}

TEST_F(BoardStates, TheComputerTakesASecondButAddsNothingToASlowSearch) {
    Start(WHITE, {"e7e5", "b8c6"});
    Move("e2e4");
    // The scripted reply is ready early but is held until a second has passed: nothing is drawn at
    // 0.95, and e7e5 appears by 1.05.
    Clock::Advance(0.95);
    EXPECT_THAT(drawn, ElementsAre("e2e4"));
    Clock::Advance(0.1);
    EXPECT_THAT(drawn, ElementsAre("e2e4", "e7e5"));

    // The knight is picked up but may not move while the reply is being drawn. The selection
    // stays, which is why a single click on f3 completes the move further down.
    Move("g1f3");
    EXPECT_EQ(Moves(), "e2e4 e7e5") << "the reply is still being drawn";
    Clock::Advance(0.3);
    // This search alone outlasts the minimum second, so the reply must arrive within 1.6 seconds.
    // If the second were added on top, it would come only after 2.5.
    opponent.thinkSeconds = 1.5;
    Click("f3");
    Clock::Advance(1.6);
    EXPECT_EQ(Moves(), "e2e4 e7e5 g1f3 b8c6");
}

TEST_F(BoardStates, TheComputersSecondBeginsWithTheMoveAndNotWithItsFrame) {
    Start(WHITE, {"e7e5"});
    // The wait is compared with the steady clock, so the game has to run on real time here as
    // well.
    Clock::UseRealTime();
    Clock::Advance(Clock::FRAME_SECONDS);
    // A long frame, as a big window draws one: the tap comes well after the frame began.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    // Taken after the sleep, right before the move. A second counted from the start of the frame
    // would end about 0.1 seconds too early and fail the check.
    const auto moved = std::chrono::steady_clock::now();
    Move("e2e4");
    while (drawn.size() < 2)
        Clock::Advance(Clock::FRAME_SECONDS);
    const std::chrono::duration<double> waited = std::chrono::steady_clock::now() - moved;
    // The clock is shared state, so virtual time is restored, going on from the clock's present
    // reading.
    Clock::UseVirtualTime(Clock::UtcMilliseconds());
    EXPECT_GE(waited.count(), 1.0);
}

TEST_F(BoardStates, ASelectionOutlastsTheComputersTurnUnlessThePieceIsTaken) {
    Resume(WHITE, {"e2e4", "d7d5"}, {"d5e4", "a7a6"});
    Move("a2a3");
    // The pawn is picked up during the computer's turn, and the reply d5e4 then captures it. The
    // selection must go with it, leaving the plain PlayerTurn state.
    Click("e4");
    AwaitReply();
    EXPECT_EQ(Board().currentState, CCS::PlayerTurn);

    Move("b2b3");
    // This time the reply a7a6 does not touch the selected knight, so one click on c3 is enough to
    // play b1c3.
    Click("b1");
    AwaitReply();
    Click("c3");
    EXPECT_EQ(Moves(), "e2e4 d7d5 a2a3 d5e4 b2b3 a7a6 b1c3");
}

TEST_F(BoardStates, APromotionWaitsForItsPiece) {
    Resume(WHITE, PAWN_ON_G7);
    Move("g7h8");
    EXPECT_EQ(navigation.back(), NavigatorEvent::SHOW_CPU_PROMO_DLG);
    // The list still has its eight plies: the ninth is added only once a piece has been chosen.
    EXPECT_EQ(Board().moveList.size(), PAWN_ON_G7.size());
    // The choice is sent in upper case, the move list shows it as a lower-case suffix, and the FEN
    // has a capital N because the piece is White's.
    Send<PromoSelectedSignal>("N");
    EXPECT_THAT(Moves(), testing::EndsWith("g7h8n"));
    EXPECT_THAT(Fen(), testing::StartsWith("rnbqkbnN/"));
    EXPECT_EQ(Board().currentState, CCS::OpponentTurn);
}

TEST_F(BoardStates, TheQueenPreferenceSkipsTheDialog) {
    Get<IPreferencesModel>().autoPromotionToQueen = true;
    // Answers for the screen: when the logic asks for an automatic queen, the choice is sent back
    // just as the dialog would send it.
    listener.Listen(Get<AutoQueenPromoSignal>(), [this] { Send<PromoSelectedSignal>("Q"); });
    Resume(WHITE, PAWN_ON_G7);
    Move("g7h8");
    EXPECT_THAT(Fen(), testing::StartsWith("rnbqkbnQ/"));
    EXPECT_THAT(navigation, Not(Contains(NavigatorEvent::SHOW_CPU_PROMO_DLG)));
}

TEST_F(BoardStates, AFailedSearchStillGivesALegalMove) {
    // With the player as Black the computer moves first, so the failed search falls on the opening
    // move and a substitute has to be found for it.
    Start(BLACK, {BOT_MOVE_CRASHED});
    AwaitReply();
    EXPECT_EQ(Board().moveList.size(), 1);
    EXPECT_EQ(Board().currentState, CCS::PlayerTurn);
}

TEST_F(BoardStates, APendingMoveIsDroppedWithItsGame) {
    // The change of game mode comes last because nothing in the loop sets the mode back.
    const std::function<void()> waysOut[] = {
        [this] { Send<ResignSignal>(); },
        [this] { Send<LoadGameSignal>(); },
        [this] { Start(WHITE); },
        [this] { Get<IAppInfoModel>().gameMode = GameMode::QUICK_MATCH; },
    };
    for (const auto& leave : waysOut) {
        Start(WHITE, {"e7e5"});
        Move("e2e4");
        // Half a second is less than the computer's minimum of one, so e7e5 is still pending when
        // the game is left.
        Clock::Advance(0.5);
        leave();
        // Read after leaving, since a way out may itself change the board. What counts is that the
        // overdue reply does not change it any further.
        const std::string fen = Fen();
        AwaitReply();
        EXPECT_EQ(Fen(), fen);
    }
    EXPECT_THAT(drawn, Not(Contains("e7e5")));
}

TEST_F(BoardStates, TheMoveThatRepeatsAPositionAFifthTimeIsDrawn) {
    const auto& results = Record<UpdateResultDialogSignal>();
    Start(WHITE);
    // The starting position stands on the board before the first move and again after every four
    // plies, so its fifth appearance comes with the last reply of the fourth round. The limit of
    // five rounds only keeps a failing test from looping on.
    for (int round = 0; round < 5 && results.empty(); ++round) {
        opponent.moves = {"g8f6", "f6g8"};
        Play({"g1f3", "f3g1"});
    }
    ASSERT_EQ(results.size(), 1);
    EXPECT_FALSE(results[0].playerWins);
    // The final move ends the game, yet it must have been drawn like those before it.
    EXPECT_EQ(drawn.size(), Board().moveList.size());
}

TEST_F(BoardStates, TheComputerMovesOnceAnInGameAdIsOver) {
    Get<IAdsSettingsModel>().showInGameCPU = true;
    Start(WHITE, {"e7e5"});
    // Play waits 1.5 seconds, which would normally bring the reply. The fake ad lasts five, so the
    // computer has not moved yet; it does so afterwards even though the ad reports FAILED.
    Play({"e2e4"});
    EXPECT_EQ(Calls("interstitial"), 1);
    EXPECT_EQ(Moves(), "e2e4");
    Clock::Advance(5);
    EXPECT_EQ(Moves(), "e2e4 e7e5");
}

TEST_F(BoardStates, AWholeGameAgainstTheRealEngineReachesItsResults) {
    // Bound after the fixture's scripted opponent so that it takes that one's place, and before
    // the game starts.
    context->Bind<IChessAiService, ChessAiService>();
    const auto& results = Record<UpdateResultDialogSignal>();
    Game().cpuStrength = CPUSettings::MAX_STRENGTH;
    Start(BLACK);
    for (int turn = 0; turn < 300 && results.empty(); ++turn) {
        AwaitReply();
        // A real search can outlast one AwaitReply, in which case this turn of the loop just waits
        // again.
        if (Board().currentState != CCS::PlayerTurn) continue;
        // Taking the first legal move is weak play, so the engine at full strength is expected to
        // mate well within the 300 turns.
        Move(Get<IChessService>().GetLegalMoves().front().MoveToString());
        // The move text names no piece, so a promotion stops in the dialog state until one is
        // sent.
        if (Board().currentState == CCS::PromoDialog) Send<PromoSelectedSignal>("q");
    }
    ASSERT_EQ(results.size(), 1);
    EXPECT_EQ(results[0].gameEndReason, GameEndReason::CHECKMATE);
    EXPECT_FALSE(results[0].playerWins);
    EXPECT_EQ(drawn.size(), Board().moveList.size());
}

} // namespace
} // namespace Quorvex::CPU
