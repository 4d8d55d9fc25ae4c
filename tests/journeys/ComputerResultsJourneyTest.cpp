#include "contracts/cpu/ICPUGameModel.h"
#include "contracts/economy/RewardDlgSignals.h"
#include "contracts/models/IPlayerModel.h"
#include "core/Clock.h"
#include "journeys/ChessJourney.h"
#include "server/World.h"

namespace Quorvex {
namespace {

using V = NavigatorViewId;

class ComputerResultsJourney : public ChessJourney {
protected:
    /// Runs that long, and fails where a flying coin or gem of the results shows beyond the panel's sides.
    void WaitWithTheFlightsInsideThePanel(double seconds) {
        const Node dialog = Node::Of(Layer::Dialogs).Find("CPUResultsMirrorDlgView");
        const Node panel = dialog.Find("dialogCard");
        int seen = 0;
        for (double waited = 0; waited < seconds; waited += 0.05) {
            Wait(0.05);
            for (const Node& picture : dialog.Find("particles").Children()) {
                if (!picture.IsActive() || picture.Alpha() <= 0 || picture.GetText("name").empty()) continue;
                ++seen;
                const float reach = std::abs(panel.FromWorld(picture.WorldPosition()).x) + picture.Size().x / 2;
                ASSERT_LE(reach, panel.Size().x / 2) << picture.GetText("name") << " after " << waited << " s";
            }
        }
        flightsSeen += seen;
    }

    int flightsSeen = 0;
};

TEST_F(ComputerResultsJourney, AWinAnnouncesTheLevelAndItsVideoFillsAGoldChest) {
    LaunchToLobby();
    std::optional<RewardDlgV2VO> chest;
    Owner listener;
    listener.Listen(Get<UpdateRewardDlgV2ViewSignal>(), [&](const RewardDlgV2VO& reward) { chest = reward; });

    ScriptComputer({"f7f6", "g7g5"});
    StartComputerGame(ChessColor::WHITE, true);
    for (const char* move : {"e2e4", "d2d4", "d1h5"}) {
        TapMove(move);
        AwaitComputer();
    }
    // The board dims before the results come, and the banner with it.
    Wait(0.2);
    Look("results-board-dims");
    WaitWithTheFlightsInsideThePanel(2.8);
    Look("results-won");
    // The panel shows from the start what it will count up and announce.
    for (const char* coming : {"coinsAmount", "gemsAmount", "unlockedLevelText"})
        EXPECT_TRUE(IsVisible(coming)) << coming;
    WaitWithTheFlightsInsideThePanel(1.4);
    EXPECT_GT(flightsSeen, 0);
    Wait(3.4);
    Look("results-level");
    EXPECT_EQ(TextOf("unlockedLevelText"), "Level 2 Unlocked");

    Until(V::CPU_RV_VICTORY_DLG);
    const auto before = OnServer();
    Wait(0.5);
    Look("results-victory-offer");
    EXPECT_THAT(TextOf("countDownTimer"), testing::MatchesRegex("Expires in 00:[0-9][0-9]"));
    Tap("watchVideoButton");
    Tap("closeAdButton", 60);
    Until([&] { return chest.has_value(); });
    Wait(1);

    const auto& game = Get<CPU::ICPUGameModel>();
    EXPECT_EQ(chest->chestType, RewardDlgV2VO::ChestType::CPUGold);
    EXPECT_EQ(chest->Rewards.at(0).Quantity, game.rvGems);
    EXPECT_EQ(OnServer().gems, before.gems + game.rvGems);
    EXPECT_EQ(OnServer().coins, before.coins + game.rvCoins);

    for (std::size_t page = 0; page < chest->Rewards.size(); ++page) {
        Wait(4);
        Tap("RewardDlgV2View/continueButton");
    }
    Tap("CPUResultsMirrorDlgView/continueButton");
    Until(V::LOBBY);
}

// The server has just paid a game of the player's elsewhere, and pays no other for a while: the player is told so.
TEST_F(ComputerResultsJourney, AnEndThatTheServerRefusesIsToldToThePlayer) {
    LaunchToLobby();
    const auto before = OnServer();
    ScriptComputer({"f7f6", "g7g5"});
    StartComputerGame(ChessColor::WHITE);
    for (const char* move : {"e2e4", "d2d4"}) {
        TapMove(move);
        AwaitComputer();
    }
    Prepare([](Server::Player& player) { player.entitlements.computerGameAt = Clock::UtcMilliseconds() + 3'600'000; });
    TapMove("d1h5");
    Until([&] { return IsVisible("notificationTitle"); }, 30, "the player to be told");
    EXPECT_EQ(TextOf("notificationTitle"), "This game was not rated or paid");
    EXPECT_EQ(TextOf("notificationBody"), "Too many games were paid in a short time. Try again in a few minutes.");
    Wait(0.5);
    Look("results-refused");
    EXPECT_EQ(OnServer().coins, before.coins);
    // The results count up no winnings that were refused, and offer no video, which the server would not pay either.
    EXPECT_FALSE(IsVisible("coinsAmount"));
    EXPECT_FALSE(IsVisible("Victory rewards"));
    bool offered = false;
    Until([&] {
        offered |= CurrentView() == V::CPU_RV_VICTORY_DLG;
        return IsTappable("CPUResultsMirrorDlgView/continueButton");
    });
    EXPECT_FALSE(offered);
}

// A computer game's grant that the server does not answer is kept with the game's moves and paid after a restart.
TEST_F(ComputerResultsJourney, AGrantThatDidNotLandIsPaidAfterARestart) {
    LaunchToLobby();
    const auto before = OnServer();
    server->Fail("AddCurrency");
    ScriptComputer({"f7f6", "g7g5"});
    StartComputerGame(ChessColor::WHITE);
    for (const char* move : {"e2e4", "d2d4", "d1h5"}) {
        TapMove(move);
        AwaitComputer();
    }
    Until(V::CPU_RV_VICTORY_DLG, 90);
    const auto coins = server->Real().world->config.game.Common.cpuModeRewards.at("1").coins;
    ASSERT_GT(coins, 0);
    EXPECT_EQ(OnServer().coins, before.coins);

    server->StopFailing();
    Restart();
    Until(V::LOBBY, 60);
    Until([&] { return OnServer().coins == before.coins + coins; }, 60, "the kept grant to land");
    Until([&] { return Get<IPlayerModel>().coins == before.coins + coins; }, 30, "the lobby to show it");
}

// A locked level played for a video is not opened by the server, which pays nothing for it nor for a video after it.
TEST_F(ComputerResultsJourney, AWinThatTheServerDidNotOpenShowsNoWinnings) {
    LaunchToLobby();
    const auto before = OnServer();
    const int grants = server->Requests("AddCurrency");
    Get<CPU::ICPUGameModel>().cpuStrength = 2;
    ScriptComputer({"f7f6", "g7g5"});
    StartComputerGame(ChessColor::WHITE);
    for (const char* move : {"e2e4", "d2d4", "d1h5"}) {
        TapMove(move);
        AwaitComputer();
    }
    Wait(6);
    Look("results-won-unopened");
    // Winnings that are not paid are not shown as nought.
    EXPECT_FALSE(IsVisible("coinsAmount"));
    EXPECT_FALSE(IsVisible("gemsAmount"));
    EXPECT_FALSE(IsVisible("Victory rewards"));
    EXPECT_EQ(server->Requests("AddCurrency"), grants);
    EXPECT_EQ(Get<IPlayerModel>().coins, before.coins);
    EXPECT_EQ(OnServer().coins, before.coins);

    // Nor is a video offered, which the server would not pay either.
    bool offered = false;
    Until([&] {
        offered |= CurrentView() == V::CPU_RV_VICTORY_DLG;
        return IsTappable("CPUResultsMirrorDlgView/continueButton");
    });
    EXPECT_FALSE(offered);
    Wait(1.5);
    Look("results-won-unopened-continue");
    Tap("CPUResultsMirrorDlgView/continueButton");
    Until(V::LOBBY);
}

} // namespace
} // namespace Quorvex
