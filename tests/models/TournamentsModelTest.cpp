/*
 * Drives the tournaments model through a virtual clock and checks which tournaments are listed and
 * which signals each update sends. AddLive and AddJoined put data straight into the model's lists,
 * TickAt moves the clock and runs one schedule update, and the three listeners write the names of
 * the signals they hear into one vector, in order. All times in the tests are seconds relative to
 * the moment the fixture was built, and they turn into milliseconds only where the data or the
 * clock wants them. The last two tests need no model and check the entry data alone.
 */
#include "ModelsFixture.h"
#include "contracts/competition/TournamentSignals.h"
#include "contracts/models/ITournamentsModel.h"
#include "core/Clock.h"

namespace Quorvex {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr std::int64_t HOUR = 3600;

struct TournamentsModelTest : ModelsFixture {
    TournamentsModelTest() {
        listener.Listen(Get<UpdateTournamentsSignal>(), [this] { signals.push_back("update"); });
        listener.Listen(Get<UpdateTournamentsViewSignal>(), [this] { signals.push_back("arena"); });
        listener.Listen(Get<UpdateTournamentLeaderboardViewSignal>(), [this] { signals.push_back("leaderboard"); });
    }

    /// An hour of play and half an hour's wait, listed as the backend service would.
    LiveTournamentPtr AddLive(std::int64_t firstStart) {
        auto live = std::make_shared<LiveTournamentData>();
        live->shortCode = "blitz";
        live->firstStartTimeUTC = firstStart * 1000;
        live->durationMinutes = 60;
        live->waitTimeMinutes = 30;
        // The window is worked out before the model is asked whether the tournament is open, since
        // the answer picks the list. A first start of exactly now still counts as upcoming.
        model.ScheduleWindow(*live);
        (model.isTournamentOpen(*live) ? model.openTournaments : model.upcomingTournaments).push_back(live);
        return live;
    }

    // Lists an entry of one hour without touching any live tournament of the same short code; a
    // test that wants the live one marked as joined sets that itself.
    JoinedTournamentPtr AddJoined(const std::string& id, std::int64_t start) {
        auto joined = std::make_shared<JoinedTournamentData>();
        joined->id = id;
        joined->shortCode = "blitz";
        joined->SetWindow(start * 1000, 60);
        model.joinedTournaments.push_back(joined);
        return joined;
    }

    void TickAt(std::int64_t seconds) {
        Clock::UseVirtualTime(seconds * 1000);
        // Emptied just before the update, so that each expectation sees the signals of a single
        // tick.
        signals.clear();
        model.UpdateSchedule();
    }

    ITournamentsModel& model = Get<ITournamentsModel>();
    // Read once, before any tick moves the clock, so that it stays the fixed origin of a test's
    // times.
    const std::int64_t now = Clock::UtcMilliseconds() / 1000;
    std::vector<std::string> signals;
    // Declared after the vector that its callbacks write to, and so destroyed before it.
    Owner listener;
};

TEST_F(TournamentsModelTest, TheCurrentStartIsThatOfTheRunningWindowOrElseOfTheNext) {
    EXPECT_EQ(model.CalculateCurrentStartTime(0, HOUR, now + 100), now + 100);
    // Without a wait the period is 3600 seconds: 3900 seconds after the first start, the second
    // window has been running for 300.
    EXPECT_EQ(model.CalculateCurrentStartTime(0, HOUR, now - 3900), now - 300);
    // The period is 3600 + 1800 = 5400 seconds. The first window has just run out, so the answer
    // is the next start, now - 3600 + 5400.
    EXPECT_EQ(model.CalculateCurrentStartTime(1800, HOUR, now - HOUR), now + 1800);
    // A period of zero has no later rounds to count, and the first start comes back unchanged.
    EXPECT_EQ(model.CalculateCurrentStartTime(0, 0, now - 5), now - 5);
}

TEST_F(TournamentsModelTest, ATournamentOpensConcludesEndsAndComesRoundAgain) {
    const auto live = AddLive(now);
    EXPECT_EQ(model.GetUpcomingTournament("blitz"), live);

    TickAt(now + 1);
    EXPECT_EQ(model.GetOpenTournament(), live);
    EXPECT_EQ(model.CalculateTournamentTimeLeftSeconds(*live), HOUR - 1);
    EXPECT_THAT(signals, ElementsAre("arena", "leaderboard"));

    // The tournament concludes when less than two minutes are left: nothing happens at 120
    // seconds, and at 119 it concludes. It stays in its list until a second after the full hour.
    TickAt(now + HOUR - 120);
    EXPECT_THAT(signals, IsEmpty());
    TickAt(now + HOUR - 119);
    EXPECT_TRUE(live->concluded && model.HasTournamentEnded(*live));
    EXPECT_THAT(signals, ElementsAre("arena", "leaderboard"));
    TickAt(now + HOUR);
    EXPECT_THAT(signals, IsEmpty());

    TickAt(now + HOUR + 1);
    EXPECT_THAT(model.openTournaments, IsEmpty());
    EXPECT_THAT(model.upcomingTournaments, ElementsAre(live));
    EXPECT_FALSE(live->concluded);
    // The next window starts at now + 5400, which is 1799 seconds after now + 3601. For an
    // upcoming tournament the time left runs to its start.
    EXPECT_EQ(model.CalculateTournamentTimeLeftSeconds(*live), 1799);

    // The clock leaps over whole rounds: 21610 seconds hold four periods of 5400, so the fifth
    // window opened at 21600 and ends at 25200, seven hours after now.
    TickAt(now + 6 * HOUR + 10);
    EXPECT_EQ(model.GetOpenTournament("blitz"), live);
    EXPECT_EQ(live->endTimeUTCSeconds, now + 7 * HOUR);
}

TEST_F(TournamentsModelTest, AnEntryEndsOnlyWhenUnlockedAndNoUpdateIsOutstanding) {
    const auto joined = AddJoined("t1", now);
    joined->locked = true;
    TickAt(now + HOUR + 1);
    EXPECT_THAT(signals, IsEmpty());

    joined->locked = false;
    // Unlocked by now, the entry is held back by the outstanding update alone.
    model.updating = true;
    TickAt(now + HOUR + 2);
    EXPECT_THAT(model.joinedTournaments, ElementsAre(joined));

    model.updating = false;
    TickAt(now + HOUR + 3);
    EXPECT_THAT(signals, ElementsAre("update", "arena", "leaderboard"));
    EXPECT_THAT(model.joinedTournaments, IsEmpty());
}

TEST_F(TournamentsModelTest, AnEnteredTournamentReturnsOnItsOwnSchedule) {
    const auto live = AddLive(now - 10);
    live->grandPrize = TournamentReward{.gems = 50};
    live->joined = true;
    AddJoined("t1", now - 10);
    TickAt(now);
    // A joined tournament leaves the open list at the next tick, though its window still runs.
    EXPECT_THAT(model.openTournaments, IsEmpty());

    TickAt(now + HOUR);
    ASSERT_EQ(model.upcomingTournaments.size(), 1u);
    // The next round starts one period of 5400 seconds after the first start, however late the
    // tick that lists it again. The grand prize has to survive the way back too.
    EXPECT_EQ(model.upcomingTournaments[0]->concludeTimeUTCSeconds, now - 10 + HOUR + 1800);
    EXPECT_EQ(model.GetTournamentGrandPrize("blitz").value().gems, 50);
}

TEST_F(TournamentsModelTest, AnEntryFromBeforeARestartDoesNotListItsTournamentTwice) {
    // Here the live tournament is not marked as joined, so both it and the entry of the same short
    // code reach their end in one tick; only one listing may result.
    const auto live = AddLive(now - 10);
    AddJoined("t1", now - 10);
    TickAt(now + HOUR);

    EXPECT_THAT(model.upcomingTournaments, ElementsAre(live));
}

TEST_F(TournamentsModelTest, EntriesAreFoundReplacedAndRemovedById) {
    AddJoined("old", now)->ended = true;
    const auto current = AddJoined("new", now);
    // The ended entry comes first in the list and is passed over.
    EXPECT_EQ(model.GetJoinedTournament(), current);
    EXPECT_EQ(model.GetEndedTournamentId(), "old");

    const auto replacement = std::make_shared<JoinedTournamentData>(*current);
    model.SetJoinedTournament(replacement);
    EXPECT_TRUE(model.RemoveFromJoinedTournament("old"));
    EXPECT_FALSE(model.RemoveFromJoinedTournament("old"));
    EXPECT_THAT(model.joinedTournaments, ElementsAre(replacement));
}

TEST(JoinedTournamentData, AWindowOfMonthsDoesNotOverflow) {
    JoinedTournamentData joined;
    // 100'000 minutes are 6'000'000'000 milliseconds, more than 32 bits hold. The start is second
    // 1000, so the end is 1000 + 6'000'000.
    joined.SetWindow(1'000'000, 100'000);
    EXPECT_EQ(joined.endTimeUTCSeconds, 6'001'000);
}

TEST(JoinedTournamentData, TheDisplayNameStopsAtTheWordChampionship) {
    const std::pair<const char*, const char*> cases[] = {
        {"Weekly Championship 3", "Weekly "}, {"CHAMPIONSHIP final", ""}, {"5 Min Blitz", "5 Min Blitz"}};
    // The word is found in any case, the space before it is kept, and a name that begins with it
    // leaves nothing.
    for (const auto& [name, displayName] : cases) {
        JoinedTournamentData joined;
        joined.name = name;
        EXPECT_EQ(joined.DisplayName(), displayName);
    }
}

} // namespace
} // namespace Quorvex
