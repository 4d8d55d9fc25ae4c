/*
 * Drives the shell from launch to sign-in and consent on a clock that the tests move by hand, with
 * the services around it faked. A test launches, advances time or answers a promise in signIns,
 * and then reads the screen texts and the recorded calls. The three fixture names are aliases of
 * one type and only group the tests. What was recorded stays across launches within a test, so
 * counts span them unless a test empties the list.
 */
#include "features/framework/ShellFixture.h"

#include "contracts/app/AppSignals.h"
#include "contracts/backend/BackendSignals.h"
#include "contracts/launch/LaunchPrefs.h"
#include "platform/device/IDeviceShell.h"
#include "platform/net/Reachability.h"
#include "platform/storage/PlayerPrefs.h"

namespace Quorvex {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;

using Loader = ShellFixture;
using SignIn = ShellFixture;
using Consent = ShellFixture;

TEST_F(Loader, RestartsAStalledLaunchEveryThirtySecondsAndCountsItOnce) {
    LaunchPrefs::SetTermsAndConditionsAccepted(true);
    Launch();
    Clock::Advance(7.5);
    EXPECT_TRUE(Shows("50%"));
    Look("loader");
    // Brings the time since Launch returned to 29.5 seconds, just short of the restart. The next
    // 0.55 seconds cross the thirty-second mark, which the bar's return to 0% and a second sign-in
    // show.
    Clock::Advance(22);
    EXPECT_TRUE(Shows("99%"));
    EXPECT_EQ(signIns.size(), 1u);
    EXPECT_EQ(Count("product onboarding_launch_bar_full"), 1);

    Clock::Advance(0.55);
    EXPECT_TRUE(Shows("0%"));
    EXPECT_EQ(signIns.size(), 2u);
    Clock::Advance(30.1);
    EXPECT_EQ(signIns.size(), 3u);
    // The restarts count as one launch: had each raised the counter, this third sign-in would no
    // longer be in the first session.
    EXPECT_TRUE(LaunchPrefs::IsFirstSession());

    Record<ReceptionSignal>("reception");
    // The front promise belongs to the first attempt, whose context two restarts have replaced.
    // Its late success must not start the reception, while the answer to the newest attempt must.
    signIns.front().Dispatch(BackendResult::SUCCESS);
    EXPECT_EQ(Count("reception 0"), 0) << "the answer was for a context that is gone";
    signIns.back().Dispatch(BackendResult::SUCCESS);
    EXPECT_EQ(Count("reception 0"), 1);
}

TEST_F(Loader, WaitsForTheNetworkThroughTheWatchdogAndThenLoadsOnce) {
    LaunchPrefs::SetTermsAndConditionsAccepted(true);
    Reachability::SetReachable(false);
    Launch();
    // Long enough for two periods of thirty seconds, so the wait is shown to outlast the restarts
    // without a sign-in.
    Clock::Advance(65);
    EXPECT_TRUE(Shows("Waiting for an internet connection..."));
    EXPECT_THAT(signIns, IsEmpty());
    Look("loader-offline");

    Reachability::SetReachable(true);
    // Stays under thirty seconds, so no further restart can add a second sign-in to the one
    // expected.
    Clock::Advance(29);
    EXPECT_FALSE(Shows("Waiting for an internet connection..."));
    EXPECT_EQ(signIns.size(), 1u);
}

TEST_F(Loader, EndsWithTheSplashAsTheMusicStarts) {
    LaunchPrefs::SetTermsAndConditionsAccepted(true);
    Launch();
    Navigate(NavigatorEvent::SHOW_LOBBY);
    // Longer than a whole period of thirty seconds: a watchdog still running after the lobby
    // opened would have caused a second sign-in.
    Clock::Advance(40);
    EXPECT_EQ(Count("audio.PlayMusic"), 1);
    EXPECT_FALSE(Shows("QUORVEX"));
    EXPECT_EQ(signIns.size(), 1u);
}

TEST_F(Loader, APlayerIsNewForTwoLaunchesUnlessPreferencesWereThere) {
    Launch();
    EXPECT_TRUE(LaunchPrefs::IsFirstSession());
    Launch();
    EXPECT_TRUE(LaunchPrefs::IsNewUser());
    EXPECT_FALSE(LaunchPrefs::IsFirstSession());
    Launch();
    EXPECT_FALSE(LaunchPrefs::IsNewUser());
    // The recorded calls cover all three launches, so the splash event is sent on the first of
    // them only.
    EXPECT_EQ(Count("product onboarding_splash"), 1);

    // Leaves stored preferences but no launch counter, as for a player who was there before
    // launches were counted. Such a player must not be taken for new although the count starts
    // afresh.
    Get<ILocalDataService>().OpenWriter("prefs")->Close();
    PlayerPrefs::DeleteKey("launch_counter");
    Launch();
    EXPECT_FALSE(LaunchPrefs::IsNewUser());
}

TEST_F(Loader, ARemoteConfigurationReachesTheGameWithDefaultsForMissingKeys) {
    Launch();
    remoteConfig = {{"cheerup_win", "v2"}, {"piggy_bank", "v3"}, {"new_user", "v2"}};
    // The fake analytics looks the keys up in remoteConfig when asked, so changing the map does
    // nothing until this signal makes the game read it again.
    Get<IGameAnalytics>().remoteConfigsUpdated.Dispatch();
    EXPECT_EQ(Get<ABTest>().CHEER_UP_WIN, "v2");
    EXPECT_EQ(Get<ABTest>().PIGGY_BANK_TEST_GROUP, "v3");
    EXPECT_EQ(Get<ABTest>().NEW_USER_TEST_GROUP, "v2");
    EXPECT_EQ(Get<ABTest>().LINKED_ACCOUNT_TEST_GROUP, "no");

    // An empty configuration must put the defaults back, not keep the values of the previous one:
    // the piggy bank group goes from v3 to v1.
    remoteConfig = {};
    Get<IGameAnalytics>().remoteConfigsUpdated.Dispatch();
    EXPECT_EQ(Get<ABTest>().PIGGY_BANK_TEST_GROUP, "v1");
    EXPECT_EQ(Get<ABTest>().NEW_USER_TEST_GROUP, "v1");
}

TEST_F(Loader, ALoggedExceptionIsReportedOnOneLineOfLimitedLength) {
    if (!DEBUG_BUILD) GTEST_SKIP();
    Launch();
    std::vector<std::string> reports;
    Listen(Get<SetErrorAndHaltSignal>(), [&](BackendResult, const std::string& text) { reports.push_back(text); });
    Log::Error("only an error");
    Log::Fault("a \"b\"\r\nc");
    Log::Fault(std::string(10'000, 'x'));
    Log::TakeFaults();
    // The plain error is not reported. In the first fault the double quotes become single ones,
    // and the carriage return and the line feed become one space each, hence two before the c. The
    // second is cut from 10,000 characters to 8192 in all.
    EXPECT_THAT(reports, ElementsAre("<color=#ff0000>a 'b'  c</color> ", testing::SizeIs(8192)));
}

TEST_F(SignIn, TheServicesStartInOrderAndOnlyOnce) {
    LaunchPrefs::SetTermsAndConditionsAccepted(true);
    Launch();
    // Sends the start signal a second time. The list below still holds each step once, and the
    // steps after backend.Auth are there although its promise is unanswered, so they do not wait
    // for the sign-in.
    Send<StartSignal>();
    EXPECT_THAT(calls, ElementsAre("product onboarding_splash", "game.Initialize", "adsManager.Init 1",
                                   "notifications.Init", "notifications.Ask", "localization.Init", "apple.Init",
                                   "analytics.Init", "backend.Auth", "ads.Init", "backend.AddConnectionListeners",
                                   "backend.AddUMessageListeners", "audio.Init", "attribution.Init", "rateApp.Init"));
    EXPECT_EQ(CurrentView(), NavigatorViewId::SPLASH);
}

TEST_F(SignIn, AFailureDropsTheSocialAccountAndTriesAgainUntilCancelled) {
    Launch();
    Record<BackendErrorSignal>("error");
    isFacebookLoggedIn = true;
    TakeCalls();
    EXPECT_FALSE(Shows("The server at http://chess.test:8470 could not be reached. Trying again..."));
    // The network is reachable here, so the next attempt follows within this call, without the
    // clock moving. The social logout comes before it and happens because the fake reports a
    // logged-in account.
    signIns.back().Dispatch(BackendResult::NO_INTERNET_REACHABILITY);
    EXPECT_THAT(TakeCalls(), ElementsAre("error 3", "facebook.LogOut", "backend.Auth", "ads.Init"));
    EXPECT_TRUE(Shows("The server at http://chess.test:8470 could not be reached. Trying again..."));
    // Only a banned account is cancelled: it is told so, and nothing signs in again.
    signIns.back().Dispatch(BackendResult::CANCELED);
    Clock::Advance(5);
    EXPECT_THAT(calls, testing::Not(testing::Contains("backend.Auth")));
    EXPECT_EQ(CurrentView(), NavigatorViewId::HARD_STOP);
}

TEST_F(SignIn, WithoutANetworkItShowsANoticeAndTriesOnceMoreWhenItReturns) {
    LaunchPrefs::SetTermsAndConditionsAccepted(true);
    Launch();
    // Unlike in the test above, the network itself is gone when the sign-in fails. Ten seconds
    // then bring a notice and no new attempt, and the second sign-in waits for the network.
    Reachability::SetReachable(false);
    signIns.back().Dispatch(BackendResult::NO_INTERNET_REACHABILITY);
    Clock::Advance(10);
    EXPECT_TRUE(Shows("NO INTERNET"));
    EXPECT_TRUE(Shows("Please check your internet connection."));
    EXPECT_EQ(signIns.size(), 1u);
    Look("splash-offline");

    Reachability::SetReachable(true);
    Clock::Advance(10);
    EXPECT_TRUE(Shows("CONNECTING"));
    EXPECT_EQ(signIns.size(), 2u);
    EXPECT_EQ(Count("event internet_warning_on_splash"), 2);
}

TEST_F(SignIn, ARestartRepeatsTheSignInAloneAndDoesNotWaitForTheNetwork) {
    LaunchToLobby();
    Record<ReceptionSignal>("reception");
    Reachability::SetReachable(false);
    Send<RestartSignal>();
    // With the network still unreachable, the failure is followed at once by the second
    // backend.Auth in the list. The other services are missing from it because a restart does not
    // start them again.
    signIns.back().Dispatch(BackendResult::NO_INTERNET_REACHABILITY);
    signIns.back().Dispatch(BackendResult::SUCCESS);
    EXPECT_THAT(calls, ElementsAre("backend.Auth", "backend.Auth", "reception 0"));
}

TEST_F(SignIn, AtAReturningStartTheServerAndTheBindingsComeInTheFirstFrame) {
    LaunchPrefs::SetTermsAndConditionsAccepted(true);
    // Runs no frames, so the first check sees the state before the clock has moved at all.
    Launch(0);
    EXPECT_FALSE(madeAhead) << "made before the window drew the loader";
    Clock::Advance(Clock::FRAME_SECONDS);
    EXPECT_TRUE(madeAhead);
    EXPECT_EQ(signIns.size(), 1u);
}

TEST_F(Consent, IsDrawnInAFrameBeforeTheOneThatMakesTheServerAndThatOneIsBeforeTheBindings) {
    Launch(0);
    int frames = 0;
    for (; frames < 10 && !Shows("Welcome!"); ++frames)
        Clock::Advance(Clock::FRAME_SECONDS);
    ASSERT_TRUE(Shows("Welcome!"));
    EXPECT_FALSE(madeAhead) << "the frame that first draws it also made the server";
    // The bindings begin the sign-in.
    EXPECT_THAT(signIns, IsEmpty()) << "the frame that first draws it also made the bindings";
    Clock::Advance(Clock::FRAME_SECONDS);
    EXPECT_TRUE(madeAhead);
    EXPECT_THAT(signIns, IsEmpty()) << "the server and the bindings were made in one frame";
    Clock::Advance(Clock::FRAME_SECONDS);
    EXPECT_EQ(signIns.size(), 1u);
}

TEST_F(Consent, AcceptanceIsStoredAndCompletesAWaitingRequest) {
    Launch();
    Clock::Advance(1);
    Look("consent");
    auto& launchManager = Get<ILaunchManager>();
    Listen(launchManager.GDPRRequestCompleted, [this] { calls.push_back("completed"); });
    Listen(Get<LaunchManager>().consentRequested, [this] { calls.push_back("second screen"); });
    TakeCalls();
    launchManager.RequestGDPR(true);
    // The request stays open while the consent text is on screen. That "second screen" is absent
    // from the later list as well shows that the request asks for no other screen.
    EXPECT_THAT(calls, IsEmpty());
    EXPECT_FALSE(launchManager.OnGDPRAccepted.IsAnswered());

    Tap("acceptButton");
    EXPECT_THAT(calls, testing::UnorderedElementsAre("completed", "adsManager.Init 1"));
    EXPECT_TRUE(launchManager.OnGDPRAccepted.IsAnswered());
    EXPECT_FALSE(Shows("Welcome!"));

    Launch();
    EXPECT_FALSE(Shows("Welcome!"));
}

TEST_F(Consent, AdsStartOnceAndWithoutConsentWhenARequestNeedsNoScreen) {
    Launch();
    TakeCalls();
    Get<ILaunchManager>().RequestGDPR(false);
    Get<ILaunchManager>().RequestGDPR(false);
    EXPECT_THAT(calls, ElementsAre("adsManager.Init 0"));
}

TEST_F(Consent, TapsOnTheTextOpenItsTwoLinksAndNothingElse) {
    Launch();
    Clock::Advance(1);
    const Automation::Element body = Find("bodyText");
    for (float y = 0; y < body.size.y; y += 8) {
        for (float x = 0; x < body.size.x; x += 16) {
            Automation::Press(body.corner + Vec2{x, y});
            Automation::Release(body.corner + Vec2{x, y});
        }
    }
    const auto& opened = Get<IDeviceShell>().openedUrls;
    // Many grid points hit the same link, so the set reduces the opened addresses to distinct
    // ones. It also sorts them, which lets ElementsAre name privacy before terms whatever the
    // order of the taps.
    EXPECT_THAT(std::set(opened.begin(), opened.end()), ElementsAre(EndsWith("/privacy"), EndsWith("/terms")));
}

} // namespace
} // namespace Quorvex
