/*
 * Plays the lessons through the lobby's card, the list, the topics and the video player, and
 * compares what the game shows with the account on the test server. Each test begins with
 * `OpenCard` or `OpenList`, which set the gems and launch the game, so any other change to the
 * account has to come before them. `Start` then waits for a running video, and `SeekTo` stands in
 * for the minutes of watching. Rewards are collected after the video player has been left.
 */
#include "contracts/lessons/IVideoPlaybackService.h"
#include "contracts/models/ILessonsModel.h"
#include "contracts/models/IPlayerModel.h"
#include "contracts/models/IPreferencesModel.h"
#include "contracts/models/IStoreSettingsModel.h"
#include "journeys/Journey.h"

#include <fstream>

namespace Quorvex {
namespace {

using V = NavigatorViewId;

// Gems for one watched beginner lesson; two of them watched in a row pay 6.
constexpr int BEGINNER_REWARD = 3;
// Gems that LessonCastling costs. An account that starts with exactly this many ends with none.
constexpr int CASTLING_PRICE = 5;
// The server request that pays gems. Tests count it to catch a second payment, and make it fail to
// leave a payment owed.
constexpr char ADD_GEMS[] = "AddCurrency";

/// FFmpeg's libraries that the process has mapped.
std::set<std::string> VideoLibrariesMapped() {
    // The system lists a library once for each mapped segment, so a set is needed to count each
    // library once.
    std::set<std::string> mapped;
    std::ifstream maps("/proc/self/maps");
    // The slash and the dot around each name keep a longer file name from matching. `library + 1`
    // drops the slash, so "/libavutil." is kept as "libavutil.".
    for (std::string line; std::getline(maps, line);)
        for (const char* library : {"/libavformat.", "/libavcodec.", "/libswscale.", "/libavutil."})
            if (line.find(library) != std::string::npos) mapped.insert(library + 1);
    return mapped;
}

class LessonsJourney : public Journey {
protected:
    // Overwrites the account's gems at each call, even with the default of 0. A test that launches
    // a second time must pass the gems that the player is meant to have kept.
    void OpenCard(int gems = 0) {
        Prepare([&](Server::Player& player) { player.gems = gems; });
        LaunchToLobby();
        SwipeToCard("LessonCardView");
    }

    void OpenList(int gems = 0) {
        OpenCard(gems);
        Tap("viewAllButton");
        Until(V::LESSONS_VIEW);
    }

    /// Drags the list down its rows, or back up, until the control can be tapped, as a player does where the window
    /// is too short for it. A control outside the window is not found at all, so the way to it is given.
    void ScrollTo(const std::string& control, bool down = true) {
        const Vec2 size = Automation::WindowSize();
        // The drag mirrors its start about the middle of the window. In one 1000 high, going down
        // drags from 600 to 400, and going up from 400 to 600.
        const Vec2 from{size.x / 2, size.y * (down ? 0.6f : 0.4f)};
        // The control is tried before each drag, so one already within reach moves nothing. Twelve
        // drags are the limit, so a missing control ends in a failure and not in an endless loop.
        for (int drags = 0; drags < 12 && !IsTappable(control); ++drags) {
            Drag(from, Vec2{from.x, size.y - from.y});
            Wait(1);
        }
        // A failed assertion leaves only this helper, and the calling test goes on to its next
        // line.
        ASSERT_TRUE(IsTappable(control)) << "the list brings " << control << " within reach";
    }

    // Waits for the video itself and not just for its screen: from the next-lesson button the view
    // is LESSON_VIDEO already, so only the playback and the spinner tell when the lesson has
    // started.
    void Start(const std::string& button) {
        Tap(button);
        Until([&] { return CurrentView() == V::LESSON_VIDEO && Video().isPlaying() && !IsVisible("buffering"); });
    }

    // Taps the slider where the knob's centre stands for a fraction of the video. With a slider
    // 500 wide and a knob of 40 the track is 460, so 0.6 taps 46 to the right of the centre. A
    // fraction slightly above 1 still hits the slider, in the half knob beyond the track.
    void SeekTo(float fraction) {
        const Automation::Element slider = Require("seekSlider");
        // The knob's width is not part of the track.
        const float track = slider.size.x - Require("seekSlider/sliderKnob").size.x;
        TapAt(slider.Centre() + Vec2{(fraction - 0.5f) * track, 0});
        Wait(0.2);
    }

    // Skips to 97% and lets the rest play, which is 0.9 seconds of a 30-second video.
    void WatchToTheEnd() {
        SeekTo(0.97f);
        UntilVisible("timeText", 5);
    }

    // Passes a single reward page. Where two lessons are owed it has to be called twice.
    void CollectReward() {
        Until(V::REWARD_DLG_V2);
        Tap("RewardDlgV2View/continueButton");
    }

    IVideoPlaybackService& Video() { return Get<IVideoPlaybackService>(); }
    // The running game's own copy of the player. `OnServer` reads the stored account, and the two
    // are checked separately.
    IPlayerModel& Player() { return Get<IPlayerModel>(); }
};

TEST_F(LessonsJourney, ALessonPlaysPausesAndSeeksAndItsProgressOnlyGrows) {
    OpenList();
    Look("lessons-list");
    Start("LessonPieces/tileButton");
    Wait(3);
    Look("lessons-playing");
    // Progress is a fraction and the duration is in milliseconds, so three seconds of play give
    // about 3000. The margin covers the time that the steps around the wait take.
    EXPECT_NEAR(Video().GetProgress() * Video().duration(), 3000, 400);

    Tap("playPauseButton");
    const float pausedAt = Video().GetProgress();
    Wait(2);
    // Exact equality is meant: a paused video may not advance at all.
    EXPECT_EQ(Video().GetProgress(), pausedAt);
    EXPECT_THAT(TextOf("timeText"), testing::StartsWith("0:04 / 0:"));

    SeekTo(0.6f);
    Look("lessons-paused");
    EXPECT_NEAR(Video().GetProgress(), 0.6, 0.01);
    EXPECT_FALSE(Video().isPlaying());
    Tap("backButton");
    Until(V::LESSONS_VIEW);

    Start("LessonPieces/tileButton");
    // The second viewing stops at 0.2, below the 0.6 already reached. The server must still hold
    // 0.6 afterwards, as a shorter viewing never lowers the progress.
    SeekTo(0.2f);
    EXPECT_TRUE(Video().isPlaying());
    Back();
    Wait(1);
    EXPECT_EQ(CurrentView(), V::LESSONS_VIEW);
    EXPECT_NEAR(OnServer().info.videosProgress.at("LessonPieces"), 0.6, 0.01);
    // Reaching 0.6 of a lesson is not enough to be paid for it.
    EXPECT_EQ(OnServer().gems, 0);
}

TEST_F(LessonsJourney, TheCaptionsFollowTheVideoInThePlayersLanguage) {
    OpenList();
    Start("LessonPieces/tileButton");
    EXPECT_EQ(TextOf("captionText"), "The rook moves in straight lines, as far as it likes.");
    SeekTo(0.99f);
    const std::string last = "The king takes one step in any direction, but never onto an attacked square.";
    EXPECT_EQ(TextOf("captionText"), last);

    // Each round begins at the last caption, so that the change of language has to replace a
    // caption already on the screen. The seek at the end of the round restores that position for
    // the next language.
    for (const std::string_view code : {"ru", "hi-IN"}) {
        const auto locale = std::ranges::find(Strings::Locales(), code, &Locale::code);
        // `Select` takes a position in the list of locales, hence the difference of iterators.
        Strings::Select(locale - Strings::Locales().begin());
        Wait(0.1);
        EXPECT_EQ(TextOf("captionText"), Strings::Get("LessonCaptionsTable", "LessonPieces.6")) << code;
        // The comparison with the table would also pass if the table held the English text; this
        // one would not.
        EXPECT_NE(TextOf("captionText"), last) << code;
        SeekTo(0.01f);
        EXPECT_EQ(TextOf("captionText"), Strings::Get("LessonCaptionsTable", "LessonPieces.1")) << code;
        Look(fmt::format("lessons-caption-{}", code));
        SeekTo(0.99f);
    }
}

TEST_F(LessonsJourney, TheListAndThePlayerFillTheColumnOfEachWindow) {
    OpenList();
    for (const auto& [width, height] : {std::pair{480, 1024}, {720, 960}, {1536, 2048}}) {
        const std::string size = fmt::format("{}x{}", width, height);
        Automation::Resize(width, height);
        Wait(0.5);
        const auto tile = Require("LessonPieces");
        for (const char* part : {"lessonName", "playMarker", "progressBar"})
            EXPECT_TRUE(Inside(Require(std::string("LessonPieces/") + part), tile)) << part << " at " << size;
        Look("lessons-list-" + size);

        Start("LessonPieces/tileButton");
        const auto window = Require("LessonsVideoPlayerView");
        const auto slider = Require("seekSlider");
        EXPECT_LT(OffCentre(slider, window), 2) << size;
        EXPECT_GT(slider.size.x, 0.8f * Require("captionPanel").size.x) << size;
        const auto next = Require("nextLessonButton");
        // The space under the button must be at least half its height: a button 80 high needs 40
        // below it.
        EXPECT_GE(window.corner.y + window.size.y - next.corner.y - next.size.y, next.size.y / 2) << size;
        EXPECT_TRUE(Inside(Require("captionText"), Require("captionPanel"))) << size;
        Look("lessons-player-" + size);
        Tap("backButton");
        Until(V::LESSONS_VIEW);
    }
    Tap("backButton");
    Until(V::LOBBY);
    SwipeToCard("LessonCardView");
    Tap("topicsButton");
    Until(V::TOPICS_VIEW);
    for (const auto& [width, height] : {std::pair{720, 960}, {1536, 2048}}) {
        Automation::Resize(width, height);
        Wait(0.5);
        EXPECT_LT(OffCentre(Require("TopicsView/nextLessonButton"), Require("sections")), 2) << width;
        Look(fmt::format("lessons-topics-{}x{}", width, height));
    }
}

TEST_F(LessonsJourney, BackFromALessonReturnsToTheLessonCard) {
    OpenCard();
    Start("LessonCardView/playButton");
    Back();
    Until(V::LOBBY);
    Wait(1);
    const auto card = Find("LessonCardView");
    // The test has to end here if the card is missing, because the next line dereferences it.
    ASSERT_TRUE(card);
    // The carousel must stand at the lesson card from which the video was started, and not at
    // another card.
    EXPECT_NEAR(card->Centre().x, Automation::WindowSize().x / 2, 1);
}

TEST_F(LessonsJourney, TheVideoDecoderIsLoadedOnlyWhenALessonFirstPlays) {
    OpenCard();
    EXPECT_THAT(VideoLibrariesMapped(), testing::IsEmpty());
    Start("LessonCardView/playButton");
    Wait(2);
    // One entry for each of the four names that `VideoLibrariesMapped` looks for.
    EXPECT_THAT(VideoLibrariesMapped(), testing::SizeIs(4));
    EXPECT_GT(Video().GetProgress(), 0);
}

TEST_F(LessonsJourney, AWatchedLessonPaysOnceAlsoAfterARestart) {
    OpenList();
    const auto watch = [&] {
        Start("LessonPieces/tileButton");
        // 0.95 is enough to be paid but is not the end, so the completed marker must stay hidden.
        SeekTo(0.95f);
        Tap("backButton");
    };
    watch();
    CollectReward();
    Until(V::LESSONS_VIEW);
    EXPECT_FALSE(IsVisible("LessonPieces/completedMarker"));
    watch();
    Wait(1);
    EXPECT_EQ(Player().gems, BEGINNER_REWARD);

    Quit();
    // The gems are passed again because `OpenList` sets them; its default would wipe out the
    // reward already earned.
    OpenList(BEGINNER_REWARD);
    EXPECT_NEAR(Player().GetVideoProgress("LessonPieces"), 0.95, 0.02);
    watch();
    Wait(1);
    EXPECT_EQ(CurrentView(), V::LESSONS_VIEW);
    EXPECT_EQ(OnServer().gems, BEGINNER_REWARD);
    // Counts over both launches, since the server outlives the game: three viewings, one payment.
    EXPECT_EQ(server->Requests(ADD_GEMS), 1);
}

TEST_F(LessonsJourney, LessonsWatchedInARowAreCompleteAndPaidTogether) {
    OpenCard();
    Start("LessonCardView/playButton");
    WatchToTheEnd();
    Start("nextLessonButton");
    // Taps just beyond the track, which puts the video at its very end.
    SeekTo(1.02f);
    Start("nextLessonButton");
    EXPECT_EQ(TextOf("titleText"), "Check and Mate");
    Tap("nextLessonButton");
    Wait(1);
    EXPECT_EQ(TextOf("titleText"), "Check and Mate") << "the next one is locked";

    Back();
    // One page for each of the two finished lessons. The third was only opened, so the total is 6
    // gems and not 9.
    CollectReward();
    CollectReward();
    Until(V::LOBBY);
    EXPECT_EQ(OnServer().gems, 2 * BEGINNER_REWARD);
    EXPECT_EQ(OnServer().info.videosProgress.at("LessonPieces"), 1);
    SwipeToCard("LessonCardView");
    EXPECT_EQ(TextOf("lessonTitle"), "Check and Mate");

    Tap("topicsButton");
    Until(V::TOPICS_VIEW);
    Look("lessons-topics");
    EXPECT_TRUE(IsVisible("50%"));
}

TEST_F(LessonsJourney, ThePaidLessonThatTheCardProposesIsSoldInTheList) {
    Prepare([](Server::Player& player) {
        for (const char* lesson : {"LessonPieces", "LessonPawns", "LessonCheckmate", "LessonLadderMate"})
            player.info.videosProgress[lesson] = 1;
    });
    OpenCard(50);
    EXPECT_EQ(TextOf("LessonCardView/playButton"), "Unlock");
    // Beside Unlock the gems are the price, as the list sells it for.
    const std::vector<std::string> lessons = Get<ILessonsModel>().lessonsMapping.Keys();
    // The first lesson, in the order of the mapping, with less than 0.9 watched. That is the one
    // the card should propose.
    const auto unwatched = std::ranges::find_if(
        lessons, [this](const auto& id) { return Get<IPlayerModel>().GetVideoProgress(id) < 0.9f; });
    EXPECT_EQ(TextOf("LessonCardView/reward"),
              std::to_string(Get<IStoreSettingsModel>().items[*unwatched]->currency3Cost));
    Look("lessons-card-locked");
    Tap("LessonCardView/playButton");
    Until(V::LESSONS_VIEW);
    Wait(1);
    EXPECT_EQ(CurrentView(), V::LESSONS_VIEW);
    // The card sells nothing itself. Even with 50 gems in hand its button only leads to the list.
    EXPECT_EQ(OnServer().gems, 50);
}

TEST_F(LessonsJourney, GemsThatCouldNotBePaidAreStillOwed) {
    OpenList();
    server->Fail(ADD_GEMS);
    Start("LessonPieces/tileButton");
    WatchToTheEnd();
    Tap("backButton");
    Wait(5);
    EXPECT_EQ(CurrentView(), V::LESSONS_VIEW);
    // The lesson must not be recorded as rewarded when the payment fails, or it could not be paid
    // later.
    EXPECT_THAT(Get<IPreferencesModel>().lessonsRewarded, testing::IsEmpty());

    server->StopFailing();
    // LessonPawns is opened and left at once, so it earns nothing. The reward that follows is the
    // one still owed for LessonPieces.
    Start("LessonPawns/tileButton");
    Tap("backButton");
    CollectReward();
    EXPECT_EQ(OnServer().gems, BEGINNER_REWARD);
}

TEST_F(LessonsJourney, ALockedLessonOpensForExactlyItsPrice) {
    OpenList(CASTLING_PRICE);
    TapOver("LessonCastling/lockedMarker");
    ScrollTo("LessonForks/unlockButton");
    Tap("LessonForks/unlockButton");
    Wait(0.5);
    // Too dear: the player is told so.
    EXPECT_TRUE(IsVisible("Not enough gems"));
    Look("lessons-not-enough-gems");
    Wait(0.5);
    EXPECT_EQ(CurrentView(), V::LESSONS_VIEW);
    EXPECT_EQ(OnServer().gems, CASTLING_PRICE);

    // Marks a second lesson as unlocked without a purchase. After Castling is bought the list must
    // drop this lesson's button too, while LessonQueenMate keeps its own.
    Get<IPreferencesModel>().lessonsUnlocked = {"LessonBackRank"};
    // The list was scrolled down to LessonForks, so the way to Castling is back up.
    ScrollTo("LessonCastling/unlockButton", false);
    Tap("LessonCastling/unlockButton");
    Wait(0.7);
    Look("lessons-unlocked");
    EXPECT_EQ(OnServer().gems, 0);
    EXPECT_EQ(Player().gems, 0);
    EXPECT_FALSE(IsVisible("LessonBackRank/unlockButton"));
    EXPECT_TRUE(IsVisible("LessonQueenMate/unlockButton"));
    Start("LessonCastling/tileButton");
}

TEST_F(LessonsJourney, WithoutALinkTheSpinnerGoesAndTheBackKeyWorks) {
    OpenList();
    Start("LessonPieces/tileButton");
    server->Fail("GetSignedURL");
    // The first round fails inside the player, from which Back leads to the list. The second fails
    // in the list, from which Back leads to the lobby.
    for (const auto& [button, previous] :
         {std::pair{"nextLessonButton", V::LESSONS_VIEW}, std::pair{"LessonPawns/tileButton", V::LOBBY}}) {
        const int requests = server->Requests("GetSignedURL");
        Tap(button);
        Wait(1);
        // Shows that the tap really asked for a link and was refused, and did not simply go
        // unheard.
        EXPECT_GT(server->Requests("GetSignedURL"), requests);
        EXPECT_TRUE(IsTappable(button));
        EXPECT_FALSE(IsVisible("buffering"));
        Back();
        Until(previous, 1);
    }
}

TEST_F(LessonsJourney, EveryLessonHasAVideoAndTheLastLeadsToTheTopics) {
    OpenCard();
    const std::vector<std::string> lessons = Get<ILessonsModel>().lessonsMapping.Keys();
    // Puts every lesson in the inventory directly, so that no lock interrupts the run from first
    // to last.
    for (const std::string& lesson : lessons)
        Player().inventory.Set(lesson, 1);
    Tap("topicsButton");
    for (const std::string& lesson : lessons) {
        // The first press is on the topics screen, and the later ones are in the player, where the
        // button has the same name.
        Start("nextLessonButton");
        EXPECT_GT(Video().duration(), 20'000) << lesson;
        SeekTo(0.45f);
        Look("video-" + lesson);
        WatchToTheEnd();
    }
    EXPECT_TRUE(Get<IPreferencesModel>().isAllLessonsCompleted);
    Tap("nextLessonButton");
    Until(V::TOPICS_VIEW);
    Look("lessons-completed");
    EXPECT_TRUE(IsVisible("All lessons complete"));
    EXPECT_FALSE(IsVisible("nextLessonButton"));
}

TEST_F(LessonsJourney, TheDemonstrationsRepeatUntilTheyAreClosed) {
    OpenCard();
    Look("lessons-card");
    for (const auto& [button, result] : {std::pair{"coachDemoButton", "Better: the knight forks king and rook!"},
                                         std::pair{"strengthDemoButton", "perfectIcon"}}) {
        Tap(button);
        Wait(4);
        Tap("onScreenClose");
        // Opened a second time after four seconds of play: the timings below hold only if the
        // demonstration starts again from its beginning.
        Tap(button);
        // The waits add up to 3.8, 4.8, 6.8 and 11.3 seconds after opening. The result is absent,
        // shown, gone as the demonstration repeats, and shown again.
        for (const auto& [seconds, shown] : {std::pair{3.8, false}, {1.0, true}, {2.0, false}, {4.5, true}}) {
            Wait(seconds);
            EXPECT_EQ(IsVisible(result), shown) << button << " after " << seconds;
            // The hand has pressed the button and gone, and leaves its caption to read.
            if (shown) EXPECT_FALSE(IsVisible("hand")) << button;
        }
        Look(button);
        Tap("onScreenClose");
        EXPECT_FALSE(IsVisible(result));
    }
}

} // namespace
} // namespace Quorvex
