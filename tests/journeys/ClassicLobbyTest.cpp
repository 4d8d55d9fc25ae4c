/*
 * Covers the classic lobby, the quick start, and the resuming and long-match commands by calling
 * or dispatching them directly. Once a screen is up, the tests go on through its buttons and check
 * where the navigator arrives, which request the server gets and what kind of match results. The
 * classic lobby is laid over the ordinary one: the navigator still reports `LOBBY` while it is
 * shown, so its presence is checked by looking for its node on the canvas.
 */
#include "features/lobby/classic/ClassicLobby.h"
#include "contracts/backend/ConnectionSignals.h"
#include "contracts/cpu/ICPUGameModel.h"
#include "contracts/economy/RewardSignals.h"
#include "contracts/lobby/PromotionSignals.h"
#include "contracts/match/FindMatchAction.h"
#include "contracts/match/LongMatchSignals.h"
#include "contracts/match/ResumeMatchSignal.h"
#include "contracts/models/IMatchInfoModel.h"
#include "journeys/social/FriendsJourney.h"

namespace Quorvex {
namespace {

using enum NavigatorViewId;
using testing::ElementsAre;
using testing::StartsWith;

/// Screens and commands that no control of the game leads to.
class Unlinked : public FriendsJourney {
protected:
    void ShowClassicLobby() {
        Get<ClassicLobby>().Show();
        Wait(0.5);
    }

    void ResumeMatch() {
        bool complete = false;
        Owner watcher;
        // Listening starts before the dispatch, so a completion that is signalled during the
        // dispatch itself is not missed. `watcher` is declared after `complete` and therefore goes
        // first, before the flag that its callback writes to.
        watcher.Listen(Get<ReconnectionCompleteSignal>(), [&] { complete = true; });
        Get<ResumeMatchSignal>().Dispatch(CurrentView());
        Until([&] { return complete; }, 30, "the resumption");
        Wait(2);
    }
};

TEST_F(Unlinked, TheClassicLobbyExistsOnlyWhileItIsShownAndStartsAComputerGame) {
    EXPECT_FALSE(Node::Canvas().Has("LobbyView"));
    ShowClassicLobby();
    EXPECT_THAT(TextOf("onlinePlayersCount"), StartsWith("Active Players "));

    Tap("playComputerMatchBtn");
    Reach(START_CPU_GAME_DLG, "classic-strength");
    // The dialog opens at the lowest strength, 1, so it can only be raised; one step up shows "2",
    // and the step back restores 1 for the game.
    EXPECT_FALSE(IsTappable("decreaseButton"));
    Tap("increaseButton");
    EXPECT_EQ(TextOf("StartCPUGameDlgView/strength"), "2");
    Tap("decreaseButton");
    Tap("startButton");
    Reach(NavigatorViewId::CPU);
    EXPECT_FALSE(Node::Canvas().Has("LobbyView"));
}

TEST_F(Unlinked, TheClassicLobbyLeadsToTheLessonsAndTheChampionship) {
    ShowClassicLobby();
    EXPECT_EQ(TextOf("tournamentBadge"), "JOINED");
    Tap("classicMatchBtn");
    // This button leads nowhere: the view stays the same and the next tap still finds the classic
    // lobby.
    EXPECT_EQ(CurrentView(), LOBBY);
    Tap("lessonsBtn");
    Reach(TOPICS_VIEW);
    EXPECT_FALSE(Node::Canvas().Has("LobbyView"));
    Back();
    Reach(LOBBY);

    ShowClassicLobby();
    Tap("tournamentStrip");
    Reach(TOURNAMENT_LEADERBOARD_VIEW);
    EXPECT_TRUE(IsVisible("YOU"));
    Tap("backButton");
    Reach(LOBBY);
}

TEST_F(Unlinked, TheClassicLobbysQuickMatchIsARatedGameForTheSmallestBet) {
    ShowClassicLobby();
    // The tap is handed to `Seek` as a callback, together with the action that the search is
    // expected to carry.
    Seek({.action = "Random3"}, [this] { Tap("quickMatch3MinBtn"); });
    AwaitStart();
    EXPECT_TRUE(Get<IMatchInfoModel>().activeMatch->isRanked);
    EXPECT_EQ(Get<FindMatchAction>().actionData.betValue, 100);
}

TEST_F(Unlinked, TheClassicLobbysStripsAreRemovedOnceAndChallenged) {
    BefriendGrace();
    Tap("homeButton");
    Player().friends[grace]->flagMask = Friend::RECENTLY_PLAYED_FLAG;
    Player().friends[grace]->lastMatchTimestamp = TimeUtil::unixTimestampMilliseconds();
    List("Ada", Friend::FRIEND_TYPE_COMMUNITY, 47);
    // This one is left out of the strips although it is a favourite, as the list expected below
    // shows.
    List("Long ago", Friend::FRIEND_TYPE_FAVOURITE, 49);
    ShowClassicLobby();
    Get<ShowPromotionSignal>().Dispatch({.key = "CoinsBanner", .onClick = [] {}});
    Wait(0.1);
    Look("classic-lobby");
    EXPECT_THAT(ListedNames(), ElementsAre("Grace Hopwell", "Ada"));

    Tap("Ada/removeFriendBtn");
    Wait(1);
    EXPECT_THAT(ListedNames(), ElementsAre("Grace Hopwell"));
    // One tap on the remove button must send one request, not one for every strip or redraw.
    EXPECT_EQ(server->Requests("remove"), 1);

    Seek({.action = "Challenge10"}, [this] {
        Tap(grace + "/playArrow");
        Tap("confirmFriendly10MinGameBtn");
    });
    AwaitStart();
    EXPECT_FALSE(Get<IMatchInfoModel>().activeMatch->isRanked);
}

TEST_F(Unlinked, TheClassicLobbysCoinsStripKeepsToTheColumnOfAWideWindow) {
    Automation::Resize(720, 960);
    ShowClassicLobby();
    Get<ShowPromotionSignal>().Dispatch({.key = "CoinsBanner", .onClick = [] {}});
    Wait(0.5);
    Look("classic-lobby-720x960");
    // The banner is measured against the lobby's column, not the window, and may be off its centre
    // by less than 2.
    EXPECT_LT(OffCentre(Require("CoinsBanner"), Require("LobbyView")), 2);
}

TEST_F(Unlinked, TheClassicLobbyShowsItsNotices) {
    ShowClassicLobby();
    Get<RewardUnlockedSignal>().Dispatch("SpecialItemHint", 3);
    Wait(1);
    Look("classic-reward");
    EXPECT_THAT(TextOf("rewardName"), testing::EndsWith(" x 3"));
    Tap("RewardUnlockedDlgView/okButton");

    Get<NavigatorEventSignal>().Dispatch(NavigatorEvent::SHOW_AD_SKIPPED_DLG);
    Reach(AD_SKIPPED_DLG, "classic-ad-skipped");
    Tap("AdSkippedDlgView/okButton");
    Reach(LOBBY);
    EXPECT_TRUE(IsTappable("lessonsBtn"));
}

TEST_F(Unlinked, QuickStartAppearsAfterASecondAndPlaysABot) {
    Get<NavigatorEventSignal>().Dispatch(NavigatorEvent::SHOW_QUICKSTART_DLG);
    // Just short of the second, the button must not be there yet; `Reach` then waits for the
    // dialog to come.
    Wait(0.9);
    EXPECT_FALSE(IsVisible("QuickStartView/playButton"));
    Reach(QUICKSTART_DLG, "quick-start");
    Tap("QuickStartView/playButton");
    AwaitStart();
    EXPECT_TRUE(Get<IMatchInfoModel>().activeMatch->isBotMatch());
    EXPECT_FALSE(IsVisible("QuickStartView/playButton"));
}

TEST_F(Unlinked, ResumingReturnsToTheLobbyOrToTheComputerGame) {
    ResumeMatch();
    Until([this] { return IsTappable("CareerCardView/playButton"); });

    StartComputerGame(ChessColor::WHITE);
    TapMove("e2e4");
    AwaitComputer();
    // Taken after the computer's reply, so that the comparison below would notice a move lost or
    // added by resuming.
    const auto position = Fen();
    ResumeMatch();
    EXPECT_EQ(CurrentView(), NavigatorViewId::CPU);
    EXPECT_EQ(Fen(), position);
}

TEST_F(Unlinked, AnOnlineGameGoesOnAfterItIsResumedOrStartedAsALongMatch) {
    // The friends' screen, made at its first opening, must not be left blocked by the long match.
    OpenFriends();
    Tap("homeButton");
    Until(NavigatorViewId::LOBBY, 5);
    StartMatch();
    Wait(1);
    TapMove("e2e4");
    PeerPlays("e7e5");
    Wait(1);
    ResumeMatch();
    TapMove("g1f3");
    PeerPlays("b8c6");
    Wait(1);

    // The long match takes the id of the game already in progress, so the same board must go on
    // with its moves so far.
    Get<StartLongMatchSignal>().Dispatch(peer->challengeId);
    Wait(1);
    TapMove("f1c4");
    PeerPlays("g8f6");
    Wait(1);
    // Comparing with the peer's own position shows that neither side missed a move across the two
    // interruptions.
    EXPECT_EQ(Fen(), peer->Fen());

    Get<UnregisterSignal>().Dispatch(peer->challengeId);
    EXPECT_FALSE(Node::Canvas().Find("FriendsView/uiBlocker").IsActive());
}

} // namespace
} // namespace Quorvex
