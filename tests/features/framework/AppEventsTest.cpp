/*
 * Checks how the launched app reacts to being paused, resumed or quit, and to the back key on
 * different screens and dialogs. Tests navigate with events, step the clock, and compare the
 * current view with a list of calls made to the fake services. Recorded signals go into that list
 * too, so the order of signals and service calls can be checked together. Since the list keeps
 * growing, tests empty or filter it before comparing it whole.
 */
#include "features/framework/ShellFixture.h"

#include "contracts/ads/AdSignals.h"
#include "contracts/app/AppSignals.h"
#include "contracts/competition/DailyEventSignals.h"
#include "contracts/cpu/ICPUGameModel.h"
#include "contracts/economy/PrizeWheelState.h"
#include "contracts/models/IAppInfoModel.h"
#include "contracts/models/IMatchInfoModel.h"
#include "contracts/models/IMetaDataModel.h"
#include "contracts/models/IPreferencesModel.h"
#include "contracts/models/ISettingsModel.h"
#include "contracts/multiplayer/IChessboardModel.h"
#include "contracts/multiplayer/MultiplayerSignals.h"
#include "platform/Application.h"
#include "platform/scene/Automation.h"

namespace Quorvex {
namespace {

using enum NavigatorEvent;
using testing::ElementsAre;

struct AppEvents : ShellFixture {
    AppEvents() { LaunchToLobby(); }

    void StayAway(double seconds) {
        Application::SetPaused(true);
        Clock::Step(seconds);
        Application::SetPaused(false);
    }

    // Reports only whether the view changed. A key press that does something else, such as sending
    // the app to the background, counts as false.
    bool BackKeyNavigates() {
        const NavigatorViewId before = CurrentView();
        Automation::PressBack();
        return CurrentView() != before;
    }
};

TEST_F(AppEvents, OnlyMoreThanAMinuteAwayStartsTheConnectionOver) {
    // The limit itself is still allowed: exactly 60 seconds changes nothing, and two milliseconds
    // more start the connection over.
    StayAway(60);
    EXPECT_EQ(Count("backend.StartOver App Resumed"), 0);
    StayAway(60.002);
    EXPECT_EQ(Count("backend.StartOver App Resumed"), 1);
}

TEST_F(AppEvents, EachPlayingPeriodIsBookedOnceAndSaved) {
    Clock::Step(120);
    StayAway(30);
    Clock::Step(60);
    Application::SetPaused(true);
    Clock::Step(600);
    // Quitting from the paused state must not book the earlier period again, nor the 600 seconds
    // away. That leaves 120 and 60 seconds of play, which make the 3 minutes.
    Send<AppEventSignal>(AppEvent::QUIT);

    // Launches again, so that the minutes are read from what was saved.
    Launch();
    EXPECT_NEAR(Get<IPreferencesModel>().minutesSpentToday, 3, 0.05);
}

TEST_F(AppEvents, APauseLeavesExactlyTheConfiguredReminders) {
    Application::SetPaused(true);
    EXPECT_THAT(calls, ElementsAre("notifications.CancelAll")) << "the settings have not arrived";
    Application::SetPaused(false);

    Get<ISettingsModel>().localNotifications = {{"Chest", "It is ready", 60}, {"Play", "Come back", 3600}};
    // Reminders are scheduled only once this pointer is set, which marks the settings as arrived.
    Get<IMetaDataModel>().settingsModel = &Get<ISettingsModel>();
    Get<IAppInfoModel>().isReconnecting = DisconnectStates::SHORT_DISCONNECT;
    TakeCalls();
    // The old reminders are cancelled before new ones are set, so repeated pauses do not pile them
    // up. Quitting while reconnecting also reports an event of its own.
    Send<AppEventSignal>(AppEvent::QUIT);
    EXPECT_THAT(calls, ElementsAre("notifications.CancelAll", "event app_quit_during_disconnected",
                                   "remind Chest: It is ready in 60", "remind Play: Come back in 3600"));
}

TEST_F(AppEvents, TimeOnAGameScreenIsReportedOnceAndWithoutTheTimeAway) {
    Navigate(SHOW_CPU);
    Clock::Step(10);
    // A navigation event closes the running period even if the player stays in the game: 10
    // seconds are reported here, 5 at the pause and 2 on reaching the lobby. The 30 seconds away
    // appear nowhere.
    Navigate(IGNORE);
    Clock::Step(5);
    StayAway(30);
    Clock::Step(2);
    Navigate(SHOW_LOBBY);
    std::erase_if(calls, [](const std::string& call) { return !call.starts_with("spent"); });
    EXPECT_THAT(calls, ElementsAre("spent 10", "spent 5", "spent 2"));
}

TEST_F(AppEvents, TheBackKeyWaitsForWhatMustNotBeInterrupted) {
    Navigate(SHOW_SETTINGS);
    auto& appInfo = Get<IAppInfoModel>();
    // The flags are raised one at a time, so each has to block the key by itself.
    for (bool* flag :
         {&appInfo.isVideoLoading, &Get<ILaunchManager>().gdprRequested, &Get<PrizeWheelState>().isSpinning}) {
        *flag = true;
        EXPECT_FALSE(BackKeyNavigates());
        *flag = false;
    }
    appInfo.isReconnecting = DisconnectStates::LONG_DISCONNET;
    EXPECT_FALSE(BackKeyNavigates());
    appInfo.isReconnecting = DisconnectStates::FALSE;
    // With all obstacles removed the same key leaves the settings, which shows that the refusals
    // above came from the flags.
    EXPECT_TRUE(BackKeyNavigates());

    for (NavigatorEvent dialog :
         {SHOW_FLOATING_HOTCHEST_SELECT_REWARD_DLG, SHOW_DAILY_REWARD_DLG, SHOW_WELCOME_GIFT_REWARD_DLG,
          SHOW_NOTIFICATION_PERMISSION_DLG, SHOW_LEAGUE_PROMOTION_DLG, SHOW_CHAMPIONSHIP_RESULT_DLG}) {
        Navigate(dialog);
        EXPECT_FALSE(BackKeyNavigates()) << ToString(dialog);
        // The dialog still closes by navigation. The next one has to open from the lobby, so a
        // failure here ends the test.
        Navigate(ESCAPE);
        ASSERT_EQ(CurrentView(), NavigatorViewId::LOBBY);
    }
}

TEST_F(AppEvents, TheBackKeyDoesWhatEachCloseButtonWould) {
    Record<DailyEventDlgClosedSignal>("rules closed");
    Record<ToggleBannerSignal>("banner");
    for (NavigatorEvent dialog : {SHOW_DAILY_EVENT_RULES_DLG, SHOW_SELECT_TIME_MODE, SHOW_CPU_POWER_MODE}) {
        Navigate(dialog);
        EXPECT_TRUE(BackKeyNavigates());
    }
    // In the lobby there is nothing left to close, so the key sends the app to the background and
    // the view stays.
    EXPECT_FALSE(BackKeyNavigates());
    EXPECT_THAT(TakeCalls(), ElementsAre("rules closed", "banner 0", "banner 0", "SendToBackground"));

    Navigate(SHOW_CPU);
    Navigate(SHOW_WARMUP_PUZZLE_RESULT_DLG);
    EXPECT_TRUE(BackKeyNavigates());
    // Leaving the result dialog must also close the puzzle, not just the view.
    EXPECT_EQ(calls.back(), "puzzle.Close");
}

TEST_F(AppEvents, TheBackKeyOnAGameScreenFollowsTheStateOfTheGame) {
    // Passes through the lobby first, so a dialog left open by the previous check does not receive
    // the key.
    const auto backFrom = [this](NavigatorEvent screen) {
        Navigate(SHOW_LOBBY);
        Navigate(screen);
        Automation::PressBack();
        return CurrentView();
    };
    EXPECT_EQ(backFrom(SHOW_CPU), NavigatorViewId::CPU_RESULTS_DLG);
    Get<CPU::ICPUGameModel>().inProgress = true;
    EXPECT_EQ(backFrom(SHOW_CPU), NavigatorViewId::CPU_EXIT_DLG);

    // Keeps a shared pointer to the same match that the model holds, so the changes made below
    // reach the active match.
    const auto match = Get<IMatchInfoModel>().activeMatch = std::make_shared<MatchInfo>();
    const auto board = Get<Multiplayer::IChessboardModel>().activeChessboard =
        std::make_shared<Multiplayer::Chessboard>();
    EXPECT_EQ(backFrom(SHOW_MULTIPLAYER), NavigatorViewId::MULTIPLAYER_EXIT_DLG);
    match->isLongPlay = true;
    Record<Multiplayer::ExitLongMatchSignal>("exit");
    // A long match is left without a question: the exit signal is sent, and the view does not
    // change by itself.
    EXPECT_EQ(backFrom(SHOW_MULTIPLAYER), NavigatorViewId::MULTIPLAYER);
    EXPECT_EQ(Count("exit"), 1);
    // The match is still a long one, so playback takes precedence over that rule and leads to the
    // results.
    board->inPlaybackMode = true;
    EXPECT_EQ(backFrom(SHOW_MULTIPLAYER), NavigatorViewId::MULTIPLAYER_RESULTS_DLG);

    // The results dialog is still open here and cannot be left until a completed match is known.
    EXPECT_FALSE(BackKeyNavigates()) << "no match has been completed";
    Get<IMatchInfoModel>().lastCompletedMatch = match;
    EXPECT_TRUE(BackKeyNavigates());
}

} // namespace
} // namespace Quorvex
