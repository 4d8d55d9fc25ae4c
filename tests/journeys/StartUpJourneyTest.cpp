/*
 * Plays whole launches of the game against a test server and checks what the player sees and how
 * many requests the server gets. A test usually prepares a player or a fault first, launches, lets
 * the clock run with Wait or Until, then reads views, texts and request counts. Counts are totals,
 * so a test that looks for new traffic reads one beforehand and compares. Restarts go through Quit
 * and Launch, with the profile folder carrying state from one run to the next.
 */
#include "contracts/launch/LaunchPrefs.h"
#include "contracts/models/IChatModel.h"
#include "contracts/models/IPlayerModel.h"
#include "contracts/models/IPreferencesModel.h"
#include "journeys/Journey.h"
#include "platform/storage/Files.h"

#include <functional>
#include <sys/stat.h>

namespace Quorvex {
namespace {

using V = NavigatorViewId;

using StartUpJourney = Journey;

TEST_F(StartUpJourney, TheWatchdogRebuildsTheWholeGameWhichThenReachesTheLobby) {
    server->Fail("GetMetaData");
    LaunchToFirstPopup();
    // Read once this launch has been counted, so that the comparison at the end shows that a
    // rebuild by the watchdog is no launch of its own.
    const int launches = LaunchPrefs::LaunchCounter();
    Wait(20);
    EXPECT_EQ(TextOf("loadingPercentageTxt"), "99%");
    Look("stalled-launch");
    // By now 31 seconds have gone by since the first popup. The bar stood at 99% after 20 of them,
    // and any other text means that loading has begun again.
    Wait(11);
    EXPECT_NE(TextOf("loadingPercentageTxt"), "99%");

    server->StopFailing();
    Until(V::LOBBY, 20);
    EXPECT_EQ(LaunchPrefs::LaunchCounter(), launches);
}

TEST_F(StartUpJourney, TheSignInLeavesWhileTheViewsAreMadeAndItsReplyWaitsForThem) {
    LaunchToFirstPopup();
    // The launch is over once the views and their mediators are there.
    EXPECT_EQ(server->Requests("LoginWithDevice"), 1);
    // The init data is asked for only later, so a count of zero here shows that the sign-in went
    // out alone while the views were being made.
    EXPECT_EQ(server->Requests("GetMetaData"), 0);
    Until(V::LOBBY);
    // Still one: the reply that waited for the views was used, and no second sign-in was sent in
    // its place.
    EXPECT_EQ(server->Requests("LoginWithDevice"), 1);
}

TEST_F(StartUpJourney, TheLobbyTakesTapsInTheFrameAfterTheOneThatShowsIt) {
    LaunchToFirstPopup();
    // Steps one frame at a time, because the check below needs the very first frame in which the
    // button is visible. A longer wait could run past the moment when the splash still covers it.
    // The limit is 30 seconds' worth of frames.
    for (int frame = 0; !IsVisible("CareerCardView/playButton"); ++frame) {
        ASSERT_LT(frame, 30 / Clock::FRAME_SECONDS) << "the lobby never showed; " << DescribeScreen();
        Wait(Clock::FRAME_SECONDS);
    }
    EXPECT_FALSE(IsTappable("CareerCardView/playButton")) << "the splash still covers the lobby";
    Wait(Clock::FRAME_SECONDS);
    EXPECT_TRUE(IsTappable("CareerCardView/playButton")) << DescribeScreen();
}

TEST_F(StartUpJourney, ALaunchWithoutANetworkWaitsForItAndSaysSo) {
    PrepareReturningPlayer();
    SetNetwork(false);
    Launch();
    Wait(2);
    EXPECT_TRUE(IsVisible("Waiting for an internet connection..."));
    // Without a network the launch does not even try to sign in, so the notice comes from the
    // missing connection and not from a failed request.
    EXPECT_EQ(server->Requests("LoginWithDevice"), 0);
    Look("waiting-for-internet");

    SetNetwork(true);
    Until(V::DAILY_REWARD_DLG, 30);
    EXPECT_FALSE(IsVisible("Waiting for an internet connection..."));
}

/// The network goes once the server has had that many sign-ins: before the first arrives, or just after the server
/// answered it, when the call that fails is the init data.
class NetworkLostJourney : public Journey, public testing::WithParamInterface<int> {};

TEST_P(NetworkLostJourney, DuringTheSignInTheSplashSaysSoAtOnceAndTheGameGoesOnWhenItReturns) {
    const int signInsAnswered = GetParam();
    PrepareReturningPlayer();
    Owner cut;
    // Registered before the launch, so that it looks from the first frame on. With 0 the count is
    // never below the parameter and the network goes at once; with 1 it stays until the server has
    // counted a sign-in.
    cut.EveryFrame([&] {
        if (server->Requests("LoginWithDevice") < signInsAnswered) return;
        SetNetwork(false);
        // The cut happens once. Were the callback left running, it would switch the network off
        // again in the frame after the test restores it.
        cut.CancelAll();
    });
    Launch();
    Wait(2);
    EXPECT_EQ(CurrentView(), V::SPLASH);
    EXPECT_TRUE(IsVisible("NO INTERNET")) << DescribeScreen();
    EXPECT_TRUE(IsVisible("Please check your internet connection."));
    Look("network-lost-" + std::to_string(signInsAnswered));

    SetNetwork(true);
    // One frame is all the splash gets to change from the lost network to connecting.
    Wait(Clock::FRAME_SECONDS);
    EXPECT_TRUE(IsVisible("CONNECTING"));
    Until(V::DAILY_REWARD_DLG, 30);
}

INSTANTIATE_TEST_SUITE_P(, NetworkLostJourney, testing::Values(0, 1),
                         [](const auto& info) { return info.param ? "AfterItsAnswer" : "BeforeItArrives"; });

TEST_F(StartUpJourney, ASignInThatKeepsFailingSaysSoAndTheGameGoesOnOnceTheServerAnswers) {
    PrepareReturningPlayer();
    server->Fail("LoginWithDevice");
    Launch();
    // From the first failed attempt on, while its retries go on.
    Wait(10);
    EXPECT_EQ(TextOf("serverUnreachableTxt"), "The game's server could not be reached. Trying again...");
    Look("unreachable-server");
    // A restart of the launch keeps the notice.
    Wait(10);
    EXPECT_TRUE(IsVisible("serverUnreachableTxt"));

    server->StopFailing();
    Until(V::DAILY_REWARD_DLG, 40);
    // The dialog may show before the notice has left, so the notice gets one more second.
    Wait(1);
    EXPECT_FALSE(IsVisible("serverUnreachableTxt"));
}

// One way for a start to fail: the request that goes wrong, and whether the server answers it with
// an error or with a malformed reply.
struct FailedStart {
    const char* call;
    TestServer::Failure how;
};

class FailedStartJourney : public Journey, public testing::WithParamInterface<FailedStart> {};

TEST_P(FailedStartJourney, SaysWithinTenSecondsAndStillAfterTheRetriesThatTheServerWasNotReached) {
    const auto [call, how] = GetParam();
    PrepareReturningPlayer();
    server->Fail(call, TestServer::Always, how);
    const int before = server->Requests(call);
    Launch();
    // Waits for the failing request itself, in up to 3000 steps of 0.01 s, about 30 s. The ten
    // seconds below then count from that request and not from the launch, whose earlier part may
    // take any time.
    for (int frame = 0; frame < 3000 && server->Requests(call) == before; ++frame)
        Wait(0.01);
    // Tells a request that was never made from a notice that never showed, as the loop above also
    // ends when its steps run out.
    ASSERT_GT(server->Requests(call), before);
    Wait(10);
    EXPECT_EQ(TextOf("serverUnreachableTxt"), "The game's server could not be reached. Trying again...");
    // With the ten seconds before, the notice has to last some 50 seconds after the first failed
    // request.
    Wait(40);
    EXPECT_TRUE(IsVisible("serverUnreachableTxt")) << "after the retries and a restart of the load";

    server->StopFailing();
    Until(V::DAILY_REWARD_DLG, 60);
}

INSTANTIATE_TEST_SUITE_P(, FailedStartJourney,
                         testing::Values(FailedStart{"GetMetaData", TestServer::Failure::Error},
                                         FailedStart{"GetMetaData", TestServer::Failure::Malformed},
                                         FailedStart{"LoginWithDevice", TestServer::Failure::Malformed}),
                         [](const auto& info) {
                             // Test names must differ, and GetMetaData occurs twice, so the kind
                             // of failure is added: GetMetaDataFailing and GetMetaDataMalformed.
                             return std::string(info.param.call) +
                                    (info.param.how == TestServer::Failure::Malformed ? "Malformed" : "Failing");
                         });

TEST_F(StartUpJourney, ABannedAccountEndsOnAScreenThatSaysSoAndIsNotTriedAgain) {
    // The ban ends 86,400,000 ms, or 24 hours, from now, far beyond the time that the test lets
    // pass.
    Prepare([](Server::Player& player) { player.bannedUntil = Clock::UtcMilliseconds() + 86'400'000; });
    LaunchToFirstPopup();
    const int launches = LaunchPrefs::LaunchCounter();
    Until(V::HARD_STOP);
    const int signIns = server->Requests("LoginWithDevice");
    // More than twice the 31 seconds in which the stalled launch above is seen to start over, so a
    // watchdog still at work would show in the counts below.
    Wait(70);
    EXPECT_EQ(CurrentView(), V::HARD_STOP);
    EXPECT_TRUE(IsVisible("This account is banned"));
    EXPECT_FALSE(IsVisible("SplashLoaderView"));
    EXPECT_EQ(server->Requests("LoginWithDevice"), signIns);
    EXPECT_EQ(server->Requests("GetMetaData"), 0);
    EXPECT_EQ(LaunchPrefs::LaunchCounter(), launches);
    Look("banned");
}

TEST_F(StartUpJourney, AFirstLaunchOfABannedAccountAsksForNoConsentOverItsScreen) {
    Prepare([](Server::Player& player) { player.bannedUntil = Clock::UtcMilliseconds() + 86'400'000; });
    Launch();
    Until(V::HARD_STOP);
    // Leaves room for a consent request that comes late, after the ban's screen is already up.
    Wait(3);
    EXPECT_TRUE(IsVisible("This account is banned"));
    EXPECT_FALSE(IsVisible("acceptButton"));
    Look("banned-first-launch");
}

TEST_F(StartUpJourney, TheWatchdogLeavesMaintenanceAndAForcedUpdateAlone) {
    // Each round pairs a change to the server's settings with the view on which the launch must
    // come to rest.
    for (const auto& [patch, view] : {std::pair{R"({"Common": {"maintenanceFlag": true}})", V::SHOW_MAINTENANCE_SCREEN},
                                      {R"({"Meta": {"minimumClientVersion": "99.0"}})", V::UPDATE}}) {
        server->Configure("game-settings.json", patch);
        LaunchToFirstPopup();
        Until(view);
        const int signIns = server->Requests("LoginWithDevice");
        Wait(70);
        EXPECT_EQ(CurrentView(), view);
        EXPECT_EQ(server->Requests("LoginWithDevice"), signIns) << ToString(view);
        Quit();
        // Puts both settings back before the next round. The second patch names only the version,
        // so a maintenance flag left on could hide the update screen.
        server->Configure("game-settings.json",
                          R"({"Common": {"maintenanceFlag": false}, "Meta": {"minimumClientVersion": "0.0.1"}})");
    }
}

TEST_F(StartUpJourney, OnlyMoreThanAMinuteAwayFetchesEverythingAgain) {
    LaunchToLobby();
    // The counts are totals and the order matters: the launch made the first fetch, 59.9 seconds
    // away add none, and 60.1 seconds add the second.
    for (const auto& [secondsAway, fetches] : {std::pair{59.9, 1}, {60.1, 2}}) {
        Pause();
        Clock::Advance(secondsAway, 0.1);
        Resume();
        Wait(3);
        EXPECT_EQ(server->Requests("GetMetaData"), fetches) << secondsAway;
        EXPECT_TRUE(IsTappable("CareerCardView/playButton")) << secondsAway;
    }
}

// A long absence signs in again and starts over in the lobby, also from a screen or a dialog that has no way there.
TEST_F(StartUpJourney, ALongAbsenceStartsOverInTheLobbyWhateverWasOpen) {
    LaunchToLobby();
    // Each way starts from the lobby, which the round before has to reach again. The second goes
    // three views deep, to a dialog over a running game.
    const std::pair<const char*, std::function<void()>> ways[] = {
        {"the inbox",
         [this] {
             Tap("inboxButton");
             Until(V::INBOX_VIEW);
         }},
        {"the computer game's help",
         [this] {
             SwipeToCard("CPUCardView");
             Tap("CPUCardView/playButton");
             Until(V::CPU_POWER_MODE);
             Tap("startButton");
             Until(V::CPU);
             Tap("infoButton");
             Until(V::CPU_INFO_DLG);
         }},
    };
    for (const auto& [name, open] : ways) {
        SCOPED_TRACE(name);
        open();
        // Read after the way has been opened, so that only a fetch caused by the absence can raise
        // it.
        const int fetches = server->Requests("GetMetaData");
        Pause();
        Clock::Advance(61, 0.1);
        Resume();
        // The new fetch is awaited before the lobby, which shows that the return comes with a new
        // sign-in and not from navigation alone.
        Until([&] { return server->Requests("GetMetaData") > fetches; }, 30, "a new sign-in");
        Until([this] { return CurrentView() == V::LOBBY && IsTappable("CareerCardView/playButton"); }, 30, "the lobby");
    }
}

TEST_F(StartUpJourney, PreferencesSurviveARestartAndDamagedFilesKeepThePlayerFromTheirLastGoodCopies) {
    LaunchToLobby();
    // A copy, to be compared with the model of a later launch.
    const std::string player = Get<IPlayerModel>().id;
    Get<IPreferencesModel>().autoPromotionToQueen = true;
    Get<IChatModel>().hasUnreadMessages["ann"] = 2;
    Quit();
    Launch();
    Until([this] { return IsTappable("CareerCardView/playButton"); }, 30, "the lobby");
    EXPECT_TRUE(Get<IPreferencesModel>().autoPromotionToQueen);

    Quit();
    // The damage is done while the game is not running, so the next launch has to read it. Only
    // the files themselves are overwritten; their last good copies stay as they were.
    for (const char* file : {"preferences.json", "saves/prefs", "saves/chatMetaFile"})
        Files::Write(Files::InProfile(file), "damaged");
    Launch();
    Until([this] { return IsTappable("CareerCardView/playButton"); }, 30, "the lobby");
    EXPECT_EQ(Get<IPlayerModel>().id, player) << "the same account, not a new player";
    EXPECT_TRUE(Get<IPreferencesModel>().autoPromotionToQueen);
    EXPECT_EQ(Get<IChatModel>().hasUnreadMessages.at("ann"), 2);
}

TEST_F(StartUpJourney, ARestartRewritesNoFileThatItLeavesAsItWasAndWritesWhatChanged) {
    // The inode number tells a file that was replaced by a new one from a file left alone, even if
    // both hold the same bytes.
    struct Stored {
        ino_t file;
        std::optional<std::string> content;
    };
    const auto profile = [] {
        std::map<std::filesystem::path, Stored> files;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(Files::profileFolder)) {
            // The word struct is needed here, since the function of the same name hides the type.
            struct stat status{};
            if (entry.is_regular_file() && ::stat(entry.path().c_str(), &status) == 0)
                files[entry.path()] = {status.st_ino, Files::Read(entry.path())};
        }
        return files;
    };
    LaunchToLobby();
    Quit();
    // Both snapshots are taken after Quit, so that no running game changes the files while they
    // are read.
    const auto before = profile();
    const int launches = LaunchPrefs::LaunchCounter();
    Launch();
    Until([this] { return IsTappable("CareerCardView/playButton"); }, 30, "the lobby");
    Until([this] { return !IsVisible("SplashLoaderView"); });
    Quit();

    const auto after = profile();
    int unchanged = 0;
    for (const auto& [path, stored] : before) {
        const auto now = after.find(path);
        // A file that is gone or has new content was rightly touched; only those with the same
        // content must keep their inode.
        if (now == after.end() || now->second.content != stored.content) continue;
        ++unchanged;
        EXPECT_EQ(now->second.file, stored.file) << path << " was written again as it was";
    }
    // Without this the test would also pass if every file had changed and the loop had compared
    // nothing.
    EXPECT_GT(unchanged, 0);
    EXPECT_EQ(LaunchPrefs::LaunchCounter(), launches + 1);
    const auto preferences = Files::InProfile("preferences.json");
    // After a clean quit the copy matches the file, which is what the recovery from damage in the
    // test above relies on.
    EXPECT_EQ(Files::Read(Files::LastGoodCopy(preferences)), Files::Read(preferences));
}

TEST_F(StartUpJourney, TheLastLaunchIsKeptInLocalTimeAcrossARestart) {
    LaunchToLobby();
    const DateTime launched = Get<IPreferencesModel>().lastLaunchTime;
    EXPECT_EQ(launched.kind, DateTimeKind::Local);
    // Catches a UTC time that is merely labelled local: at two hours from UTC it would be off by
    // 7200 seconds, far over the 60 allowed.
    EXPECT_LT(std::abs((launched - DateTime::Now()).TotalSeconds()), 60);

    Quit();
    LaunchToLobby();
    EXPECT_EQ(Get<IPreferencesModel>().lastLaunchTime.kind, DateTimeKind::Local);
}

} // namespace
} // namespace Quorvex
