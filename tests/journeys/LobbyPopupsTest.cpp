/*
 * Walks through the pop-ups that the lobby opens one after another, and through the full-screen
 * ads around games. The tests of the chain prepare an account, launch to the first pop-up and wait
 * for each view in turn, so the order of the waits is the order under test. Values in the game's
 * models are set after the launch, before the chain reaches the step that needs them. The ad tests
 * start in a quiet lobby instead, and steer the house ads by whether they have fill and who closes
 * them.
 */
#include "contracts/ads/AdSignals.h"
#include "contracts/models/IAdsSettingsModel.h"
#include "contracts/models/IAppInfoModel.h"
#include "contracts/models/IMetaDataModel.h"
#include "contracts/models/IPlayerModel.h"
#include "contracts/models/IPreferencesModel.h"
#include "contracts/navigation/NavigatorSignals.h"
#include "features/ads-analytics/house-ads/HouseAds.h"
#include "journeys/OnlineJourney.h"
#include "platform/notifications/NotificationTray.h"
#include "platform/storage/PlayerPrefs.h"
#include "server/game/Inbox.h"

namespace Quorvex {
namespace {

using enum NavigatorViewId;
using testing::ElementsAre;
using Viewer = HouseFullScreenAd::Viewer;

class LobbyPopups : public Journey {
protected:
    /// Five games unlock the daily event and the wheel.
    void PrepareFifthGame(std::int64_t coins, int wins = 0) {
        // The total stays at five: one win gives four losses, none gives five. The tests with a
        // win also meet the review sheet, and having no coins brings the coin offer.
        Prepare([=](Server::Player& player) {
            player.coins = coins;
            player.info.gamesWon = wins;
            player.info.gamesLost = 5 - wins;
        });
    }

    // The extra seconds let the pop-up finish opening before the picture is taken; the slower
    // unlock screens need more of them.
    void Reach(NavigatorViewId view, const std::string& picture, double seconds = 1) {
        Until(view);
        Wait(seconds);
        Look("popups-" + picture);
    }

    void PassRewardPage() {
        Until(REWARD_DLG_V2);
        Tap("RewardDlgV2View/continueButton");
    }

    // Expects the daily event and then the wheel, each with its unlock screen first, and ends in
    // the lobby.
    void PassBothUnlocks() {
        Reach(DAILY_EVENTS_UNLOCK_DLG, "event-unlock", 3.5);
        Reach(DAILY_EVENT_RULES_DLG, "event-rules");
        Tap("startChallengeButton");
        Reach(DAILY_EVENT_DLG, "event");
        Tap("DailyChallengeWinStreakDlgView/closeButton");
        Reach(SPIN_WHEEL_UNLOCK_DLG, "wheel-unlock", 7.5);
        Reach(SPIN_WHEEL_DLG, "wheel");
        Back();
        // Leaves time for a further pop-up to open, so that the check of the lobby shows that the
        // chain has ended.
        Wait(2);
        EXPECT_EQ(CurrentView(), LOBBY);
    }
};

TEST_F(LobbyPopups, MessagesAndThenTheWholeChainOpenInOrder) {
    PrepareFifthGame(0, 1);
    // Adds to the account prepared above, whose coins and games stay as they were.
    Prepare([](Server::Player& player) {
        player.info.lifeTimeStarsReceived = 12;
        player.info.lifeTimeStarsReceivedLevel = 2;
    });
    // Posted before the tournament's prize, yet shown after it: the chain sets the order, not the
    // inbox.
    server->Post(PlayerId(), {.type = Server::MessageType::StarLevel, .reward = {{"gems", 20}}});
    server->Post(PlayerId(), {.type = Server::MessageType::TournamentEnd, .reward = {{"gems", 40}}});
    // Read before the launch, when neither reward has been collected. The two messages then add 20
    // and 40, which makes the 60 checked at the end.
    const std::int64_t gems = OnServer().gems;
    LaunchToFirstPopup();

    Reach(CHAMPIONSHIP_RESULT_DLG, "prize");
    // Set while the prize is still open, so that the rank dialog is due when the chain gets to it.
    Get<IMetaDataModel>().ShowChampionshipNewRankDialog = true;
    Tap("Collect reward");
    PassRewardPage();
    Reach(SOCIAL_STARS_LEVEL_UP_DLG, "stars");
    Tap("SocialStarsLevelUpDlgView/collectButton");
    PassRewardPage();
    Reach(CHAMPIONSHIP_NEW_RANK_DLG, "rank", 1.5);
    Tap("ChampionshipNewRankDlgView/continueButton");
    // The store's review sheet first, alone: the next pop-up waits until it is answered.
    UntilVisible("closeReviewButton");
    Wait(1);
    EXPECT_EQ(CurrentView(), LOBBY);
    Look("popups-review");
    Tap("closeReviewButton");
    Reach(SPOT_COIN_PURCHASE_DLG, "coins");
    Tap("SpotCoinPurchaseView/closeButton");
    PassBothUnlocks();
    EXPECT_EQ(OnServer().gems, gems + 60);
    EXPECT_EQ(Get<IPlayerModel>().gems, gems + 60);
}

TEST_F(LobbyPopups, TheBackKeyClosesTheReviewSheetAloneAndTheChainGoesOn) {
    PrepareFifthGame(0, 1);
    LaunchToFirstPopup();
    UntilVisible("closeReviewButton");
    Wait(1);
    Owner spy;
    int escapes = 0;
    // Listens only once the sheet is up, so the count covers just the key press that should close
    // it.
    spy.Listen(Get<NavigatorEventSignal>(),
               [&](NavigatorEvent event) { escapes += event == NavigatorEvent::BACK_KEY; });
    Back();
    Wait(0.1);
    EXPECT_FALSE(IsVisible("closeReviewButton"));
    EXPECT_EQ(escapes, 0) << "the screen under the sheet heard the key";
    // Nothing is left over the lobby that keeps its taps.
    Reach(SPOT_COIN_PURCHASE_DLG, "coins-after-review");
    Tap("SpotCoinPurchaseView/closeButton");
    PassBothUnlocks();
    // With no coins Play leads to the coin offer again, which shows that the lobby's button
    // receives the tap.
    Tap("CareerCardView/playButton");
    Until(SPOT_COIN_PURCHASE_DLG);
}

TEST_F(LobbyPopups, TheUnlocksWaitForTheRewardOfTheCoinOffersVideo) {
    PrepareFifthGame(0);
    LaunchToFirstPopup();
    Tap("SpotCoinPurchaseView/watchAdButton", 30);
    Tap("closeAdButton");
    // The video's reward page has to be closed first; the unlocks may not open over it or ahead of
    // it.
    PassRewardPage();
    PassBothUnlocks();
}

TEST_F(LobbyPopups, TheUnlocksWaitForTheCoinOfferAfterAPuzzle) {
    PrepareFifthGame(0);
    LaunchToFirstPopup();
    // Makes the puzzle due, so that the chain opens it before the coin offer.
    PlayerPrefs::SetLong("puzzleTime", 0);
    Until(CPU);
    Wait(2);
    Back();
    Tap("SpotCoinPurchaseView/closeButton");
    PassBothUnlocks();
}

TEST_F(LobbyPopups, APuzzleThatClosesIntoTheLobbysNewRunLeavesItsChainToThatRun) {
    // With 5000 coins there is no coin offer, so the unlocks follow the puzzle directly.
    PrepareFifthGame(5000);
    LaunchToFirstPopup();
    PlayerPrefs::SetLong("puzzleTime", 0);
    Until(CPU);
    Wait(2);
    Back(); // the lobby that this loads starts the chain again, before the puzzle has told that it closed
    // Each unlock must come once. If the earlier run went on as well, its pop-ups would disturb
    // this order or the quiet lobby at the end.
    PassBothUnlocks();
}

TEST_F(LobbyPopups, AHotChestWithoutAVideoIsTriedAgainAndItsPowerPlayLeadsOnToTheWheel) {
    Prepare([](Server::Player& player) { player.info.gamesLost = 3; });
    LaunchToFirstPopup();
    Until(SPLASH);
    Get<IPreferencesModel>().gamesPlayedPerDay = 1;
    Get<IPreferencesModel>().minutesSpentToday = 25;
    Tap("FloatingHotChestOnboardingDlgView/okButton", 30);
    // Without fill the chest has no video to play, so tapping it must lead to the retry dialog.
    Get<HouseAds>().rewarded.hasFill = false;
    Wait(2);
    Tap("floatingHotChest");
    Reach(RV_RETRY_DLG, "retry");
    // Fill returns while the dialog is open, so that the retry finds a video.
    Get<HouseAds>().rewarded.hasFill = true;
    Tap("retryBtn");
    Tap("closeAdButton");
    Tap("selectPowerPlayReward");
    Reach(SPIN_WHEEL_UNLOCK_DLG, "power-play", 0.8);
    EXPECT_TRUE(Get<IPlayerModel>().IsFreePowerPlayAvailable());
}

TEST_F(LobbyPopups, AnIPhoneWithoutPermissionIsAskedOnce) {
    // Works on the running game, so it is called again after the restart, before the chain reaches
    // the permission dialog.
    const auto beAnIPhone = [this] {
        Get<IAppInfoModel>().operatingSystemCode = OperatingSystemCode::SYSINFO_OS_CODE_IOS;
        Get<NotificationTray>().permission = PermissionStatus::Undefined;
    };
    Prepare([](Server::Player& player) { player.coins = 0; });
    LaunchToFirstPopup();
    beAnIPhone();
    Reach(NOTIFICATION_PERMISSION_DLG, "permission");
    Tap("acceptButton");
    Until(SPOT_COIN_PURCHASE_DLG);

    Restart();
    // The permission is undefined once more, so only the memory of having asked can keep the
    // dialog from coming before the coin offer.
    beAnIPhone();
    Until(SPOT_COIN_PURCHASE_DLG);
}

/// A player who has been asked for a rating, and is past the sessions without ads.
class AdsAroundAGame : public OnlineJourney {
protected:
    // The account is changed before the launch, which reads it. The two models are changed after
    // it, once the game is running.
    void SetUp() override {
        Prepare([](Server::Player& player) { player.coins = 1000; });
        LaunchToLobby();
        Get<IPreferencesModel>().isRateAppDialogueFirstTimeShown = true;
        Get<IAdsSettingsModel>().sessionsBeforePregameAd = 0;
    }

    // A reference to the ad that the game itself uses, so a change to its fill or viewer affects
    // the next one shown.
    HouseFullScreenAd& Interstitial() { return Get<HouseAds>().interstitial; }
};

TEST_F(AdsAroundAGame, OneComesBeforeAComputerGameAndOneAfterIt) {
    SwipeToCard("CPUCardView");
    Tap("CPUCardView/playButton");
    Tap("startButton");
    UntilVisible("closeAdButton");
    Look("ads-before-computer");
    // The dialog is still the current view under the ad: the game starts only after the ad is
    // closed.
    EXPECT_EQ(CurrentView(), CPU_POWER_MODE);
    Tap("closeAdButton");
    Until(CPU);
    Wait(3);
    Look("ads-computer-game");

    Tap("menuButton");
    Tap("resignButton");
    // Either the reward offer or the results may be ready first after resigning. The offer is
    // declined if it is there, and both ways meet at the results.
    Until([this] { return IsTappable("declineButton") || IsTappable("CPUResultsMirrorDlgView/continueButton"); });
    if (IsTappable("declineButton")) Tap("declineButton");
    Tap("CPUResultsMirrorDlgView/continueButton");
    Tap("closeAdButton");
    Until(LOBBY);
    // Matches the whole list in order, so an extra ad fails the test as much as a missing one.
    EXPECT_THAT(Interstitial().shownPlacements, ElementsAre("Interstitial_pregame", "Interstitial_endgame"));
}

TEST_F(AdsAroundAGame, OneComesBeforeARatedGameAndOneAfterIt) {
    StartBotGame(ChessColor::WHITE, {"e7e5"});
    // Set after `StartBotGame`, when the pregame ad is already past. The one after the game then
    // stays until the test taps its close button.
    Interstitial().viewer = Viewer::Taps;
    Play({"e2e4"});
    AwaitTurn();
    ChooseFromMenu("resignButton");
    Tap("declineButton", 30);
    Tap("MatchResultsView/continueButton");
    Tap("ChampionshipNewRankDlgView/continueButton");
    Tap("closeAdButton");
    Until(LOBBY);
    EXPECT_THAT(Interstitial().shownPlacements, ElementsAre("Interstitial_pregame", "Interstitial_endgame"));
}

TEST_F(AdsAroundAGame, WithNoFillTheSearchStartsAfterAWaitThatIgnoresTheBackKey) {
    Interstitial().hasFill = false;
    Tap("CareerCardView/playButton");
    Tap("startButton");
    Wait(1);
    Look("ads-no-fill");
    // The wait's one spinner rings the dialog's crown; Start keeps its word.
    EXPECT_EQ(Node::Of(Layer::Overlays).Find("GenericProcessingView").GetText("overDialog"), "true");
    EXPECT_EQ(Node::Of(Layer::Dialogs).Find("SelectTimeModeView").Find("startButton").GetText("busy"), "false");
    Back();
    // The wait has now lasted about 2.5 seconds with the dialog still open. The search must follow
    // within one more.
    Wait(1.5);
    EXPECT_EQ(CurrentView(), SELECT_TIME_MODE);
    Until(MULTIPLAYER_FIND_DLG, 1);
    AwaitStart(40);
    Wait(1);
    Back();
    // The key was ignored only during the wait; in the running game it asks whether to leave.
    EXPECT_EQ(CurrentView(), MULTIPLAYER_EXIT_DLG);
}

// The dialog is dimmed once, its start button keeps its word, and the wait's one spinner stands on a card.
TEST_F(AdsAroundAGame, WithNoFillTheComputerGameStartsAfterAWaitOverItsDialog) {
    Interstitial().hasFill = false;
    SwipeToCard("CPUCardView");
    Tap("CPUCardView/playButton");
    Tap("startButton");
    Wait(1);
    Look("ads-no-fill-computer");
    EXPECT_EQ(CurrentView(), CPU_POWER_MODE);
    EXPECT_EQ(Node::Of(Layer::Overlays).Find("GenericProcessingView").GetText("overDialog"), "true");
    EXPECT_EQ(Node::Of(Layer::Dialogs).Find("CPUPowerModeView").Find("startButton").GetText("busy"), "false");
    Until(CPU, 10);
}

TEST_F(AdsAroundAGame, TheLobbysChestHearsOfAVideoThatHasLoaded) {
    std::vector<AdPlacements> available;
    Owner listener;
    // Listens before the chest is touched, so no announcement is missed. Exactly one is expected,
    // for the chest's own placement.
    listener.Listen(Get<RewardedVideoAvailableSignal>(), [&](AdPlacements where) { available.push_back(where); });
    Tap("chestButton");
    Tap("skipAdButton");
    Wait(2);
    EXPECT_THAT(available, ElementsAre(AdPlacements::Rewarded_lobby_chest));
}

} // namespace
} // namespace Quorvex
