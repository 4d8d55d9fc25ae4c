/*
 * Checks the inventory screen, the dialog for choosing a set and the offer of a single item. Items
 * are earned by watching videos or bought with gems, and the checks compare the widgets with the
 * server's player record and the daily counts. For sets, the tests count or fail the server's
 * requests to see when a choice is saved and when a set is downloaded. Restarts show which of
 * these choices last.
 */
#include "contracts/economy/SpotPurchaseSignals.h"
#include "contracts/models/IPreferencesModel.h"
#include "journeys/store/StoreJourney.h"
#include "widgets/board/SkinRefs.h"

#include <gmock/gmock.h>

namespace Quorvex {
namespace {

using enum NavigatorViewId;

// These request names are passed to the server, which counts the requests under that name or makes
// them fail.
constexpr char SAVE[] = "UpdateActiveInventory";
constexpr char DOWNLOAD[] = "GetSasUrl";

class Inventory : public StoreJourney {
protected:
    std::string SetOnShow() { return Get<SkinRefs>().Current().skinName; }
    // The at() calls throw when a group or key is missing, so a count that was never written fails
    // the test instead of reading as zero.
    int DailyCount(const char* group, const char* key) {
        return Get<IPreferencesModel>().dailyResourceManager.at(group).at(key);
    }
};

TEST_F(Inventory, AThirdVideoGrantsOneHintAndGemsBuyAnother) {
    // One point is already there, so two videos complete the three that a hint costs: 2/3 after
    // the first and 3/3 after the second.
    Prepare([](Server::Player& player) { player.inventory["SpecialItemHintPoints"] = 1; });
    LaunchWith(2000, 3);
    Open("inventoryButton", INVENTORY);
    WatchVideo("SpecialItemHint/watchAdButton");
    Wait(2);
    EXPECT_EQ(TextOf("SpecialItemHint/videoPoints"), "2/3");
    Look("inventory");

    WatchVideo("SpecialItemHint/watchAdButton");
    // The full bar is shown before the hint is paid out: the count is still 0 at 3/3. About 1.5 s
    // later the bar is back at 0/3 and the count is 1.
    Until([this] { return TextOf("SpecialItemHint/videoPoints") == "3/3"; });
    EXPECT_EQ(TextOf("SpecialItemHint/itemCount"), "0");
    Wait(1.5);
    EXPECT_EQ(TextOf("SpecialItemHint/videoPoints"), "0/3");
    EXPECT_EQ(TextOf("SpecialItemHint/itemCount"), "1");
    EXPECT_EQ(OnServer().Amount("SpecialItemHint"), 1);
    EXPECT_EQ(OnServer().Amount("SpecialItemHintPoints"), 0);
    // The daily count goes up per hint obtained and not per video, so two videos here give 1.
    EXPECT_EQ(DailyCount(PrefKeys::RESOURCE_VIDEOS, "SpecialItemHint"), 1);

    Tap("SpecialItemHint/buyButton");
    Wait(1);
    Look("inventory-bought");
    EXPECT_EQ(TextOf("SpecialItemHint/itemCount"), "2");
    EXPECT_FALSE(IsTappable("SpecialItemHint/buyButton"));
    EXPECT_EQ(DailyCount(PrefKeys::RESOURCE_GEMS, "SpecialItemHint"), 1);
    // The hint took all 3 gems, and the coins are untouched.
    ExpectBalance(2000, 0);
}

TEST_F(Inventory, OnlyAChangedSetIsSavedAndItSurvivesQuittingOnThatScreen) {
    LaunchToLobby();
    Open("inventoryButton", INVENTORY);
    // Leaving the screen after this tap sends no save, because the set in use has not changed.
    Tap("SkinWood");
    Open("homeButton", LOBBY);
    EXPECT_EQ(server->Requests(SAVE), 0);

    Open("inventoryButton", INVENTORY);
    Tap("SkinForest");
    EXPECT_TRUE(IsVisible("SkinForest/tick"));
    EXPECT_FALSE(IsVisible("SkinWood/tick"));
    // The game goes to the background with the inventory still open, so the save cannot depend on
    // leaving the screen. Exactly one request is expected.
    Pause();
    Resume();
    Wait(1);
    EXPECT_EQ(server->Requests(SAVE), 1);

    RestartToLobby();
    StartComputerGame(ChessColor::WHITE);
    // After the restart the white king's sprite must come from the saved set, first in a computer
    // game and then in an online one.
    EXPECT_EQ(Get<SkinRefs>().Piece('K').Name(), "skins/SkinForest/wK");
    Look("set-forest");

    RestartToLobby();
    StartBotGame(ChessColor::WHITE, {});
    EXPECT_EQ(Get<SkinRefs>().Piece('K').Name(), "skins/SkinForest/wK");
    Look("set-forest-online");
}

TEST_F(Inventory, ASetIsDownloadedOnceAndAFailedDownloadGivesWood) {
    LaunchToLobby();
    Open("inventoryButton", INVENTORY);
    Tap("SkinDark");
    server->Fail(DOWNLOAD);
    Tap("SkinRoyal");
    // The fallback is SkinWood, not the SkinDark that was chosen just before.
    Until([this] { return SetOnShow() == "SkinWood"; });
    EXPECT_FALSE(IsVisible("InventoryView/processing"));

    server->StopFailing();
    Tap("SkinRoyal");
    Until([this] { return SetOnShow() == "SkinRoyal"; });
    Open("homeButton", LOBBY);

    // With downloads failing and their count unchanged after the restart, SkinRoyal can only come
    // from what the first download left on the device.
    server->Fail(DOWNLOAD);
    const int downloads = server->Requests(DOWNLOAD);
    RestartToLobby();
    Until([this] { return SetOnShow() == "SkinRoyal"; });
    EXPECT_EQ(server->Requests(DOWNLOAD), downloads);
}

TEST_F(Inventory, TheSetDialogSavesOnlyWhenItIsApplied) {
    LaunchToLobby();
    Navigate(NavigatorEvent::SHOW_THEME_SELECTION_DLG);
    Tap("SkinDark");
    // The list opens at its top, so scrolling up becomes possible only after a scroll down.
    EXPECT_FALSE(IsTappable("scrollUpButton"));
    Tap("scrollDownButton");
    EXPECT_TRUE(IsTappable("scrollUpButton"));
    Look("set-dialog");
    Open("ThemeSelectionView/closeButton", LOBBY);
    // SkinDark was tapped, but closing the dialog drops the choice and sends nothing.
    EXPECT_EQ(server->Requests(SAVE), 0);

    Navigate(NavigatorEvent::SHOW_THEME_SELECTION_DLG);
    Tap("SkinMarble");
    Open("applyButton", LOBBY);
    EXPECT_EQ(OnServer().activeSkinId, "SkinMarble");
}

TEST_F(Inventory, TheAnnouncementOfNewSetsLeadsHere) {
    LaunchToLobby();
    Navigate(NavigatorEvent::SHOW_NEW_SKIN_ANNOUNCEMENT_DLG);
    Wait(0.5);
    Look("new-sets");
    // The first showing is declined and leads to the lobby. The second is accepted and leads to
    // the inventory.
    Open("noThanksButton", LOBBY);
    Navigate(NavigatorEvent::SHOW_NEW_SKIN_ANNOUNCEMENT_DLG);
    Open("buyNowButton", INVENTORY);
}

TEST_F(Inventory, TheOfferOfOneItemReportsHowItWasObtained) {
    LaunchWith(2000, 5);
    Open("inventoryButton", INVENTORY);
    Owner spy;
    std::vector<std::string> reports;
    // Each report joins the purpose given to the offer with the way of paying, "rv" for videos or
    // "gems".
    spy.Listen(Get<SpotInventoryPurchaseCompletedSignal>(),
               [&](const std::string& purpose, const std::string& way) { reports.push_back(purpose + " " + way); });
    const auto offer = [this] { Get<LoadSpotInventorySignal>().Dispatch({"SpecialItemTicket", "tournament"}); };

    offer();
    // Closing the offer reports nothing, which is why the list checked below has two entries for
    // its three showings.
    Open("SpotInventoryView/closeButton", INVENTORY);
    offer();
    WatchVideo("SpotInventoryView/watchAdButton");
    Wait(2);
    EXPECT_EQ(TextOf("SpotInventoryView/videoPoints"), "1/2");
    Look("spot-inventory");
    WatchVideo("SpotInventoryView/watchAdButton");
    // The second video completes the 2 that a ticket needs, and the offer then closes by itself.
    Until(INVENTORY);
    offer();
    Open("gemsButton", INVENTORY);

    EXPECT_THAT(reports, testing::ElementsAre("tournament rv", "tournament gems"));
    EXPECT_EQ(OnServer().Amount("SpecialItemTicket"), 5);
    EXPECT_EQ(DailyCount(PrefKeys::RESOURCE_GEMS, "SpecialItemTicket"), 1);
    // The gem purchase took all 5 gems. The ticket earned by videos cost none.
    ExpectBalance(2000, 0);
}

TEST_F(Inventory, AnItemBegunOnItsPanelAndFinishedInTheOfferIsCountedOnce) {
    LaunchToLobby();
    Open("inventoryButton", INVENTORY);
    WatchVideo("SpecialItemTicket/watchAdButton");
    Wait(2);
    // The panel and the offer share their progress: one video on each makes the two that a ticket
    // needs, and the finished ticket counts once.
    Get<LoadSpotInventorySignal>().Dispatch({"SpecialItemTicket", "tournament"});
    WatchVideo("SpotInventoryView/watchAdButton");
    Until(INVENTORY);
    EXPECT_EQ(DailyCount(PrefKeys::RESOURCE_VIDEOS, "SpecialItemTicket"), 1);
}

} // namespace
} // namespace Quorvex
