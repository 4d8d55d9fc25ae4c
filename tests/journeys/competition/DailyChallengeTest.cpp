/*
 * Follows the daily challenge from its unlock over a growing or broken streak to the payment and
 * the next event. Most tests put a streak straight into the server's player before the launch,
 * then read the dialog's ladder as a short string and compare coins and gems on both sides. The
 * unlock test starts without a streak and reaches the challenge by playing.
 */
#include "contracts/competition/DailyEventSignals.h"
#include "contracts/settings/INotificationsModel.h"
#include "journeys/competition/CompetitionJourney.h"

namespace Quorvex {
namespace {

using enum NavigatorViewId;

class DailyChallenge : public CompetitionJourney {
protected:
    // The event must be on the server before the launch. The default of 36,000 seconds is ten
    // hours, so the event does not expire in a test that passes no time of its own.
    void LaunchWithStreak(int wins, const std::string& state, std::int64_t secondsLeft = 36'000) {
        Prepare([&](Server::Player& player) {
            player.info.gamesWon = 6;
            player.events = {.dailyEventExpiryTimestamp = Clock::UtcMilliseconds() + secondsLeft * 1000,
                             .dailyEventProgress = wins,
                             .dailyEventState = state,
                             .dailyEventRewards = {{0, 100}, {2, 200}, {3, 400}, {5, 800}, {10, 1600}}};
        });
        LaunchUndisturbed();
        // Set before the tap, so that the button opens the challenge itself and not its
        // introduction.
        Get<IPreferencesModel>().isDailyEventOnboardingShown = true;
        Tap("dailyEventButton");
        Reach(DAILY_EVENT_DLG);
    }

    /// "v" for a tick, "x" for a cross and "." for a rung that lies ahead.
    std::string Ladder() {
        std::string markers;
        for (int rung = 1; rung <= 5; ++rung) {
            const Node node = Node::Of(Layer::Dialogs).Find(fmt::format("rung{}", rung));
            // A tick wins over a cross. Two wins and then a loss read "vvx..".
            markers += node.Find("tick").IsShown() ? 'v' : node.Find("cross").IsShown() ? 'x' : '.';
        }
        return markers;
    }
};

TEST_F(DailyChallenge, TheUnlockPlaysOnceAtTheThresholdGame) {
    // Four games are one short of the threshold: the tap below leaves the player in the lobby, and
    // the win that follows is the fifth game.
    Prepare([](Server::Player& player) { player.info.gamesLost = 4; });
    LaunchUndisturbed();
    Tap("dailyEventButton");
    Wait(2);
    EXPECT_EQ(CurrentView(), LOBBY);

    WinFromTheLobby();
    Until(DAILY_EVENTS_UNLOCK_DLG);
    Wait(3.4);
    Look("daily-unlock");
    // Back must not cut the unlock short; it moves on to the rules by itself.
    Back();
    EXPECT_EQ(CurrentView(), DAILY_EVENTS_UNLOCK_DLG);
    Reach(DAILY_EVENT_RULES_DLG, "daily-rules");
    Tap("startChallengeButton");
    Reach(DAILY_EVENT_DLG, "daily-start");
    EXPECT_EQ(TextOf("DailyChallengeWinStreakDlgView/playButton"), "Play challenge");

    Tap("infoButton");
    Reach(DAILY_EVENT_RULES_DLG, "daily-rules-again");
    EXPECT_FALSE(IsVisible("startChallengeButton"));
    Tap("closeButton");
    Reach(DAILY_EVENT_DLG);
    Tap("closeButton");

    Restart();
    Until(LOBBY);
    // Gives a second unlock the time to appear, which it must not do after a restart.
    Wait(3);
    EXPECT_EQ(CurrentView(), LOBBY);
    Tap("dailyEventButton");
    Until(DAILY_EVENT_DLG);
}

TEST_F(DailyChallenge, AStreakThatBreaksAfterTwoWinsPaysTwoRungsOnce) {
    // Starts at one win, so the won game makes two and the lost one puts the cross on the third
    // rung.
    LaunchWithStreak(1, "running");
    for (const bool win : {true, false}) {
        Tap("DailyChallengeWinStreakDlgView/playButton");
        Reach(SELECT_TIME_MODE);
        PlayMatch("startButton", win);
        Reach(DAILY_EVENT_DLG, win ? "daily-growing" : "daily-lost");
    }
    EXPECT_EQ(Ladder(), "vvx..");
    EXPECT_TRUE(IsVisible("DailyChallengeWinStreakDlgView/continueButton"));
    EXPECT_TRUE(Get<INotificationsModel>().IsNotificationRegistered("daily_event"));
    const Server::Player before = OnServer();

    server->Fail("dailyEventReward");
    Tap("finishButton");
    // Lets the failing request get under way first. Otherwise the next line could see the button
    // as it was before the tap.
    Wait(1);
    Until([&] { return IsTappable("finishButton"); }, 60);
    server->StopFailing();
    Tap("finishButton");
    TakeRewards();
    EXPECT_FALSE(Get<INotificationsModel>().IsNotificationRegistered("daily_event"));

    AwaitLobby();
    EXPECT_FALSE(IsTappable("dailyEventButton"));
    // The lobby's button no longer reacts once the reward is taken, so the dialog is loaded by its
    // signal to show the collected state.
    Get<LoadDailyEventDlgSignal>().Dispatch(true);
    Reach(DAILY_EVENT_DLG, "daily-collected");
    EXPECT_FALSE(IsVisible("finishButton"));
    EXPECT_EQ(OnServer().coins, before.coins + 300);
    EXPECT_EQ(OnServer().gems, before.gems + 2);
    EXPECT_EQ(Player().coins, OnServer().coins);
    EXPECT_EQ(Player().gems, OnServer().gems);
}

TEST_F(DailyChallenge, AVideoMendsABrokenStreakAndLeadsToTheNextGame) {
    // Lost without a single win, so there is no reward and no finish button. Watching the video is
    // the way on.
    LaunchWithStreak(0, "lost");
    EXPECT_EQ(Ladder(), "x....");
    EXPECT_FALSE(IsVisible("finishButton"));
    Tap("DailyChallengeWinStreakDlgView/continueButton");
    Tap("closeAdButton");
    Reach(SELECT_TIME_MODE);
    EXPECT_EQ(OnServer().events.dailyEventState, "running");
    Back();
    Reach(DAILY_EVENT_DLG);
    EXPECT_EQ(Ladder(), ".....");
    EXPECT_TRUE(IsTappable("DailyChallengeWinStreakDlgView/playButton"));
}

TEST_F(DailyChallenge, TheWholeLadderEarnsTheGlow) {
    LaunchWithStreak(5, "running");
    Look("daily-top");
    const auto coins = Player().coins;
    Tap("collectRewardButton");
    TakeRewards();
    // All five rungs together: 100 + 200 + 400 + 800 + 1600 = 3100 coins.
    EXPECT_EQ(Player().coins, coins + 3100);
    EXPECT_TRUE(Node::Of(Layer::Screens).Find("lobbyProfilePicSlot/avatar").GetBool("glow"));
}

TEST_F(DailyChallenge, AnOpenDialogMovesOnToTheNextEvent) {
    // Only 15 seconds remain, part of which the launch uses. The ladder is then expected to empty
    // while the dialog stays open.
    LaunchWithStreak(3, "running", 15);
    EXPECT_EQ(Ladder(), "vvv..");
    Until([&] { return Ladder() == "....."; });
    EXPECT_EQ(CurrentView(), DAILY_EVENT_DLG);
    EXPECT_TRUE(IsTappable("DailyChallengeWinStreakDlgView/playButton"));
}

} // namespace
} // namespace Quorvex
