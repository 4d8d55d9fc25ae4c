/*
 * Plays scheduled tournaments through the game's own screens and compares the outcome on the
 * server with what the client shows. The fixture writes a schedule to the server before the
 * launch, because a window's remaining time counts from the moment it is written. Matches then
 * give the player a standing, the clock is advanced past the end, and the result dialogs are
 * followed to the payment. Snapshots of the server's player are taken just before collecting, so
 * that the difference is the prize alone. The last tests leave the schedule unconfigured and look
 * at the arena, its leagues and its reminders.
 */
#include "contracts/competition/TournamentSignals.h"
#include "contracts/match/FindMatchAction.h"
#include "contracts/models/ITournamentsModel.h"
#include "contracts/settings/INotificationsModel.h"
#include "journeys/competition/CompetitionJourney.h"

#include <nlohmann/json.hpp>

namespace Quorvex {
namespace {

using enum NavigatorViewId;

constexpr char TICKET[] = "SpecialItemTicket";
// Goes into the scheduled prize and into ExpectPrize, so both change together. The 4 trophies are
// written out in each of the two places and have to be kept equal by hand.
constexpr int PRIZE_GEMS = 7;

class Tournaments : public CompetitionJourney {
protected:
    /// Its window began a minute ago, and every rank wins the same.
    static Json EndingIn(int minutes) {
        const Json prize = {{"minRank", 1},       {"maxRank", 50}, {"trophies", 4},      {"chestType", "rare"},
                            {"gems", PRIZE_GEMS}, {"hints", 0},    {"ratingBoosters", 0}};
        // The extra minute of duration makes up for the minute already gone. EndingIn(3) starts 60
        // seconds ago and lasts 4 minutes, which leaves exactly 3 from now.
        return {{"startTime", Clock::UtcMilliseconds() - 60'000},
                {"durationMinutes", minutes + 1},
                {"prizes", Json::array({prize})}};
    }

    void ScheduleBullet(int minutesLeft) {
        Json bullet = EndingIn(minutesLeft);
        // Adds the arena's own fields to the shared window and prize. The short code is also the
        // first part of the paths by which the tests find the tournament's row, as in
        // "Bullet/openButton".
        bullet.update({{"shortCode", "Bullet"},
                       {"name", "3 Min Bullet"},
                       {"type", "3Min"},
                       {"waitTimeMinutes", 60},
                       {"pacerTopScore", 400}});
        server->Configure("tournaments.json", Json{{"arena", Json::array({bullet})}}.dump());
    }

    // The three minutes already run during the launch and the match, so what is left afterwards is
    // shorter. The win is what gives the player a result to be paid for.
    void WinInAShortChampionship() {
        server->Configure("tournaments.json", Json{{"championship", EndingIn(3)}}.dump());
        LaunchUndisturbed();
        WinFromTheLobby();
        AwaitLobby();
    }

    // The caller has to read endedId before the end, since the model holds the next championship
    // by the time it is compared here.
    void ExpectTheChampionshipToPayAndRestart(const std::string& endedId) {
        // Taken while the result dialog is still open. After TakeRewards the prize would already
        // be included and the difference would be zero.
        const Server::Player before = OnServer();
        UntilVisible("YOU");
        EXPECT_EQ(TextOf("ChampionshipResultDlgView/titleLabel"), "Championship over");
        Tap("ChampionshipResultDlgView/continueButton");
        TakeRewards();
        ExpectPrize(before);
        // Stops the helper before the null pointer would be dereferenced on the next line.
        ASSERT_NE(Championship(), nullptr);
        EXPECT_NE(Championship()->id, endedId);
        // The next championship has the same configured duration, 3 + 1 = 4 minutes, so shortly
        // after its start the timer reads three minutes and some seconds.
        Wait(1);
        EXPECT_THAT(TextOf("leaderboardButton/timer"), testing::HasSubstr("3m"));
    }

    // Gems are checked on the server first and then on the client against the server, so a prize
    // that only one side booked fails.
    void ExpectPrize(const Server::Player& before) {
        EXPECT_EQ(OnServer().gems, before.gems + PRIZE_GEMS);
        EXPECT_EQ(Player().gems, OnServer().gems);
        EXPECT_EQ(Player().trophies2, before.info.trophies2 + 4);
    }

    // Dispatches the signal that loads the arena instead of tapping a way there. The wait for the
    // lobby comes first because callers arrive straight from a launch, a restart or a match.
    void OpenArena() {
        AwaitLobby();
        Get<LoadArenaSignal>().Dispatch();
        Reach(ARENA_VIEW);
    }

    // Moves the clock on a second at a time and tests the condition between steps, so it stops
    // close to the moment the condition turns true. The loop gives up silently after 600 steps,
    // ten minutes, and the closing Until is left to report that. A window of four minutes needs at
    // most 240 steps.
    void IdleUntil(const std::function<bool()>& condition) {
        for (int second = 0; second < 600 && !condition(); ++second)
            Clock::Advance(1, 0.5);
        Until(condition, 1);
    }
    void IdleUntil(NavigatorViewId view) {
        IdleUntil([&] { return CurrentView() == view; });
    }

    // Gives the championship even when an arena tournament has been joined too, as the arena test
    // checks by its short code.
    JoinedTournamentPtr Championship() { return Get<ITournamentsModel>().GetJoinedTournament(); }
};

TEST_F(Tournaments, AChampionshipThatEndsInTheLobbyPaysAndStartsTheNext) {
    WinInAShortChampionship();
    const std::string id = Championship()->id;
    IdleUntil(CHAMPIONSHIP_RESULT_DLG);
    ExpectTheChampionshipToPayAndRestart(id);
}

TEST_F(Tournaments, AChampionshipThatEndsWhileTheGameIsClosedDoesTheSame) {
    WinInAShortChampionship();
    const std::string id = Championship()->id;
    // The model keeps seconds and the clock takes milliseconds. The value is read before Quit,
    // while the model still exists.
    const std::int64_t end = Championship()->endTimeUTCSeconds * 1000;
    Quit();
    // The jump comes after Quit, so the running game cannot see the end. Only the next launch
    // finds it, five seconds late.
    Clock::UseVirtualTime(end + 5'000);
    Launch();
    Until(CHAMPIONSHIP_RESULT_DLG);
    ExpectTheChampionshipToPayAndRestart(id);
}

TEST_F(Tournaments, AnArenaTournamentIsEnteredPlayedAndCollected) {
    ScheduleBullet(4);
    // One ticket for two games: the first entry is free and leaves the count at 1, the second
    // spends it and leaves 0.
    Prepare([](Server::Player& player) { player.inventory[TICKET] = 1; });
    LaunchUndisturbed();
    OpenArena();
    Tap("Bullet/openButton");
    Reach(TOURNAMENT_LEADERBOARD_VIEW);
    // Before it is entered, its places show their ranks and prizes, that they are open, and no faceless player.
    const auto elements = Automation::Elements();
    EXPECT_EQ(std::ranges::count(elements, "avatar", &Automation::Element::name), 0);
    EXPECT_GE(std::ranges::count(elements, std::string("Open place"), &Automation::Element::text), 5);
    PlayMatch("enterButton", true);
    EXPECT_EQ(Get<FindMatchAction>().actionData.action, "Random3");
    // Before the player has joined, the request names the tournament by its short code. The second
    // entry below sends the id of the joined entry instead.
    EXPECT_EQ(Get<FindMatchAction>().actionData.tournamentId, "Bullet");
    EXPECT_EQ(OnServer().Amount(TICKET), 1);
    EXPECT_EQ(Championship()->shortCode, "Championship");

    OpenArena();
    Look("arena-joined");
    Tap("Bullet/openButton");
    UntilVisible("YOU");
    Wait(0.5);
    Look("tournament-joined");
    PlayMatch("enterButton", true);
    EXPECT_EQ(OnServer().Amount(TICKET), 0);
    const auto& joined = Get<ITournamentsModel>().joinedTournaments;
    const auto bullet =
        std::ranges::find(joined, "Bullet", [](const JoinedTournamentPtr& entry) { return entry->shortCode; });
    // The entry is dereferenced next, which an end iterator would not allow.
    ASSERT_NE(bullet, joined.end());
    EXPECT_EQ(Get<FindMatchAction>().actionData.tournamentId, (*bullet)->id);

    OpenArena();
    // The leaderboard has to be open when the time runs out, because the dialog is expected over
    // it.
    Tap("Bullet/openButton");
    IdleUntil(TOURNAMENT_OVER_DLG);
    Reach(TOURNAMENT_OVER_DLG, "tournament-over");
    EXPECT_EQ(TextOf("pinnedPlayerBar/winnings"), "20");
    Tap("okButton");
    Wait(0.5);
    Look("tournament-results");
    EXPECT_FALSE(IsVisible("backButton"));
    EXPECT_FALSE(IsVisible("countdown")) << "an ended tournament has no clock";

    const Server::Player before = OnServer();
    Tap("collectButton");
    Reach(CHAMPIONSHIP_RESULT_DLG, "tournament-collect");
    EXPECT_EQ(TextOf("ChampionshipResultDlgView/titleLabel"), "Tournament over");
    Tap("ChampionshipResultDlgView/continueButton");
    TakeRewards();
    Reach(ARENA_VIEW);
    ExpectPrize(before);
    // Once collected, the row offers a reminder again in place of a result.
    EXPECT_TRUE(IsVisible("Bullet/notifyButton"));
}

// The first game is free and is resigned. After the restart the entry has to be paid: with no
// ticket in the inventory, one is bought for 5 of the 20 gems and spent at once, so 15 gems and 0
// tickets remain.
TEST_F(Tournaments, WithoutATicketOneIsBoughtOnTheSpotAndARestartGivesNoSecondFreeGame) {
    ScheduleBullet(30);
    Prepare([](Server::Player& player) {
        player.gems = 20;
        player.inventory[TICKET] = 0;
    });
    LaunchUndisturbed();
    OpenArena();
    Tap("Bullet/openButton");
    PlayMatch("enterButton", false);
    Restart();
    OpenArena();
    EXPECT_FALSE(IsVisible("Enter"));

    Tap("Bullet/openButton");
    Tap("enterButton");
    Tap("gemsButton");
    Until(MULTIPLAYER_FIND_DLG);
    EXPECT_EQ(OnServer().gems, 15);
    EXPECT_EQ(OnServer().Amount(TICKET), 0);
}

// Nothing is played here, so collecting only brings up a tooltip, and the back button leads out.
// After a played tournament that button is hidden until the prize is taken.
TEST_F(Tournaments, AnEntryWithoutAGameHasNothingToCollectAndCanBeLeft) {
    server->Configure("tournaments.json", Json{{"championship", EndingIn(1)}}.dump());
    LaunchUndisturbed();
    OpenArena();
    Tap("Championship/openButton");
    IdleUntil(TOURNAMENT_OVER_DLG);
    Tap("okButton");
    Tap("collectButton");
    EXPECT_TRUE(IsVisible("noPrizeTooltip"));
    Tap("backButton");
    Reach(ARENA_VIEW);
    EXPECT_TRUE(IsTappable("Championship/openButton"));
}

// The player looks at the tournament without entering it, so closing the dialog returns to the
// arena and not to a result.
TEST_F(Tournaments, AnOpenTournamentThatClosesSendsThePlayerBack) {
    ScheduleBullet(3);
    LaunchUndisturbed();
    OpenArena();
    Tap("Bullet/openButton");
    IdleUntil(TOURNAMENT_OVER_DLG);
    Tap("okButton");
    Reach(ARENA_VIEW, "arena-closed");
    Wait(1);
    EXPECT_TRUE(IsVisible("ENTRIES CLOSED"));
    EXPECT_FALSE(IsTappable("Bullet/openButton"));
}

TEST_F(Tournaments, EveryLeagueThatTheServerSendsHasItsPerksCard) {
    server->Configure("leagues.json", R"({"7": {"name": "Grandmaster", "qualification": {"trophies": 9000,
        "reward": {"gems": 90}}, "trophies": {"win": 30, "loss": 20}, "dailyReward": {"coins": 5000, "gems": 12}}})");
    LaunchUndisturbed();
    OpenArena();
    Tap("LeagueProfileStripView");
    Reach(LEAGUE_PERKS_VIEW);
    Wait(1);
    const Node tiers = Node::Canvas().Find("LeaguePerksView/tiers");
    // Only league 7 is configured, yet eight cards are expected: the server's entry adds to the
    // leagues 0 to 6 and does not replace them.
    for (int league = 0; league < 8; ++league)
        EXPECT_TRUE(tiers.Has("league" + std::to_string(league))) << league;
    EXPECT_EQ(tiers.Find("league7/leagueTitle").GetText("text"), "Grandmaster");
    EXPECT_EQ(tiers.Find("league7/qualification").GetText("text"), "9,000+");
    const Vec2 centre = Automation::WindowSize() / 2;
    for (int swipe = 0; swipe < 3; ++swipe) {
        // Drags from a quarter to three quarters of the window's height, which moves the list
        // towards its top. In a window 1000 high that is from 250 to 750.
        Drag(Vec2{centre.x, centre.y * 0.5f}, Vec2{centre.x, centre.y * 1.5f});
        Wait(0.8);
    }
    Look("league-perks-from-the-server");
}

TEST_F(Tournaments, ATapHeldWhileATournamentOpensOrClosesStillEnters) {
    LaunchUndisturbed();
    OpenArena();
    Owner listener;
    int changes = 0;
    std::vector<std::string> opened;
    listener.Listen(Get<UpdateTournamentsViewSignal>(), [&] { ++changes; });
    listener.Listen(Get<UpdateTournamentLeaderboardPartialSignal>(),
                    [&](const std::string& id) { opened.push_back(id); });
    // The point is fixed before the press, so the release lands on the same spot even if the list
    // is rebuilt in between.
    const Vec2 button = Find("Arena10Min/openButton")->Centre();
    Automation::Press(button);
    // The one-minute arena opens or closes within the minute.
    Until([&] { return changes > 0; }, 61, "a change of the schedule");
    Wait(0.1);
    Automation::Release(button);
    Reach(TOURNAMENT_LEADERBOARD_VIEW);
    // Exactly one entry: the change of the schedule may neither swallow the tap nor make it open
    // the leaderboard twice.
    EXPECT_THAT(opened, testing::ElementsAre("Arena10Min"));
}

TEST_F(Tournaments, TheArenaLeadsToPrizesRemindersAndTheLeagues) {
    Prepare([](Server::Player& player) {
        player.info.league = 2;
        player.info.trophies = 150;
    });
    LaunchUndisturbed();
    OpenArena();
    Look("arena");
    EXPECT_THAT(TextOf("trophiesCount"), testing::StartsWith("150 / "));
    // The journey begins on the hour, in the second in which two tournaments start and are listed as upcoming until
    // the schedule's next tick: they say that they start, where a clock would stand at nothing.
    const auto shown = Automation::Elements();
    EXPECT_EQ(std::ranges::count(shown, std::string("Starting now"), &Automation::Element::text), 2);
    EXPECT_EQ(std::ranges::count(shown, std::string("0s"), &Automation::Element::text), 0);

    Tap("Arena10Min/prizeButton");
    Reach(CHEST_INFO_DLG, "arena-chest");
    Back();
    Tap("Arena10Min/openButton");
    Reach(TOURNAMENT_LEADERBOARD_VIEW, "tournament-open");
    // Two tooltips are asked for in a row, and the second has to close the first.
    Tap("rulesButton");
    Tap("gameModeButton");
    Look("tournament-tooltip");
    EXPECT_FALSE(IsVisible("rulesTooltip"));
    EXPECT_EQ(TextOf("gameModeTooltip"), "This is a 10 Min Rapid tournament.");
    Wait(8.2);
    EXPECT_FALSE(IsVisible("gameModeTooltip"));
    Tap("standings/chestButton");
    Reach(CHEST_INFO_DLG);
    Back();
    Tap("backButton");

    Tap("LeagueProfileStripView");
    Reach(LEAGUE_PERKS_VIEW);
    Wait(0.6);
    Look("league-perks");
    EXPECT_TRUE(IsVisible("league2/youMark"));
    EXPECT_FALSE(IsVisible("league1/youMark"));
    EXPECT_EQ(TextOf("league2/dailyChest"), "Daily Silver Chest");
    // The other leagues wear their badges in the picture's place, where nobody's silhouette stood.
    const Node otherLeague = Node::Canvas().Find("league1");
    EXPECT_EQ(otherLeague.Find("tierPicture").GetText("source"), "");
    EXPECT_NE(otherLeague.GetText("badge"), "");
    Back();

    Reach(ARENA_VIEW);
    const Vec2 centre = Automation::WindowSize() / 2;
    // An upward drag brings the lower rows into view, where the reminder button tapped next is.
    Drag(Vec2{centre.x, centre.y * 1.6f}, Vec2{centre.x, centre.y * 0.6f});
    Wait(2);
    Tap("Arena3Min/notifyButton");
    Wait(1);
    Look("arena-reminder");
    EXPECT_TRUE(Get<INotificationsModel>().IsNotificationRegistered("3Min_upcoming"));
    Tap("homeButton");
    Until(LOBBY);
}

} // namespace
} // namespace Quorvex
