/*
 * Drives the ads services against house ads whose fill, opening and viewer the tests set, and
 * checks when an ad may show, how the request is answered and what analytics hear of it. The
 * constructor prepares a context in which no rule holds an ad back; a test then changes a setting
 * or two, calls StartAds and moves the clock by hand. Answers can come on a later frame, so the
 * helpers advance the clock before they look. Tests that loop over cases call Prepare again for a
 * new context, so services are looked up at each use.
 */
#include "contracts/ads/AdSignals.h"
#include "contracts/ads/IAdsService.h"
#include "contracts/ads/IInterstitialAdsService.h"
#include "contracts/ads/IPreGameAdsService.h"
#include "contracts/ads/InventoryVideoSignals.h"
#include "contracts/app/SystemScreenSignals.h"
#include "contracts/cpu/IOnboardingModel.h"
#include "contracts/economy/StoreSignals.h"
#include "contracts/launch/LaunchServices.h"
#include "contracts/models/IAdsSettingsModel.h"
#include "contracts/models/IAppInfoModel.h"
#include "contracts/models/IPlayerModel.h"
#include "contracts/models/ISettingsModel.h"
#include "contracts/navigation/INavigatorModel.h"
#include "contracts/settings/IRateAppService.h"
#include "features/ads-analytics/AdsAnalyticsFixture.h"
#include "features/ads-analytics/display-ad/InGameDisplayAdView.h"
#include "features/ads-analytics/house-ads/HouseAds.h"
#include "support/IdleBackendService.h"

#include <cmath>

namespace Quorvex {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Viewer = HouseFullScreenAd::Viewer;
constexpr auto CHEST = AdPlacements::Rewarded_lobby_chest;

struct FakeRateApp : IRateAppService {
    void Init() override {}
    void RateApp(bool) override {}
    bool CanShowRateDialogue() override { return isDue; }
    bool IsPrompting() const override { return false; }

    // A rating that is due holds interstitials back, so false keeps this rule out of the way until
    // a test sets it.
    bool isDue = false;
};

// Gives no scripted moves. What matters here is the isOnboardingInProgress flag, which keeps the
// banner off while it is true.
struct FakeOnboarding : IOnboardingModel {
    std::optional<FileRank> GetPlayerFileRank(OnboardingStep) const override { return std::nullopt; }
    ChessMove GetAIMove(OnboardingStep) const override { return {}; }
    void SetOnboardingComplete() override { isOnboardingInProgress = false; }
};

/// A returning player to whom every rule allows an ad.
struct AdsTest : AdsAnalyticsFixture {
    AdsTest() { Prepare(); }

    void Prepare() {
        Start();
        // Start has just made a new context, so the fakes have to be bound again on every call,
        // after the real bindings and before StartAds sets the ads services going.
        context->Bind<IRateAppService, FakeRateApp>();
        context->Bind<IOnboardingModel, FakeOnboarding>();
        context->Bind<IVLBackendService, IdleBackendService>();
        // Whether a game lies under a banner that hides.
        context->Bind<INavigatorModel>();
        GiveConsent();
        // Both viewers watch to the end, so a shown ad closes without further input from the test.
        House().interstitial.viewer = House().rewarded.viewer = Viewer::Finishes;
        Preferences().isRateAppDialogueFirstTimeShown = true;
        // The count has to exceed the setting: 3 against 2 passes, while 2 against 2 is held back
        // as too few sessions.
        Preferences().sessionsBeforePregameAdCount = 3;
        Settings().sessionsBeforePregameAd = 2;
        // Nine a day lies above the limits of 3 that a test sets, so the limit under test is the
        // one reached first.
        Settings().maxPregameAdsPerDay = Settings().maxPostgameAdsPerDay = 9;
        Settings().intervalsBetweenPregameAds = 3;
        Settings().waitForAdAvailibility = 5;
    }

    // Fill and start-up failures have to be set before this call, because the first load follows
    // at once. The 0.2 seconds give answers that come on later frames time to arrive.
    void StartAds() {
        Ads().Init();
        Get<IAdsManager>().Init(true);
        Clock::Advance(0.2);
    }

    // Empty when no answer came within 3.2 seconds, so comparing it with a result also checks that
    // the request did not stay open.
    std::optional<AdsResult> Watch() {
        std::optional<AdsResult> result;
        Ads().ShowRewardedVideo(CHEST).Then(listener, [&](AdsResult answer) { result = answer; });
        Clock::Advance(3.2);
        return result;
    }

    // The request is made while the argument is evaluated, before the count is read, so the
    // comparison sees an ad shown during the 0.2 seconds that follow. It also expects an answer by
    // then, whether or not an ad came up.
    bool ShowsAnAd(const Promise<>& request) {
        const auto before = House().interstitial.shownPlacements.size();
        Clock::Advance(0.2);
        EXPECT_TRUE(request.IsAnswered());
        return House().interstitial.shownPlacements.size() > before;
    }

    Promise<> PreGame(std::optional<std::string> code = {}) { return Get<IPreGameAdsService>().ShowPreGameAd(code); }
    Promise<> PostGame(bool special = false) { return Get<IInterstitialAdsService>().ShowAd(special); }
    HouseAds& House() { return Get<HouseAds>(); }
    IAdsService& Ads() { return Get<IAdsService>(); }
    IAdsSettingsModel& Settings() { return Get<IAdsSettingsModel>(); }
};

TEST_F(AdsTest, FailedLoadsAreRetriedEverMoreSlowlyUntilOneSucceeds) {
    std::vector<int> gaps;
    double last = Clock::Time();
    listener.Listen(House().interstitial.loadFailed,
                    [&] { gaps.push_back(static_cast<int>(Clock::Time() - std::exchange(last, Clock::Time()))); });
    House().interstitial.hasFill = false;
    StartAds();
    // The waits add up to 2+4+8+16+32+64+64 = 190 seconds, so 195 takes them all in and stops
    // short of the next retry near 254. The leading 0 is the load made at start-up.
    Clock::Advance(195);
    EXPECT_THAT(gaps, ElementsAre(0, 2, 4, 8, 16, 32, 64, 64));

    House().interstitial.hasFill = true;
    // This span includes the retry due near 254 seconds, which now succeeds. Showing the ad uses
    // it up, and the failures after that begin again with a wait of 2 seconds, not 64.
    Clock::Advance(64);
    House().interstitial.hasFill = false;
    Ads().ShowInterstitial(AdPlacements::Interstitial_pregame);
    Clock::Advance(3);
    EXPECT_EQ(gaps.back(), 2);
}

TEST_F(AdsTest, WithoutAStartedSdkEveryShowFails) {
    // The first request comes before any start, the later one after a start that failed. Both have
    // to be answered with FAILED and not left open.
    EXPECT_EQ(Watch(), AdsResult::FAILED);
    House().failsToInitialise = true;
    StartAds();
    EXPECT_TRUE(House().privacy.hasConsent && !House().privacy.ageRestricted && !House().privacy.doNotSell);
    EXPECT_FALSE(Ads().IsRewardedVideoAvailable(CHEST, false));
    EXPECT_EQ(Watch(), AdsResult::FAILED);
    Ads().ShowBanner();
    EXPECT_FALSE(House().banner.IsOnScreen());
}

TEST_F(AdsTest, OnlyAnAdThatWasShownIsReportedAndCounted) {
    StartAds();
    Get<IPlayerModel>().adContext = AnalyticsContext::rewarded;
    // The ad that does not open gives one ad_failed event and no attribution, so the numbering
    // below still starts at video_finished_1.
    House().rewarded.failsToOpen = true;
    EXPECT_EQ(Watch(), AdsResult::FAILED);
    EXPECT_THAT(TakeEvents(), ElementsAre("ad_failed:rewarded"));
    EXPECT_THAT(attributed, IsEmpty());

    House().rewarded.failsToOpen = false;
    EXPECT_EQ(Watch(), AdsResult::FINISHED);
    EXPECT_THAT(attributed, ElementsAre("video_finished", "video_finished_1", "install_day_video_finished_1"));
    House().rewarded.viewer = Viewer::Skips;
    EXPECT_EQ(Watch(), AdsResult::SKIPPED);
    EXPECT_THAT(TakeEvents(),
                ElementsAre("ad_shown:rewarded", "ad_completed:rewarded", "ad_shown:rewarded", "ad_skipped:rewarded"));
    EXPECT_EQ(Get<IAppInfoModel>().appBackgroundState, AppBackgroundState::NONE);
}

TEST_F(AdsTest, ACountThatEqualsItsCapStillPasses) {
    StartAds();
    // A check refuses when the count is above its cap: 3 against 3 passes and 4 against 3 does
    // not. The global cap works alike, with 10 against 10 and then 11.
    Settings().rewardedVideoCap = Preferences().rewardedAdsCount = 3;
    Settings().globalCap = Preferences().globalAdsCount = 10;
    EXPECT_TRUE(Ads().IsRewardedVideoAvailable(CHEST, true));
    ++Preferences().rewardedAdsCount;
    EXPECT_FALSE(Ads().IsRewardedVideoAvailable(CHEST, true));
    // A refusal has effects of its own: it reports the reached cap and switches the player's ad
    // context to the replacement. The check that passed before it left no event.
    EXPECT_THAT(TakeEvents(), ElementsAre("ad_cap_reached:interstitial_endgame"));
    EXPECT_EQ(Get<IPlayerModel>().adContext, AnalyticsContext::interstitial_rewarded_capped_replacement);

    EXPECT_TRUE(Ads().IsInterstitialAvailable(AdPlacements::Interstitial_pregame, false));
    ++Preferences().globalAdsCount;
    EXPECT_FALSE(Ads().IsInterstitialAvailable(AdPlacements::Interstitial_pregame, false));
}

/// The day's post-game limit allows its number; the caps let a count equal to the cap pass, so one more.
TEST_F(AdsTest, EveryDailyCapStopsPostGameAds) {
    // The lambdas look Settings up when they are called, so each reaches the context that Prepare
    // made for its own round.
    const std::vector<std::tuple<std::string, std::function<void(int)>, int>> caps{
        {"post-game", [&](int cap) { Settings().maxPostgameAdsPerDay = cap; }, 3},
        {"interstitial", [&](int cap) { Settings().interstitialCap = cap; }, 4},
        {"global", [&](int cap) { Settings().globalCap = cap; }, 4},
    };
    for (const auto& [name, setCap, expected] : caps) {
        SCOPED_TRACE(name);
        Prepare();
        StartAds();
        setCap(3);
        int shown = 0;
        // Eleven games go past the 9 that Prepare allows a day, so a cap without effect would show
        // 9 ads and not the expected number.
        for (int game = 0; game < 11; ++game)
            shown += ShowsAnAd(PostGame()) ? 1 : 0;
        EXPECT_EQ(shown, expected);
    }
}

TEST_F(AdsTest, TheBannerShowsOnlyWhenWantedAndIsReportedOnce) {
    // StartAds calls Init a second time, and this must not double the events checked below.
    Ads().Init();
    StartAds();
    EXPECT_FALSE(House().banner.IsOnScreen());
    Get<ToggleBannerSignal>().Dispatch(true);
    EXPECT_TRUE(House().banner.IsOnScreen());
    EXPECT_THAT(TakeEvents(), ElementsAre("ad_available:banner", "ad_shown:banner", "ad_user_requested:banner"));
    // The banner that loaded unwanted was never made: the first one shown has the first campaign.
    EXPECT_EQ(Node::Canvas().Find("HouseBanner").GetText("art"), "Book");

    Settings().isBannerEnabled = false;
    // A request to show also takes down a visible banner once the setting no longer allows it.
    Get<ToggleBannerSignal>().Dispatch(true);
    EXPECT_FALSE(House().banner.IsOnScreen());

    Settings().isBannerEnabled = true;
    Get<IOnboardingModel>().isOnboardingInProgress = true;
    Get<ToggleBannerSignal>().Dispatch(true);
    EXPECT_FALSE(House().banner.IsOnScreen()) << "none in the scripted first game";
}

TEST_F(AdsTest, EachRuleHoldsBothKindsOfInterstitialBack) {
    // A map is walked in key order, so the rounds do not run in the order written here.
    const std::map<std::string, std::function<void()>> obstacles{
        {"no consent", [] { LaunchPrefs::SetTermsAndConditionsAccepted(false); }},
        {"never asked to rate", [&] { Preferences().isRateAppDialogueFirstTimeShown = false; }},
        {"a rating is due", [&] { Get<FakeRateApp>().isDue = true; }},
        {"too few sessions", [&] { Preferences().sessionsBeforePregameAdCount = 2; }},
        {"the day's limit", [&] { Preferences().pregameAdsPerDayCount = Preferences().postgameAdsPerDayCount = 9; }},
    };
    for (const auto& [name, obstacle] : obstacles) {
        SCOPED_TRACE(name);
        Prepare();
        StartAds();
        // The obstacle comes after the start, when an ad has had time to load, so the refusal is
        // due to the rule and not to missing fill.
        obstacle();
        EXPECT_FALSE(ShowsAnAd(PreGame()));
        EXPECT_FALSE(ShowsAnAd(PostGame()));
        EXPECT_THAT(TakeEvents(), IsEmpty());
    }
}

TEST_F(AdsTest, APreGameAdKeepsItsDistanceFromTheLastAd) {
    StartAds();
    EXPECT_FALSE(ShowsAnAd(PreGame("Random1")));
    EXPECT_TRUE(ShowsAnAd(PreGame("Random3")));
    // The interval of 3 is in minutes: 150 seconds are too few, 150 + 30 = 180 are enough. The
    // refused request in between does not start the wait anew.
    Clock::Step(150);
    EXPECT_FALSE(ShowsAnAd(PreGame()));
    Clock::Step(30);
    EXPECT_TRUE(ShowsAnAd(PreGame()));
    // Two of the four requests showed an ad, and only these two are counted, both for the day and
    // globally.
    EXPECT_EQ(Preferences().pregameAdsPerDayCount, 2);
    EXPECT_EQ(Preferences().globalAdsCount, 2);
}

TEST_F(AdsTest, TheSpecialAdFollowsEveryNthGameAndAFailedAdIsNotCounted) {
    StartAds();
    EXPECT_FALSE(ShowsAnAd(PostGame(true))) << "the player's variant is not in the table";
    // The player's variant is "0", so the special ad comes with every third game: 3 and 6 show
    // one, 2 and 4 do not.
    Settings().interstitialABTest = {{"0", 3}};
    for (const int games : {2, 3, 4, 6}) {
        Preferences().gameFinishedCount = games;
        EXPECT_EQ(ShowsAnAd(PostGame(true)), games % 3 == 0);
    }
    // The two ads shown above are the whole count, which the ad that now fails to open must not
    // raise to 3.
    House().interstitial.failsToOpen = true;
    EXPECT_FALSE(ShowsAnAd(PostGame()));
    EXPECT_EQ(Preferences().postgameAdsPerDayCount, 2);
}

TEST_F(AdsTest, WithNoFillTheMatchStartsAfterTheWait) {
    House().interstitial.hasFill = false;
    StartAds();
    std::vector<bool> indicator;
    listener.Listen(Get<ShowGenericProcessingSignal>(), [&](bool shown) { indicator.push_back(shown); });
    const auto request = PreGame();
    // The wait lasts 5 seconds: the request is still open after 4.8 and answered by 5.2, with the
    // indicator on at the start and off at the end.
    Clock::Advance(4.8);
    EXPECT_FALSE(request.IsAnswered());
    Clock::Advance(0.4);
    EXPECT_TRUE(request.IsAnswered());
    EXPECT_THAT(indicator, ElementsAre(true, false));
    EXPECT_EQ(TakeEvents().back(), "ad_not_available:interstitial_pregame");

    const auto second = PreGame();
    House().interstitial.hasFill = true;
    Clock::Advance(1);
    EXPECT_TRUE(ShowsAnAd(second)) << "an ad that loads meanwhile ends the wait";
}

TEST_F(AdsTest, TwoRequestsAtOnceShowOneAdAndGoOnOnceAfterIt) {
    StartAds();
    // This viewer leaves the ad open until closed is dispatched, so ten seconds pass with neither
    // request answered.
    House().interstitial.viewer = Viewer::Taps;
    const auto first = PreGame();
    const auto second = PreGame();
    Clock::Advance(10);
    EXPECT_FALSE(first.IsAnswered() || second.IsAnswered());
    House().interstitial.closed.Dispatch();
    // The second request takes the place of the first, whose promise stays open. Answering both
    // would let the game go on twice.
    EXPECT_FALSE(first.IsAnswered());
    EXPECT_TRUE(second.IsAnswered());
    EXPECT_EQ(Preferences().pregameAdsPerDayCount, 1);
}

TEST_F(AdsTest, InventoryVideosEarnPointsAndThenTheItem) {
    StartAds();
    Get<ISettingsModel>().inventorySpecialItemsRewardedVideoCost = {{"SpecialItemHint", 3}};
    std::vector<std::string> log;
    listener.Listen(Get<VirtualGoodsTransactionSignal>(), [&](const VirtualGoodsTransactionVO& vo) {
        log.push_back(*vo.buyItemShortCode + " for " + std::to_string(vo.consumeQuantity));
        // The purchase is answered from inside its own request, so the result can reach the
        // service before its dispatch has returned.
        Get<VirtualGoodsTransactionResultSignal>().Dispatch(BackendResult::SUCCESS);
    });
    listener.Listen(Get<InventoryVideoResultSignal>(),
                    [&](InventoryVideoResult result, const std::string&) { log.push_back(ToString(result)); });
    // One point is added before each video. At a cost of 3, the first video only buys another
    // point; at the second, 2 points are held and the video counts as the third, so the item is
    // bought for 2.
    const auto watch = [&] {
        Get<IPlayerModel>().UpdateGoodsInventory("SpecialItemHintPoints", 1);
        Get<ShowInventoryRewardedVideoSignal>().Dispatch({"SpecialItemHint", "SpecialItemHintPoints", true});
        Clock::Advance(3.2);
    };
    watch();
    watch();
    EXPECT_EQ(TakeEvents().back(), "inventory_rewarded_video_watched:popup_hint");
    // A skipped video adds nothing to the log, which therefore goes straight from ITEM_UNLOCKED to
    // the NOT_AVAILABLE of the video without fill.
    House().rewarded.viewer = Viewer::Skips;
    watch();
    House().rewarded.hasFill = false;
    watch();
    EXPECT_THAT(log, ElementsAre("SpecialItemHintPoints for 0", "SUCCESS", "SpecialItemHint for 2", "ITEM_UNLOCKED",
                                 "NOT_AVAILABLE"));
}

TEST_F(AdsTest, TheDisplayAdsPlaceShowsAndHidesAsAskedFromTheFirstTime) {
    context->CreateViews();
    // The signal follows directly on the making of the views, with no frame in between, and must
    // already take effect.
    Get<ShowInGameDisplayAdSignal>().Dispatch(true);
    const Node place = Node::Canvas().Find("InGameDisplayAdView");
    EXPECT_TRUE(place.IsActive());
    EXPECT_EQ(place.Size(), InGameDisplayAdView::SizeFor(Node::Canvas().Size()));
    Get<ShowInGameDisplayAdSignal>().Dispatch(false);
    EXPECT_FALSE(place.IsActive());
}

TEST(InGameDisplayAd, CoversAFixedShareOfTheScreen) {
    // Both results are three times as wide as high. The second screen has more pixels but gets the
    // smaller size, so the result is not a fixed part of the pixel width.
    EXPECT_EQ(InGameDisplayAdView::SizeFor({1080, 1920}), Vec2(333, 111));
    EXPECT_EQ(InGameDisplayAdView::SizeFor({1440, 3200}), Vec2(297, 99));
}

} // namespace
} // namespace Quorvex
