/*
 * Takes pictures of the lobby, the shop, a rated game and two system dialogs while checking that
 * the way through them works. The game follows a fixed script for both sides up to mate, so its
 * final position can be compared exactly. The system dialogs are opened by signals, without
 * waiting for the events that would call for them.
 */
#include "contracts/app/SystemScreenSignals.h"
#include "contracts/models/IPreferencesModel.h"
#include "contracts/navigation/NavigatorSignals.h"
#include "journeys/OnlineJourney.h"

namespace Quorvex {
namespace {

using enum NavigatorViewId;

/// The README's pictures, and those of the dialogs that no other journey passes.
class ShowcaseJourney : public OnlineJourney {};

TEST_F(ShowcaseJourney, ALongCastlingAndThreeSacrificesWinARatedGame) {
    Prepare([](Server::Player& player) {
        player.coins = 12'400;
        player.gems = 120;
        player.info.league = 2;
        player.info.eloScore = 1187;
        player.info.gamesWon = 4;
        player.info.trophies = 190;
        player.info.trophies2 = 64;
    });
    LaunchToFirstPopup();
    Get<IPreferencesModel>().spinWheelUnlockedAnimationPlayed = true;
    Tap("closeReviewButton", 30);
    Wait(6);
    SwipeToCard("CareerCardView");
    Wait(1);
    Look("showcase-lobby");
    Tap("shopButton");
    Until(SHOP);
    Wait(1);
    Look("showcase-shop");
    Tap("homeButton");
    Until(LOBBY);
    Wait(1);

    // Black has 16 replies for White's 17 moves, as the last one mates. White's come as nine, then
    // c3b5 tapped by hand, then seven.
    StartBotGame(ChessColor::WHITE, {"e7e5", "d7d6", "c8g4", "g4f3", "d6e5", "g8f6", "d8e7", "c7c6", "b7b5", "c6b5",
                                     "b8d7", "a8d8", "d8d7", "e7e6", "f6d7", "d7b8"});
    Play({"e2e4", "g1f3", "d2d4", "d4e5", "d1f3", "f1c4", "f3b3", "b1c3", "c1g5"});
    AwaitTurn();
    // The tenth move is split into its two taps, so that the picture shows the knight picked up.
    TapOver("c3");
    Wait(0.5);
    Look("showcase-game");
    TapOver("b5");
    // Castling is entered as the king's move, e1c1.
    Play({"c4b5", "e1c1", "d1d7", "h1d1", "b5d7", "b3b8", "d1d8"});
    EXPECT_EQ(AwaitResults().reason, GameEndReason::CHECKMATE);
    EXPECT_EQ(DrawnPosition(), "1n1Rkb1r/p4ppp/4q3/4p1B1/4P3/8/PPP2PPP/2K5");

    Until(MULTIPLAYER_REWARDS_DLG);
    Tap("declineButton", 30);
    Until(MULTIPLAYER_RESULTS_DLG);
    Wait(2);
    Look("showcase-result");
}

TEST_F(ShowcaseJourney, TheSystemsDialogsOpenOverTheLobbyAndClose) {
    LaunchToLobby();
    Get<NavigatorEventSignal>().Dispatch(NavigatorEvent::SHOW_NEW_UPDATE_ANNOUNCEMENT_DLG);
    Wait(1);
    Look("new-version");
    Tap("okButton");
    Until(LOBBY);

    // The dialog is opened first and then given its texts. Its callback is empty because the test
    // closes it without confirming.
    Get<NavigatorEventSignal>().Dispatch(NavigatorEvent::SHOW_CONFIRM_DLG);
    Get<UpdateConfirmDlgSignal>().Dispatch(
        ConfirmDlgVO{"Invitation expired", "Your friend is no longer waiting.", "OK", [] {}});
    Wait(1);
    Look("confirm");
    Tap("closeButton");
    Until(LOBBY);
}

} // namespace
} // namespace Quorvex
