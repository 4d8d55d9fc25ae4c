/*
 * Drives the lobby of the running game by taps on named elements, and checks texts, positions and
 * current view on the screen against the models and the test server. A test that needs a certain
 * player describes it to Prepare before the launch; later changes are written into the models
 * through Get, after which a signal makes the lobby take them up, so the order is model first,
 * signal second. LobbyJourney adds helpers for counting signals, opening a card's dialog and
 * living through an outage, and its counters and listener last as long as one test. The
 * first-lobby tests run on the plain ChessJourney, because they begin with the tutorial instead of
 * a returning player.
 */
#include "backend-client/Veltria.h"
#include "contracts/ads/AdSignals.h"
#include "contracts/competition/TournamentSignals.h"
#include "contracts/cpu/CPUSignals.h"
#include "contracts/cpu/ICPUGameModel.h"
#include "contracts/cpu/IOnboardingModel.h"
#include "contracts/economy/RewardSignals.h"
#include "contracts/economy/SpotPurchaseSignals.h"
#include "contracts/economy/UpdatePlayerInventorySignal.h"
#include "contracts/lessons/LessonSignals.h"
#include "contracts/lobby/IPromotionsService.h"
#include "contracts/lobby/LobbyCardSignals.h"
#include "contracts/lobby/LobbySignals.h"
#include "contracts/match/FindMatchAction.h"
#include "contracts/models/IAppInfoModel.h"
#include "contracts/models/ILessonsModel.h"
#include "contracts/models/IPlayerModel.h"
#include "contracts/models/IPreferencesModel.h"
#include "contracts/models/ISettingsModel.h"
#include "contracts/models/ITournamentsModel.h"
#include "contracts/navigation/NavigatorSignals.h"
#include "contracts/social/FriendSignals.h"
#include "contracts/social/SignInSignals.h"
#include "features/ads-analytics/house-ads/HouseAds.h"
#include "journeys/ChessJourney.h"
#include "platform/device/IDeviceShell.h"
#include "wire/Hub.h"

#include <limits>
#include <list>

namespace Quorvex {
namespace {

using testing::HasSubstr;

// In milliseconds, the unit of Clock::UtcMilliseconds(), so that it can be added straight to a
// timestamp.
constexpr std::int64_t HOUR = 3'600'000;

// Fixture for a returning player's lobby. The helpers launch nothing by themselves, except
// LaunchWithTimersAnHourAway; the others expect a lobby, or an open dialog, to be there already.
class LobbyJourney : public Journey {
protected:
    /// Counts a signal's dispatches from now on.
    template <class S>
    const int& Count() {
        // Created without a value, the counter starts at 0. The handler and the caller share this
        // one element, so the caller sees the number grow without asking again.
        int& count = counts.emplace_back();
        listener.Listen(Get<S>(), [&count] { ++count; });
        return count;
    }

    // Sets both kinds of full-screen ad, so that whichever one an action brings up runs to its end
    // without a tap. Call it before the tap that may start the ad.
    void LetAdsFinish() {
        Get<HouseAds>().rewarded.viewer = HouseFullScreenAd::Viewer::Finishes;
        Get<HouseAds>().interstitial.viewer = HouseFullScreenAd::Viewer::Finishes;
    }

    // Waits for the close button and not for a certain view, because the cards lead to different
    // dialogs. A test that cares which dialog came has to check CurrentView itself.
    void OpenDialogOf(const std::string& card) {
        SwipeToCard(card);
        Tap(card + "/playButton");
        Until([this] { return IsTappable("closeButton"); });
        Wait(0.5);
    }

    // Needs an open dialog with a start button. The counter is set up before the tap, since a
    // signal sent during the tap would otherwise be missed and the wait would run out. The request
    // comes back by value, so later changes to the action do not reach it.
    ActionData StartAndTakeRequest() {
        const int& requests = Count<FindMatchSignal>();
        Tap("startButton");
        Until([&] { return requests > 0; });
        return Get<FindMatchAction>().actionData;
    }

    // Prepares a player whose timers are all far from their end, then gets past the dialog of the
    // daily event to the lobby. With so much time left, a timer that reads as finished during the
    // test can come only from a wrong value.
    void LaunchWithTimersAnHourAway() {
        Prepare([](Server::Player& player) {
            player.info.eloScore = 1187;
            player.economy.chestUnlockTimestamp = Clock::UtcMilliseconds() + HOUR;
            player.economy.shopRvRewardCooldownTimestamp = Clock::UtcMilliseconds() + HOUR;
            // The daily event, open after five games, counts its hours down beside the leaderboard.
            player.info.gamesLost = 5;
            // Worked from left to right, 3,600,000 * 43 / 4 gives 38,700,000 ms, or 10 h 45 min.
            // Brackets around 43 / 4 would cut it to 10 whole hours, and the display would drop to
            // 9 hours at once.
            player.events.dailyEventExpiryTimestamp = Clock::UtcMilliseconds() + HOUR * 43 / 4;
            player.events.dailyEventState = "running";
        });
        // Stops at the first pop-up, because the daily event's dialog stands before the lobby here
        // and has to be closed below.
        LaunchToFirstPopup();
        // Its rules were read when it opened, and its dialog of the day comes first.
        Get<IPreferencesModel>().isDailyEventOnboardingShown = true;
        Get<IPreferencesModel>().spinWheelUnlockedAnimationPlayed = true;
        Until(
            [this] {
                // The condition acts as well as asks: whenever it is polled with the event's
                // dialog in front and ready, it closes it. The lobby counts as reached once the
                // middle card takes taps and the navigator has arrived too.
                if (CurrentView() == NavigatorViewId::DAILY_EVENT_DLG && IsTappable("closeButton")) Tap("closeButton");
                return IsTappable("CareerCardView/playButton") && CurrentView() == NavigatorViewId::LOBBY;
            },
            30, "the lobby");
    }

    /// Whether the daily event's countdown shows its true hours, and not the end that emptied models would make.
    ::testing::AssertionResult ShowsTheEventsHours() {
        const std::string shown = TextOf("dailyEventButton/timer");
        // The 10 h 45 min given at the launch read as "10h" for the first 45 minutes, far longer
        // than the outages in these tests last.
        if (shown.find("10h") != std::string::npos) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "the daily event shows \"" << shown << "\"";
    }

    /// What the lobby's bars say of the player.
    std::vector<std::string> Shown() {
        // These texts are compared for equality before and after an outage, so they must be ones
        // that stand still meanwhile. The chest's countdown moves, and is therefore checked apart,
        // against "Open".
        return {TextOf("LobbyProfileBarView/playerName"), TextOf("LobbyProfileBarView/rating"),
                TextOf("dailyEventButton"), TextOf("spinWheelButton")};
    }

    // The link is back before the lobby has been loaded again, so the wait goes on to the card and
    // then a second more. Reading the bars right after the link returned could still find the
    // values from before the reload.
    void ReconnectToTheLobby() {
        SetNetwork(true);
        Until([this] { return Get<IAppInfoModel>().isReconnecting == DisconnectStates::FALSE; }, 30, "the link");
        UntilVisible("CareerCardView");
        Wait(1);
    }

    // Holds the handlers that the tests and Count add to signals.
    Owner listener;
    // A list, because Count hands out references to its elements and a test may ask for several
    // counters. A vector would move the earlier ones as it grows and leave those references
    // dangling.
    std::list<int> counts;
};

TEST_F(LobbyJourney, EveryCardAndDialogIsReachedInEveryWindowShape) {
    LaunchToLobby();
    // The height stays at 1024 and the width makes the shape: 1024 * 9 / 16 = 576, 1024 * 9 / 21
    // is about 439, and 1024 * 3 / 4 = 768. The first pair fixes the element type, which the
    // braced ones after it take over.
    for (const auto& [shape, width] : {std::pair("9x16", 576), {"9x21", 439}, {"3x4", 768}}) {
        const std::string prefix = std::string("lobby-") + shape + "-";
        Automation::Resize(width, 1024);
        Wait(0.5);
        for (const char* card : {"SpeedChessCardView", "CareerCardView", "CPUCardView", "LessonCardView",
                                 "VIPClubCardView", "CrossPromoCardView"}) {
            SwipeToCard(card);
            Look(prefix + card);
        }
        // Four of the six cards have a dialog to visit. The lesson card's button asks for a video,
        // and the cross-promotion card has a download button instead.
        for (const auto& [card, dialog] : {std::pair("VIPClubCardView", NavigatorViewId::INVITE_DLG),
                                           {"CPUCardView", NavigatorViewId::CPU_POWER_MODE},
                                           {"CareerCardView", NavigatorViewId::SELECT_TIME_MODE},
                                           {"SpeedChessCardView", NavigatorViewId::SELECT_TIME_MODE}}) {
            SwipeToCard(card);
            Tap(std::string(card) + "/playButton");
            Until(dialog);
            Wait(0.5);
            Look(prefix + card + "-dialog");
            Tap("closeButton");
            // Back in the lobby before the next swipe, since the carousel lies under the dialog
            // until then.
            Until(NavigatorViewId::LOBBY);
            Wait(0.5);
        }
    }
}

// At a returning start only the card in the middle is made before the lobby takes taps; the others, the
// cross-promotion's too, come within its first second, each in its place, and the dots count all six from the first
// frame.
TEST_F(LobbyJourney, TheCardsOutOfSightComeAfterTheLobbyTakesTapsEachInItsPlace) {
    // LaunchToLobby is not used here: the test has to look at the very moment the lobby begins to
    // take taps, and any further waiting could let the other cards appear.
    LaunchToFirstPopup();
    Until([this] { return IsTappable("CareerCardView/playButton") && CurrentView() == NavigatorViewId::LOBBY; }, 30,
          "the lobby");
    const Node canvas = Node::Canvas();
    for (const char* later :
         {"SpeedChessCardView", "CPUCardView", "LessonCardView", "VIPClubCardView", "CrossPromoCardView"})
        EXPECT_FALSE(canvas.Has(later)) << later << " is made before the lobby takes taps";
    // The carousel's own count must be six while five of the cards do not exist yet, so it cannot
    // be taken from the cards already made.
    EXPECT_EQ(canvas.Find("carousel").GetInt("count"), 6);

    Wait(1);
    // Starts below every possible position, so that the first card passes the comparison and sets
    // the mark for the next.
    float left = -std::numeric_limits<float>::infinity();
    for (const char* card : {"SpeedChessCardView", "CareerCardView", "CPUCardView", "LessonCardView", "VIPClubCardView",
                             "CrossPromoCardView"}) {
        // Ends the test at a missing card, before its position is asked for below.
        ASSERT_TRUE(canvas.Has(card)) << card;
        const float x = canvas.Find(card).WorldPosition().x;
        // Strictly greater, so two cards made in the same place fail as well as two in the wrong
        // order.
        EXPECT_GT(x, left) << card << " is out of the carousel's order";
        left = x;
    }
    SwipeToCard("LessonCardView");
    EXPECT_TRUE(IsTappable("LessonCardView/playButton"));
    EXPECT_EQ(TextOf("LessonCardView/lessonTitle"), "How the Pieces Move");
    SwipeToCard("CPUCardView");
    // One child for each of the ten levels: the card must be complete when it is made late, not
    // merely present.
    EXPECT_EQ(canvas.Find("progressStats").Children().size(), 10u);
    EXPECT_TRUE(IsTappable("CPUCardView/playButton"));
    SwipeToCard("SpeedChessCardView");
    EXPECT_TRUE(IsTappable("SpeedChessCardView/playButton"));
    EXPECT_FALSE(TextOf("SpeedChessCardView/remainingTime").empty());
    SwipeToCard("CrossPromoCardView");
    EXPECT_TRUE(IsTappable("CrossPromoCardView/downloadButton"));
    EXPECT_EQ(canvas.Find("carousel").GetInt("count"), 6);
}

// Every arrival in the lobby passes through the career dialog, which shows only after a rated win: at a start it is
// there without what it would show, which it makes when it first plays (RewardsJourney).
TEST_F(LobbyJourney, AStartMakesTheCareerDialogWithoutItsParts) {
    LaunchToLobby();
    const Node canvas = Node::Canvas();
    // Checked first, because the absence of a part proves nothing if the dialog itself is absent.
    ASSERT_TRUE(canvas.Has("CareerProgressionView"));
    EXPECT_FALSE(canvas.Find("CareerProgressionView").Has("trophyCount"));
}

TEST_F(LobbyJourney, TheTabsTakeNoTapsFromTheFirstDialogOverThemUntilItCloses) {
    LaunchToLobby();
    const Node canvas = Node::Canvas();
    // Before the first dialog the guard may not have been made at all, so both absent and hidden
    // are right here. From the first dialog on it has to exist, and is looked up without asking.
    EXPECT_FALSE(canvas.Has("TabGuardView") && canvas.Find("TabGuardView").IsShown());
    SwipeToCard("CPUCardView");
    Tap("CPUCardView/playButton");
    // No wait stands between the tap and this check: the guard must be up by the time the tap
    // returns, or a quick second tap could reach a tab.
    EXPECT_TRUE(canvas.Find("TabGuardView").IsShown());
    Wait(1);
    Back();
    Wait(1);
    EXPECT_EQ(CurrentView(), NavigatorViewId::LOBBY);
    EXPECT_FALSE(canvas.Find("TabGuardView").IsShown());
}

// The hand and the bubble that point at the play button show only in a new player's first lobby
// (FirstLobbyJourney): a returning start does not make them.
TEST_F(LobbyJourney, AStartMakesNoStartMatchHand) {
    LaunchToLobby();
    const Node lobby = Node::Canvas().Find("NewLobbyView");
    // The holder is there while its two parts are not, which shows that the search reaches the
    // place where they would be.
    EXPECT_TRUE(lobby.Has("startMatchOnboarding"));
    EXPECT_FALSE(lobby.Has("startMatchOnboardingHand"));
    EXPECT_FALSE(lobby.Has("startMatchOnboardingBubble"));
}

// Goes through phone, tablet and landscape windows. For each it first looks at three cards and
// their neighbours inside the carousel, then measures the bars against the lobby's own rectangle.
TEST_F(LobbyJourney, NeighbourCardsShowWholeOrNotAtAllAndTheBarsSpanTheWindow) {
    LaunchToLobby();
    for (const auto& [width, height] : {std::pair{540, 960},
                                        {1080, 2340},
                                        {540, 1260},
                                        {720, 960},
                                        {576, 1024},
                                        {768, 1024},
                                        {1536, 2048},
                                        {1600, 900}}) {
        SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
        Automation::Resize(width, height);
        Wait(0.5);
        // Asks whether width / height is at least 3 / 4, multiplied out to stay in whole numbers.
        // 720x960 gives 2880 >= 2880 and counts as wide; 576x1024 gives 2304 against 3072 and does
        // not.
        const bool wide = width * 4 >= height * 3;
        for (const char* card : {"SpeedChessCardView", "CPUCardView", "CareerCardView"}) {
            SwipeToCard(card);
            const auto elements = Automation::Elements();
            const auto carousel = *std::ranges::find(elements, "carousel", &Automation::Element::name);
            // The carousel's edges, against which each text on a card is held with one unit of
            // slack for rounding.
            const float left = carousel.corner.x, right = carousel.corner.x + carousel.size.x;
            for (const auto& element : elements)
                if (element.path.find("/lobbyCards/") != std::string::npos && !element.text.empty())
                    EXPECT_TRUE(element.corner.x >= left - 1 && element.corner.x + element.size.x <= right + 1)
                        << card << ": \"" << element.text << "\" is cut at the carousel's edge";
            // On a phone a sliver of each neighbour is meant; from 3:4 on, a card shows whole or not at all.
            const auto span = [](const Node& node) {
                // A node's position is taken as its centre, so the edges lie half its scaled width
                // to either side. At x = 300 with a width of 200 and a scale of 1, the span is 200
                // to 400.
                const float centre = node.WorldPosition().x, half = node.Size().x * node.Scale() / 2;
                return std::pair{centre - half, centre + half};
            };
            const Node cards = Node::Canvas().Find("lobbyCards");
            // The window onto the cards is two levels above the node that holds them; a change to
            // that nesting has to be followed here.
            const auto [shownLeft, shownRight] = span(cards.Parent().Parent());
            if (wide)
                for (const Node& page : cards.Children()) {
                    if (!page.IsShown()) continue;
                    const auto [pageLeft, pageRight] = span(page);
                    // The length that page and window have in common, or 0 where they do not meet
                    // and the difference is negative. With a window from 0 to 400, a page from 380
                    // to 700 shows 400 - 380 = 20, and one from 450 on gives -50, so 0.
                    const float shown = std::max(0.0f, std::min(shownRight, pageRight) - std::max(shownLeft, pageLeft));
                    // Either less than one unit shows or all but one unit does. The 20 of 320
                    // above would fail.
                    EXPECT_TRUE(shown < 1 || shown > pageRight - pageLeft - 1)
                        << "a neighbour shows " << shown << " of " << pageRight - pageLeft << " beside " << card;
                }
        }
        // The top bar, the profile bar, the tiles and the bottom bar span the window, whose margin the top bar's
        // counters keep; the cards keep their narrower column in its middle.
        const auto lobby = *Find("NewLobbyView");
        const auto top = *Find("TopNavView");
        const auto bottom = *Find("BottomNavView");
        const auto bar = *Find("LobbyProfileBarView");
        const auto tiles = *Find("lobbyTicker");
        const auto card = *Find("CareerCardView");
        // The margin is measured from the gem counter and not written down, so the checks below
        // hold the other bars to the same inset at whatever size the window has.
        const float margin = Find("addGemsButton")->corner.x - lobby.corner.x;
        for (const auto& spanning : {top, bottom}) {
            EXPECT_NEAR(spanning.corner.x, lobby.corner.x, 1) << spanning.name;
            EXPECT_NEAR(spanning.size.x, lobby.size.x, 1) << spanning.name;
        }
        for (const auto& inset : {bar, tiles}) {
            EXPECT_NEAR(inset.corner.x, lobby.corner.x + margin, 1) << inset.name;
            // Inset on both sides, hence two margins less than the lobby.
            EXPECT_NEAR(inset.size.x, lobby.size.x - 2 * margin, 1) << inset.name;
        }
        const auto settings = *Find("settingsButton");
        // The button's right edge may lie anywhere within one margin of the lobby's; the margin
        // serves as the tolerance here.
        EXPECT_NEAR(settings.corner.x + settings.size.x, lobby.corner.x + lobby.size.x, margin);
        // The gap left of the first tab must equal the gap right of the last, which shows that the
        // tabs are spread evenly about the middle.
        EXPECT_NEAR(Find("homeButton")->corner.x - bottom.corner.x,
                    bottom.corner.x + bottom.size.x - Find("shopButton")->corner.x - Find("shopButton")->size.x, 1);
        EXPECT_NEAR(card.Centre().x, lobby.Centre().x, 1);
        // With a margin of 0 the inset checks above would hold for bars that touch the edges.
        EXPECT_GT(margin, 0);
        EXPECT_LT(card.size.x, bar.size.x);
        // On a wide window the bar must be clearly broader than the card, by more than a fifth of
        // it: beside a card of 500 it has to pass 600.
        if (wide) EXPECT_GT(bar.size.x - card.size.x, card.size.x / 5);
        Look("lobby-column-" + std::to_string(width) + "x" + std::to_string(height));
    }
}

TEST_F(LobbyJourney, TheTabsUnderTheBarsKeepTheLobbysBarsAndColumn) {
    using enum NavigatorViewId;
    LaunchToLobby();
    for (const auto& [width, height] : {std::pair{540, 960}, {720, 960}, {1536, 2048}}) {
        SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
        Automation::Resize(width, height);
        Wait(0.5);
        // Measured again after each resize and before a tab is opened, as the standard for the
        // tabs at this size.
        const auto lobbyTop = *Find("TopNavView");
        const auto lobbyBottom = *Find("BottomNavView");
        const auto card = *Find("CareerCardView");
        for (const auto& [button, view, column] : {std::tuple{"friendsButton", FRIENDS, "FriendsView/strips"},
                                                   {"inventoryButton", INVENTORY, "InventoryView/scrollRect"},
                                                   {"shopButton", SHOP, "ShopView/scrollRect"}}) {
            Tap(button);
            // Takes either view, because a dialog about finding friends can come up in front of
            // the friends tab. Waiting for the tab alone would run out, since the dialog has to be
            // closed by its button.
            Until([&] { return CurrentView() == view || CurrentView() == FIND_YOUR_FRIEND_DLG; });
            if (CurrentView() == FIND_YOUR_FRIEND_DLG) Tap("okButton");
            Until(view);
            Wait(0.5);
            // Here value() throws if the column is not found, so the test stops at the missing
            // column and not at a meaningless number.
            const auto content = Find(column).value();
            for (const auto& [bar, before] :
                 {std::pair{Find("TopNavView").value(), lobbyTop}, {Find("BottomNavView").value(), lobbyBottom}}) {
                EXPECT_NEAR(bar.corner.x, before.corner.x, 1) << bar.name;
                EXPECT_NEAR(bar.size.x, before.size.x, 1) << bar.name;
            }
            // A tab's column may have its own width, but it has to be centred under the bars, no
            // wider than they are and no narrower than the lobby's card.
            EXPECT_NEAR(content.Centre().x, lobbyTop.Centre().x, 1) << column;
            EXPECT_LE(content.size.x, lobbyTop.size.x + 1) << column;
            EXPECT_GE(content.size.x, card.size.x) << column;
            Look(std::string("tab-column-") + button + "-" + std::to_string(width) + "x" + std::to_string(height));
        }
        // Back to the lobby, so that the next size finds the career card to measure.
        Tap("homeButton");
        Until(LOBBY);
    }
}

TEST_F(LobbyJourney, APageDotTurnsTheCarouselWithAClick) {
    LaunchToLobby();
    const Node carousel = Node::Canvas().Find("carousel");
    // The lobby may open on any page, so the test taps a dot that is not the current one: the
    // second if it stands on the first, otherwise the first.
    const int before = carousel.GetInt("currentIndex");
    // The result is dropped on purpose: it takes away the clicks heard so far, and the count at
    // the end is then the dot's alone.
    TakeClicks();
    TapOver(before == 0 ? "pageDot1" : "pageDot0");
    Wait(0.5);
    EXPECT_EQ(carousel.GetInt("currentIndex"), before == 0 ? 1 : 0);
    EXPECT_EQ(TakeClicks(), 1);
    Look("lobby-dot");
}

// Covers the values as they are written, with separators and a name that looks like markup, and
// then the two countdowns after the lobby has been hidden and shown again.
TEST_F(LobbyJourney, AReturningPlayerSeesTrueValuesAndCountdownsThatTick) {
    Prepare([](Server::Player& player) {
        // The name contains a tag, which must appear as typed and must not turn the rest bold.
        player.name = "<b>Ada";
        player.coins = 1'234'567;
        player.gems = 120;
        player.info.league = 2;
        player.info.eloScore = 1187;
        // The two ends lie 12 and 14 seconds ahead: late enough to be still running when the lobby
        // is first read, early enough to be waited for. A launch that takes longer would break the
        // first checks.
        player.economy.chestUnlockTimestamp = Clock::UtcMilliseconds() + 12'000;
        player.economy.freePowerPlayExipryTimestamp = Clock::UtcMilliseconds() + 14'000;
    });
    LaunchToLobby();
    EXPECT_EQ(TextOf("LobbyProfileBarView/playerName"), "<b>Ada");
    EXPECT_EQ(TextOf("addCoinsButton"), "1,234,567");
    EXPECT_EQ(TextOf("addGemsButton"), "120");
    EXPECT_EQ(TextOf("leagueTitle"), "Silver");
    EXPECT_EQ(TextOf("LobbyProfileBarView/rating"), "1,187");
    EXPECT_FALSE(IsTappable("chestButton"));
    Look("lobby-returning");

    // As after a screen that leads back without loading the lobby again.
    Get<NavigatorHideViewSignal>().Dispatch(NavigatorViewId::LOBBY);
    Get<NavigatorShowViewSignal>().Dispatch(NavigatorViewId::LOBBY);

    // Read only after the lobby has been shown again, so the differences below prove that its
    // timers went on ticking after that.
    const std::string chestTime = TextOf("chestButton");
    const std::string powerPlayTime = TextOf("powerPlayTimer");
    Wait(2);
    EXPECT_NE(TextOf("chestButton"), chestTime);
    EXPECT_NE(TextOf("powerPlayTimer"), powerPlayTime);
    // With the 2 seconds before, 15 have passed, which is more than either timer had left, however
    // long the launch took.
    Wait(13);
    EXPECT_TRUE(IsTappable("chestButton"));
    EXPECT_FALSE(IsVisible("powerPlayTimer"));
}

TEST_F(LobbyJourney, TheShopsFreeCoinsBadgeStandsInThePlaceOfItsIcon) {
    LaunchToLobby();
    // Sent by hand, so that the badge shows whatever the state of the shop's reward.
    Get<FreeCoinsAvailableSignal>().Dispatch(true);
    for (const auto& [width, height] : {std::pair{480, 1024}, {720, 960}, {1536, 2048}}) {
        const std::string size = fmt::format("{}x{}", width, height);
        Automation::Resize(width, height);
        Wait(0.5);
        const auto badge = Require("freeCoins");
        EXPECT_TRUE(Inside(badge, Require("shopButton"))) << size;
        // The icon may be missing while the badge stands in its place, so it is compared only if
        // found. If it is there, it must not lie under the badge.
        if (const auto icon = Find("shopButton/barIcon")) EXPECT_FALSE(Overlap(badge, *icon)) << size;
        Look("lobby-free-coins-" + size);
    }
    Get<FreeCoinsAvailableSignal>().Dispatch(false);
    Wait(0.1);
    // With the badge gone, the icon is required again.
    EXPECT_TRUE(IsVisible("shopButton/barIcon"));
}

// A long outage empties the models until a sign-in fills them again. The dimmed lobby keeps what it showed, though its
// timers tick meanwhile, and no made-up value comes (an open chest, a free reward in the shop, a daily event that has
// run out).
TEST_F(LobbyJourney, UnderALongOutageTheLobbyKeepsWhatItShowedUntilTheModelsAreFilled) {
    LaunchWithTimersAnHourAway();
    const auto before = Shown();
    EXPECT_TRUE(ShowsTheEventsHours());
    EXPECT_FALSE(IsVisible("freeCoins"));

    SetNetwork(false);
    Wait(45);
    // The steps that follow mean something only in this state, so the test ends here if the outage
    // has not grown long enough.
    ASSERT_EQ(Get<IAppInfoModel>().isReconnecting, DisconnectStates::LONG_DISCONNET);
    // The player came in with 1187, so a 0 here shows that the model was emptied, and that the
    // unchanged texts below are the lobby's own doing.
    EXPECT_EQ(Get<IPlayerModel>().eloScore, 0) << "the models are empty";
    EXPECT_EQ(Shown(), before);
    EXPECT_TRUE(ShowsTheEventsHours());
    // The chest has close to an hour left, so "Open" could come only from an emptied timestamp.
    EXPECT_NE(TextOf("chestButton"), "Open");
    EXPECT_FALSE(IsVisible("freeCoins"));
    Look("lobby-long-outage");

    ReconnectToTheLobby();
    EXPECT_EQ(Shown(), before);
    EXPECT_TRUE(ShowsTheEventsHours());
    EXPECT_NE(TextOf("chestButton"), "Open");
    EXPECT_FALSE(IsVisible("freeCoins"));
}

// A search that runs out under the overlay leaves the lobby to the reconnection, which loads it from filled models.
TEST_F(LobbyJourney, ASearchThatRunsOutDuringALongOutageLoadsNoEmptyLobby) {
    LaunchWithTimersAnHourAway();
    const auto before = Shown();
    OpenDialogOf("CareerCardView");
    Tap("startButton");
    // The search has to be under way before the network goes, or the test would merely repeat the
    // outage in the lobby.
    Until(NavigatorViewId::MULTIPLAYER_FIND_DLG);
    Wait(1);

    SetNetwork(false);
    // Looks once a second for a minute, because the moment at which the search gives up is not
    // fixed here. Whenever the lobby is the current view it must show the earlier values, and the
    // first second at which it does not ends the test and is named.
    for (int second = 0; second < 60; ++second) {
        Wait(1);
        if (CurrentView() == NavigatorViewId::LOBBY) ASSERT_EQ(Shown(), before) << "at " << second << " s";
    }
    ASSERT_EQ(Get<IAppInfoModel>().isReconnecting, DisconnectStates::LONG_DISCONNET);
    Look("find-long-outage");

    ReconnectToTheLobby();
    EXPECT_EQ(Shown(), before);
    EXPECT_NE(TextOf("chestButton"), "Open");
    EXPECT_FALSE(IsVisible("freeCoins"));
}

// Loads the lobby three times over, where extra cards or a lost bet would show, then changes the
// balance and expects the bet to follow.
TEST_F(LobbyJourney, FurtherLoadsKeepSixCardsAndTheChosenBetUntilTheBalanceChanges) {
    LaunchToLobby();
    Tap("CareerCardView/plusButton");
    for (int load = 0; load < 3; ++load) {
        Get<LoadLobbySignal>().Dispatch();
        Until(NavigatorViewId::LOBBY);
    }
    const auto cards = Node::Canvas().Find("lobbyCards").Children();
    // Counts the cards that are shown, so a hidden child in the container does no harm.
    EXPECT_EQ(std::ranges::count_if(cards, &Node::IsShown), 6);
    EXPECT_EQ(TextOf("CareerCardView/bettingValue"), "250");

    // Written into the model, and taken up by the card when it is loaded. The least bet is 5% of
    // the coins, and 5% of 20,000 is 1,000, so the 250 chosen before is lifted to 1,000 and minus
    // cannot lower it.
    Get<IPlayerModel>().coins = 20'000;
    Get<LoadCareerCardSignal>().Dispatch();
    EXPECT_EQ(TextOf("CareerCardView/bettingValue"), "1,000");
    Tap("CareerCardView/minusButton");
    EXPECT_EQ(TextOf("CareerCardView/bettingValue"), "1,000");
    EXPECT_THAT(TextOf("lowBetTooltip"), HasSubstr("5%"));
    Look("lobby-minimum-bet");
}

// Both players stand at a bet of 100 that minus cannot lower, but for different reasons, and the
// tip must give the right one.
TEST_F(LobbyJourney, MinusAtTheFirstBetStepSaysWhyTheBetGoesNoLower) {
    struct Case {
        std::int64_t coins;
        const char* tip;
    };
    // For 1,000 coins, 5% is 50, below the first step of 100, so the step itself is the limit. For
    // 3,000 coins it is 150, so the share of the balance is what the tip names.
    for (const auto& [coins, tip] : {Case{1'000, "That is the lowest bet."}, {3'000, "about 5% of your coins"}}) {
        SCOPED_TRACE(coins);
        Prepare([coins](Server::Player& player) { player.coins = coins; });
        // The prepared balance is read at a launch, so a running game is ended before the next
        // case starts it again.
        Quit();
        LaunchToLobby();
        ASSERT_EQ(TextOf("CareerCardView/bettingValue"), "100");
        Tap("CareerCardView/minusButton");
        EXPECT_EQ(TextOf("CareerCardView/bettingValue"), "100");
        ASSERT_TRUE(IsVisible("lowBetTooltip"));
        EXPECT_THAT(TextOf("lowBetTooltip"), HasSubstr(tip));
        Look("lobby-lowest-bet-" + std::to_string(coins));
        // A tap on the tip closes it, so the next case cannot mistake an old tip for its own.
        Tap("lowBetTooltip");
        ASSERT_FALSE(IsVisible("lowBetTooltip"));
    }
}

TEST_F(LobbyJourney, TheTimeControlDialogSendsTheChosenGameEvenWithoutATournament) {
    LaunchToLobby();
    LetAdsFinish();
    // Emptied before the dialog opens, so that neither the dialog nor the request can lean on a
    // tournament.
    Get<ITournamentsModel>().joinedTournaments.clear();
    Tap("CareerCardView/plusButton");
    OpenDialogOf("CareerCardView");
    EXPECT_EQ(TextOf("options"), "5m");
    // Two steps up from 5m reach the last choice, where the button stops taking taps. The request
    // must then carry that choice as Random30, and the 250 set by the single tap on plus.
    Tap("increaseButton");
    Tap("increaseButton");
    EXPECT_FALSE(IsTappable("increaseButton"));

    const ActionData request = StartAndTakeRequest();
    EXPECT_EQ(request.action, "Random30");
    EXPECT_EQ(request.betValue, 250);
    EXPECT_FALSE(request.isSpeedChess);
    EXPECT_FALSE(request.powerMode);
}

TEST_F(LobbyJourney, TheLobbyTakesATapAtOnceWhenTheScreenOverItLeaves) {
    using enum NavigatorViewId;
    // One screen that covers the lobby: the button that opens it, the view that must come, and the
    // way back.
    struct Visit {
        const char* button;
        NavigatorViewId screen;
        /// The tabs are left by the home button; the back key sends the game to the background there.
        bool byBackKey;
    };
    LaunchToLobby();
    for (const auto& [button, screen, byBackKey] : {Visit{"CareerCardView/infoButton", LEAGUE_PERKS_VIEW, true},
                                                    {"leaderboardButton", LEADERBOARD_VIEW, true},
                                                    {"shopButton", SHOP, false},
                                                    {"inventoryButton", INVENTORY, false},
                                                    {"friendsButton", FRIENDS, false}}) {
        SwipeToCard("CareerCardView");
        Tap(button);
        // A player without friends is first told how to find some.
        Until([&] { return CurrentView() == screen || CurrentView() == FIND_YOUR_FRIEND_DLG; });
        if (CurrentView() == FIND_YOUR_FRIEND_DLG) Tap("okButton");
        Until(screen);
        Wait(0.5);
        if (byBackKey)
            Back();
        else
            Tap("homeButton");
        // Checked without a wait, since the lobby has to be current as soon as the way back
        // returns. The names are compared as text so that a failure tells which view was there.
        ASSERT_EQ(ToString(CurrentView()), "LOBBY") << button;
        // Where the button is, whatever lies over it: the lobby as it comes back must take the tap itself.
        TapOver("CareerCardView/playButton");
        // The tap must have taken effect at once. The wait in the next line only lets the dialog
        // finish opening, and would hide a late reaction if it came first.
        EXPECT_EQ(ToString(CurrentView()), "SELECT_TIME_MODE") << button;
        Until(SELECT_TIME_MODE);
        Tap("closeButton");
        Until(LOBBY);
        Wait(0.5);
    }
}

TEST_F(LobbyJourney, ADialogThatShowedTheBannerGivesItsStripBackAsItCloses) {
    LaunchToLobby();
    // The place of the name serves as the standard: if the banner's strip were kept after the
    // dialog, the whole bar would stand lower.
    const Vec2 bar = Find("LobbyProfileBarView/playerName")->corner;
    // Mixes the cards with both ways of closing, because each way has to give the strip back.
    for (const auto& [card, byBackKey] : {std::pair("CareerCardView", false),
                                          {"CareerCardView", true},
                                          {"CPUCardView", false},
                                          {"SpeedChessCardView", true}}) {
        SCOPED_TRACE(std::string(card) + (byBackKey ? " by the back key" : " by its close button"));
        OpenDialogOf(card);
        EXPECT_TRUE(Get<HouseAds>().banner.IsOnScreen());
        if (byBackKey)
            Back();
        else
            Tap("closeButton");
        Until(NavigatorViewId::LOBBY);
        Wait(0.1);
        EXPECT_FALSE(Get<HouseAds>().banner.IsOnScreen());
        EXPECT_EQ(Node::Canvas().GetFloat("topStrip"), 0);
        EXPECT_EQ(Find("LobbyProfileBarView/playerName")->corner, bar);
        // Ten seconds more in the lobby, in which a banner that arrives late could take the strip
        // again.
        Wait(10);
        EXPECT_EQ(Node::Canvas().GetFloat("topStrip"), 0);
        Look(std::string("lobby-after-dialog-") + card);
    }
}

TEST_F(LobbyJourney, TheLeaderboardFetchesNothingWithoutATournament) {
    LaunchToLobby();
    Get<ITournamentsModel>().joinedTournaments.clear();
    // Counting begins after the launch, so fetches made while the lobby was loading do not count.
    const int& fetches = Count<GetTournamentLeaderboardSignal>();
    Tap("leaderboardButton");
    EXPECT_EQ(fetches, 0);
}

TEST_F(LobbyJourney, PowerModeBoughtWithGemsOutlastsTheDialogAndIsPaidOnce) {
    LaunchToLobby();
    const std::int64_t gems = OnServer().gems;
    OpenDialogOf("SpeedChessCardView");
    Tap("powerPlayOnButton");
    UntilVisible("powerModeOn", 5);
    Look("lobby-power-mode-on");
    // Leaves without starting a game: what was bought must still be there when the dialog is
    // opened again.
    Back();
    Wait(0.5);
    EXPECT_FALSE(Get<HouseAds>().banner.IsOnScreen());

    OpenDialogOf("SpeedChessCardView");
    const ActionData request = StartAndTakeRequest();
    EXPECT_TRUE(request.isSpeedChess);
    EXPECT_TRUE(request.powerMode);
    // A price of 0 would let the comparison of gems below pass without any payment.
    EXPECT_GT(request.powerModeGemsPaid, 0);
    // Exactly one price is gone from the server's balance. A second charge, on reopening or on
    // starting, would take it off twice.
    EXPECT_EQ(OnServer().gems, gems - request.powerModeGemsPaid);
}

TEST_F(LobbyJourney, AfterItsCoolDownAVideoGivesPowerModeAndAnotherUnlocksALevel) {
    Prepare([](Server::Player& player) {
        // Without gems the video is the one way to power mode. Its timer runs for 12 seconds, and
        // the steps up to the first tap on the video have to fit into them.
        player.gems = 0;
        player.economy.rvUnlockTimestamp = Clock::UtcMilliseconds() + 12'000;
    });
    LaunchToLobby();
    LetAdsFinish();
    OpenDialogOf("CPUCardView");
    Tap("increaseButton");
    // One step up is a locked level, so the start button gives way to the one that unlocks.
    EXPECT_FALSE(IsVisible("startButton"));
    Tap("rewardedVideoButton");
    EXPECT_TRUE(IsVisible("noVideoTooltip"));
    Look("lobby-power-mode-cool-down");

    // Waits the full 12 seconds from here, which is past the end of the timer wherever it stood.
    Wait(12);
    Tap("rewardedVideoButton");
    UntilVisible("powerModeOn", 10);

    // Empty until the signal comes, which keeps "no game started yet" apart from "started without
    // power mode".
    std::optional<bool> powerMode;
    listener.Listen(Get<CPU::StartCPUGameSignal>(), [&](bool on) { powerMode = on; });
    Tap("unlockButton");
    Until([&] { return powerMode.has_value(); });
    EXPECT_EQ(powerMode, true);
    EXPECT_EQ(Get<CPU::ICPUGameModel>().cpuStrength, 2);
}

// Tries the same locked level three times: with a video that is skipped, with none to show, and
// with one watched to its end. The counter must stay at 0 until the third.
TEST_F(LobbyJourney, ALockedLevelIsPlayedOnlyForAVideoWatchedToItsEnd) {
    LaunchToLobby();
    OpenDialogOf("CPUCardView");
    Tap("increaseButton");
    const int& starts = Count<CPU::StartCPUGameSignal>();
    Tap("unlockButton");
    Tap("skipAdButton");
    // Gives a game started by mistake the time to show itself before the counter is read.
    Wait(2);
    EXPECT_EQ(starts, 0);
    EXPECT_EQ(CurrentView(), NavigatorViewId::CPU_POWER_MODE);

    Get<HouseAds>().rewarded.hasFill = false;
    Tap("unlockButton");
    UntilVisible("noAdTooltip");
    Look("lobby-unlock-no-video");
    EXPECT_EQ(starts, 0);

    // Both are needed: there must be a video to show, and its viewer must see it through.
    Get<HouseAds>().rewarded.hasFill = true;
    LetAdsFinish();
    Tap("unlockButton");
    Until([&] { return starts > 0; });
    EXPECT_EQ(Get<CPU::ICPUGameModel>().cpuStrength, 2);
}

// A refused claim corrects the video's timer before the dialog of power mode has ever been opened.
TEST_F(LobbyJourney, ADialogOfPowerModeFirstOpenedAfterTheTimerMovedShowsItsCoolDown) {
    Prepare([](Server::Player& player) { player.gems = 0; });
    LaunchToLobby();
    LetAdsFinish();
    Get<IPlayerModel>().rvUnlockTimestamp = Clock::UtcMilliseconds() + 12'000;
    // The signal goes out before the dialog has been opened, as the model already holds the new
    // time. The dialog must therefore find the cool-down when it opens and not depend on hearing
    // of it.
    Get<UpdateRVTimerSignal>().Dispatch(Get<IPlayerModel>().rvUnlockTimestamp, true);
    OpenDialogOf("CPUCardView");
    Tap("rewardedVideoButton");
    EXPECT_TRUE(IsVisible("noVideoTooltip"));
}

// Follows the bet down from 3,200 to 1,600 by a video and to 800 by time, and ends with a player
// who cannot pay it.
TEST_F(LobbyJourney, TheSpeedChessBetFallsBackByVideoAndByTime) {
    LaunchToLobby();
    LetAdsFinish();
    SwipeToCard("SpeedChessCardView");
    auto& preferences = Get<IPreferencesModel>();
    preferences.blitzCurrentLevel = 40;
    Get<LoadSpeedChessCardSignal>().Dispatch();
    EXPECT_EQ(TextOf("SpeedChessCardView/bettingValue"), "3,200");

    const int& offers = Count<LoadSpotCoinPurchaseSignal>();
    Look("lobby-speed-chess-top");
    // With no video to show, the card says so.
    Get<HouseAds>().rewarded.hasFill = false;
    Tap("resetBetNowButton");
    UntilVisible("SpeedChessCardView/noVideoTooltip");
    Look("lobby-speed-chess-no-video");
    // Without a video the level must stay, and the wait that follows gives a late fallback the
    // chance to show.
    EXPECT_EQ(preferences.blitzCurrentLevel, 40);
    Get<HouseAds>().rewarded.hasFill = true;
    Wait(3.5);
    EXPECT_EQ(TextOf("SpeedChessCardView/bettingValue"), "3,200");
    Tap("resetBetNowButton");
    Until([this] { return TextOf("SpeedChessCardView/bettingValue") == "1,600"; });

    // Moves the start back by the whole cool-down less 30 seconds, so that 30 seconds remain. With
    // a cool-down of 8 hours that would be 28,800,000 - 30,000 = 28,770,000 ms.
    preferences.blitzStartTime -= Get<ISettingsModel>().speedChessCoolDownHours * HOUR - 30'000;
    Get<LoadSpeedChessCardSignal>().Dispatch();
    // Goes well past the 30 seconds left, so the bet has fallen once more and a new countdown has
    // begun.
    Wait(62);
    EXPECT_EQ(TextOf("SpeedChessCardView/bettingValue"), "800");
    // Written as every other countdown is, in its two largest units, and going on.
    const std::string countdown = TextOf("remainingTime");
    EXPECT_THAT(countdown, testing::MatchesRegex("[0-9]h [0-9]+m until reset"));
    // The text ends in minutes, so a whole minute has to pass before it is certain to change.
    Wait(60);
    EXPECT_NE(TextOf("remainingTime"), countdown);

    // One coin short of the bet of 800: the tap must bring the offer of coins, counted since the
    // start of the test, exactly once.
    Get<IPlayerModel>().coins = 799;
    Tap("SpeedChessCardView/playButton");
    EXPECT_EQ(offers, 1);
}

// First the chest without a video, which explains itself and stays open for another try, then with
// one that pays.
TEST_F(LobbyJourney, TheGemChestPaysForAVideoAndThenLocks) {
    LaunchToLobby();
    const std::int64_t gems = OnServer().gems;
    Get<HouseAds>().rewarded.hasFill = false;
    Tap("chestButton");
    UntilVisible("noVideoTooltip");
    Look("lobby-no-video");

    Get<HouseAds>().rewarded.hasFill = true;
    LetAdsFinish();
    // Set up after the failed try, so that its result is not taken for that of the video watched
    // now.
    const int& results = Count<RewardedVideoResultSignal>();
    Tap("chestButton");
    Until([&] { return results > 0; });
    EXPECT_GT(OnServer().gems, gems);
    // The gain has to reach the client's model as well as the server, with the same sum.
    EXPECT_EQ(Get<IPlayerModel>().gems, OnServer().gems);
    EXPECT_NE(TextOf("chestButton"), "Open");
    EXPECT_FALSE(IsVisible("GenericProcessingView"));
}

TEST_F(LobbyJourney, TheGemChestsGainFloatsUpOnceItsDialogHasClosed) {
    LaunchToLobby();
    LetAdsFinish();
    const std::string gems = TextOf("addGemsButton");
    Tap("chestButton");
    Until(NavigatorViewId::REWARD_DLG_V2);
    Wait(1);
    // While the dialog of the reward is open, the counter behind it must still show the old sum;
    // the gain belongs to the moment after it closes.
    EXPECT_EQ(TextOf("addGemsButton"), gems);
    EXPECT_FALSE(IsVisible("gemsGain"));
    Tap("RewardDlgV2View/continueButton");
    Until(NavigatorViewId::LOBBY);
    Wait(0.3);
    // Compared with a plain number, which fits the counter as long as the sum stays below 1,000
    // and needs no separator.
    EXPECT_EQ(TextOf("addGemsButton"), std::to_string(OnServer().gems));
    EXPECT_THAT(TextOf("gemsGain"), testing::StartsWith("+"));
    Look("lobby-chest-gain");
}

TEST_F(LobbyJourney, AChestResultThatFindsTheLobbyHiddenStillLiftsTheOverlay) {
    LaunchToLobby();
    Get<HouseAds>().rewarded.hasFill = false;
    Tap("chestButton");
    EXPECT_TRUE(IsVisible("GenericProcessingView"));
    // Hides the lobby while the result is still to come. The overlay covers the whole game, so
    // lifting it must not depend on the lobby being active.
    Node::Canvas().Find("NewLobbyView").SetActive(false);
    Until([this] { return !IsVisible("GenericProcessingView"); });
}

TEST_F(LobbyJourney, BannersComeWhenDueAndGoWhenNoLongerDue) {
    // One coin below the point at which the banner goes: at 99 it is due, and at 100, set further
    // down, it is not.
    Prepare([](Server::Player& player) { player.coins = 99; });
    LaunchToFirstPopup();
    Tap("SpotCoinPurchaseView/closeButton");
    Wait(1);
    UntilVisible("CoinsBanner");
    Look("lobby-coins-banner");
    SwipeToCard("CPUCardView");
    Look("lobby-coins-banner-computer");

    Get<ISettingsModel>().minimumClientVersion = "99.0";
    // Makes the service choose again, now with a required version that the client does not reach.
    Get<IPromotionsService>().LoadPromotion();
    Wait(0.1);
    auto& player = Get<IPlayerModel>();
    player.coins = 100;
    // The model is changed first and the signal carries its inventory. The counter's gain is then
    // 100 - 99, shown as "+1".
    Get<UpdatePlayerInventorySignal>().Dispatch(player.GetPlayerInventory());
    Wait(0.5);
    EXPECT_FALSE(IsVisible("CoinsBanner"));
    EXPECT_EQ(TextOf("coinsGain"), "+1");
    Look("lobby-update-banner");
    Tap("GameUpdateBanner");
    // Exactly one address, the store's: a second opening on the same tap would fail as well.
    EXPECT_THAT(Get<IDeviceShell>().openedUrls, testing::ElementsAre(Get<IAppInfoModel>().androidURL));
}

TEST_F(LobbyJourney, AClientOlderThanThePlatformsVersionIsAskedToUpdateAndStillPlays) {
    // Set on the server before the launch and under the platform's own section, so the client must
    // pick the value out of it while loading. The test of the banners writes the model directly
    // instead.
    server->Configure("game-settings.json", R"({"Common": {"android": {"minimumClientVersion": "99.0"}}})");
    LaunchToLobby();
    UntilVisible("GameUpdateBanner");
    EXPECT_EQ(CurrentView(), NavigatorViewId::LOBBY);
}

TEST_F(LobbyJourney, AMatchSettledWhileThePlayerWasAwayShowsOnTheLeagueCard) {
    LaunchToLobby();
    EXPECT_EQ(TextOf("CareerCardView/trophyProgressionBar"), "0 / 30");
    const nlohmann::json settled = {
        {"challengeId", "left-behind"}, {"coins", 2100},       {"eloScore", 815},     {"trophies", 10},
        {"totalGamesWon", 1},           {"totalGamesLost", 0}, {"totalGamesDrawn", 0}};
    // Sent through the client's own event for messages, the way a settled match arrives, with the
    // body as JSON text.
    Get<VeltriaSDK::Veltria>().Events.OnUserMessageReceivedEvent.Dispatch(settled.dump(),
                                                                          Quorvex::Wire::Hub::DataType::MatchSettled);
    Wait(0.5);
    EXPECT_EQ(TextOf("CareerCardView/trophyProgressionBar"), "10 / 30");
    EXPECT_EQ(TextOf("addCoinsButton"), "2,100");
    // The totals in the message add up to one game, 1 + 0 + 0, and the tile counts it towards the
    // unlocking.
    EXPECT_THAT(TextOf("dailyEventButton/timer"), testing::StartsWith("1/"));
}

TEST_F(LobbyJourney, TheFriendsCardChallengesOnlyFriendsAndItsInvitationClosesWithTheBackKey) {
    LaunchToLobby();
    // Builds a map with a single player who is online. The id is written both to the record and to
    // its public profile, so that code reading either one finds the same player.
    const auto online = [](const std::string& id) {
        const auto record = std::make_shared<Friend>();
        record->playerId = record->publicProfile->playerId = id;
        record->publicProfile->isOnline = true;
        return FriendMap{{id, record}};
    };
    // Online but merely found by a search, so the card must not challenge this player and opens
    // the invitation instead.
    Get<AddFriendsSignal>().Dispatch(online("stranger"), FriendCategory::SEARCHED);
    OpenDialogOf("VIPClubCardView");
    EXPECT_EQ(CurrentView(), NavigatorViewId::INVITE_DLG);
    Back();
    Wait(0.5);
    EXPECT_FALSE(IsVisible("InviteDlgView"));

    const FriendMap friends = online("friend");
    // Model and signal both get the friend. The card then counts one member, without the stranger,
    // and Play asks for a match against that friend.
    Get<IPlayerModel>().friends = friends;
    Get<AddFriendsSignal>().Dispatch(friends, FriendCategory::FRIEND);
    EXPECT_EQ(TextOf("onlineMembers"), "1 members online");
    Tap("VIPClubCardView/playButton");
    EXPECT_EQ(Get<FindMatchAction>().actionData.opponentId, "friend");
}

TEST_F(LobbyJourney, TheDailyEventAndTheWheelUnlockWithGamesPlayed) {
    LaunchToLobby();
    Tap("dailyEventButton");
    Tap("spinWheelButton");
    EXPECT_TRUE(IsVisible("lockedTooltip"));
    EXPECT_TRUE(IsVisible("spinWheelTooltip"));
    Look("lobby-locked");

    auto& preferences = Get<IPreferencesModel>();
    // Marks both unlocking animations as played, so that the tiles go straight to their unlocked
    // state when the lobby is loaded.
    preferences.spinWheelUnlockedAnimationPlayed = preferences.dailyEventUnlockedAnimationPlayed = true;
    // Draws alone have to count as games played. The wheel is expected to be open as well, so its
    // own threshold must not lie above that of the daily event.
    Get<IPlayerModel>().totalGamesDrawn = Get<ISettingsModel>().unlockDailyEventAfterGames;
    Get<IPlayerModel>().dailyEventProgress = 2;
    Get<LoadLobbySignal>().Dispatch();
    Get<FreeCoinsAvailableSignal>().Dispatch(true);
    Wait(5.5);
    EXPECT_EQ(TextOf("dailyEventButton"), "Wins: 2");
    EXPECT_EQ(TextOf("spinWheelButton"), "Free spin");
    Look("lobby-unlocked");
}

TEST_F(LobbyJourney, AfterTheFreeSpinTheWheelTellsWhenTheNextOneComes) {
    LaunchToLobby();
    Get<IPreferencesModel>().spinWheelUnlockedAnimationPlayed = true;
    Get<IPlayerModel>().totalGamesDrawn = Get<ISettingsModel>().unlockSpinWheelAfterGames;
    // After the second below about 64 remain, which reads as "1m".
    Get<IPlayerModel>().freeSpinTimestamp = Clock::UtcMilliseconds() + 65'000;
    Get<LoadLobbySignal>().Dispatch();
    Wait(1);
    ASSERT_FALSE(Get<IPlayerModel>().freeSpinAvailable());
    EXPECT_THAT(TextOf("spinWheelButton"), HasSubstr("1m"));
    Tap("spinWheelButton");
    Wait(0.5);
    // While it waits, a tap on the wheel tells when the next spin comes and must not open its
    // dialog.
    EXPECT_EQ(CurrentView(), NavigatorViewId::LOBBY);
    EXPECT_THAT(TextOf("spinWheelTooltip"), HasSubstr("next free spin"));
    Look("lobby-wheel-waiting");
    // The notice passes where it hides none of the tiles.
    for (const char* tile : {"chestButton", "spinWheelButton"})
        EXPECT_TRUE(IsTappable(tile)) << tile;

    // Longer than the 65 seconds set above, so the spin is due however little time the steps
    // between took.
    Wait(66);
    EXPECT_EQ(TextOf("spinWheelButton"), "Free spin");
    Tap("spinWheelButton");
    Until(NavigatorViewId::SPIN_WHEEL_DLG);
}

// Follows the balloon across four cards in three window shapes, and at each sample compares its
// rectangle with everything that can be read or tapped.
TEST_F(LobbyJourney, TheFloatingChestCrossesNothingToReadOrTapOnAnyCard) {
    LaunchToLobby();
    const double travel = Get<ISettingsModel>().balloonTravelTime;
    for (const auto& [width, height] : {std::pair{540, 960}, {540, 1260}, {720, 960}})
        for (const char* card : {"CareerCardView", "CPUCardView", "SpeedChessCardView", "LessonCardView"}) {
            SCOPED_TRACE(std::string(card) + " at " + std::to_string(width) + "x" + std::to_string(height));
            Automation::Resize(width, height);
            Wait(0.5);
            SwipeToCard(card);
            Get<StartHotChestBalloonAnimationSingal>().Dispatch(true);
            // Samples the flight at twelve even steps. A larger number finds narrower crossings
            // but lengthens the test for all twelve pairs of window and card.
            for (double flown = 0; flown < travel; flown += travel / 12) {
                const auto elements = Automation::Elements();
                const auto balloon = std::ranges::find(elements, "floatingHotChest", &Automation::Element::name);
                // The balloon may be out of the window at a sample, and there is then nothing to
                // compare.
                if (balloon != elements.end())
                    for (const auto& element : elements) {
                        // Leaves out the balloon and its own children, which overlap it by nature,
                        // and whatever is neither a control nor text, such as backgrounds.
                        if (element.path.starts_with(balloon->path) || (!element.isControl && element.text.empty()))
                            continue;
                        EXPECT_FALSE(Overlap(element, *balloon))
                            << "the balloon crosses " << element.path << " \"" << element.text << "\"";
                    }
                Wait(travel / 12);
            }
            // Ends this flight before the next card starts its own.
            Get<StartHotChestBalloonAnimationSingal>().Dispatch(false);
        }
}

TEST_F(LobbyJourney, TheFloatingChestPlaysAVideoAndItsRewardFliesToTheTimer) {
    LaunchToLobby();
    Get<IPlayerModel>().freePowerPlayExipryTimestamp = Clock::UtcMilliseconds() + HOUR;
    Get<ActivateHotChestRewardSingal>().Dispatch("powerPlay", 60);
    Wait(0.9);
    Look("lobby-power-play-card");
    // It shows in the band that the cards leave free.
    const auto card = Require("powerPlayCard");
    // Limited to the parts of the career card, and of these to the controls and texts that the
    // reward's card could hide.
    for (const auto& element : Automation::Elements())
        if (element.path.find("/CareerCardView/") != std::string::npos && (element.isControl || !element.text.empty()))
            EXPECT_FALSE(Overlap(card, element)) << element.path << " \"" << element.text << "\"";
    Wait(2.5);
    EXPECT_FALSE(IsVisible("powerPlayCard"));
    // A few seconds of the hour have gone, so 59 whole minutes remain.
    EXPECT_THAT(TextOf("powerPlayTimer"), HasSubstr("59m"));

    Get<StartHotChestBalloonAnimationSingal>().Dispatch(true);
    // A third of the way across, the chest is in the window and can be tapped.
    Wait(Get<ISettingsModel>().balloonTravelTime / 3);
    Look("lobby-floating-chest");
    Tap("floatingHotChest");
    Until([this] { return !Get<HouseAds>().rewarded.shownPlacements.empty(); });
    EXPECT_FALSE(IsVisible("floatingHotChest"));
}

TEST_F(LobbyJourney, TheLessonCardProposesTheFirstUnfinishedLesson) {
    LaunchToLobby();
    SwipeToCard("LessonCardView");
    const std::vector<std::string> lessons = Get<ILessonsModel>().lessonsMapping.Keys();
    // Three stages of watching: finished, 0.91 and 0.4. The third lesson is expected, so 0.91
    // already counts as finished and 0.4 does not.
    Get<IPlayerModel>().videos = {{lessons[0], 1.0f}, {lessons[1], 0.91f}, {lessons[2], 0.4f}};
    Get<LessonsLoadedUpdateSignal>().Dispatch();
    // Beside Play the gems are a gain, not a price.
    EXPECT_EQ(TextOf("LessonCardView/reward"), fmt::format("+{}", Get<ISettingsModel>().beginnerLessonReward));

    std::string requested;
    listener.Listen(Get<LoadVideoSignal>(), [&](const VideoLessonVO& lesson) { requested = lesson.videoId; });
    Tap("LessonCardView/playButton");
    EXPECT_EQ(requested, lessons[2]);
    // A failed load must take away the card's processing view, or the card would stay blocked.
    Get<VideoLoadFailedSignal>().Dispatch();
    EXPECT_FALSE(IsVisible("LessonCardView/processingView"));
}

TEST_F(LobbyJourney, TheChampionshipTipGivesItsRowBackWithoutLingering) {
    LaunchToLobby();
    UntilVisible("leaderboardTooltip");
    const double shownAt = Clock::Time();
    // After its four seconds it makes way at once: no frame catches it half faded, a grey pill over the card.
    const Node tip = Node::Canvas().Find("LobbyProfileBarView/leaderboardTooltip");
    // The condition also checks: at each poll that still sees the tip, it must be fully opaque.
    Until(
        [&] {
            if (IsVisible("leaderboardTooltip")) EXPECT_EQ(tip.Alpha(), 1) << Clock::Time() - shownAt << " s in";
            return IsVisible("socialConnectionButton");
        },
        8, "the row back");
    // Four seconds and a little slack for the frames at either end, counted from when the tip was
    // first seen.
    EXPECT_LT(Clock::Time() - shownAt, 4.1);
    EXPECT_FALSE(IsVisible("leaderboardTooltip"));
    Look("lobby-championship-tip-gone");
}

TEST_F(LobbyJourney, OnlyASuccessfulSignInChangesTheProfile) {
    LaunchToLobby();
    UntilVisible("leaderboardTooltip");
    Look("lobby-championship");
    EXPECT_FALSE(IsVisible("socialConnectionButton")) << "the row makes way for the tooltip";
    // A tap closes the tip and gives the row back, so that the button for signing in can be
    // checked.
    Tap("leaderboardTooltip");
    // An empty result is one that did not succeed: the name must stay the server's, and the button
    // must still offer the sign-in.
    Get<AuthFacebookResultSignal>().Dispatch({});
    EXPECT_EQ(TextOf("LobbyProfileBarView/playerName"), OnServer().name);
    EXPECT_TRUE(IsVisible("socialConnectionButton"));

    Get<AuthFacebookResultSignal>().Dispatch({{.isSuccessful = true, .name = "Ada L.", .rating = 1400}});
    EXPECT_EQ(TextOf("LobbyProfileBarView/playerName"), "Ada L.");
    // Once signed in, there is nothing left to connect and the button goes.
    EXPECT_FALSE(IsVisible("socialConnectionButton"));
    Tap("ProfileView/inviteButton");
    Until(NavigatorViewId::INVITE_DLG);
}

TEST_F(LobbyJourney, ASignInOnAnotherScreenReachesTheProfileBar) {
    LaunchToLobby();
    // The result arrives while the lobby is hidden. The profile bar must either hear it there or
    // read the new name when it is shown.
    Get<NavigatorHideViewSignal>().Dispatch(NavigatorViewId::LOBBY);
    Get<AuthFacebookResultSignal>().Dispatch({{.isSuccessful = true, .name = "Ada L."}});
    Get<NavigatorShowViewSignal>().Dispatch(NavigatorViewId::LOBBY);
    EXPECT_EQ(TextOf("LobbyProfileBarView/playerName"), "Ada L.");
}

TEST_F(LobbyJourney, TheChampionshipCountdownEndsWithTheTournament) {
    LaunchToLobby();
    const auto timer = [this] { return TextOf("leaderboardButton/timer"); };
    // The blank before the 0 matters: a countdown that ends in "10s" has not run out and must not
    // match.
    ASSERT_THAT(timer(), testing::Not(testing::EndsWith(" 0s")));
    Get<ITournamentsModel>().joinedTournaments.clear();
    Get<StartLobbyChampionshipTimerSignal>().Dispatch();
    // Read straight after the signal: without a tournament the timer must stand at zero at once
    // and not at its next tick.
    EXPECT_THAT(timer(), testing::EndsWith(" 0s"));
}

using FirstLobbyJourney = ChessJourney;

TEST_F(FirstLobbyJourney, OpensOnTheComputersCardAndPointsAtPlay) {
    Launch();
    FinishTutorial();
    UntilVisible("startMatchOnboardingHand");
    // The card in the middle shows its levels from its first frame.
    EXPECT_EQ(Node::Canvas().Find("progressStats").Children().size(), 10u);
    // A second later the hand is still meant to be there, while the onboarding is over and the
    // button under it takes taps.
    Wait(1);
    EXPECT_FALSE(Get<IOnboardingModel>().isOnboardingInProgress);
    EXPECT_TRUE(IsTappable("CPUCardView/playButton"));
    Look("lobby-start-match");
    // By now more than 8 seconds have passed since the hand appeared, and it must have gone
    // without a tap.
    Wait(7);
    EXPECT_FALSE(IsVisible("startMatchOnboardingHand"));
}

// The hand asks for a game; once one has been played from the lobby it does not ask again.
TEST_F(FirstLobbyJourney, AGameStartedUnderTheHandEndsIt) {
    Launch();
    FinishTutorial();
    UntilVisible("startMatchOnboardingHand");
    Tap("CPUCardView/playButton");
    Until(NavigatorViewId::CPU_POWER_MODE);
    Tap("startButton");
    Until(NavigatorViewId::CPU);
    Tap("menuButton");
    Tap("saveAndExitButton");
    Until(NavigatorViewId::LOBBY);
    // Checks once a second, so that a hand which shows briefly and goes again is caught too.
    for (int second = 0; second < 8; ++second) {
        Wait(1);
        ASSERT_FALSE(IsVisible("startMatchOnboardingHand")) << second << " s after the game";
    }
}

TEST_F(LobbyJourney, TheStartMatchHandWaitsUntilTheLobbyIsUncovered) {
    LaunchToLobby();
    OpenDialogOf("CPUCardView");
    auto& onboarding = Get<IOnboardingModel>();
    // Puts a returning player at the step that calls for the hand. The model is set before the
    // signal, which makes the game act on that step.
    onboarding.isOnboardingInProgress = true;
    onboarding.onboardingProgress = OnboardingStep::StartMatch;
    Get<CPU::OnboardingNextStepSignal>().Dispatch();
    // Long enough for the hand to come, and it must not, because the dialog lies over the lobby.
    Wait(8);
    EXPECT_FALSE(IsVisible("startMatchOnboardingHand"));
    Tap("closeButton");
    Until(NavigatorViewId::LOBBY);
    UntilVisible("startMatchOnboardingHand", 3);
    Wait(2);
    Look("lobby-start-match-after-dialog");

    // A pop-up that comes by itself takes the hand away at once, and it comes back when the pop-up has gone.
    Get<NavigatorEventSignal>().Dispatch(NavigatorEvent::SHOW_SPIN_WHEEL_UNLOCK_DLG);
    Wait(0.05);
    // If the pop-up did not come, the missing hand would prove nothing.
    ASSERT_NE(CurrentView(), NavigatorViewId::LOBBY);
    EXPECT_FALSE(IsVisible("startMatchOnboardingHand"));
    EXPECT_FALSE(IsVisible("startMatchOnboardingBubble"));
    Wait(8);
    EXPECT_FALSE(IsVisible("startMatchOnboardingHand"));
    // Goes back until the lobby is current, since the number of pop-ups in front of it is not
    // fixed here.
    while (CurrentView() != NavigatorViewId::LOBBY) {
        Back();
        Wait(0.5);
    }
    UntilVisible("startMatchOnboardingHand", 3);
}

} // namespace
} // namespace Quorvex
