#include "contracts/economy/PrizeWheelState.h"
#include "contracts/lobby/LobbySignals.h"
#include "contracts/navigation/INavigatorModel.h"
#include "features/economy/spin-wheel/PickerWheelView.h"
#include "journeys/store/StoreJourney.h"
#include "utils/TimeUtil.h"

#include <cmath>

namespace Quorvex {
namespace {

using enum NavigatorViewId;

class SpinWheel : public StoreJourney {
protected:
    void LaunchToTheUnlockShow() {
        Prepare([](Server::Player& player) {
            player.info.gamesLost = 30;
            player.coins = 2000;
            player.gems = 0;
        });
        LaunchToFirstPopup();
        Until(SPIN_WHEEL_UNLOCK_DLG);
    }

    /// The piece that is drawn under the pointer: its picture and its text.
    std::pair<std::string, std::string> PieceUnderThePointer() {
        const Node wheel = Node::Of(Layer::Dialogs).Find("wheelDisc");
        for (const Node& piece : wheel.Children()) {
            if (!piece.Has("pieceLabel")) continue;
            if (std::abs(std::remainder(wheel.Rotation() + piece.Rotation(), 360)) < 17)
                return {piece.GetText("art"), piece.GetText("text")};
        }
        throw std::runtime_error("The pointer is on an edge");
    }
};

TEST_F(SpinWheel, StopsOnThePieceThatIsPaidAndCannotSpinAgainBeforeItsTime) {
    LaunchToTheUnlockShow();
    Wait(3);
    Look("wheel-locked");
    Wait(4);
    Look("wheel-unlocked");
    Until(SPIN_WHEEL_DLG, 2);
    Wait(0.5);
    Look("wheel");
    Open("SpinWheelView/closeButton", LOBBY);
    Open("spinWheelButton", SPIN_WHEEL_DLG);

    Tap("spinButton");
    Wait(8.2);
    Back();
    EXPECT_EQ(CurrentView(), SPIN_WHEEL_DLG);
    EXPECT_FALSE(IsTappable("SpinWheelView/closeButton"));
    const auto [art, amount] = PieceUnderThePointer();
    Look("wheel-stopped");
    Until(SPIN_WHEEL_REWARD_DLG);
    Wait(3);
    Look("wheel-prize");
    std::string digits = amount;
    std::erase(digits, ',');
    ExpectBalance(2000 + (art == "Coin" ? std::stoi(digits) : 0), art == "Gem" ? std::stoi(digits) : 0);

    // Continue leads back to the wheel at once.
    Tap("SpinWheelRewardDlgView/continueButton");
    EXPECT_EQ(CurrentView(), SPIN_WHEEL_DLG);
    EXPECT_THAT(Get<INavigatorModel>().viewStack, testing::ElementsAre(LOBBY, SPIN_WHEEL_DLG));
    Wait(0.5);
    EXPECT_FALSE(IsTappable("spinButton"));
    // The wheel went as the prize hid it, and is made again where it came to rest.
    EXPECT_EQ(PieceUnderThePointer(), std::pair(art, amount));
    Open("SpinWheelView/closeButton", LOBBY);
    // Back in the lobby the wheel goes.
    Wait(1);
    EXPECT_FALSE(Node::Of(Layer::Dialogs).Has("SpinWheelView"));
    RestartToLobby();
    Tap("spinWheelButton");
    Wait(1);
    EXPECT_FALSE(IsVisible("spinButton"));
}

TEST_F(SpinWheel, AWheelHiddenWhileItTurnsGoesOnceItHasStoppedAndPaysOnce) {
    server->Configure("economy.json", R"({"spinWheel": {"freeRewards": [
        {"type": "coins", "value": 25000, "probability": 0, "color": "#FFFFFF", "label": ""},
        {"type": "gems", "value": 24, "probability": 1, "color": "#5FD0FF", "label": ""}]}})");
    LaunchToTheUnlockShow();
    Until(SPIN_WHEEL_DLG, 9);
    Wait(0.5);
    Tap("spinButton");
    Wait(1);
    // The session starts over in the lobby while the wheel turns, as after a long absence.
    Navigate(NavigatorEvent::SHOW_RECONNECTING);
    Get<LoadLobbySignal>().Dispatch();
    Until(LOBBY);
    Wait(1);
    ASSERT_TRUE(Get<PrizeWheelState>().isSpinning);
    EXPECT_FALSE(IsVisible("SpinWheelView/pickerWheel"));
    EXPECT_TRUE(Node::Of(Layer::Dialogs).Has("SpinWheelView"));

    // It stops out of sight and announces its prize, and goes without being shown again.
    Until(SPIN_WHEEL_REWARD_DLG, PickerWheelView::SPIN_SECONDS);
    Wait(0.5);
    EXPECT_FALSE(Node::Of(Layer::Dialogs).Has("SpinWheelView"));
    ExpectBalance(2000, 24);
    Until(SPIN_WHEEL_DLG, 10);
    Wait(0.5);
    EXPECT_FALSE(IsTappable("spinButton"));
    ExpectBalance(2000, 24);
}

TEST_F(SpinWheel, AFailedClaimShowsNoPrizeAndLetsThePlayerLeave) {
    server->Configure("economy.json", R"({"spinWheel": {"freeRewards": [
        {"type": "coins", "value": 25000, "probability": 0, "color": "#FFFFFF", "label": ""},
        {"type": "gems", "value": 4, "probability": 0, "color": "#5FD0FF", "label": "Lucky"},
        {"type": "gems", "value": 24, "probability": 1, "color": "#FFFFFF", "label": ""}]}})");
    LaunchToTheUnlockShow();
    server->Fail("freeSpin");
    Tap("spinButton");
    UntilVisible("claimFailedTooltip");
    Look("wheel-failed");
    EXPECT_TRUE(IsVisible("25K"));
    EXPECT_TRUE(IsVisible("Lucky"));
    Open("SpinWheelView/closeButton", LOBBY);
    ExpectBalance(2000, 0);
}

TEST_F(SpinWheel, WithoutAFreeSpinTheUnlockShowEndsInTheLobbyAndLetsItsDialogGo) {
    Prepare([](Server::Player& player) {
        player.economy.freeSpinTimestamp = TimeUtil::unixTimestampMilliseconds() + 3'600'000;
    });
    LaunchToTheUnlockShow();
    Wait(1);
    const int duringTheShow = Automation::CountItems();
    const int ofTheDialog = Automation::CountItemsUnder(Node::Of(Layer::Dialogs).Find("SpinWheelUnlockView"));
    // The lobby meanwhile makes the screens that it leads to, ahead of their first openings.
    const auto madeAhead = [] {
        const Node screens = Node::Of(Layer::Screens);
        int items = Automation::CountItemsUnder(Node::Canvas().Find("Nursery"));
        for (const char* screen : {"ShopView", "InventoryView", "LeaderboardView", "FriendsView"})
            if (screens.Has(screen)) items += Automation::CountItemsUnder(screens.Find(screen));
        return items;
    };
    const int aheadDuringTheShow = madeAhead();
    Until(LOBBY, 9);
    Wait(1);
    // Seen once in a player's life, it keeps neither its items nor its pictures.
    EXPECT_FALSE(Node::Of(Layer::Dialogs).Has("SpinWheelUnlockView"));
    EXPECT_LE(Automation::CountItems() - (madeAhead() - aheadDuringTheShow), duringTheShow - ofTheDialog);
    Open("shopButton", SHOP);
}

} // namespace
} // namespace Quorvex
