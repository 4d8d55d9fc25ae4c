/*
 * Plays whole games against the computer through the real screen. Most tests replace the engine
 * with a script of replies: `StartScripted` launches, binds the script and starts the game, and
 * `Play` enters the moves and checks the drawn board against the rules after each reply. One test
 * leaves the real engine in place and uses it for both sides. Around the moves, the tests cover
 * hints, safe moves, stepping back and forth, power mode and the way from the end of a game to the
 * lobby, and what these cost in gems or items.
 */
#include "contracts/chess/IChessService.h"
#include "contracts/cpu/ICPUGameModel.h"
#include "contracts/models/IPlayerModel.h"
#include "contracts/models/IPreferencesModel.h"
#include "contracts/models/ISettingsModel.h"
#include "contracts/navigation/NavigatorSignals.h"
#include "features/cpu/GameSignals.h"
#include "features/cpu/model/IChessboardModel.h"
#include "features/cpu/screen/GameView.h"
#include "journeys/ChessJourney.h"
#include "platform/Application.h"
#include "platform/scene/Context.h"

namespace Quorvex {
namespace {

using enum ChessColor;

// The piece field alone, without side to move or castling rights, so that it can be compared with
// `DrawnPosition`.
constexpr char START[] = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR";

class ComputerGameJourney : public ChessJourney {
protected:
    // The order matters. The gems are set before the launch, the script is bound after it because
    // a launch ends the binding, and the game starts last because a computer playing White moves
    // at once.
    void StartScripted(ChessColor color, std::deque<std::string> replies, std::int64_t gems = 500) {
        Prepare([=](Server::Player& player) { player.gems = gems; });
        LaunchToLobby();
        ScriptComputer(std::move(replies));
        StartComputerGame(color);
    }

    /// Taps and drags by turns, and compares the picture with the rules' position after every reply.
    void Play(const std::vector<std::string>& moves) {
        for (const auto& move : moves) {
            (dragNext = !dragNext) ? DragMove(move) : TapMove(move);
            // The recorded move is compared without the promotion letter: "c7b8n" is checked as
            // "c7b8". A failed assertion leaves `Play` but not the test that called it.
            ASSERT_EQ(Board().lastPlayerMove.value().MoveToString(), move.substr(0, 4));
            const double movedAt = Clock::Time();
            AwaitComputer();
            // A reply may not appear sooner than a second after the move. A move that ends the
            // game is exempt, since no reply need follow.
            if (Board().gameEndReason == GameEndReason::NONE) EXPECT_GE(Clock::Time() - movedAt, 1) << move;
            Wait(0.3);
            // The space ties the match to the whole first field of the FEN rather than to a mere
            // beginning of it.
            ASSERT_TRUE(Fen().value().starts_with(DrawnPosition() + " ")) << move << ": " << DrawnPosition();
        }
    }

    // Asks the engine for the player's side by passing the two colours swapped: the player's
    // colour goes in as `aiColor`.
    std::string BestMove() {
        auto& rules = Get<IChessService>();
        const auto answer = Get<IChessAiService>().GetAiMoveStrength({.aiColor = Board().playerColor,
                                                                      .playerColor = Board().opponentColor,
                                                                      .squares = Board().squares,
                                                                      .isHint = true,
                                                                      .fen = rules.GetFen()});
        std::string move;
        Owner waiting;
        answer.Then(waiting, [&](FileRank from, FileRank to, const std::string&) {
            // The move has not been played yet, so the pawn is still found on `from`. With eight
            // ranks numbered from 0, the remainder by 7 is zero just for ranks 0 and 7, the two
            // last ranks; rank 3 leaves 3. Promotions are then written with "q", which
            // `ChoosePromotion` needs in order to press a button.
            const bool promotes = rules.GetPieceAtLocation(from)->Kind() == 'p' && to.rank % (BOARD_SIZE - 1) == 0;
            move = ChessMove::MoveToString(from, to) + (promotes ? "q" : "");
        });
        // The answer comes through a callback, so the empty string serves as the sign that it is
        // still awaited.
        Until([&] { return !move.empty(); });
        return move;
    }

    CPU::IChessboardModel& Board() { return Get<CPU::IChessboardModel>(); }
    // Looked up at every call, because the lobby discards this screen after a game and the next
    // game makes a new one.
    CPU::GameView& Screen() { return CurrentContext().ViewOf<CPU::GameView>(); }
    std::int64_t Gems() { return Get<IPlayerModel>().gems; }

    // Kept between calls of `Play`, so that single-move calls alternate too.
    bool dragNext = false;
};

TEST_F(ComputerGameJourney, AsWhiteWithEnPassantCastlingAndKnightPromotionsOnBothSides) {
    StartScripted(WHITE, {"h7h5", "d7d5", "h5h4", "h4g3", "g3g2", "g2h1n", "a7a6", "e7e6", "g8f6"});
    // The board turns with the player's colour: a1 has the greater y for White, and the test for
    // Black expects the reverse.
    EXPECT_GT(Find("a1")->Centre().y, Find("a8")->Centre().y);
    // Both sides capture en passant, e5d6 and the reply h4g3, and both promote to a knight while
    // capturing, c7b8n and g2h1n. White has then taken two pawns and a knight, Black a pawn and a
    // rook, which gives the strips "ppn" and "PR".
    Play({"e2e4", "e4e5", "e5d6", "g2g4", "d6c7", "c7b8n", "b1c3"});
    EXPECT_EQ(DrawnPosition(), "rNbqkbnr/1p2ppp1/p7/8/8/2N5/PPPP1P1P/R1BQKBNn");
    EXPECT_EQ(Screen().board.playerStrip.Captured(), "ppn");
    EXPECT_EQ(Screen().board.opponentStrip.Captured(), "PR");
    EXPECT_TRUE(IsVisible("x2"));

    // Replaces the two replies still left from the first script. Castling is written as the king's
    // move, e1c1 and e8g8, and the expected position shows that the rooks went along.
    computer.moves = {"e7e6", "g8f6", "f8b4", "e8g8"};
    Play({"d2d3", "c1e3", "d1d2", "e1c1"});
    EXPECT_EQ(DrawnPosition(), "rNbq1rk1/1p3pp1/p3pn2/8/1b6/2NPB3/PPPQ1P1P/2KR1BNn");
    TapOver("e3");
    Look("computer-white");
}

TEST_F(ComputerGameJourney, AsBlackToAMateByTheComputer) {
    StartScripted(BLACK, {"e2e4", "f1c4", "d1h5", "h5f7"});
    EXPECT_LT(Find("a1")->Centre().y, Find("a8")->Centre().y);
    EXPECT_FALSE(IsTappable("menuButton"));
    // The computer is White and opens the game, so its move must be awaited before `Play` can
    // enter the first answer.
    AwaitComputer();
    Play({"e7e5", "b8c6"});
    Look("computer-black");
    // The script's last move, h5f7, answers this one with mate; `AwaitComputer` returns because
    // the game has an end reason, not because it is the player's turn.
    Play({"g8f6"});
    EXPECT_TRUE(Screen().board.chessboard.kingCheckIndicator.IsActive());
    EXPECT_EQ(CurrentView(), NavigatorViewId::CPU_RESULTS_MIRROR_DLG);
    EXPECT_EQ(Get<CPU::ICPUGameModel>().unlockedLevel, 1);
}

// The shared server checks the engine's moves against the level's and pays the game.
TEST_F(ComputerGameJourney, AWinOverTheEngineUnlocksTheNextLevel) {
    server->UseReferee();
    LaunchToLobby();
    const auto before = OnServer();
    SwipeToCard("CPUCardView");
    Tap("CPUCardView/playButton");
    Tap("startButton");
    Until(NavigatorViewId::CPU);
    Wait(0.5);
    // The colour is left to chance here. As White the player has the turn already; as Black this
    // waits for the engine's opening move.
    AwaitComputer();
    // Ends with the game, after 100 moves at the latest, or at the first failure: an assertion
    // inside `Play` returns from `Play` alone and would otherwise let the loop run on.
    for (int move = 0; move < 100 && Board().gameEndReason == GameEndReason::NONE && !HasFailure(); ++move)
        Play({BestMove()});

    EXPECT_EQ(Board().gameEndReason, GameEndReason::CHECKMATE);
    EXPECT_EQ(Get<CPU::ICPUGameModel>().unlockedLevel, 2);
    Wait(1);
    // The amounts are read from the server's record, so they show what was paid and not merely
    // what the screen announces.
    EXPECT_EQ(OnServer().coins, before.coins + 50);
    EXPECT_EQ(OnServer().gems, before.gems + 1);
    EXPECT_EQ(OnServer().entitlements.computerLevel, 2);
    Tap("declineButton", 30);
    Tap("continueButton");
    // An advertisement may come before the lobby or not, and either outcome is accepted.
    Until([this] { return IsTappable("closeAdButton") || CurrentView() == NavigatorViewId::LOBBY; });
}

TEST_F(ComputerGameJourney, ADragThatDoesNotEndOnATargetPlaysNothing) {
    StartScripted(WHITE, {});
    Drag("e2", "e5");
    // A pawn cannot go from e2 to e5. The move is dropped, but the piece stays selected.
    EXPECT_EQ(Board().currentState, CPU::CCS::PlayerTurnPieceSelected);

    // Losing the focus and pressing Back must each end a drag that is under way. The release over
    // e4, a legal target, comes after that and must not play the move.
    for (const auto& interrupt :
         std::vector<std::function<void()>>{[] { Application::FocusChanged().Dispatch(false); }, [this] { Back(); }}) {
        Automation::Press(Find("e2")->Centre());
        Automation::Move(Find("e4")->Centre());
        EXPECT_TRUE(IsVisible("dragGhost"));
        Look("computer-drag");
        interrupt();
        EXPECT_FALSE(IsVisible("dragGhost"));
        Automation::Release(Find("e4")->Centre());
    }
    Wait(0.5);
    Look("computer-menu");
    // Back has opened the menu over the board, so these taps must not reach the squares either.
    TapMove("d2d4");
    EXPECT_EQ(DrawnPosition(), START);
}

TEST_F(ComputerGameJourney, ATapOnTheSelectedPieceOrBesideTheBoardDeselects) {
    StartScripted(WHITE, {});
    // The second tap lands first on the selected piece itself, then on a place outside the board.
    for (const auto* place : {"e2", "opponentClock"}) {
        TapOver("e2");
        EXPECT_TRUE(IsVisible("BoardDot"));
        TapOver(place);
        EXPECT_FALSE(IsVisible("BoardDot")) << place;
    }
}

TEST_F(ComputerGameJourney, TheFifthRepetitionIsDrawnOnTheBoardAndAnnouncedAsADraw) {
    StartScripted(WHITE, {"g8f6", "f6g8", "g8f6", "f6g8", "g8f6", "f6g8", "g8f6", "f6g8"});
    // Four half-moves bring both knights out and home again. Sixteen half-moves do so four times,
    // which with the opening position makes five occurrences, the fifth on the computer's last
    // reply. That reply must still be drawn although it ends the game.
    Play({"g1f3", "f3g1", "g1f3", "f3g1", "g1f3", "f3g1", "g1f3", "f3g1"});
    Wait(1.5);
    Look("results-drawn");
    EXPECT_EQ(DrawnPosition(), "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR");
    EXPECT_EQ(TextOf("CPUResultsMirrorDlgView/titleLabel"), Tr("MultiplayerTable", "resultsDropPanelDraw").Text());
}

TEST_F(ComputerGameJourney, AHintCostsGemsUnlessTheEngineFails) {
    StartScripted(WHITE, {"e7e5"});
    const auto price = Screen().aids.hints.specialHint.StoreEntry()->currency3Cost;
    // No hint has been given to `computer` yet, so this request fails, and neither the gems nor
    // the count of hints used may change.
    Tap("specialHintButton");
    Wait(2);
    EXPECT_EQ(Gems(), 500);
    EXPECT_EQ(Get<IPreferencesModel>().cpuPowerUpsUsedCount, 0);

    computer.hint = "g1f3";
    Tap("specialHintButton");
    UntilVisible("coachView");
    Wait(0.3);
    Look("computer-hint");
    EXPECT_EQ(Gems(), 500 - price);
    // One hint at a time: the button comes back once a move has been played and the coach has
    // gone.
    EXPECT_FALSE(IsTappable("specialHintButton"));

    Play({"g1f3"});
    EXPECT_FALSE(IsVisible("coachView"));
    EXPECT_TRUE(IsTappable("specialHintButton"));
    EXPECT_TRUE(IsVisible("gemsCost"));
}

TEST_F(ComputerGameJourney, TheLastHintOfAGameTakesItsPriceAway) {
    // With 5000 gems the limit per game, not the price, is what stops the hints.
    StartScripted(WHITE, {"g8f6", "b8c6", "e7e5", "e5d4", "f8c5"}, 5000);
    const int allowed = Get<ISettingsModel>().hintsAllowedPerGame;
    // The loop below has five moves, one for each hint allowed; another limit would make the test
    // meaningless, so it stops here.
    ASSERT_EQ(allowed, 5);
    for (const char* move : {"g1f3", "b1c3", "e2e4", "d2d4", "f1c4"}) {
        EXPECT_TRUE(IsVisible("gemsCost")) << move;
        computer.hint = move;
        Tap("specialHintButton");
        UntilVisible("coachView");
        Play({move});
    }
    Look("computer-hints-used-up");
    EXPECT_FALSE(Screen().aids.hints.specialHint.GetBool("usable"));
    EXPECT_FALSE(IsVisible("gemsCost")) << "no price for what is no longer sold";
}

TEST_F(ComputerGameJourney, TheComputerHasOneNameEverywhereAndItsLockedLevelsLookLocked) {
    LaunchToLobby();
    SwipeToCard("CPUCardView");
    EXPECT_TRUE(IsVisible("King Larry is waiting for you"));
    const std::vector<Node> levels = Node::Canvas().Find("progressStats").Children();
    // Ten levels are listed and a new player has just the first, so index 0 is open and index 1
    // locked.
    ASSERT_EQ(levels.size(), 10u);
    EXPECT_FALSE(levels[0].GetBool("locked"));
    EXPECT_TRUE(levels[1].GetBool("locked"));
    Look("lobby-computer-levels");

    StartComputerGame(WHITE);
    EXPECT_TRUE(IsVisible("King Larry"));
    EXPECT_FALSE(IsVisible("KingLarry"));
}

TEST_F(ComputerGameJourney, WithTooFewGemsAHintTapSaysSo) {
    StartScripted(WHITE, {"e7e5"}, 1);
    // Makes sure that the player's single gem really is too little, whatever the store charges.
    ASSERT_GT(Screen().aids.hints.specialHint.StoreEntry()->currency3Cost, 1);
    Tap("specialHintButton");
    Wait(0.3);
    EXPECT_TRUE(IsVisible("You need more gems for a hint."));
    EXPECT_FALSE(IsVisible("coachView"));
    EXPECT_EQ(Gems(), 1);
    Look("computer-hint-needs-gems");
}

TEST_F(ComputerGameJourney, AHintThatIsCancelledBeforeItIsShownCostsNothing) {
    StartScripted(WHITE, {});
    const auto price = Screen().aids.hints.specialHint.StoreEntry()->currency3Cost;
    computer.hint = "g1f3";
    Tap("specialHintButton", 0);
    // Cancelled before the hint's answer has led to a purchase, so all 500 gems remain.
    Get<CPU::CancelHintSingal>().Dispatch();
    Wait(2);
    EXPECT_FALSE(IsVisible("coachView"));
    EXPECT_EQ(Gems(), 500);

    // The purchase is on its way by now, so it pays for the next hint.
    Owner listener;
    // Cancels at the moment the purchase is requested, too late to stop the payment. The hint
    // stays hidden, and the free tag shows that the next one is already paid for.
    listener.ListenOnce(Get<PurchaseStoreItemSignal>(), [&] { Get<CPU::CancelHintSingal>().Dispatch(); });
    Tap("specialHintButton");
    Wait(2);
    EXPECT_FALSE(IsVisible("coachView"));
    EXPECT_TRUE(IsVisible("freeTag"));
    Tap("specialHintButton");
    UntilVisible("coachView");
    // Three taps have cost the price of one hint, and one use is counted.
    EXPECT_EQ(Gems(), 500 - price);
    EXPECT_EQ(Get<IPreferencesModel>().cpuPowerUpsUsedCount, 1);
}

TEST_F(ComputerGameJourney, APlayerWhoFallsBehindIsOfferedAHintUntilTheyWaveItAway) {
    StartScripted(WHITE, {"g8f6", "f6h5", "h5f6"});
    Play({"e2e4"});
    EXPECT_FALSE(IsVisible("freeHintTooltip"));
    // The queen steps onto h5, where the scripted knight takes her. That loss is what brings the
    // offer.
    Play({"d1h5"});
    Look("computer-stuck");
    Tap("freeHintTooltip", 0);
    // The player is still far behind after this move, so the offer would return if waving it away
    // had not been remembered.
    Play({"a2a3"});
    EXPECT_FALSE(IsVisible("freeHintTooltip"));
    EXPECT_EQ(Gems(), 500);
}

TEST_F(ComputerGameJourney, TheMoveMeterAndTheCoachEndTheirWaiting) {
    StartScripted(WHITE, {"e7e5"});
    // The test switches these two buttons on itself so that it can tap them.
    Screen().aids.hints.hintButton.SetActive(true);
    Screen().aids.hints.hindsightButton.SetActive(true);
    computer.hint = "g1f3";
    Play({"e2e4"});

    // The bar's captions share one size, however long: a long one takes two lines.
    const auto lineHeight = [](const char* button) {
        const Node caption = Node::Canvas().Find(std::string("CPUGameView/") + button + "/barCaption");
        // Height divided by lines makes a caption of two lines comparable with one of a single
        // line.
        return caption.GetFloat("contentHeight") / caption.GetFloat("lineCount");
    };
    for (const char* button : {"hintButton", "hindsightButton", "safeMoveButton"})
        EXPECT_NEAR(lineHeight(button), lineHeight("stepBackwardButton"), 0.5) << button;

    Tap("hintButton");
    UntilVisible("80%");
    Look("computer-move-meter");
    Tap("hindsightButton");
    UntilVisible("coachView");
    Wait(0.3);
    Look("computer-coach");
    EXPECT_FALSE(IsVisible("strengthPanel"));
    EXPECT_TRUE(IsTappable("menuButton"));
}

TEST_F(ComputerGameJourney, SafeMoveHoldsAMoveUntilItIsKeptOrTakenBack) {
    StartScripted(WHITE, {"e7e5"});
    Tap("safeMoveButton");
    // Entered without `Play`, which would wait for a reply: a held move gets none until it is
    // confirmed. The script's one reply is therefore still there for e2e4.
    DragMove("f2f3");
    Look("computer-safe-move");
    Tap("undoButton");
    EXPECT_EQ(DrawnPosition(), START);

    Tap("safeMoveButton");
    TapMove("e2e4");
    Tap("confirmButton");
    AwaitComputer();
    EXPECT_EQ(DrawnPosition(), "rnbqkbnr/pppp1ppp/8/4p3/4P3/8/PPPP1PPP/RNBQKBNR");
}

TEST_F(ComputerGameJourney, EachUndoSpendsASafeMoveAndTheLastEndsThem) {
    // Two safe moves, so the loop below sees the counts 1 and 0.
    Prepare([](Server::Player& player) { player.inventory["PowerUpSafeMove"] = 2; });
    StartScripted(WHITE, {"e7e5"});
    const Button& safeMove = Screen().aids.safeMove.button;
    for (const int left : {1, 0}) {
        // The mode may still be on after an undo, and a tap would then switch it off.
        if (!safeMove.GetBool("on")) Tap("safeMoveButton");
        DragMove("f2f3");
        Tap("undoButton");
        Wait(1);
        EXPECT_EQ(DrawnPosition(), START);
        // The button, the player's model and the server's inventory must agree after each undo.
        EXPECT_EQ(safeMove.GetInt("count"), left);
        EXPECT_EQ(Get<IPlayerModel>().PowerUpSafeMoveCount(), left);
        EXPECT_EQ(OnServer().inventory["PowerUpSafeMove"], left);
    }
    EXPECT_FALSE(safeMove.GetBool("on"));
    Look("computer-no-safe-moves");
    EXPECT_EQ(TextOf("safeMoveButton/safeMoveCount"), "0") << "none left, and nothing on sale here";
    // With none left the tap switches nothing on, so e2e4 is played at once and answered, with no
    // undo on offer.
    Tap("safeMoveButton");
    TapMove("e2e4");
    AwaitComputer();
    EXPECT_FALSE(IsVisible("undoButton"));
    EXPECT_EQ(DrawnPosition(), "rnbqkbnr/pppp1ppp/8/4p3/4P3/8/PPPP1PPP/RNBQKBNR");
}

TEST_F(ComputerGameJourney, TheStepButtonsSellPowerModeAndThenStep) {
    StartScripted(WHITE, {"d7d5", "d8d5"});
    Play({"e2e4", "e4d5"});
    const auto latest = DrawnPosition();
    // Without power mode the first tap opens the offer instead of stepping; the same button steps
    // once the mode has been bought.
    Tap("stepBackwardButton");
    Wait(0.5);
    Look("computer-power-mode");
    Tap("powerPlayOnButton");
    Until(NavigatorViewId::CPU);
    EXPECT_LT(Gems(), 500);
    EXPECT_TRUE(IsVisible("powerModeHints"));

    Tap("stepBackwardButton");
    // One step takes back a move of each side, here e4d5 and d8d5. The pawn taken on d5 returns,
    // so the captured strip is empty again.
    EXPECT_EQ(DrawnPosition(), "rnbqkbnr/ppp1pppp/8/3p4/4P3/8/PPPP1PPP/RNBQKBNR");
    EXPECT_EQ(Screen().board.playerStrip.Captured(), "");
    Look("computer-stepped");
    Tap("stepForwardButton");
    EXPECT_EQ(DrawnPosition(), latest);
    EXPECT_FALSE(IsTappable("stepForwardButton"));
    Tap("infoButton");
    Wait(0.5);
    Look("computer-info");
    Tap("okButton");
    Until(NavigatorViewId::CPU);
}

TEST_F(ComputerGameJourney, TheVideoForPowerModeWorksOnceItsCoolDownEnds) {
    StartScripted(WHITE, {"e7e5"}, 0);
    Play({"e2e4"});
    // The cool-down ends 10,000 milliseconds, or ten seconds, from now; the wait of eleven seconds
    // further down outlasts it.
    Get<IPlayerModel>().rvUnlockTimestamp = Clock::UtcMilliseconds() + 10'000;
    Tap("stepBackwardButton");
    Tap("rewardedVideoButton");
    EXPECT_TRUE(IsVisible("noVideoTooltip"));
    Wait(0.3);
    Look("computer-power-mode-video");
    const auto tip = *Find("noVideoTooltip"), other = *Find("powerPlayOnButton");
    // The vertical extents must not overlap. If the button reached from 100 to 140, the tooltip
    // would have to begin at 140 or later, or end at 100 or earlier.
    EXPECT_TRUE(tip.corner.y >= other.corner.y + other.size.y || other.corner.y >= tip.corner.y + tip.size.y)
        << "the tooltip leaves the other button free";

    Wait(11);
    Tap("rewardedVideoButton");
    Tap("closeAdButton");
    Until(NavigatorViewId::CPU);
    EXPECT_TRUE(Board().powerMode);
}

TEST_F(ComputerGameJourney, AfterTheGameTheBackKeyAndTheMenuLeadToTheResultsAndOnToTheLobby) {
    StartScripted(WHITE, {});
    Tap("menuButton");
    Tap("resignButton");
    Until(NavigatorViewId::CPU_RESULTS_MIRROR_DLG);
    // Goes back to the board of the finished game, from where Back must lead to the results again
    // and not to the game's menu.
    Get<NavigatorEventSignal>().Dispatch(NavigatorEvent::SHOW_CPU);
    Back();
    Wait(0.5);
    Look("computer-results");
    EXPECT_TRUE(IsVisible("You lost"));

    Tap("viewBoardButton");
    Wait(0.5);
    Look("computer-view-board");
    EXPECT_THAT(TextOf("resultSummary"), testing::HasSubstr("Computer won"));
    Tap("menuButton");
    Tap("CPUResultsDialog/continueButton");
    Until(NavigatorViewId::LOBBY);
}

// Back in the lobby the finished game's screen and the dialogs of its end go; the next game makes them again, whole.
TEST_F(ComputerGameJourney, TheLobbyLetsAFinishedGamesScreenGoAndTheNextGameMakesItAgain) {
    StartScripted(WHITE, {"e7e5"});
    Play({"e2e4"});
    Tap("menuButton");
    Tap("resignButton");
    Until(NavigatorViewId::CPU_RESULTS_MIRROR_DLG);
    Wait(1);
    Look("computer-first-results");
    // Which dialogs follow a game can vary, so each round taps those buttons that are tappable and
    // then looks whether the lobby has come.
    Until(
        [this] {
            for (const char* button : {"declineButton", "continueButton", "closeAdButton"})
                if (IsTappable(button)) TapOver(button);
            Wait(0.5);
            return CurrentView() == NavigatorViewId::LOBBY;
        },
        30, "the lobby");
    Wait(1);
    // Absence from the layer is required, not just being hidden: the nodes must be gone.
    EXPECT_FALSE(Node::Of(Layer::Screens).Has("CPUGameView"));
    EXPECT_FALSE(Node::Of(Layer::Dialogs).Has("CPUResultsMirrorDlgView"));

    // The first game has used up its script, so the second gets a new one. There was no launch in
    // between, and a screen or dialog only half made again would show up in the steps that follow.
    ScriptComputer({"e7e5", "b8c6"});
    StartComputerGame(WHITE);
    Play({"e2e4", "g1f3"});
    EXPECT_TRUE(IsTappable("menuButton"));
    Look("computer-second-game");
    Tap("menuButton");
    Tap("resignButton");
    Until(NavigatorViewId::CPU_RESULTS_MIRROR_DLG);
    Wait(1);
    Look("computer-second-results");
    EXPECT_TRUE(IsVisible("You lost"));
}

} // namespace
} // namespace Quorvex
