#include "contracts/ads/AdSignals.h"
#include "contracts/ads/IPreGameAdsService.h"
#include "contracts/cpu/ICPUGameModel.h"
#include "contracts/economy/RewardSignals.h"
#include "contracts/launch/LaunchPrefs.h"
#include "contracts/match/FindMatchAction.h"
#include "contracts/models/IAdsSettingsModel.h"
#include "contracts/models/IAppInfoModel.h"
#include "contracts/models/IPlayerModel.h"
#include "contracts/models/IPreferencesModel.h"
#include "contracts/navigation/NavigatorSignals.h"
#include "contracts/settings/NotificationSignals.h"
#include "contracts/settings/SettingsSignals.h"
#include "contracts/social/PictureSignals.h"
#include "features/ads-analytics/house-ads/HouseAds.h"
#include "features/settings/rate-app/LocalReviewClient.h"
#include "journeys/Journey.h"
#include "platform/analytics/LocalAnalytics.h"
#include "platform/notifications/NotificationTray.h"
#include "platform/scene/Automation.h"
#include "wire/TimeControls.h"

#include <gmock/gmock.h>

#include <algorithm>

namespace Quorvex {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using V = NavigatorViewId;

/// A returning player in a lobby without pop-ups.
struct InQuietLobby : Journey {
    // The player is prepared and the terms are accepted before Launch, so that the app starts with
    // both. The daily reward is put off to the largest time there is, which keeps it from coming
    // due over the lobby.
    void SetUp() override {
        LaunchPrefs::SetTermsAndConditionsAccepted(true);
        Prepare([](Server::Player& player) {
            player.coins = 1000;
            player.info.isOnboardingCompleted = true;
            player.entitlements.dailyRewardAt = INT64_MAX;
        });
        Launch();
        Until(V::LOBBY);
        Wait(2);
    }

    void Navigate(NavigatorEvent event) { Get<NavigatorEventSignal>().Dispatch(event); }

    // Holds the listeners of a test, which capture its local variables by reference.
    Owner listener;
};

struct RewardedAds : InQuietLobby {
    void SetUp() override {
        InQuietLobby::SetUp();
        // Keeps result and placement as one text, such as "FAILED Rewarded_powerplay", so that a
        // single comparison checks both.
        listener.Listen(Get<RewardedVideoResultSignal>(), [this](AdsResult result, AdPlacements placement) {
            answer = ToString(result) + " " + ToString(placement);
        });
    }

    // The old answer is cleared before the dispatch, not after it: otherwise an answer given
    // during the dispatch would be lost, and Answer could return the one from the request before.
    void Ask(AdPlacements placement) {
        answer.clear();
        Get<ShowRewardedAdSignal>().Dispatch(placement);
    }

    std::string Answer() {
        Until([this] { return !answer.empty(); });
        return answer;
    }

    std::string answer;
};

// Back must not close the ad. Leaving through the skip button fails without a request to the
// server; the close button, which appears once the ad is over, brings exactly one.
TEST_F(RewardedAds, OnlyAnAdWatchedToItsEndIsClaimed) {
    Ask(AdPlacements::Rewarded_cpu_pregame_power_mode);
    Wait(1);
    Look("ad-rewarded");
    Back();
    EXPECT_EQ(CurrentView(), V::LOBBY);
    Tap("skipAdButton");
    // The placement's text in the answer is the shared "Rewarded_powerplay", while the analytics
    // event below names the pregame placement in full.
    EXPECT_EQ(Answer(), "FAILED Rewarded_powerplay");
    EXPECT_EQ(server->Requests("powerPlayReward"), 0);

    Wait(1);
    Ask(AdPlacements::Rewarded_cpu_pregame_power_mode);
    UntilVisible("closeAdButton");
    Look("ad-rewarded-over");
    Tap("closeAdButton");
    EXPECT_EQ(Answer(), "FINISHED Rewarded_powerplay");
    EXPECT_EQ(server->Requests("powerPlayReward"), 1);
    EXPECT_THAT(Get<LocalGameAnalytics>().file.Events(), Contains("ad_completed:rewarded_cpu_pregame_power_mode"));
}

TEST_F(RewardedAds, WithoutConsentAPowerModeIsGrantedWithoutAnAd) {
    // Consent is withdrawn only after the launch, which needed it to reach the lobby.
    LaunchPrefs::SetTermsAndConditionsAccepted(false);
    Ask(AdPlacements::Rewarded_cpu_in_game_power_mode);
    EXPECT_EQ(Answer(), "FINISHED Rewarded_powerplay");
    EXPECT_EQ(server->Requests("powerPlayReward"), 1);
    EXPECT_EQ(OnServer().entitlements.powerModes, 1) << "paid after the time that the video would have taken";
}

TEST_F(RewardedAds, WithNoFillOnlyTheCoinPlacementsPay) {
    // Without fill, the chest is reported as unavailable, while the coin placement still finishes
    // and pays.
    Get<HouseAds>().rewarded.hasFill = false;
    Ask(AdPlacements::Rewarded_lobby_chest);
    EXPECT_EQ(Answer(), "NOT_AVAILABLE Rewarded_lobby_chest");

    // Starting from 0 coins, a positive balance can come only from the payment.
    Prepare([](Server::Player& player) { player.coins = 0; });
    Ask(AdPlacements::Rewarded_coins_popup);
    EXPECT_EQ(Answer(), "FINISHED Rewarded_coins_popup");
    EXPECT_GT(OnServer().coins, 0);
}

TEST_F(RewardedAds, ADirectPaymentIsAnsweredFromTheBackendsResult) {
    // The viewer watches to the end by itself, so no ad button has to be tapped here.
    Get<HouseAds>().rewarded.viewer = HouseFullScreenAd::Viewer::Finishes;
    Get<IPreferencesModel>().blitzCurrentLevel = 4;
    Ask(AdPlacements::Rewarded_coins_speed_chess);
    EXPECT_EQ(Answer(), "FINISHED Rewarded_coins_speed_chess");
    // The 1000 coins of the fixture and 600 for the speed chess placement at level 4.
    EXPECT_EQ(OnServer().coins, 1600);

    // The video after a computer game at level 1, which has paid its own reward.
    Prepare([](Server::Player& player) {
        player.entitlements.computerGamePaid = {"gamecoins"};
        player.entitlements.computerGame = {.id = "a game", .level = 1, .isPaid = true};
    });
    // The strength matches the level 1 of the game that the server has on record, and rvCoins is
    // the amount that the video is expected to add.
    Get<CPU::ICPUGameModel>().cpuStrength = 1;
    Get<CPU::ICPUGameModel>().rvCoins = 50;
    // The ad itself is watched to its end, so the FAILED below comes from the refused payment
    // alone.
    server->Fail("AddCurrency");
    Ask(AdPlacements::Rewarded_cpu_quest);
    EXPECT_EQ(Answer(), "FAILED Rewarded_cpu_quest");
    server->StopFailing();
    Ask(AdPlacements::Rewarded_cpu_quest);
    EXPECT_EQ(Answer(), "FINISHED Rewarded_cpu_quest");
    // 1600 and one payment of 50: the failed attempt has added nothing, and the repeated one has
    // paid once.
    EXPECT_EQ(OnServer().coins, 1650);
}

TEST_F(RewardedAds, TheBalloonsRetryDialogEndsTheFlowOrAsksAgain) {
    int completed = 0;
    listener.Listen(Get<FloatingBalloonRewardFlowCompletedSignal>(), [&] { ++completed; });
    Navigate(NavigatorEvent::SHOW_RV_RETRY_DLG);
    Wait(1);
    Look("ad-retry");
    Tap("closeButton");
    Wait(1);
    // Closing the dialog ends the balloon's flow, and the signal must come once, not once per
    // step.
    EXPECT_EQ(completed, 1);

    Navigate(NavigatorEvent::SHOW_RV_RETRY_DLG);
    Tap("retryBtn");
    UntilVisible("closeAdButton");
    // The retry goes straight to a video for the balloon's placement. It is the only one shown, so
    // the closed dialog before it started none.
    EXPECT_THAT(Get<HouseAds>().rewarded.shownPlacements, ElementsAre("Rewarded_hot_air_balloon"));
}

using Interstitials = InQuietLobby;

TEST_F(Interstitials, NoneShowsUntilThePlayerWasAskedForARating) {
    // With no sessions left to wait for, the missing question about a rating is what holds the ad
    // back. The request is still answered at once, so a game would not wait for it.
    Get<IAdsSettingsModel>().sessionsBeforePregameAd = 0;
    auto request = Get<IPreGameAdsService>().ShowPreGameAd();
    Wait(0.1);
    EXPECT_TRUE(request.IsAnswered());

    int closed = 0;
    listener.Listen(Get<RateAppDlgClosedSignal>(), [&] { ++closed; });
    Navigate(NavigatorEvent::SHOW_RATE_APP_DLG);
    EXPECT_EQ(CurrentView(), V::LOBBY);
    // Discards the clicks made so far, so that the next count holds only the star's.
    TakeClicks();
    Tap("star4");
    EXPECT_EQ(TakeClicks(), 1) << "a star clicks as the prompt's buttons do";
    Look("review-prompt");
    EXPECT_EQ(closed, 0) << "the rating's step lasts as long as the store's sheet";
    Tap("submitReviewButton");
    EXPECT_EQ(Get<LocalReviewClient>().submittedStars, 4);
    EXPECT_EQ(closed, 1);

    request = Get<IPreGameAdsService>().ShowPreGameAd();
    UntilVisible("closeAdButton");
    Look("ad-interstitial");
    // From here on the request stays open for as long as the ad is on screen, and the close button
    // answers it.
    EXPECT_FALSE(request.IsAnswered());
    Tap("closeAdButton");
    EXPECT_TRUE(request.IsAnswered());

    Get<ToggleBannerSignal>().Dispatch(true);
    Look("ad-banner");
    EXPECT_TRUE(IsVisible("Ad"));
}

/// Where the banner is, and what overlaps it: no label or control may, and only a dialog's backdrop lies over it.
struct BannerCover {
    std::optional<Automation::Element> banner;
    std::vector<std::string> covered;
    bool dimmed = false;
};

// Compares the banner's rectangle with the other elements, taking those later in the list as lying
// in front of it. Without a banner the result has nothing in covered either, so a caller must
// check banner before it trusts an empty list.
BannerCover WhatTheBannerMeets() {
    BannerCover cover;
    const auto elements = Automation::Elements();
    const auto at = std::ranges::find_if(elements, [](const auto& element) { return element.name == "HouseBanner"; });
    if (at == elements.end()) return cover;
    cover.banner = *at;
    const Vec2 top = at->corner, bottom = at->corner + at->size;
    // What lies behind the banner is also behind a backdrop that dims it, which keeps a press or a look from it.
    std::vector<std::string> behind;
    for (auto element = elements.begin(); element != elements.end(); ++element) {
        const Vec2 a = element->corner, b = element->corner + element->size;
        // Skips the banner, its children and whatever does not overlap it. The added "/" keeps a
        // sibling whose name merely begins like the banner's from passing as a child. Edges that
        // only touch do not count: an element that starts at y 50 is clear of a banner that ends
        // at 50.
        if (element->path == at->path || element->path.starts_with(at->path + "/") || a.x >= bottom.x || top.x >= b.x ||
            a.y >= bottom.y || top.y >= b.y)
            continue;
        // A backdrop counts only if it lies in front of the banner and spans its full height; one
        // that cuts through it does not dim it.
        if (element > at && (element->name == "dialogBackdrop" || element->name == "stripShade") && a.y <= top.y &&
            b.y >= bottom.y)
            cover.dimmed = true;
        else if (element->isControl || !element->text.empty())
            (element < at ? behind : cover.covered).push_back(element->path + " \"" + element->text + "\"");
    }
    // Without a backdrop, a control or label behind the banner is hidden by it and counts as
    // covered too.
    if (!cover.dimmed) cover.covered.insert(cover.covered.end(), behind.begin(), behind.end());
    return cover;
}

using TheBanner = InQuietLobby;

TEST_F(TheBanner, CoversNothingOfTheScreensThatAskForItAndDialogsDimIt) {
    const Vec2 originalSize = Automation::WindowSize();
    // Repeats the check at 9:16, at a taller 3:7 and at a wider 3:4. The first window size is
    // restored at the end, because the steps around it compare positions that depend on it.
    const auto atEachShape = [&](const std::string& picture, bool dimmed) {
        for (const auto [width, height] : {std::pair{540, 960}, {540, 1260}, {720, 960}}) {
            SCOPED_TRACE(picture + " at " + std::to_string(width) + "x" + std::to_string(height));
            Automation::Resize(width, height);
            Wait(0.5);
            Look("banner-" + picture + "-" + std::to_string(width) + "x" + std::to_string(height));
            const auto cover = WhatTheBannerMeets();
            // Must come before the check of covered, which is also empty when there is no banner.
            ASSERT_TRUE(cover.banner);
            EXPECT_THAT(cover.covered, IsEmpty());
            EXPECT_EQ(cover.dimmed, dimmed);
        }
        Automation::Resize(static_cast<int>(originalSize.x), static_cast<int>(originalSize.y));
    };

    SwipeToCard("CPUCardView");
    // The dialog brings the banner over the lobby, which stays where it was.
    const Vec2 screens = Require("Screens").corner;
    Tap("CPUCardView/playButton");
    Until(V::CPU_POWER_MODE);
    Wait(0.5);
    ASSERT_TRUE(WhatTheBannerMeets().banner);
    EXPECT_EQ(Require("Screens").corner, screens);
    atEachShape("power-mode", true);
    Tap("startButton");
    Until(V::CPU);
    Wait(2);
    atEachShape("computer-game", false);
    // The banner goes for a moment (a reconnection, a notice) and comes back: the board stays where it is, and the
    // strip that waits for it shows the screen's own background.
    const Vec2 square = Find("a1")->corner;
    // While the banner is away, topStrip stays above 0: the space remains reserved, which is why
    // the square a1 does not move.
    Get<ToggleBannerSignal>().Dispatch(false);
    Wait(0.5);
    EXPECT_FALSE(WhatTheBannerMeets().banner);
    EXPECT_EQ(Find("a1")->corner, square);
    EXPECT_GT(Node::Canvas().GetFloat("topStrip"), 0);
    // The background begins at or above the window's top edge, so it fills the empty strip.
    EXPECT_LE(Require("pageBackground").corner.y, 0);
    Get<ToggleBannerSignal>().Dispatch(true);
    Wait(0.5);
    EXPECT_EQ(Find("a1")->corner, square);
    Tap("menuButton");
    Wait(1);
    atEachShape("computer-menu", true);
    Tap("saveAndExitButton");
    Until(V::LOBBY);
    Wait(2);
    EXPECT_FALSE(WhatTheBannerMeets().banner);
    EXPECT_EQ(Node::Canvas().GetFloat("topStrip"), 0) << "the lobby takes the banner's strip back";
}

struct Notices : InQuietLobby {
    // Builds a challenge sent the given number of seconds ago. The time is in milliseconds, so 31
    // seconds become 31000 before now.
    static NotificationVO Challenge(int secondsOld, std::string code = "Challenge3") {
        return {.title = "Ada challenges you",
                .senderPlayerId = "ada",
                .matchGroup = "group",
                .avatarId = "Avatar3",
                .avaterBgColorId = "#7A4BC4",
                .timeSent = Clock::UtcMilliseconds() - secondsOld * 1000,
                .actionCode = std::move(code),
                .league = 2};
    }

    void Receive(const NotificationVO& vo) { Get<NotificationRecievedSignal>().Dispatch(vo); }
};

// The notices queue up: they show from 0 to 5, 6 to 11 and 12 to 17 seconds. Each adds a time when
// it appears and one when it ends, six in all.
TEST_F(Notices, ThreeShowForFiveSecondsEachOneSecondApart) {
    std::vector<double> times;
    int pictureRequests = 0;
    listener.Listen(Get<PreShowNotificationSignal>(), [&] { times.push_back(Clock::Time()); });
    listener.Listen(Get<PostShowNotificationSignal>(), [&] { times.push_back(Clock::Time()); });
    listener.Listen(Get<GetProfilePictureSignal>(), [&] { ++pictureRequests; });
    for (const char* title : {"The championship starts soon", "Second", "Third"})
        Receive({.title = title, .body = "Join now and play for this week's chest of coins and gems.", .league = -1});
    // These notices have no sender, so no profile picture may be asked for.
    EXPECT_EQ(pictureRequests, 0);

    Wait(2);
    Look("notice-reminder");
    // Closing by hand hides the notice but does not shorten its turn: the first gap measured below
    // is still 5 seconds.
    Tap("closeNotificationButton");
    EXPECT_FALSE(IsVisible("notificationTitle"));
    UntilVisible("Third");
    // The third has just appeared, so 10 seconds are enough to include its end.
    Wait(10);
    ASSERT_EQ(times.size(), 6u);
    // Odd gaps run from a notice's start to its end, 5 seconds; even ones from an end to the next
    // start, 1 second.
    for (std::size_t i = 1; i < times.size(); ++i)
        EXPECT_NEAR(times[i] - times[i - 1], i % 2 ? 5 : 1, 0.05);
}

TEST_F(Notices, AChatNoticeWaitsForThePauseAndHasNoButtonDuringAGame) {
    const NotificationVO notice{.title = "Ada sent you a message", .body = "View in chat", .senderPlayerId = "ada"};
    Get<PauseNotificationsSignal>().Dispatch(true);
    Receive(notice);
    // The second copy is needed for the later half of the test, where it appears under a different
    // game mode.
    Receive(notice);
    Wait(10);
    EXPECT_FALSE(IsVisible("notificationTitle"));
    Get<PauseNotificationsSignal>().Dispatch(false);
    Wait(1);
    Look("notice-chat");
    EXPECT_TRUE(IsTappable("viewChatBtn"));

    Get<IAppInfoModel>().gameMode = GameMode::CPU;
    // 1 and 6 seconds after the pause is lifted, the first notice has ended at 5 and the second
    // has been up since 6. It was queued before the mode changed, so the button is decided when a
    // notice appears.
    Wait(6);
    EXPECT_TRUE(IsVisible("notificationTitle"));
    EXPECT_FALSE(IsVisible("viewChatBtn"));
}

TEST_F(Notices, AChallengeInTheLobbyLeavesTheCoinsAndGemsInSight) {
    Receive(Challenge(0));
    UntilVisible("acceptQuickMatchBtn");
    Wait(1);
    Look("notice-challenge-lobby");
    const auto banner = Require("notificationBanner");
    for (const char* pill : {"addCoinsButton", "addGemsButton"})
        EXPECT_FALSE(Overlap(banner, Require(pill))) << pill;
}

// The limit lies between 30 and 31 seconds. An older challenge shows no notice, and one opened
// from outside leads to a message that it has expired.
TEST_F(Notices, AChallengeCanBeAcceptedOnlyWhileItIsFresh) {
    NotificationVO stale = Challenge(31);
    Receive(stale);
    Wait(2);
    EXPECT_FALSE(IsVisible("notificationTitle"));
    stale.isOpened = true;
    Receive(stale);
    UntilVisible("Challenge expired");
    Tap("OK");
    Until(V::LOBBY);

    Receive(Challenge(30));
    // Age is judged on arrival: after 20 more seconds the challenge is 50 seconds old, yet it can
    // still be accepted. It also outlasts the 5 seconds of an ordinary notice.
    Wait(20);
    Look("notice-challenge");
    EXPECT_EQ(TextOf("notificationTitle"), "3 min game");
    Tap("acceptQuickMatchBtn");
    const ActionData& request = Get<FindMatchAction>().actionData;
    EXPECT_EQ(request.matchGroup, "group");
    EXPECT_EQ(request.notificationStatus, NotificationStatus::InGame);
}

// A challenge is refereed as the control that its code names, whichever code the challenger's game sent.
TEST_F(Notices, AChallengeNamesTheMinutesOfTheControlThatItsCodeNames) {
    // The bot's code and both codes of each time control, so a control added to the table is
    // tested without a change here.
    std::vector<std::string_view> codes{Wire::TimeControls::BotCode};
    for (const Wire::TimeControls::TimeControl& control : Wire::TimeControls::All)
        codes.insert(codes.end(), {control.randomCode, control.challengeCode});
    for (const std::string_view code : codes) {
        Receive(Challenge(0, std::string(code)));
        UntilVisible("notificationTitle");
        EXPECT_EQ(TextOf("notificationTitle"), fmt::format("{} min game", *Wire::TimeControls::MinutesOf(code)))
            << code;
        // The notice has to go before the next round, or UntilVisible would be satisfied by the
        // old title.
        Tap("closeNotificationButton");
        Wait(2);
    }
}

// Pausing schedules the reminders and resuming removes them, so a second pause must give the same
// number again and not twice as many.
TEST_F(Notices, APauseFillsTheTrayOnceAndOpeningAReminderClearsIt) {
    auto& tray = Get<NotificationTray>();
    const auto churnReminders = [&] {
        std::vector<int> ids;
        for (const auto& entry : tray.Entries())
            if (entry.notification.intentData == "player_churn") ids.push_back(entry.id);
        return ids;
    };
    Pause();
    const auto scheduled = tray.Entries().size();
    Resume();
    EXPECT_TRUE(tray.Entries().empty());
    Pause();
    EXPECT_EQ(tray.Entries().size(), scheduled);
    ASSERT_EQ(churnReminders().size(), 1u);

    std::string openedFrom;
    listener.Listen(Get<NotificationRecievedSignal>(), [&](const NotificationVO& vo) {
        // An opened reminder arrives as a notice whose sender is the reminder's intent data, here
        // "player_churn".
        if (vo.isOpened) openedFrom = vo.senderPlayerId;
    });
    // Moves the clock on by a week, 604800 seconds, while the app is still paused.
    Clock::Step(7 * 86'400);
    tray.Open(churnReminders()[0]);
    EXPECT_EQ(openedFrom, "player_churn");
    EXPECT_TRUE(tray.Entries().empty());
}

TEST_F(Notices, ThePermissionDialogClosesAfterEitherChoice) {
    const auto onClose = std::make_shared<Signal<>>();
    int closed = 0;
    listener.Listen(*onClose, [&] { ++closed; });
    // The dialog's view gets the signal once, before it is first opened, and uses it for both
    // openings.
    Get<UpdateNotifcationPermissionViewSignal>().Dispatch(onClose);
    Get<NotificationTray>().permission = PermissionStatus::Undefined;
    // The system's answer is set to a refusal, so accepting in the dialog still ends as "rejected"
    // in the analytics.
    Get<NotificationTray>().answerToRequest = PermissionStatus::Denied;

    Navigate(NavigatorEvent::SHOW_NOTIFICATION_PERMISSION_DLG);
    Wait(1);
    Look("permission");
    // Closing first leads to a second page, and only its OK button reports the close.
    Tap("closeButton");
    Look("permission-later");
    Tap("okButton");
    EXPECT_EQ(closed, 1);

    Navigate(NavigatorEvent::SHOW_NOTIFICATION_PERMISSION_DLG);
    Tap("acceptButton");
    Until(V::LOBBY);
    EXPECT_EQ(closed, 2);
    EXPECT_THAT(Get<LocalGameAnalytics>().file.Events(), Contains("notification_permission_dialogue:rejected"));
}

} // namespace
} // namespace Quorvex
