/*
 * Follows a game against a human peer from its last move through the rewards, results, rank and
 * analysis screens, to a rematch or back to the lobby. The fixture adds openings of two lengths to
 * the match journey, because a game that was really played gets follow-up offers from the server
 * and a short one does not. Tests choose how the game ends, step through the dialogs and compare
 * the app's models with the server's. A parameterised fixture then interrupts several of these
 * dialogs with a rematch or an outage.
 */
#include "contracts/app/ABTest.h"
#include "contracts/match/FindMatchAction.h"
#include "contracts/models/IMatchInfoModel.h"
#include "contracts/models/IPlayerModel.h"
#include "contracts/models/IPreferencesModel.h"
#include "contracts/models/ISettingsModel.h"
#include "contracts/settings/NotificationSignals.h"
#include "features/ads-analytics/house-ads/HouseAds.h"
#include "journeys/MatchJourney.h"

namespace Quorvex {
namespace {

using enum NavigatorViewId;

class AfterAHumanGameJourney : public MatchJourney {
protected:
    // One move each, enough for a game to have moves but too little for the server to follow it
    // up.
    void PlayOpening() {
        Wait(0.5);
        TapMove("e2e4");
        PeerPlays("e7e5");
        Wait(1);
        // Interstitials that come after the game now end by themselves, so the tests need not
        // close them.
        Get<HouseAds>().interstitial.viewer = HouseFullScreenAd::Viewer::Finishes;
    }

    /// Ten moves each of a real game, the player's White, at a pace that outlasts the five minutes of a side's clock,
    /// so that the server follows the game up with the bet's return.
    void PlayARealOpening() {
        const std::array<const char*, 20> moves = {"e2e4", "e7e5", "g1f3", "b8c6", "f1c4", "f8c5", "b1c3",
                                                   "g8f6", "d2d3", "d7d6", "c1g5", "c8g4", "h2h3", "g4h5",
                                                   "a2a3", "a7a6", "b2b4", "c5a7", "a1b1", "a8b8"};
        // 20 plies at 15.5 seconds make 310 seconds, just over the 300 of one clock. Each side
        // spends only about 155 of them, so nobody loses on time. Even plies are the player's, as
        // White moves first.
        for (std::size_t ply = 0; ply < moves.size(); ++ply) {
            Idle(15.5);
            ply % 2 == 0 ? TapMove(moves[ply]) : PeerPlays(moves[ply]);
        }
        Wait(1);
        Get<HouseAds>().interstitial.viewer = HouseFullScreenAd::Viewer::Finishes;
    }

    void AwaitResultsDialog() {
        Until(MULTIPLAYER_RESULTS_DLG);
        Wait(1);
    }

    // The colour tells outcomes apart. It has to be read while the results are open, as the next
    // match replaces them.
    Color ReasonColor() { return Node::Of(Layer::Dialogs).Find("MatchResultsView/subtitleLabel").GetColor(); }

    void ContinueToTheRankDialog() {
        Tap("MatchResultsView/continueButton", 30);
        Until(CHAMPIONSHIP_NEW_RANK_DLG);
        Wait(1.5);
    }
};

TEST_F(AfterAHumanGameJourney, AnAgreedDrawIsFollowedByARematchWithResultsOfItsOwn) {
    StartMatch({.action = "Challenge10"});
    PlayOpening();
    peer->OfferDraw("offered");
    Tap("Accept");
    AwaitResultsDialog();
    Look("end-results-friendly-draw");
    EXPECT_TRUE(IsVisible("Friendly game"));
    const Color agreed = ReasonColor();

    Tap("viewBoardButton");
    UntilVisible("move2");
    Back();
    // The rematch is started inside Seek, so that the peer takes part in the same search.
    Seek({.action = "Challenge10"}, [&] { Tap("rematchButton"); });
    AwaitStart();
    EXPECT_EQ(Get<FindMatchAction>().actionData.action, "Challenge10");
    // Nothing of the first game's board review or results may remain over the new game.
    EXPECT_FALSE(IsVisible("movesDial"));
    EXPECT_FALSE(IsVisible("MatchResultsView"));

    peer->Resign();
    AwaitResultsDialog();
    EXPECT_EQ(TextOf("MatchResultsView/subtitleLabel"), "Your opponent resigned");
    EXPECT_NE(ReasonColor(), agreed);
    EXPECT_FALSE(IsTappable("fullAnalysisButton")) << "nobody has moved in this game";
    // In a friendly game the boost button only explains itself with a tooltip.
    Tap("boostRatingButton");
    EXPECT_TRUE(IsVisible("boostTooltip"));
    Look("end-results-friendly");
    Tap("MatchResultsView/continueButton");
    UntilVisible("CareerCardView");
}

TEST_F(AfterAHumanGameJourney, TheOpponentBecomesAFriendUnlessTheListIsFull) {
    StartMatch();
    PlayOpening();
    peer->Resign();
    AwaitResultsDialog();
    Look("end-results-human");
    // Beside the video as well as the price, the offer's caption keeps to one line.
    const Node video = Node::Canvas().Find("boostVideoButton");
    const bool offered = video.IsActive();
    video.SetActive(true);
    Wait(0.1);
    EXPECT_EQ(Node::Canvas().Find("boostLabel").GetInt("lineCount"), 1);
    Look("end-results-boost-video");
    video.SetActive(offered);

    // A limit of 0 makes the empty list count as full. The old limit is kept and must be restored
    // before the second attempt, which is expected to succeed.
    const int limit = std::exchange(Get<ISettingsModel>().maxFriendsCount, 0);
    Tap("addFriendButton");
    Wait(0.5);
    Look("end-friends-full");
    Tap("FriendsFullAlert/okButton");
    Get<ISettingsModel>().maxFriendsCount = limit;
    Tap("addFriendButton");
    Wait(2);
    EXPECT_FALSE(IsTappable("addFriendButton"));
    ASSERT_TRUE(Get<IPlayerModel>().IsFriend(peer->id));
    // The friend is added as a favourite, not merely listed.
    EXPECT_EQ(Get<IPlayerModel>().GetFriend(peer->id)->friendType, "FAVOURITE");
}

TEST_F(AfterAHumanGameJourney, TheAnalysisOfAFriendsGameIsPaidOnceAndLeadsToTheLobby) {
    StartMatch({.action = "Challenge"});
    PlayOpening();
    peer->Resign();
    Tap("viewBoardButton");
    Tap("analysisChatButton");
    Until(CHAT);
    Back();
    Wait(0.5);
    Look("end-after-chat");
    Back();
    Tap("fullAnalysisButton");
    Until(MULTIPLAYER_GAME_ANALYSIS);
    Back();
    Wait(0.5);
    Back();
    Tap("fullAnalysisButton");
    // Checked without waiting: the second visit has to open right away, as the analysis is already
    // bought. The server still counts one purchase.
    EXPECT_EQ(CurrentView(), MULTIPLAYER_GAME_ANALYSIS);
    EXPECT_EQ(OnServer().Amount("FullGameAnalysis"), 1);
    Tap("exitButton");
    UntilVisible("CareerCardView");
    EXPECT_FALSE(IsVisible("movesDial"));
}

TEST_F(AfterAHumanGameJourney, SkippingTheAdAfterSpeedChessCostsMoreEachTimeAndIsOfferedOnlyWhenAffordable) {
    // 14 gems pay the first price of 5 and leave 9, which has to be too little for the next price.
    Prepare([](Server::Player& player) { player.gems = 14; });
    StartMatch({.isSpeedChess = true});
    PlayARealOpening();
    Tap("menuButton");
    Tap("resignButton");
    // The video that returns the lost bet is watched to its end by itself.
    Get<HouseAds>().rewarded.viewer = HouseFullScreenAd::Viewer::Finishes;
    Tap("DefeatCollectView/collectButton", 30);
    ContinueToTheRankDialog();
    EXPECT_EQ(OnServer().coins, COINS) << "speed chess gives the whole bet back";
    Look("end-rank-speed-chess");
    // Only the server's balance changes. The app still believes it has 14 gems and goes on
    // offering the button, so the refusal must come from the server and leave the dialog open.
    server->Edit(PlayerId(), [](Server::Player& player) { player.gems = 0; });
    Tap("continueWithoutAdsButton");
    Wait(20);
    EXPECT_EQ(CurrentView(), CHAMPIONSHIP_NEW_RANK_DLG) << "the server refused the payment";

    server->Edit(PlayerId(), [](Server::Player& player) { player.gems = 14; });
    Tap("continueWithoutAdsButton");
    UntilVisible("CareerCardView");
    EXPECT_EQ(OnServer().gems, 9);
    EXPECT_EQ(Get<IPlayerModel>().gems, 9);
    // A successful payment raises the level that sets the next price; the refused one before it
    // did not count.
    EXPECT_EQ(Get<IPreferencesModel>().currentContinueWithoutAdLevel, 2);

    Until(LOBBY);
    StartMatch({.isSpeedChess = true});
    peer->Resign();
    AwaitResultsDialog();
    ContinueToTheRankDialog();
    // With 9 gems left, the button is hidden and not merely refused.
    EXPECT_FALSE(IsVisible("continueWithoutAdsButton"));
}

// A game resigned at once is rated and paid, but the server does not follow it up, so nothing that it would refuse is
// offered: the rewards lead to the plain results, with no return of the bet and no boost for a video, and the rank
// to the lobby without the cheer-up.
TEST_F(AfterAHumanGameJourney, AGameResignedAtOnceOffersNoneOfTheHousesFollowUps) {
    // With no gems, the rating boost below is visible because the game is rated, not because the
    // player could pay for it.
    Prepare([](Server::Player& player) { player.gems = 0; });
    StartMatch();
    PlayOpening();
    // The cheer-up and the videos are made available, so their absence below is due to the short
    // game alone.
    Get<ABTest>().CHEER_UP_WIN = "v2";
    Get<HouseAds>().rewarded.viewer = HouseFullScreenAd::Viewer::Finishes;
    Tap("menuButton");
    Tap("resignButton");
    Until(MULTIPLAYER_REWARDS_DLG);
    // Waits for whatever dialog comes next instead of naming one, so that an unwanted offer fails
    // the following check by name.
    Until([&] { return CurrentView() != MULTIPLAYER_REWARDS_DLG; }, 30, "a way on from the rewards");
    EXPECT_EQ(CurrentView(), MULTIPLAYER_RESULTS_DLG) << "no return of the bet is offered";
    EXPECT_FALSE(Get<IMatchInfoModel>().lastCompletedMatch->followUps);
    Wait(1);
    Look("end-results-not-followed-up");
    EXPECT_FALSE(IsVisible("boostVideoButton"));
    EXPECT_TRUE(IsVisible("boostRatingButton")) << "gems boost any rated game";
    ContinueToTheRankDialog();
    Tap("ChampionshipNewRankDlgView/continueButton");
    UntilVisible("CareerCardView");
    // No rewarded video was started at any point on the way.
    EXPECT_THAT(Get<HouseAds>().rewarded.shownPlacements, testing::IsEmpty());
    // The bet of 100 is lost for good, on the server as well as in the app.
    EXPECT_EQ(OnServer().coins, COINS - 100);
    EXPECT_EQ(Get<IPlayerModel>().coins, COINS - 100);

    // The same for a win: the peer resigns before a move is made.
    StartMatch();
    peer->Resign();
    Until(MULTIPLAYER_REWARDS_DLG);
    Until([&] { return CurrentView() != MULTIPLAYER_REWARDS_DLG; }, 30, "a way on from the rewards");
    EXPECT_EQ(CurrentView(), MULTIPLAYER_RESULTS_DLG) << "no chests are offered";
}

// A game that both played, ten moves each over a side's whole clock, is followed up as before.
TEST_F(AfterAHumanGameJourney, APlayedGameIsFollowedUpWithTheChestsAndTheBoostForAVideo) {
    Prepare([](Server::Player& player) { player.gems = 0; });
    StartMatch();
    PlayARealOpening();
    peer->Resign();
    Until(MULTIPLAYER_COLLECT_WIN_BONUS_REWARD_DLG, 30);
    Wait(0.6);
    Look("end-chests-after-a-played-game");
    EXPECT_TRUE(Get<IMatchInfoModel>().lastCompletedMatch->followUps);
    // A copy taken before the tap, as the chest's amount is not fixed and the test only waits for
    // a higher balance.
    const auto coins = OnServer().coins;
    Tap("chest1");
    Until([&] { return OnServer().coins > coins; }, 10, "the chest's coins");
    Tap("declineButton", 30);
    AwaitResultsDialog();
    EXPECT_TRUE(IsVisible("boostVideoButton"));
    Look("end-results-followed-up");
}

TEST_F(AfterAHumanGameJourney, AMatchThatIsCalledOffIsNoDefeat) {
    StartMatch({.isMaster = false});
    PlayOpening();
    // Ends the match through the SDK's event, with neither side resigning.
    Get<VeltriaSDK::Veltria>().Events.OnChallengeEndedInfoReceived.Dispatch({.gameEndReason = "ABANDON"});
    Until(MULTIPLAYER_REWARDS_DLG);
    Until([&] { return CurrentView() != MULTIPLAYER_REWARDS_DLG; });
    EXPECT_EQ(CurrentView(), MULTIPLAYER_RESULTS_DLG) << "no lost bet is offered back";
    // The bet has come back in full without an offer or a video.
    EXPECT_EQ(Get<IPlayerModel>().coins, COINS);
    Wait(1);
    Look("end-called-off");
}

TEST_F(AfterAHumanGameJourney, NoSearchBeginsBehindAScreenThatDoesNotMakeWay) {
    LaunchWithPeer();
    StartComputerGame(ChessColor::WHITE);
    // Asks for a random match with a bet of 100 in the middle of a computer game. After 45 seconds
    // the game must still be open and the bet not taken.
    Get<FindMatchAction>().Random({.actionCode = "Random", .betValue = 100});
    Idle(45);
    EXPECT_EQ(CurrentView(), CPU);
    EXPECT_EQ(OnServer().coins, COINS);
}

/// Stops in each of the dialogs that follow a rated game.
class InterruptedEndJourney : public AfterAHumanGameJourney, public testing::WithParamInterface<NavigatorViewId> {
protected:
    // Reaches the dialog given as the parameter. The player resigns for the return of a lost bet
    // and the peer for the others; the rank and the analysis lie behind the results and need one
    // more tap.
    void PlayToTheDialog() {
        const NavigatorViewId dialog = GetParam();
        StartMatch();
        // The chests and the bet's return follow only a game that was played.
        if (dialog == MULTIPLAYER_COLLECT_WIN_BONUS_REWARD_DLG || dialog == MULTIPLAYER_DEFEAT_COLLECT_REWARD_DLG) {
            PlayARealOpening();
        } else {
            PlayOpening();
        }
        if (dialog == MULTIPLAYER_DEFEAT_COLLECT_REWARD_DLG) {
            Tap("menuButton");
            Tap("resignButton");
        } else {
            peer->Resign();
        }
        if (dialog == CHAMPIONSHIP_NEW_RANK_DLG || dialog == MULTIPLAYER_GAME_ANALYSIS) {
            AwaitResultsDialog();
            Tap(dialog == CHAMPIONSHIP_NEW_RANK_DLG ? "MatchResultsView/continueButton" : "fullAnalysisButton");
        }
        Until(dialog);
    }
};

TEST_P(InterruptedEndJourney, AnAcceptedRematchIsPlayedOnAClearBoard) {
    PlayToTheDialog();
    // In the analysis the challenge is sent as already opened, so it is accepted without a banner
    // to tap. Elsewhere the banner has to appear over the dialog and be accepted there.
    const bool hasBanner = GetParam() != MULTIPLAYER_GAME_ANALYSIS;
    Seek({.isMaster = false, .action = "Challenge"}, [&] {
        Get<NotificationRecievedSignal>().Dispatch({.senderPlayerId = peer->id,
                                                    .matchGroup = "group",
                                                    .isOpened = !hasBanner,
                                                    .timeSent = Clock::UtcMilliseconds(),
                                                    .actionCode = "Challenge"});
        if (hasBanner) Tap("acceptQuickMatchBtn");
    });
    ASSERT_EQ(CurrentView(), MULTIPLAYER_FIND_DLG);
    AwaitStart();
    // Gives anything left over from the ended game 20 seconds to appear over the new one before
    // the first move.
    Idle(20);
    ASSERT_EQ(CurrentView(), MULTIPLAYER);
    TapMove("d2d4");
    // The peer must get this move as its first, which shows that the board belongs to the new
    // match.
    Until([&] { return peer->turns.size() == 1; });
}

TEST_P(InterruptedEndJourney, ALongOutageLeadsToTheLobby) {
    PlayToTheDialog();
    SetNetwork(false);
    // 40 seconds without a network are long enough for the app to give up the dialog and return to
    // the lobby once it is back.
    Idle(40);
    SetNetwork(true);
    Until(LOBBY, 60);
    Wait(1);
    for (const char* name : {"movesDial", "chestGrid", "standings", "MatchResultsView"})
        EXPECT_FALSE(IsVisible(name)) << name;
    // Whatever the interrupted dialog was about to pay or take, the app ends with the server's
    // balance.
    EXPECT_EQ(Get<IPlayerModel>().coins, OnServer().coins);
}

// Runs both tests for each of the five dialogs, ten in all. The names come from the view's text,
// so a failure shows which dialog was interrupted; they have to be unique and valid as test names.
INSTANTIATE_TEST_SUITE_P(, InterruptedEndJourney,
                         testing::Values(MULTIPLAYER_REWARDS_DLG, MULTIPLAYER_COLLECT_WIN_BONUS_REWARD_DLG,
                                         MULTIPLAYER_DEFEAT_COLLECT_REWARD_DLG, MULTIPLAYER_GAME_ANALYSIS,
                                         CHAMPIONSHIP_NEW_RANK_DLG),
                         [](const auto& info) { return std::string(ToString(info.param)); });

} // namespace
} // namespace Quorvex
