/*
 * Plays the reward dialogs as a player would and checks what they pay, in which order they open
 * and whether the lobby comes to rest afterwards. A test first shapes the player or posts inbox
 * messages on the server, then launches the app, so that the lobby's run of popups finds them.
 * From there it taps through the dialogs and compares the client's model with the server's player.
 * Counters on signals, above all the one for the end of the lobby's run, show that nothing ends or
 * pays twice. Such a counter sees only what is dispatched after it was made, so the place where a
 * test makes it is part of the check.
 */
#include "contracts/ads/AdSignals.h"
#include "contracts/app/ABTest.h"
#include "contracts/competition/CareerSignals.h"
#include "contracts/competition/DailyEventSignals.h"
#include "contracts/competition/TournamentSignals.h"
#include "contracts/economy/IRewardsService.h"
#include "contracts/economy/RewardDlgSignals.h"
#include "contracts/economy/RewardSignals.h"
#include "contracts/lobby/LobbySignals.h"
#include "contracts/models/IInboxModel.h"
#include "contracts/models/ILeaguesModel.h"
#include "contracts/models/IMatchInfoModel.h"
#include "contracts/models/IPlayerModel.h"
#include "contracts/models/IPreferencesModel.h"
#include "contracts/navigation/NavigatorSignals.h"
#include "features/ads-analytics/house-ads/HouseAds.h"
#include "journeys/Journey.h"
#include "platform/storage/PlayerPrefs.h"
#include "server/game/Inbox.h"
#include "utils/FormatUtil.h"
#include "utils/TimeUtil.h"

#include <fmt/format.h>

#include <deque>

namespace Quorvex {
namespace {

using V = NavigatorViewId;
using Server::Player;
namespace MessageType = Server::MessageType;

// In milliseconds, 86,400,000 of them. The product still fits an int, so it is right before it is
// widened.
constexpr std::int64_t DAY = 24 * 60 * 60 * 1000;

// Starts its tests as a returning player with 1,200 coins and 35 gems. Many expectations below
// spell these numbers out, so a change here has to be carried into them.
class RewardsJourney : public Journey {
protected:
    void SetUp() override {
        PrepareReturningPlayer();
        Prepare([](Player& player) {
            player.coins = 1200;
            player.gems = 35;
        });
    }

    /// Counts the dispatches of a signal from now on.
    template <class S>
    const int& Count() {
        // The counter starts at zero, and the lambda and the caller both keep a reference to it.
        // That is why the counters live in a deque: growing at the end leaves references to its
        // elements valid, where a vector could move them.
        int& count = counts.emplace_back();
        listener.Listen(Get<S>(), [&count] { ++count; });
        return count;
    }

    // The dialog is asked for first and given its contents second; the rewards travel in the
    // second signal.
    void ShowSequence(const RewardDlgV2VO& sequence) {
        Get<NavigatorEventSignal>().Dispatch(NavigatorEvent::SHOW_REWARD_DLG_V2);
        Get<UpdateRewardDlgV2ViewSignal>().Dispatch(sequence);
    }

    // Checks one page of a reward sequence and taps on to the next, so a sequence of two rewards
    // takes two calls in the order of its rewards. The wait lets the amount finish before it is
    // read. The picture is taken only when a name is given.
    void ExpectPage(std::int64_t amount, const std::string& picture = {}) {
        Until(V::REWARD_DLG_V2);
        Wait(3.8);
        EXPECT_EQ(TextOf("rewardCount"), FormatUtil::WithThousandsSeparators(amount).Text());
        if (!picture.empty()) Look(picture);
        Tap("RewardDlgV2View/continueButton");
    }

    // Compares both sides, since a dialog could raise the client's balance without the server
    // having paid, or the other way round. Pairs make a failure print coins and gems together.
    void ExpectBalances(std::int64_t coins, std::int64_t gems) {
        EXPECT_EQ(std::pair(Get<IPlayerModel>().coins, Get<IPlayerModel>().gems), std::pair(coins, gems));
        EXPECT_EQ(std::pair(OnServer().coins, OnServer().gems), std::pair(coins, gems));
    }

    // The two seconds give a popup that should not come the time to open; a check made at once
    // would pass too early.
    void ExpectQuietLobby() {
        Wait(2);
        EXPECT_EQ(CurrentView(), V::LOBBY);
    }

    // Reads the amount from the league the player is in, so the tests hold whatever that league
    // pays. It needs the launched app's models, hence the calls after Launch.
    std::int64_t DailyReward(const std::string& currency) {
        return Get<ILeaguesModel>().GetCurrentLeagueInfo().dailyReward[currency];
    }

    // Has the rewarded ad's viewer watch to the end. Call it before the tap that starts a video.
    void SkipThroughVideos() { Get<HouseAds>().rewarded.viewer = HouseFullScreenAd::Viewer::Finishes; }

    // Puts the outcome of a rated win straight into the models, without a game being played. The
    // models are filled before the two signals go out, because loading the lobby is what sets the
    // career dialog going.
    void WinRatedMatch(int league, int trophiesBefore, int trophies, bool promoted) {
        auto& player = Get<IPlayerModel>();
        player.league = league;
        player.trophiesPrev = trophiesBefore;
        player.trophies = trophies;
        player.leaguePromoted = promoted;
        // The assignment yields the model's own pointer, so match shares the object with the model
        // and the fields set below are seen there as well.
        const auto match = Get<IMatchInfoModel>().lastCompletedMatch = std::make_shared<MatchInfo>();
        match->winnerId = player.id;
        match->isRanked = true;
        Get<ResetCareerprogressionViewSignal>().Dispatch();
        Get<LoadLobbySignal>().Dispatch();
    }

    // Declared before the listener and therefore destroyed after it, so the counters outlive the
    // owner of the lambdas that write to them.
    std::deque<int> counts;
    Owner listener;
};

TEST_F(RewardsJourney, PendingPopupsOpenOnceInOrderAndPayOnce) {
    // Adds to the player that SetUp has prepared; coins and gems stay as they were.
    Prepare([](Player& player) { player.info.league = 2; });
    server->Post(PlayerId(), {.type = MessageType::LeaguePromotion, .reward = {{"coins", 1500}, {"gems", 20}}});
    server->Post(PlayerId(), {.type = MessageType::Announcement,
                              .heading = "A new season",
                              .body = "The <b>weekly championship</b> now pays twice the trophies. Good luck!"});
    Launch();
    Until(V::ANNOUNCEMENT_DLG);
    // Watching starts with the announcement already open, so the list holds only the views that
    // follow it. The list is declared before its watcher because the lambda writes to it by
    // reference.
    std::vector<V> shown;
    Owner watcher;
    watcher.Listen(Get<NavigatorShowViewSignal>(), [&](V view) { shown.push_back(view); });
    const int& runsEnded = Count<LobbySequenceEndedSignal>();
    // The balances expected once the daily reward is in but the promotion is not. The promotion's
    // 1,500 coins and 20 gems are added to them further down.
    const std::int64_t coins = 1200 + DailyReward("coins"), gems = 35 + DailyReward("gems");
    Wait(1);
    Look("announcement");
    Tap("AnnouncementView/okButton");

    Until(V::DAILY_REWARD_DLG);
    Wait(0.6);
    Look("daily-reward");
    Tap("DailyRewardDlgView/collectButton");
    Wait(0.8);
    Look("daily-reward-flying");
    // The balances count up in the top bar's own place, over its counters, and leave the profile in sight.
    for (const auto& [pill, counter] : {std::pair("DailyRewardDlgView/coinsBalance", "addCoinsButton"),
                                        {"DailyRewardDlgView/gemsBalance", "addGemsButton"}}) {
        const auto copy = Find(pill).value(), original = Find(counter).value();
        EXPECT_EQ(copy.corner, original.corner) << pill;
        EXPECT_EQ(copy.size, original.size) << pill;
        EXPECT_FALSE(Overlap(copy, Find("LobbyProfileBarView/playerName").value())) << pill;
    }
    // Pausing in the middle of the flight makes the dialog show a second time, which is why it
    // appears twice in the list below. The button must stay dead after that, or a second tap could
    // collect again.
    Pause();
    Resume();
    EXPECT_FALSE(IsTappable("DailyRewardDlgView/collectButton"));
    Until(
        [&] { return TextOf("DailyRewardDlgView/coinsBalance") == FormatUtil::WithThousandsSeparators(coins).Text(); },
        2);
    EXPECT_EQ(TextOf("addCoinsButton"), "1,200") << "the dialog alone counts the gain up";

    Until(V::LEAGUE_PROMOTION_DLG);
    Wait(5);
    Look("league-promotion");
    // The 1,500 coins are written as the 20 gems are, and whole.
    EXPECT_TRUE(IsVisible("x1,500"));
    EXPECT_TRUE(IsVisible("x20"));
    Tap("LeaguePromotionDlgView/collectButton");
    // The promotion's two rewards come as two pages, coins first. The run must not be reported as
    // ended between them, since the gems are still to be shown.
    ExpectPage(1500, "reward-coins");
    EXPECT_EQ(runsEnded, 0);
    ExpectPage(20);

    ExpectQuietLobby();
    // Both pages belong to one showing of the reward dialog, so it is listed once.
    EXPECT_THAT(shown, testing::ElementsAre(V::DAILY_REWARD_DLG, V::DAILY_REWARD_DLG /* resumed */,
                                            V::LEAGUE_PROMOTION_DLG, V::REWARD_DLG_V2));
    EXPECT_EQ(runsEnded, 1);
    ExpectBalances(coins + 1500, gems + 20);

    // A fresh start reads the messages from the server again. If one had been left uncollected,
    // its popup would break the quiet lobby or its reward would raise the balances.
    Restart();
    Until(V::LOBBY);
    ExpectQuietLobby();
    ExpectBalances(coins + 1500, gems + 20);
}

// Two announcements and a message that starts tomorrow are waiting, yet a single Back is all the
// test does before it turns to the daily reward.
TEST_F(RewardsJourney, AnnouncementsAndFutureMessagesDoNotHoldUpTheRun) {
    server->Post(PlayerId(), {.type = MessageType::Announcement, .heading = "First"});
    server->Post(PlayerId(), {.type = MessageType::Announcement, .heading = "Second"});
    server->Post(PlayerId(),
                 {.type = MessageType::LeaguePromotion, .startTime = TimeUtil::unixTimestampMilliseconds() + DAY});
    Launch();
    UntilVisible("First");
    const int& runsEnded = Count<LobbySequenceEndedSignal>();
    Back();

    // The first attempt is refused by the server. The dialog has to survive that with its button
    // offered again and both balances untouched, so that the second tap can succeed.
    server->Fail("collect");
    Tap("DailyRewardDlgView/collectButton");
    Until([&] { return IsTappable("DailyRewardDlgView/collectButton"); });
    ExpectBalances(1200, 35);
    server->StopFailing();
    Tap("DailyRewardDlgView/collectButton");
    Until(V::LOBBY);
    ExpectQuietLobby();
    // One end is expected although collecting took two attempts.
    EXPECT_EQ(runsEnded, 1);
}

// Two things wait in the inbox, the daily reward and a message that starts in a day, and the badge
// must say 1. At nothing left it is hidden instead of showing a zero.
TEST_F(RewardsJourney, TheInboxBadgeCountsWhatIsLeftToCollect) {
    server->Post(PlayerId(),
                 {.type = MessageType::LeaguePromotion, .startTime = TimeUtil::unixTimestampMilliseconds() + DAY});
    Launch();
    Until(V::DAILY_REWARD_DLG);
    EXPECT_EQ(TextOf("inboxBadge"), "1") << "the message of tomorrow is not counted yet";
    Tap("DailyRewardDlgView/collectButton");
    Until(V::LOBBY);
    ExpectQuietLobby();
    EXPECT_FALSE(IsVisible("inboxBadge"));

    // Opening the inbox and loading the lobby are two ways by which the count could be worked out
    // anew, and tomorrow's message must not slip in through either.
    Tap("inboxButton");
    Until(V::INBOX_VIEW);
    Back();
    Until(V::LOBBY);
    EXPECT_FALSE(IsVisible("inboxBadge")) << "after the inbox was fetched again";
    Get<LoadLobbySignal>().Dispatch();
    Wait(1);
    EXPECT_FALSE(IsVisible("inboxBadge")) << "nor when the lobby is loaded again";
}

TEST_F(RewardsJourney, VideoDoublesTheDailyReward) {
    Prepare([](Player& player) { player.info.dailyRewardCollectCounter = 7; });
    Launch();
    Until(V::DAILY_REWARD_DLG);
    // Counting starts with the daily dialog open, so the end counted later belongs to the run that
    // this dialog holds up.
    const int& runsEnded = Count<LobbySequenceEndedSignal>();
    // With no video to offer, the tap brings a tooltip and leaves the dialog open. The same button
    // is then used again once a video is there.
    Get<HouseAds>().rewarded.hasFill = false;
    Tap("collect2xButton");
    UntilVisible("DailyRewardDlgView/noAdTooltip");
    Look("daily-reward-no-video");

    Get<HouseAds>().rewarded.hasFill = true;
    SkipThroughVideos();
    Tap("collect2xButton");
    // Each currency is doubled on its own page. With a daily reward of 50 coins the page would
    // read 100, and the balance would go from 1,200 to 1,300.
    ExpectPage(2 * DailyReward("coins"));
    ExpectPage(2 * DailyReward("gems"), "reward-video");
    ExpectQuietLobby();
    EXPECT_FALSE(IsVisible("inboxBadge")) << "the doubled reward is collected too";
    EXPECT_EQ(runsEnded, 1);
    ExpectBalances(1200 + 2 * DailyReward("coins"), 35 + 2 * DailyReward("gems"));
}

TEST_F(RewardsJourney, RefusedDoublingClosesTheDialogOnceWithoutReward) {
    Launch();
    Until(V::DAILY_REWARD_DLG);
    const int& runsEnded = Count<LobbySequenceEndedSignal>();
    // Counts every navigation event from here on. The one expected below is the closing of the
    // dialog.
    const int& navigations = Count<NavigatorEventSignal>();
    // Moves the reward to tomorrow on the server while the client's dialog is already open. The
    // client still offers it, and the refusal comes only after the video.
    Prepare([](Player& player) { player.entitlements.dailyRewardAt = TimeUtil::unixTimestampMilliseconds() + DAY; });
    SkipThroughVideos();
    Tap("collect2xButton");
    Until(V::LOBBY);
    // Delivers the video's result once more, after the dialog has gone. A listener left behind
    // would navigate or claim again, and the counts below would show it.
    Get<RewardedVideoResultSignal>().Dispatch(AdsResult::FINISHED, AdPlacements::Rewarded_daily_reward);

    ExpectQuietLobby();
    EXPECT_EQ(navigations, 1);
    EXPECT_EQ(runsEnded, 1);
    ExpectBalances(1200, 35);
}

// Runs three sequences in one session, so the totals grow from step to step: 1, 2, then 3
// completions. A sequence that ended twice or not at all would shift the totals after it.
TEST_F(RewardsJourney, EverySequenceEndsExactlyOnce) {
    LaunchToLobby();
    const int& completed = Count<RewardsFullScreenSequenceCompletedSignal>();
    const int& glows = Count<EventsWinnerGlowAwardedSignal>();

    // Back leaves on the first page with the gems still to come. The sequence must count as
    // completed even so.
    ShowSequence({.Rewards = {{"coins", 5}, {"gems", 5}}});
    Wait(1);
    Back();
    ExpectQuietLobby();
    EXPECT_EQ(completed, 1);

    // A reward with an unheard-of name still gets a page with its amount. The glow is asked for
    // too, but no glow page is expected and the glow count stays at 0.
    ShowSequence({.Rewards = {{"Unheard", 3}, {"trophies2", 12}}, .winnerGlowReward = true, .TrophiesCount = 12});
    ExpectPage(3, "reward-unknown");
    ExpectPage(12);
    ExpectQuietLobby();
    EXPECT_EQ(std::pair(completed, glows), std::pair(2, 0));

    // The same glow flag now counts, because a daily event has been reported as finished with
    // true. The glow gets a page of its own after the coins, with its own tap.
    Get<DailyEventFinishedSignal>().Dispatch(true);
    ShowSequence({.Rewards = {{"coins", 12500}}, .winnerGlowReward = true});
    ExpectPage(12500);
    Wait(1.5);
    EXPECT_TRUE(IsVisible("winnerGlowText"));
    Look("reward-glow");
    Tap("RewardDlgV2View/continueButton");
    ExpectQuietLobby();
    EXPECT_EQ(std::pair(completed, glows), std::pair(3, 1));
}

TEST_F(RewardsJourney, PaydayIsOfferedOnceADayBeforeTheDailyReward) {
    // Takes three and a half days off the creation time. The multiplication comes before the
    // division; 7 / 2 on its own would be cut to 3.
    Prepare([](Player& player) { player.info.created -= 7 * DAY / 2; });
    Launch();
    Until(V::PAYDAY_REWARD_DLG);
    Wait(2);
    Look("payday");
    SkipThroughVideos();
    Tap("PaydayRewardDlgView/collectButton");
    // Payday pays 15 gems here, and 35 + 15 gives the 50 expected below. The daily reward is still
    // uncollected at that point, so the coins have not moved.
    ExpectPage(15);
    Until(V::DAILY_REWARD_DLG);
    ExpectBalances(1200, 50);

    // After the restart the daily dialog has to come without a tap on payday. Were payday offered
    // again, it would stand in front and nothing here would close it.
    Restart();
    Until(V::DAILY_REWARD_DLG);
}

TEST_F(RewardsJourney, HotChestIsExplainedAndPaysTheChosenReward) {
    LaunchToLobby();
    const int& runsEnded = Count<LobbySequenceEndedSignal>();
    // These values are set after the first run has ended, and the lobby is loaded again so that a
    // new run sees them.
    Get<IPreferencesModel>().gamesPlayedPerDay = 1;
    Get<IPreferencesModel>().minutesSpentToday = 25;
    Get<LoadLobbySignal>().Dispatch();
    Until(V::FLOATING_HOTCHEST_ONBOARDING_DLG);
    Wait(0.5);
    Look("hot-chest-rules");
    Tap("FloatingHotChestOnboardingDlgView/okButton");

    SkipThroughVideos();
    Wait(2);
    Tap("floatingHotChest");
    Until(V::FLOATING_HOTCHEST_SELECT_REWARD_DLG);
    Wait(0.7);
    Look("hot-chest");
    // The gems are read off the button since the test does not know the amount beforehand. The
    // same number then has to turn up on the page and in the balances.
    const int gems = std::stoi(TextOf("selectGemsReward"));
    // A refused choice must leave the dialog open with its button working and the run unfinished.
    server->Fail("balloonGems");
    Tap("selectGemsReward");
    Until([&] { return IsTappable("selectGemsReward"); });
    EXPECT_EQ(runsEnded, 0);
    server->StopFailing();
    Tap("selectGemsReward");
    ExpectPage(gems, "reward-chest");
    ExpectQuietLobby();
    EXPECT_EQ(runsEnded, 1);
    ExpectBalances(1200, 35 + gems);

    // Made only now, after the first chest, so that it counts just the balloons of the second
    // load. None may start, for the chest has been used.
    const int& balloons = Count<StartHotChestBalloonAnimationSingal>();
    Get<LoadLobbySignal>().Dispatch();
    ExpectQuietLobby();
    EXPECT_EQ(balloons, 0);
}

TEST_F(RewardsJourney, WelcomeGiftCountsCoinsAndThenGems) {
    // The message exists on the server, and its id is handed to the dialog below. That id ties the
    // dialog to the reward the server pays.
    const std::string id = server->Post(PlayerId(), {.type = "WelcomeGift", .reward = {{"coins", 500}, {"gems", 20}}});
    LaunchToLobby();
    // Shared ownership lets the dialog and the test hold the same close signal. The test listens
    // to it to count how often the dialog reports its closing.
    const auto closed = std::make_shared<Signal<>>();
    int closings = 0;
    listener.Listen(*closed, [&] { ++closings; });
    Get<NavigatorEventSignal>().Dispatch(NavigatorEvent::SHOW_WELCOME_GIFT_REWARD_DLG);
    Get<UpdateRewardDlgViewSignal>().Dispatch(
        {.msgId = id, .items = {{"coins", 500}, {"gems", 20}}, .onCloseSignal = closed});
    Wait(0.5);
    Look("welcome-gift-offer");
    Tap("WelcomeGiftRewardView/collectButton");
    Wait(3);
    Look("welcome-gift");
    // Catches the moment between the two counts: the coins have reached 1,200 + 500 while the gems
    // still show the old 35.
    EXPECT_EQ(TextOf("WelcomeGiftRewardView/coinsBalance"), "1,700");
    EXPECT_EQ(TextOf("WelcomeGiftRewardView/gemsBalance"), "35");
    Until(V::LOBBY, 2);
    // A failure reported after the dialog has closed must not reach it any more; otherwise the
    // closings would rise to 2.
    Get<DailyRewardClaimFailedSignal>().Dispatch();
    EXPECT_EQ(closings, 1);
    ExpectBalances(1700, 55);
}

// The same gift as above through the other reward dialog, which is told its type. It has to end
// with the same balances and a single closing.
TEST_F(RewardsJourney, ThePlainRewardDialogCollectsItsMessage) {
    const std::string id = server->Post(PlayerId(), {.type = "WelcomeGift", .reward = {{"coins", 500}, {"gems", 20}}});
    LaunchToLobby();
    const auto closed = std::make_shared<Signal<>>();
    int closings = 0;
    listener.Listen(*closed, [&] { ++closings; });
    Get<NavigatorEventSignal>().Dispatch(NavigatorEvent::SHOW_REWARD_DLG);
    Get<UpdateRewardDlgViewSignal>().Dispatch({.type = "RewardLeaguePromotion",
                                               .msgId = id,
                                               .items = {{"coins", 500}, {"gems", 20}},
                                               .onCloseSignal = closed});
    Wait(1);
    Look("plain-reward");
    Tap("RewardDlgView/collectButton");
    Until(V::LOBBY, 2);
    EXPECT_EQ(closings, 1);
    ExpectBalances(1700, 55);
}

TEST_F(RewardsJourney, CareerProgressionPlaysOncePerRatedWin) {
    LaunchToLobby();
    const int& runsEnded = Count<LobbySequenceEndedSignal>();
    Get<IPreferencesModel>().hasRated = true;
    // League 3's entry mark is what a player in league 2 is working towards, so the trophies below
    // are set relative to it.
    const int goal = Get<ILeaguesModel>().GetLeagueInfo(3).qualifyTrophies;

    WinRatedMatch(2, goal - 90, goal - 60, false);
    Wait(4);
    EXPECT_EQ(TextOf("trophyCount"), std::to_string(goal - 60));
    Until(V::LOBBY, 2);
    // The win has been played out, so loading the lobby again must not replay it. The view is
    // checked at once, and the two ends are those of the win's run and of this one.
    Get<LoadLobbySignal>().Dispatch();
    EXPECT_EQ(CurrentView(), V::LOBBY);
    EXPECT_EQ(runsEnded, 2);

    // This win crosses the mark, from 10 below to 5 above. The dialog's counter stops at the mark
    // itself, and the dialog waits for a tap where the earlier one closed by itself.
    WinRatedMatch(3, goal - 10, goal + 5, true);
    Wait(6.2);
    Look("career-progression");
    EXPECT_EQ(TextOf("trophyCount"), std::to_string(goal));
    Tap("CareerProgressionView/continueButton");
    Until(V::LOBBY, 1);
    EXPECT_EQ(runsEnded, 3);
}

TEST_F(RewardsJourney, TheLobbyShowsAWinsTrophiesOnceTheCareerDialogHasCountedThemUp) {
    LaunchToLobby();
    Get<IPreferencesModel>().hasRated = true;
    const int goal = Get<ILeaguesModel>().GetLeagueInfo(3).qualifyTrophies;
    const int nextGoal = Get<ILeaguesModel>().GetLeagueInfo(4).qualifyTrophies;
    // Writes the bar's text as the card shows it, trophies first and the mark after the slash.
    const auto progress = [](int trophies, int qualify) { return fmt::format("{} / {}", trophies, qualify); };
    struct Win {
        int league, trophiesBefore, trophies;
        bool promoted;
        std::string before, after;
    };
    // The promotion changes both halves of the text. With marks of 100 and 200 it would go from
    // "90 / 100" to "105 / 200". Until the dialog has counted, the lobby must keep the old pair,
    // though the model already holds the new values.
    for (const Win& win :
         {Win{2, goal - 90, goal - 60, false, progress(goal - 90, goal), progress(goal - 60, goal)},
          Win{3, goal - 10, goal + 5, true, progress(goal - 10, goal), progress(goal + 5, nextGoal)}}) {
        WinRatedMatch(win.league, win.trophiesBefore, win.trophies, win.promoted);
        EXPECT_EQ(TextOf("CareerCardView/trophyProgressionBar"), win.before) << "as the lobby comes";
        // The two waits close in on the change: the bar still shows the old text after 2.2 seconds
        // and the new one after 3.
        Wait(2.2);
        EXPECT_EQ(TextOf("CareerCardView/trophyProgressionBar"), win.before) << "while the dialog counts";
        Wait(0.8);
        EXPECT_EQ(TextOf("CareerCardView/trophyProgressionBar"), win.after) << "once the dialog has counted";
        if (win.promoted) Tap("CareerProgressionView/continueButton");
        // Asks whether the dialog can still be seen and not which view is current, because the
        // lobby becomes current while the dialog is still fading.
        Until([this] { return !IsVisible("CareerProgressionView"); }, 5, "the dialog to close");
        EXPECT_EQ(TextOf("CareerCardView/trophyProgressionBar"), win.after);
    }
}

TEST_F(RewardsJourney, ALeaderboardTapInTheFirstFrameThatTheLobbyTakesAfterTheCareerDialogOpensIt) {
    LaunchToLobby();
    Get<IPreferencesModel>().hasRated = true;
    WinRatedMatch(2, 10, 22, false);
    int frames = 0;
    // Steps one frame at a time to catch the first in which the button takes taps. The limit of
    // 600 frames is ten seconds, and more than 60 must pass, which shows that the lobby was
    // blocked at first.
    for (; !IsTappable("leaderboardButton"); ++frames) {
        ASSERT_LT(frames, 600) << "the lobby never took taps again";
        Wait(1.0 / 60);
    }
    EXPECT_GT(frames, 60) << "the lobby took taps while the dialog was yet to come";
    EXPECT_EQ(CurrentView(), V::LOBBY);
    EXPECT_TRUE(IsVisible("CareerProgressionView")) << "the lobby takes taps as soon as the dialog begins to fade";
    // The fading dialog still lies above the button, so this taps over it instead of waiting for a
    // clear view.
    TapOver("leaderboardButton");
    Until(V::LEADERBOARD_VIEW, 2);
}

TEST_F(RewardsJourney, TheDailyRewardsGainIsCountedUpInItsDialogAndNotAgainInTheTopBar) {
    Launch();
    Until(V::DAILY_REWARD_DLG);
    Wait(0.6);
    Tap("DailyRewardDlgView/collectButton");
    Wait(1);
    EXPECT_EQ(TextOf("addCoinsButton"), "1,200") << "behind the dialog";
    Until(V::LOBBY, 5);
    Wait(0.3);
    // By now the top bar must show the full sum at once, without the gain labels that would count
    // it up a second time. The gems are written without separators, which agrees with the bar as
    // long as they stay below 1,000.
    EXPECT_EQ(TextOf("addCoinsButton"), FormatUtil::WithThousandsSeparators(1200 + DailyReward("coins")).Text());
    EXPECT_EQ(TextOf("addGemsButton"), std::to_string(35 + DailyReward("gems")));
    EXPECT_FALSE(IsVisible("coinsGain"));
    EXPECT_FALSE(IsVisible("gemsGain"));
}

TEST_F(RewardsJourney, WarmupPuzzleComesOnceAfterItsHours) {
    LaunchToLobby();
    // A day has passed since the stored time, but that alone does not bring the puzzle. The lobby
    // stays quiet and the run is not reported as ended.
    PlayerPrefs::SetLong("puzzleTime", TimeUtil::unixTimestampMilliseconds() - DAY);
    Get<ABTest>().NEW_USER_TEST_GROUP = "v2";
    const int& runsEnded = Count<LobbySequenceEndedSignal>();
    Get<LoadLobbySignal>().Dispatch();
    ExpectQuietLobby();
    EXPECT_EQ(runsEnded, 0);

    // The number of computer games was what was missing; with 4 of them the same load leads into
    // the puzzle.
    Get<IPreferencesModel>().gameCountCPU = 4;
    Get<LoadLobbySignal>().Dispatch();
    Until(V::CPU);
    Wait(2);
    Back();
    ExpectQuietLobby();
    EXPECT_GT(runsEnded, 0);

    // The stored time and the games would still qualify after a restart, so a quiet lobby shows
    // that the puzzle is not offered twice.
    Restart();
    Until(V::LOBBY);
    ExpectQuietLobby();
}

TEST_F(RewardsJourney, FreeCoinsAreAnnouncedOnceWhenTheirCooldownEnds) {
    Prepare([](Player& player) {
        // The cooldown runs out 20 seconds from now, within the 25 that the test waits below.
        player.economy.shopRvRewardCooldownTimestamp = TimeUtil::unixTimestampMilliseconds() + 20'000;
    });
    LaunchToLobby();
    std::vector<bool> announced;
    Owner watcher;
    // Listens before the scheduler is set up, so that the first announcement is caught too. The
    // exact list rules out a repeated one: false while the cooldown runs, then true.
    watcher.Listen(Get<FreeCoinsAvailableSignal>(), [&](bool isAvailable) { announced.push_back(isAvailable); });
    Get<IRewardsService>().ConfigureShopRvRewardSchedular();
    Wait(25);
    EXPECT_THAT(announced, testing::ElementsAre(false, true));
}

TEST_F(RewardsJourney, ChestInfoListsHintsAndBoostersOnlyWhenThereAreAny) {
    LaunchToLobby();
    Get<NavigatorShowViewSignal>().Dispatch(V::CHEST_INFO_DLG);
    auto& update = Get<UpdateChestInfoDlgViewSignal>();
    update.Dispatch({.chestType = "epic", .gems = 40, .hints = 5, .ratingBoosters = 2});
    Wait(0.5);
    Look("chest-info");
    EXPECT_TRUE(IsVisible("Arena Epic Chest") && IsVisible("x2"));
    // Updates the dialog while it is open, this time without hints and boosters. Their rows must
    // vanish, neither keeping the old x2 nor showing x0.
    update.Dispatch({.chestType = "common", .gems = 10});
    EXPECT_TRUE(IsVisible("x10"));
    EXPECT_FALSE(IsVisible("x2") || IsVisible("x0"));
}

// Away from the lobby the inbox lists its messages: each row opens its own dialog, which pays and comes back.
TEST_F(RewardsJourney, EachInboxRowOpensItsDialogAndTheInboxComesBackAfterIt) {
    // One inbox row and the way through it. A message without a type stands for the daily reward,
    // and zero gems mean that no reward page follows the dialog.
    struct Row {
        const char* name;
        Server::InboxMessage message;
        const char* button;
        V dialog;
        const char* collect;
        std::int64_t gems;
    };
    const Row rows[] = {
        {"daily", {}, "Collect", V::DAILY_REWARD_DLG, "DailyRewardDlgView/collectButton", 0},
        {"promotion",
         {.type = MessageType::LeaguePromotion, .reward = {{"gems", 20}}},
         "View",
         V::LEAGUE_PROMOTION_DLG,
         "LeaguePromotionDlgView/collectButton",
         20},
        {"stars",
         {.type = MessageType::StarLevel, .reward = {{"gems", 30}}},
         "View",
         V::SOCIAL_STARS_LEVEL_UP_DLG,
         "SocialStarsLevelUpDlgView/collectButton",
         30},
        {"tournament",
         {.type = MessageType::TournamentEnd, .reward = {{"gems", 40}}, .tournamentId = "unassigned"},
         "Collect",
         V::CHAMPIONSHIP_RESULT_DLG,
         "Collect reward",
         40},
    };
    // Puts the daily reward off until tomorrow, so that the first row can make it due when its
    // turn comes.
    Prepare([](Player& player) { player.entitlements.dailyRewardAt = TimeUtil::unixTimestampMilliseconds() + DAY; });
    LaunchToLobby();
    // In the lobby the same messages would open by themselves, one after another.
    Tap("shopButton");
    Until(V::SHOP);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The daily reward is not posted like the others: it falls due when its time on the server
        // is now.
        if (row.message.type.empty()) {
            Prepare([](Player& player) { player.entitlements.dailyRewardAt = TimeUtil::unixTimestampMilliseconds(); });
        } else {
            server->Post(PlayerId(), row.message);
        }
        // Makes the inbox look long out of date, so that opening it asks the server and finds the
        // message just added.
        Get<IInboxModel>().lastFetchedTime = DateTime::MinValue();
        const std::int64_t gems = Get<IPlayerModel>().gems;
        Tap("inboxButton");
        Until(V::INBOX_VIEW);
        Wait(0.5);
        Look(std::string("inbox-") + row.name);
        Tap(row.button);
        Until(row.dialog);
        Wait(1.5);
        // The promotion is still being revealed: its picture waits for the end.
        if (row.dialog != V::LEAGUE_PROMOTION_DLG) Look(std::string("inbox-") + row.name + "-dialog");
        if (row.dialog == V::LEAGUE_PROMOTION_DLG) {
            // Collect is offered once the dialog shows what it collects.
            EXPECT_FALSE(IsTappable(row.collect));
            Until([&] { return IsTappable(row.collect); }, 5, "the collect button");
            // By then the dialog stands still: the button drawn in full, the amounts at their size.
            const Node dialog = Node::Of(Layer::Dialogs).Find("LeaguePromotionDlgView");
            EXPECT_FLOAT_EQ(dialog.Find("collectButton").GetFloat("opacity"), 1);
            // Hides the outer gems until this block ends. The balance check further down uses the
            // outer one, the amount held before the row was opened.
            const Automation::Element gems = Find("x20").value();
            Look("inbox-promotion-dialog");
            Wait(1);
            EXPECT_EQ(Find("x20")->size, gems.size);
            EXPECT_TRUE(IsVisible("x20"));
            EXPECT_FALSE(Overlap(Find("LeaguePromotionDlgView/leagueRing").value(),
                                 Find("LeaguePromotionDlgView/leagueTitle").value()));
        }
        Tap(row.collect);
        if (row.gems) ExpectPage(row.gems);
        Until(V::INBOX_VIEW);
        Wait(1);
        EXPECT_EQ(CurrentView(), V::INBOX_VIEW);
        // The label can stand for the message because each row is collected before the next is
        // posted. A message left over would also confuse later rows, as several share the same
        // label.
        EXPECT_FALSE(IsVisible(row.button)) << "the message is collected";
        if (row.gems) EXPECT_EQ(Get<IPlayerModel>().gems, gems + row.gems);
        Tap("InboxView/backButton");
        Until(V::SHOP);
    }
}

} // namespace
} // namespace Quorvex
