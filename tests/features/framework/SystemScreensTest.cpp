/*
 * Drives the system screens of a running shell by sending the signals and navigator events that
 * open them, then reads back what is on display. A test launches the shell, moves virtual time so
 * that timers can run, taps elements by name and compares texts, the current view or the calls
 * list. That list also receives what the fakes were asked, so tests that compare it whole start
 * recording or tapping only after the lobby is reached.
 */
#include "features/framework/ShellFixture.h"

#include "contracts/ads/AdSignals.h"
#include "contracts/app/SystemScreenSignals.h"
#include "contracts/backend/ConnectionSignals.h"
#include "contracts/launch/LaunchPrefs.h"
#include "contracts/models/IAppInfoModel.h"
#include "contracts/models/ISettingsModel.h"
#include "platform/device/IDeviceShell.h"

namespace Quorvex {
namespace {

using enum NavigatorEvent;
using testing::ElementsAre;

struct SystemScreens : ShellFixture {
    // Consent is stored before any launch, because a new player's consent screen would otherwise
    // come before the sign-in attempt that Launch() runs up to.
    SystemScreens() { LaunchPrefs::SetTermsAndConditionsAccepted(true); }

    // Fills the same dialog twice, so that a tap on yes also shows which request won: "second" has
    // to be logged without "first".
    void OpenConfirmDialog() {
        Navigate(SHOW_CONFIRM_DLG);
        for (const std::string name : {"first", "second"}) {
            // The name is captured by copy, since the action runs on a later tap, when the loop
            // variable is gone.
            Send<UpdateConfirmDlgSignal>(ConfirmDlgVO{"Invitation expired", "Your friend is no longer waiting.", "OK",
                                                      [this, name] { calls.push_back(name); }});
        }
        Clock::Advance(1);
    }
};

TEST_F(SystemScreens, AnOutdatedClientIsHeldAtTheUpdateScreen) {
    Launch();
    Get<IAppInfoModel>().androidURL = "https://quorvex.example/store";
    Send<AppUpdateSignal>(true);
    // Neither 35 seconds of waiting nor the back key may get past the screen: the button still
    // answers afterwards, and signIns keeps the single attempt made by Launch().
    Clock::Advance(35);
    Navigate(BACK_KEY);
    Look("update");
    Tap("updateBtn");
    EXPECT_THAT(Get<IDeviceShell>().openedUrls, ElementsAre("https://quorvex.example/store"));
    EXPECT_EQ(signIns.size(), 1u);
}

TEST_F(SystemScreens, MaintenanceEndsTheWatchdogAndStaysVisible) {
    Launch();
    Get<ISettingsModel>().maintenanceMessage = "We are polishing the pieces.";
    Navigate(SHOW_MAINTENANCE_SCREEN);
    // The sign-in from Launch() is left unanswered, so 65 seconds would give a live watchdog time
    // to start another one; the count of one rules that out.
    Clock::Advance(65);
    EXPECT_TRUE(Shows("We are polishing the pieces."));
    EXPECT_EQ(signIns.size(), 1u);
    Look("maintenance");
}

TEST_F(SystemScreens, TheMaintenanceWarningCountsDownAndBecomesThePanel) {
    LaunchToLobby();
    auto& settings = Get<ISettingsModel>();
    settings.maintenanceMessage = "Closed";
    settings.maintenanceWarningMessege = "Maintenance in";
    settings.maintenanceWarningBgColor = "EBA83D";
    // 5,430,000 ms is 1 h 30 min 30 s. One second later 1 h 30 min 29 s remain, so the label reads
    // 1h 30m with room to spare.
    settings.maintenanceWarningTimeStamp = Clock::UtcMilliseconds() + 5'430'000;
    Send<ShowMaintenanceViewSignal>(2);
    Clock::Advance(1);
    EXPECT_TRUE(Shows("Maintenance in 1h 30m"));
    Look("maintenance-warning");
    // With the second already spent this reaches 5431 s, just past the stamp at 5430 s, where the
    // closing message has to replace the countdown.
    Clock::Step(5430);
    EXPECT_TRUE(Shows("Closed"));
}

TEST_F(SystemScreens, TheBannerComesBackAfterAReconnectionOnlyInAGame) {
    LaunchToLobby();
    // Recording starts in the lobby, so banner changes made while launching are not in the list.
    // The bool is written as a number: 0 for off, 1 for on.
    Record<ToggleBannerSignal>("banner");
    Send<ReconnectViewEnableSignal>(true);
    EXPECT_TRUE(Shows("Reconnecting..."));
    Look("reconnecting");
    Send<ReconnectViewEnableSignal>(false);
    EXPECT_FALSE(Shows("Reconnecting..."));
    Send<RequestToggleBannerSignal>();
    EXPECT_THAT(TakeCalls(), ElementsAre("banner 0"));

    // The same signals now go out inside a game. The three sent from here must produce two
    // dispatches, both switching the banner on.
    Navigate(SHOW_CPU);
    Get<IAppInfoModel>().gameMode = GameMode::CPU;
    Send<ReconnectViewEnableSignal>(false);
    Send<RequestToggleBannerSignal>();
    Get<IAppInfoModel>().isReconnecting = DisconnectStates::SHORT_DISCONNECT;
    Send<RequestToggleBannerSignal>();
    EXPECT_THAT(calls, ElementsAre("banner 1", "banner 1"));
}

TEST_F(SystemScreens, TheConfirmDialogRunsOnlyItsLatestActionAndClosesOnNo) {
    LaunchToLobby();
    OpenConfirmDialog();
    Look("confirm");
    Tap("yesButton");
    EXPECT_THAT(calls, ElementsAre("second"));
    // A tap on yes runs the action but leaves the dialog open, so it takes this second tap to
    // return to the lobby.
    Tap("closeButton");
    EXPECT_EQ(CurrentView(), NavigatorViewId::LOBBY);
    EXPECT_FALSE(Shows("Invitation expired"));
}

TEST_F(SystemScreens, TheProcessingOverlayAndTheBlockerSwallowTapsAndKeepNoCount) {
    LaunchToLobby();
    OpenConfirmDialog();
    // Both signals derive from Signal<bool>, so pointers to the base let one loop put each cover
    // through the same steps.
    Signal<bool>* const covers[] = {&Get<ShowGenericProcessingSignal>(), &Get<ChessboardBlockerEnableSignal>()};
    for (Signal<bool>* cover : covers) {
        cover->Dispatch(true);
        // Shown twice and hidden once: a cover that counted its requests would stay up and swallow
        // the second tap as well. Only the tap after the hide may log "second", and the dialog is
        // still open for the next cover.
        cover->Dispatch(true);
        Tap("yesButton");
        cover->Dispatch(false);
        Tap("yesButton");
        EXPECT_THAT(TakeCalls(), ElementsAre("second"));
    }
}

TEST_F(SystemScreens, TheNewVersionDialogCloses) {
    LaunchToLobby();
    Navigate(SHOW_NEW_UPDATE_ANNOUNCEMENT_DLG);
    Clock::Advance(1);
    Look("new-version");
    Tap("okButton");
    EXPECT_EQ(CurrentView(), NavigatorViewId::LOBBY);
}

TEST_F(SystemScreens, TheGemsTooltipHidesItself) {
    LaunchToLobby();
    Navigate(SHOW_SPOT_PURCHASE);
    // The text is read before the clock moves, and three seconds without a tap are enough to
    // remove it.
    EXPECT_TRUE(Shows("Not enough gems"));
    Look("not-enough-gems");
    Clock::Advance(3);
    EXPECT_FALSE(Shows("Not enough gems"));
}

} // namespace
} // namespace Quorvex
