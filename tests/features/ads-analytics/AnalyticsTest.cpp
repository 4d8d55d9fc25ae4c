/*
 * Follows analytics events from the service to three local back ends that record them in files.
 * The product one gets events at once, the game one after consent, and the app one after consent
 * and a dependency check that ends on a later frame. Until consent, events wait in a queue that is
 * saved with the models and read back at the next Start. Further tests cover the event files, the
 * remote configuration, attribution and the game mode statistics. File writes and the
 * configuration depend on the clock, so the tests advance it where they wait for these.
 */
#include "contracts/analytics/IGameModesAnalyticsService.h"
#include "contracts/analytics/MatchAnalyticsSignal.h"
#include "contracts/launch/LaunchServices.h"
#include "contracts/models/MatchInfo.h"
#include "core/Log.h"
#include "features/ads-analytics/AdsAnalyticsFixture.h"
#include "platform/Application.h"
#include "platform/storage/Files.h"
#include "platform/storage/ILocalDataService.h"

#include <fstream>

namespace Quorvex {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Id = AnalyticsEventId;

struct AnalyticsTest : AdsAnalyticsFixture {
    AnalyticsTest() { Start(); }

    std::vector<std::string> AppEvents() { return Get<LocalAppAnalytics>().file.Events(); }
    std::vector<std::string> ProductEvents() { return Get<LocalProductAnalytics>().file.Events(); }
    std::vector<std::string> SavedEvents() {
        return Get<ILocalDataService>().OpenReader("analyticsFile")->ReadList<std::string>("analyticsData");
    }
};

TEST_F(AnalyticsTest, GatedEventsWaitAcrossARestartAndReplayInOrderOnConsent) {
    Analytics().ScreenVisit(AnalyticsScreen::lobby);
    Analytics().ValueEvent(Id::load_time, "cold", 2.5f);
    // Saving the models also writes the waiting queue. The value event is kept with its name and
    // number as JSON inside a JSON string, hence the escaped quotes.
    Get<ModelsSaveToDiskSignal>().Dispatch();
    EXPECT_THAT(SavedEvents(),
                ElementsAre(R"({"eventType":"design","eventStr":"screen_visit:lobby"})",
                            R"({"eventType":"value","eventStr":"{\"evt\":\"load_time:cold\",\"value\":2.5}"})"));

    // A second Start acts as a restart: the new context reads the saved queue, and the next event
    // joins behind it.
    Start();
    Analytics().ResourceEvent(ResourceFlowType::Sink, "gems", 5, "used", "hint");
    EXPECT_THAT(TakeEvents(), IsEmpty());
    // Product analytics do not wait for consent, so the first two events were recorded before the
    // restart and are still on file.
    EXPECT_THAT(ProductEvents(),
                ElementsAre("screen_visit:lobby", R"(load_time {"cold":2.5})",
                            R"(Sink {"currency":"gems","amount":5,"itemType":"used","itemId":"hint"})"));

    GiveConsent();
    EXPECT_THAT(
        TakeEvents(),
        ElementsAre("screen_visit:lobby", R"(load_time:cold {"value":2.5})",
                    R"(resource {"flowType":2,"currency":"gems","amount":5,"itemType":"used","itemId":"hint"})"));
    // The saved list is emptied by the replay itself, with no further save, so another restart
    // would not send the events twice.
    EXPECT_THAT(SavedEvents(), IsEmpty());
    EXPECT_THAT(AppEvents(), IsEmpty()) << "its dependencies are still being checked";
    Clock::Advance(0.1);
    EXPECT_THAT(AppEvents(),
                ElementsAre(R"(screen_visit_lobby {"post_score":0})", R"(load_time_cold {"post_score":2.5})",
                            R"(spend_virtual_currency {"currency":"gems","quantity":5,)"
                            R"("item_category":"used","item_id":"hint"})"));
}

TEST_F(AnalyticsTest, DamagedRecordsAndAMissingBackEndDoNotStopTheRest) {
    const auto writer = Get<ILocalDataService>().OpenWriter("analyticsFile");
    // One record is not valid JSON, one has an unknown type and the last is sound. Bad records are
    // passed over singly, so b still arrives. The writer is closed before Start reads the list
    // back.
    writer->WriteList<std::string>(
        "analyticsData", {"{", R"({"eventType":"other","eventStr":"a"})", R"({"eventType":"design","eventStr":"b"})"});
    writer->Close();
    Start();
    // This has to be set before consent, because the dependency check follows it. Game analytics
    // must get the event even though this back end drops out.
    Get<LocalAppAnalytics>().dependenciesAvailable = false;
    GiveConsent();
    Clock::Advance(0.1);
    EXPECT_THAT(TakeEvents(), ElementsAre("b"));
    EXPECT_THAT(AppEvents(), IsEmpty());
}

TEST_F(AnalyticsTest, NamesAndBucketsEvents) {
    GiveConsent();
    // Ratings are put into buckets named by their lower bound: an elo of 1399 becomes 1200, the
    // internal one more finely 1300, and a negative rating ends at 0.
    Analytics().Event(Id::match_find, AnalyticsParameter::elo, 1399);
    Analytics().Event(Id::match_find, AnalyticsParameter::elo, -150);
    Analytics().Event(Id::match_find, AnalyticsParameter::internal_matchmaking_elo, 1399);
    // Both 0.25 and 0.75 are exact in binary, so they are true ties at one decimal and go to the
    // even digit: 0.2 and 0.8.
    Analytics().Event("bot", AnalyticsParameter::bot_difficulty, 0.25);
    Analytics().Event("bot", AnalyticsParameter::bot_difficulty, 0.75);
    Analytics().ScreenVisit(AnalyticsScreen::quick_match, true, false);
    Analytics().DesignEvent(Id::chat, {"a", "b"});
    Analytics().LevelFail(3);
    Get<MatchAnalyticsSignal>().Dispatch({AnalyticsContext::friend_, Id::match_find, "community", "classic"});
    Analytics().Event(Id::ad_available, AnalyticsContext::rewarded);

    EXPECT_THAT(TakeEvents(),
                ElementsAre("match_find:elo:1200", "match_find:elo:0", "match_find:internal_matchmaking_elo:1300",
                            "bot:bot_difficulty:0.2", "bot:bot_difficulty:0.8",
                            "screen_visit:quick_match:fb_logged_in_True:is_botFalse", "chat:a:b",
                            "level_failed:difficulty:3", "classic_match_find_community:friend",
                            "ad_available:rewarded"));
    EXPECT_EQ(ProductEvents().front(), R"(match_find {"elo":"1200"})");
    EXPECT_EQ(ProductEvents().back(), R"(classic_match_find_community {"context":"friend"})");
}

TEST_F(AnalyticsTest, TheEventFilesStayBounded) {
    // The events hold a million characters in all. The clock stands still here, so what is found
    // on disk got there without the one-second wait.
    for (int i = 0; i < 100; ++i)
        Analytics().Event("large", std::string(10'000, 'x'));
    std::uintmax_t bytes = 0;
    for (const auto& file : std::filesystem::directory_iterator(Files::InProfile("analytics")))
        bytes += file.file_size();
    EXPECT_GT(bytes, EventFile::MAX_BYTES);
    EXPECT_LE(bytes, 2 * EventFile::MAX_BYTES);
}

// A start sends a dozen events before the lobby takes a tap; each waits for the next whole second, or for the game to
// pause or close, and none is lost on the way.
TEST_F(AnalyticsTest, EventsAreWrittenOnceASecondAndWhenTheGamePausesOrCloses) {
    // Looks at the file itself and not through ProductEvents, to see just what has reached the
    // disk.
    const auto onDisk = [](const std::string& name) {
        const auto text = Files::Read(Files::InProfile("analytics") / "product.jsonl").value_or("");
        return text.find("\"name\":\"" + name + "\"") != std::string::npos;
    };
    const std::pair<const char*, std::function<void()>> occasions[] = {
        {"a_second", [] { Clock::Advance(1); }},
        {"a_pause", [] { Application::SetPaused(true); }},
        {"a_quit", [] { Application::Quitting().Dispatch(); }},
        {"a_close", [this] { NewContext(); }},
    };
    for (const auto& [name, occasion] : occasions) {
        Analytics().Event(name, "x");
        // No time passes here, so the event must still be unwritten when the occasion comes.
        Clock::Advance(0);
        EXPECT_FALSE(onDisk(name)) << name;
        occasion();
        EXPECT_TRUE(onDisk(name)) << name;
        // Undoes the pause of the second round, so the later rounds test their own occasion.
        Application::SetPaused(false);
    }
}

TEST_F(AnalyticsTest, AnEventFileThatCannotBeWrittenOrReadLeavesALogLine) {
    std::string log;
    listener.Listen(Log::Written(), [&](LogType, const std::string& line) { log += line + '\n'; });
    GiveConsent();
    Analytics().Event("kept", "x");
    // The second puts the good event on disk, so the cut line is appended behind it and reading
    // has to get past the damage.
    Clock::Advance(1);
    std::ofstream(Files::InProfile("analytics") / "product.jsonl", std::ios::app) << "{\"name\": \"cut\n";
    EXPECT_THAT(ProductEvents(), ElementsAre(testing::StartsWith("kept ")));
    EXPECT_THAT(log, testing::HasSubstr("Corrupt analytics file product.jsonl! "));

    std::filesystem::remove(Files::InProfile("analytics") / "product.jsonl");
    // A directory of the same name cannot be opened for writing, which makes the next write fail.
    std::filesystem::create_directory(Files::InProfile("analytics") / "product.jsonl");
    Analytics().Event("lost", "x");
    Clock::Advance(1);
    EXPECT_THAT(log, testing::HasSubstr("Critical error when saving analytics file product.jsonl. Event lost lost"));

    Files::Write(Files::InProfile("remote-config.json"), "{");
    Get<IGameAnalytics>().Initialize();
    Clock::Advance(0.1);
    EXPECT_THAT(log, testing::HasSubstr("Corrupt remote-config.json! "));
}

TEST_F(AnalyticsTest, TheRemoteConfigurationComesFromAFileOnALaterFrame) {
    // Only a string counts as a value: the number 3 under new_user leaves the caller with the
    // default v1.
    Files::Write(Files::InProfile("remote-config.json"), R"({"cheerup_win": "v2", "new_user": 3})");
    auto& game = Get<IGameAnalytics>();
    int updates = 0;
    listener.Listen(game.remoteConfigsUpdated, [&] { ++updates; });
    game.Initialize();
    EXPECT_EQ(updates, 0);
    Clock::Advance(0.1);
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(game.RemoteConfigValue("cheerup_win", "v1"), "v2");
    EXPECT_EQ(game.RemoteConfigValue("new_user", "v1"), "v1");
}

TEST_F(AnalyticsTest, AttributionReportsOnlyTheFirstStreakOfDays) {
    // The second and third launches come 23 and 7 hours after the one before, so only together do
    // they pass a day. The 30 hour gaps carry the streak on to 3 and 4 days, and the gap of 50
    // hours breaks it.
    for (const int hours : {0, 23, 7, 30, 30, 50, 30}) {
        Clock::Step(hours * 3600);
        Get<IAttributionService>().Init();
    }
    EXPECT_EQ(std::erase(attributed, "launch"), 7u);
    EXPECT_THAT(attributed, ElementsAre("continuous_play_3_days", "continuous_play_4_days"));
    // The count that remains after the break is 11, beyond the reported 3 and 4 days, so the last
    // launch names no new streak.
    EXPECT_EQ(Preferences().continousPlayCount, 11);

    attributed.clear();
    // Only certain counts are reported: of these, 4 and 10 are, while 7 and 25 pass without an
    // event.
    for (const int count : {4, 7, 10, 25})
        Get<IAttributionService>().TrackLimitedEvent(Id::game_started, count);
    EXPECT_THAT(attributed, ElementsAre("game_started_4", "game_started_10"));
}

TEST_F(AnalyticsTest, GameModesKeepAFavouriteAndFreezeTheInstallDay) {
    GiveConsent();
    auto& modes = Get<IGameModesAnalyticsService>();
    MatchInfo threeMinutes;
    threeMinutes.gameTimeMode = GameTimeMode::ThreeMin;
    modes.ProcessGameCount(&threeMinutes);
    // A null match stands for a game against the computer. It draws level with the three-minute
    // mode at one game each.
    modes.ProcessGameCount(nullptr);
    EXPECT_EQ(Preferences().overallFavMode, "3_min") << "a tie keeps the favourite";

    Preferences().gameFinishedCount = 2;
    modes.LogInstallDayData();
    const auto firstReport = TakeEvents();
    EXPECT_THAT(firstReport, ElementsAre("install_game_count:count:2", "install_game_fav_mode:context:3_min"));
    // A second computer game makes it 2 to 1 and moves the overall favourite, but the install
    // day's report was fixed when first logged and comes out unchanged.
    modes.ProcessGameCount(nullptr);
    EXPECT_EQ(Preferences().overallFavMode, "cpu");
    modes.LogInstallDayData();
    EXPECT_EQ(TakeEvents(), firstReport);

    // Seconds are rounded with ties going to the even number: 90.5 gives 90 and 91.5 gives 92.
    modes.ProcessTimeSpent(90.5f, nullptr);
    modes.ProcessTimeSpent(91.5f, &threeMinutes);
    modes.LogTimeSpent();
    EXPECT_THAT(TakeEvents(), testing::IsSupersetOf({"cpu_match:seconds:90", "3m_match:seconds:92"}));
}

} // namespace
} // namespace Quorvex
