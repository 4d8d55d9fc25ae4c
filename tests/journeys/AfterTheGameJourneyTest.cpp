/*
 * Plays whole online games to their end by mate, resignation, stalemate or in an event, then walks
 * the dialogs that follow back towards the lobby. The fixture's helpers chain: one finishes a game
 * and leaves the rewards dialog up, the next moves on to the results, the last goes through the
 * rank dialog to the lobby. Between these steps the tests tap, wait, take pictures and read texts,
 * and compare the client's models with the record the server holds. Ads are steered through
 * `HouseAds` and failures through `server`, both set before the tap that meets them. Starting
 * balances go in through `Prepare` ahead of the launch.
 */
#include "contracts/app/ABTest.h"
#include "contracts/match/FindMatchAction.h"
#include "contracts/match/GameAnalysisSignals.h"
#include "contracts/models/IAppInfoModel.h"
#include "contracts/models/IMatchInfoModel.h"
#include "contracts/models/IPlayerModel.h"
#include "contracts/navigation/INavigatorModel.h"
#include "features/ads-analytics/house-ads/HouseAds.h"
#include "journeys/OnlineJourney.h"
#include "platform/scene/Automation.h"

namespace Quorvex {
namespace {

using enum NavigatorViewId;
using Viewer = HouseFullScreenAd::Viewer;

class AfterTheGameJourney : public OnlineJourney {
protected:
    // Four white moves need just three scripted replies: after e4 e5, Bc4 Nc6, Qh5 Nf6 the queen
    // takes on f7, guarded by the bishop on c4, and Black has no answer. Returns with the rewards
    // dialog up, not yet the chests.
    void WinByMate(bool powerMode = false) {
        StartBotGame(ChessColor::WHITE, {"e7e5", "b8c6", "g8f6"}, 0, powerMode);
        Play({"e2e4", "f1c4", "d1h5", "h5f7"});
        Until(MULTIPLAYER_REWARDS_DLG);
    }

    void Resign() {
        StartBotGame(ChessColor::WHITE, {"e7e5"});
        Play({"e2e4"});
        // The menu is opened only once the scripted reply has come and it is the player's turn
        // again.
        AwaitTurn();
        ChooseFromMenu("resignButton");
        Until(MULTIPLAYER_REWARDS_DLG);
    }

    // The extra 0.6 s after the view is current gives it time to settle before a picture or a tap.
    // An empty name takes no picture.
    void Reach(NavigatorViewId view, const std::string& picture = "") {
        Until(view);
        Wait(0.6);
        if (!picture.empty()) Look(picture);
    }

    void OpenChests(std::initializer_list<int> chests) {
        for (const int chest : chests) {
            Tap(fmt::format("chest{}", chest));
            Wait(0.3);
        }
    }

    // May be called while the rewards dialog is still up, straight after `Resign` or `WinByMate`:
    // the tap is for the offer that comes next. It also works from the chests themselves.
    void SkipToResults() {
        Tap("declineButton", 30);
        Reach(MULTIPLAYER_RESULTS_DLG);
    }

    /// A player with `gems` and three analyses in stock resigns a game and reaches its results.
    void ResignWithThreeAnalysesLeft(int gems) {
        Prepare([gems](Server::Player& player) {
            player.gems = gems;
            // With this entry at 3 an analysis is no longer free, so the tests that start here pay
            // for it in gems or with a video.
            player.inventory["FullGameAnalysis"] = 3;
        });
        LaunchToLobby();
        Resign();
        SkipToResults();
    }

    // Call it once the results or the analysis have been left. The button is named with its view
    // because the results have a `continueButton` too. Tests rely on the balance check at the end,
    // so a reward shown by the client but not booked by the server fails here.
    void LeaveThroughTheRankDialog() {
        Reach(CHAMPIONSHIP_NEW_RANK_DLG);
        Tap("ChampionshipNewRankDlgView/continueButton");
        UntilVisible("CareerCardView");
        Wait(0.5);
        EXPECT_FALSE(IsVisible("standings"));
        ExpectTheServersBalances();
    }

    void ExpectTheServersBalances() {
        const auto account = OnServer();
        EXPECT_EQ(Get<IPlayerModel>().coins, account.coins);
        EXPECT_EQ(Get<IPlayerModel>().gems, account.gems);
        EXPECT_EQ(Get<IPlayerModel>().eloScore, account.info.eloScore);
    }
};

TEST_F(AfterTheGameJourney, AResignationIsAnsweredAtOnceAndATapMovesOnFromItsRewards) {
    LaunchToLobby();
    StartBotGame(ChessColor::WHITE, {"e7e5"});
    Play({"e2e4"});
    AwaitTurn();
    ChooseFromMenu("resignButton");
    const double resignedAt = Clock::Time();
    Until([this] { return IsTappable("MatchRewardsView/tapToContinueButton"); }, 5, "a way on");
    // The wait above allows 5 s, but the way on must really come in under 1.5 s.
    EXPECT_LT(Clock::Time() - resignedAt, 1.5);
    Look("end-rewards-defeat-at-once");
    Tap("MatchRewardsView/tapToContinueButton");
    // Left alone, a defeat's rewards are still up after 7 s (another test pictures them then), so
    // arriving within 2 s is the tap's doing.
    Until(MULTIPLAYER_DEFEAT_COLLECT_REWARD_DLG, 2);
}

TEST_F(AfterTheGameJourney, AWinLeadsThroughSixChestsAndABoostToTheLobby) {
    Prepare([](Server::Player& player) {
        // The gems pay for power mode and later for the rating boost.
        player.gems = 100;
        player.info.league = 2;
    });
    LaunchToLobby();
    WinByMate(true);
    Wait(1.6);
    Look("end-confetti");
    Wait(9);
    Look("end-rewards-win");
    EXPECT_EQ(TextOf("MatchRewardsView/coinsAmount"), "200");

    Reach(MULTIPLAYER_COLLECT_WIN_BONUS_REWARD_DLG, "end-chests");
    // Read after the win is paid and before a chest is opened, so that the difference at the
    // results is the chests' bonus alone. It must equal the sum of the match's `bonusRewards`.
    const auto coins = OnServer().coins;
    int bonus = 0;
    for (const auto& [key, amount] : *Get<IMatchInfoModel>().lastCompletedMatch->bonusRewards)
        bonus += amount;
    // Three keys open chests 1, 5 and 9. The fourth tap finds no key, so chest 2 stays closed and
    // can be opened below with the keys from the video.
    OpenChests({1, 5, 9, 2});
    EXPECT_TRUE(IsVisible("noKeyTooltip"));
    Wait(4.5);
    Look("end-chests-offer");
    Get<HouseAds>().rewarded.viewer = Viewer::Finishes;
    Tap("moreKeysButton");
    // The new keys must have arrived before the next taps, or those would only meet the tooltip
    // again.
    Until([&] { return TextOf("keysPill") == "3"; });
    OpenChests({2, 3, 4});

    Reach(MULTIPLAYER_RESULTS_DLG, "end-results-win");
    EXPECT_EQ(OnServer().coins, coins + bonus);
    EXPECT_EQ(TextOf("MatchResultsView/subtitleLabel"), "by checkmate");
    EXPECT_FALSE(IsVisible("rematchButton")) << "the opponent was a bot";
    const int rating = OnServer().info.eloScore;
    EXPECT_EQ(TextOf("ratingTile"), std::to_string(rating));
    // Collects the rating changes shown in the tile. The rating itself starts with a digit and is
    // passed over; a change reads "+5" or "(+12)".
    const auto deltas = [] {
        std::vector<std::string> texts;
        for (const auto& element : Automation::Elements())
            if (element.path.find("ratingTile") != std::string::npos && !element.text.empty() &&
                (element.text[0] == '+' || element.text[0] == '('))
                texts.push_back(element.text);
        return texts;
    };
    // Stops the test here if there is no change to read, since the next line indexes the first
    // one.
    ASSERT_EQ(deltas().size(), 1u);
    // Dropping the first character serves both forms: "(+12)" becomes "+12)" and "+12" becomes
    // "12", and `stoi` reads 12 from either, stopping at the bracket.
    const int change = std::stoi(deltas()[0].substr(1));
    Tap("boostRatingButton");
    Wait(0.6);
    Look("end-boosted");
    EXPECT_EQ(TextOf("ratingTile"), std::to_string(rating + 5));
    EXPECT_THAT(deltas(), testing::ElementsAre("+5")) << "the boost alone, not beside the game's change";
    EXPECT_FALSE(IsTappable("boostRatingButton"));
    Wait(3);
    Look("end-boosted-gain");
    // With a change of 12 from the game, the tile shows "+5" right after the boost and "(+17)"
    // once it has settled.
    EXPECT_THAT(deltas(), testing::ElementsAre(fmt::format("(+{})", change + 5))) << "then the whole gain";

    Tap("MatchResultsView/continueButton");
    Reach(CHAMPIONSHIP_NEW_RANK_DLG);
    Wait(1);
    Look("end-rank");
    EXPECT_TRUE(IsVisible("YOU"));
    LeaveThroughTheRankDialog();
}

TEST_F(AfterTheGameJourney, TheChestsOfTheHighestBetShowTheirAmountsWithinTheirTiles) {
    Prepare([](Server::Player& player) { player.coins = 100'000'000; });
    LaunchToLobby();
    WinByMate();
    // The amounts checked below depend on the bet, so a game at any other bet ends the test here.
    ASSERT_EQ(Get<IMatchInfoModel>().lastCompletedMatch->betValue, 100'000);
    Reach(MULTIPLAYER_COLLECT_WIN_BONUS_REWARD_DLG);
    OpenChests({1, 2, 3});
    Get<HouseAds>().rewarded.viewer = Viewer::Finishes;
    Wait(4.5);
    Tap("moreKeysButton");
    Until([&] { return TextOf("keysPill") == "3"; });
    OpenChests({4, 5, 6});
    Wait(1);
    Look("end-chests-highest-bet");

    std::map<std::string, Automation::Element> chests;
    std::vector<Automation::Element> amounts;
    for (const auto& element : Automation::Elements()) {
        if (element.name.starts_with("chest") && element.isControl) chests[element.name] = element;
        if (element.name == "chestReward") amounts.push_back(element);
    }
    ASSERT_EQ(amounts.size(), 6u);
    std::set<std::string> texts;
    for (const auto& amount : amounts) {
        texts.insert(amount.text);
        // The tile is found from the amount's path: one ending in "chest4/chestReward" loses its
        // last part, and what follows the last slash is then "chest4". `at` throws if the amount
        // does not lie directly in a chest.
        const std::string chest = amount.path.substr(0, amount.path.rfind('/'));
        const auto& tile = chests.at(chest.substr(chest.rfind('/') + 1));
        // The coin and the figure, side by side.
        EXPECT_GE(amount.corner.x, tile.corner.x) << amount.text << " in " << tile.name;
        EXPECT_LE(amount.corner.x + amount.size.x, tile.corner.x + tile.size.x) << amount.text << " in " << tile.name;
        // A shortened text would pass both edge checks, so it is looked for separately.
        EXPECT_FALSE(amount.isElided) << amount.text;
    }
    // Makes sure that the widest amount was among those measured.
    EXPECT_TRUE(texts.contains("+14,000")) << "the largest that a chest gives";
}

TEST_F(AfterTheGameJourney, QuickTapsOpenOneChestAndAMissingVideoLeavesAWayOut) {
    LaunchToLobby();
    WinByMate();
    Reach(MULTIPLAYER_COLLECT_WIN_BONUS_REWARD_DLG);
    // With the claim failing, the first tap's claim stays pending and the three taps after it must
    // send nothing. Once the server answers again, the pending claim lands and costs one key of
    // three.
    server->Fail("ClaimReward");
    OpenChests({1, 2, 3, 4});
    EXPECT_EQ(server->Requests("ClaimReward"), 2) << "one claim and its first retry";
    server->StopFailing();
    Until([&] { return TextOf("keysPill") == "2"; });

    Pause();
    Resume();
    // These spend the two keys left, which must have outlived the pause. The request for more then
    // meets an ad service with nothing to show.
    OpenChests({2, 3});
    Get<HouseAds>().rewarded.hasFill = false;
    Tap("moreKeysButton");
    UntilVisible("videoTooltip");
    SkipToResults();
    ExpectTheServersBalances();
}

TEST_F(AfterTheGameJourney, ADefeatGivesCoinsBackForAVideo) {
    LaunchToLobby();
    // Read before the game takes its bet, so the end result is this less 100 plus the offer: from
    // 1000 coins with 40 offered, 940.
    const auto coins = OnServer().coins;
    Resign();
    Wait(7);
    Look("end-rewards-defeat");
    // Going to the background during the rewards must not lose the offer that follows them.
    Pause();
    Wait(5);
    Resume();
    Reach(MULTIPLAYER_DEFEAT_COLLECT_REWARD_DLG, "end-defeat-offer");
    const int offered = std::stoi(TextOf("rewardCount"));
    Get<HouseAds>().rewarded.viewer = Viewer::Finishes;
    Tap("collectButton");
    Reach(MULTIPLAYER_DEFEAT_CLAIM_REWARD_DLG);
    Wait(1.2);
    Look("end-defeat-claim");
    Reach(MULTIPLAYER_RESULTS_DLG, "end-results-defeat");
    EXPECT_EQ(OnServer().coins, coins - 100 + offered);
    Tap("MatchResultsView/continueButton");
    LeaveThroughTheRankDialog();
}

TEST_F(AfterTheGameJourney, ADrawGoesStraightToTheResultsWithTheBetReturned) {
    LaunchToLobby();
    const auto coins = OnServer().coins;
    // Nine replies to ten white moves: the queen strips Black's queenside, and her last move to e6
    // leaves Black without a legal move but not in check.
    StartBotGame(ChessColor::WHITE, {"a7a5", "a8a6", "h7h5", "a6h6", "f7f6", "e8f7", "d8d3", "d3h7", "f7g6"});
    Play({"e2e3", "d1h5", "h5a5", "h2h4", "a5c7", "c7d7", "d7b7", "b7b8", "b8c8", "c8e6"});
    Reach(MULTIPLAYER_RESULTS_DLG, "end-results-draw");
    EXPECT_EQ(TextOf("MatchResultsView/subtitleLabel"), "by stalemate");
    EXPECT_FALSE(IsVisible("boostRatingButton"));
    Tap("MatchResultsView/continueButton");
    LeaveThroughTheRankDialog();
    EXPECT_EQ(OnServer().coins, coins);
}

TEST_F(AfterTheGameJourney, TheLockedMovesOfferTheAnalysisWhichLeadsOutThroughTheRankDialog) {
    LaunchToLobby();
    WishFor(ChessColor::WHITE);
    StartSearch();
    AwaitStart();
    // No replies are scripted here, and these three moves are legal whatever Black answers. The
    // list counts both sides' moves, so they are move1, move3 and move5.
    Play({"g1f3", "f3e5", "b1a3"});
    AwaitTurn();
    ChooseFromMenu("resignButton");
    Until(MULTIPLAYER_DEFEAT_COLLECT_REWARD_DLG);
    Reach(MULTIPLAYER_RESULTS_DLG); // The offer expires.

    Tap("viewBoardButton");
    Wait(2);
    Look("end-analysis-locked");
    EXPECT_EQ(CurrentView(), MULTIPLAYER);
    // A locked move says where its advantage is, where an empty bar stood.
    EXPECT_TRUE(IsVisible("Unlock to see"));
    Tap("move5");
    Reach(BUY_GAME_ANALYSIS_DLG, "end-analysis-offer");
    Tap("fullAnalysisButton");
    Reach(GAME_ANALYZING_DLG, "end-analysing");
    Reach(MULTIPLAYER_GAME_ANALYSIS);
    // The dialogs that led here hid themselves: nothing lies under the analysis but the board.
    EXPECT_THAT(Get<INavigatorModel>().viewStack, testing::ElementsAre(MULTIPLAYER, MULTIPLAYER_GAME_ANALYSIS));
    Wait(1.5);
    EXPECT_EQ(TextOf("move1"), "g1 f3");
    Drag("move3", "move1");
    Wait(3);
    Tap("firstMoveButton");
    Wait(1);
    Tap("move3");
    Wait(0.5);
    Tap("gradeButton");
    Wait(0.3);
    Look("end-analysis");
    // move3 is the knight's move to e5, so its grade must stand over that square.
    EXPECT_NEAR(Find("gradeButton")->Centre().x, Find("analysisBoard/e5")->Centre().x, 60);
    EXPECT_TRUE(IsVisible("bestMoveButton"));
    Tap("analysisInfoButton");
    Wait(0.5);
    Look("end-analysis-legend");
    Tap("legend/closeButton");

    Tap("exitButton");
    LeaveThroughTheRankDialog();
    EXPECT_EQ(OnServer().Amount("FullGameAnalysis"), 1);
}

// The dial settles a moment after the tap, by when the chat may have taken the screen: the offer waits.
TEST_F(AfterTheGameJourney, ALockedMoveTappedJustBeforeTheChatOpensOffersNoAnalysisOverTheChat) {
    LaunchToLobby();
    Resign();
    SkipToResults();
    Tap("viewBoardButton");
    Wait(2);
    Tap("move1");
    // There is no wait after the tap on the move, so the chat opens before the dial has settled.
    Tap("analysisChatButton");
    Until(CHAT);
    Wait(1);
    EXPECT_EQ(CurrentView(), CHAT);
}

TEST_F(AfterTheGameJourney, OnceTheFreeOnesAreUsedTheAnalysisCostsGemsAndAFailedPurchaseCanBeRepeated) {
    ResignWithThreeAnalysesLeft(100);
    // Only the server's gems are emptied. The client still believes it has 100, so it tries the
    // purchase and the server is the one to refuse it.
    server->Edit(PlayerId(), [](Server::Player& player) { player.gems = 0; });
    Tap("fullAnalysisButton");
    Wait(25);
    EXPECT_EQ(CurrentView(), MULTIPLAYER_RESULTS_DLG);
    server->Edit(PlayerId(), [](Server::Player& player) { player.gems = 100; });
    Tap("fullAnalysisButton");
    Reach(MULTIPLAYER_GAME_ANALYSIS);
    EXPECT_LT(OnServer().gems, 100);
    Back();
    LeaveThroughTheRankDialog();
}

TEST_F(AfterTheGameJourney, AnAnalysisWatchedForAVideoIsPaidByTheServerAndOpens) {
    ResignWithThreeAnalysesLeft(0);
    int analyses = 0;
    Owner listener;
    // Subscribed before the tap, so that a purchase announced twice would be counted.
    listener.Listen(Get<FullAnalysisBoughtSignal>(), [&] { ++analyses; });
    Get<HouseAds>().rewarded.viewer = Viewer::Finishes;
    Tap("analysisVideoButton");
    Reach(MULTIPLAYER_GAME_ANALYSIS);
    EXPECT_EQ(analyses, 1);
    EXPECT_EQ(Get<IPlayerModel>().rvUnlockTimestamp, OnServer().economy.rvUnlockTimestamp);
    // Two unset timestamps would also be equal, so the server's must have been set.
    EXPECT_GT(OnServer().economy.rvUnlockTimestamp, 0);
    ExpectTheServersBalances();
}

TEST_F(AfterTheGameJourney, APlayerShortOfGemsBoostsByVideoAndThenWaitsForTheNextOne) {
    ResignWithThreeAnalysesLeft(0);
    Tap("boostRatingButton");
    EXPECT_TRUE(IsVisible("NotEnoughGemsView"));
    Wait(4);
    Look("end-results-videos");
    const int rating = OnServer().info.eloScore;
    Get<HouseAds>().rewarded.viewer = Viewer::Finishes;
    Tap("boostVideoButton");
    // The video's boost is worth 3 points, where the one paid in gems gives 5.
    Until([&] { return TextOf("ratingTile") == std::to_string(rating + 3); });
    Wait(0.2);
    Tap("analysisVideoButton");
    EXPECT_TRUE(IsVisible("videoTooltip"));
    Look("end-results-cool-down");
    ExpectTheServersBalances();
}

TEST_F(AfterTheGameJourney, TheOtherTestGroupCollectsAWinAndIsConsoledForALoss) {
    LaunchToLobby();
    Get<ABTest>().CHEER_UP_WIN = "v2";
    Get<HouseAds>().rewarded.viewer = Viewer::Finishes;
    Resign();
    SkipToResults();
    // The bet is already lost at this point, so the 25 coins checked below are the consolation
    // alone.
    const auto coins = OnServer().coins;
    Tap("MatchResultsView/continueButton");
    Tap("ChampionshipNewRankDlgView/continueButton");
    UntilVisible("cheerUpText");
    Wait(1.5);
    Look("end-cheer-up");
    // The consolation leaves by itself, or at once for a tap.
    Tap("cheerUpContinueButton");
    // So short a wait shows that the tap closed it.
    Wait(0.2);
    EXPECT_EQ(CurrentView(), LOBBY);
    EXPECT_EQ(OnServer().coins, coins + 25);

    WinByMate();
    SkipToResults();
    Look("end-cheer-win");
    Tap("collectWinRewardButton");
    Tap("MatchResultsView/continueButton");
    LeaveThroughTheRankDialog();
}

// The heaviest dialog of a game's end keeps nothing in the lobby, nor do the game's screen and its results, and all
// come back whole at the next rated game.
TEST_F(AfterTheGameJourney, TheRankDialogIsLetGoInTheLobbyAndFilledAgainAfterTheNextGame) {
    LaunchToLobby();
    // The first round takes no picture. The second shows the dialog after it has been removed and
    // built again.
    for (const char* picture : {"", "end-rank-again"}) {
        Resign();
        SkipToResults();
        Tap("MatchResultsView/continueButton");
        Reach(CHAMPIONSHIP_NEW_RANK_DLG, picture);
        EXPECT_TRUE(IsVisible("YOU")) << "the standings are filled";
        EXPECT_FALSE(TextOf("ChampionshipNewRankDlgView/championshipType").empty());
        LeaveThroughTheRankDialog();
        Wait(1);
        // Looks for the node itself, since a view that was merely hidden would also pass a
        // visibility check.
        EXPECT_FALSE(Node::Of(Layer::Dialogs).Has("ChampionshipNewRankDlgView"));
        EXPECT_FALSE(Node::Of(Layer::Dialogs).Has("MatchResultsView"));
        EXPECT_FALSE(Node::Of(Layer::Screens).Has("OnlineGameView"));
    }
}

// The server tells the day's count of games only at a sign-in; back in the lobby it counts the game just played.
TEST_F(AfterTheGameJourney, TheLobbysCountOfTodaysGamesTakesInTheGameJustPlayed) {
    LaunchToLobby();
    const int before = Get<IAppInfoModel>().gamesPlayedCount;
    EXPECT_EQ(TextOf("gamesTodayCount"), fmt::format("Games {}", before));
    Resign();
    SkipToResults();
    Tap("MatchResultsView/continueButton");
    LeaveThroughTheRankDialog();
    EXPECT_EQ(TextOf("gamesTodayCount"), fmt::format("Games {}", before + 1));
    Look("lobby-after-a-game");
}

TEST_F(AfterTheGameJourney, TheFirstGameEndsOnATapAndAnEventGameByItself) {
    LaunchToLobby();
    Get<HouseAds>().interstitial.viewer = Viewer::Finishes;
    // No moves are needed, nor a wish for a colour: the player resigns as soon as the game starts.
    ScriptComputer({});
    Get<FindMatchAction>().Random({.actionCode = "RandomBot", .betValue = 100});
    Until(MULTIPLAYER_FIND_DLG);
    AwaitStart();
    ChooseFromMenu("resignButton");
    UntilVisible("tapToContinueButton");
    Wait(1);
    Look("end-first-game");
    EXPECT_FALSE(IsVisible("piggyBankPanel"));
    Tap("tapToContinueButton");
    // One tap leads straight to the lobby, with no offer, results or rank dialog to pass through.
    Until(LOBBY);

    WishFor(ChessColor::WHITE);
    ScriptComputer({"e7e5", "b8c6", "g8f6"});
    Get<FindMatchAction>().Random({.actionCode = "Random", .isEventMatch = true});
    Until(MULTIPLAYER_FIND_DLG);
    AwaitStart();
    Play({"e2e4", "f1c4", "d1h5", "h5f7"});
    Until(MULTIPLAYER_REWARDS_DLG);
    Wait(6);
    Look("end-event-game");
    // Nothing is tapped after the mate: the rewards of an event game give way to the lobby by
    // themselves.
    UntilVisible("CareerCardView");
    ExpectTheServersBalances();
}

} // namespace
} // namespace Quorvex
