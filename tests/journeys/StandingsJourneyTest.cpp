/*
 * Checks the leaderboard, the end of a championship and the inbox button against the test server.
 * A finished championship is simulated by posting its message to the player's inbox, from where
 * the client opens the result dialog. The tests then follow the prize into the balances and watch
 * how the lobby behaves around these views.
 */
#include "contracts/backend/IVLBackendService.h"
#include "contracts/competition/TournamentSignals.h"
#include "contracts/models/IPlayerModel.h"
#include "contracts/models/ITournamentsModel.h"
#include "journeys/Journey.h"
#include "server/game/Inbox.h"

namespace Quorvex {
namespace {

using enum NavigatorViewId;

// Has no SetUp of its own, so each test prepares its player and launches the app itself.
class StandingsJourney : public Journey {
protected:
    /// Lets the lobby learn that the championship has paid this.
    void PostPrize(const Server::Goods& prize) {
        // Needs a launched app with a joined championship, whose id goes into the message.
        server->Post(PlayerId(), {.type = Server::MessageType::TournamentEnd,
                                  .reward = prize,
                                  .tournamentId = Get<ITournamentsModel>().GetJoinedTournament()->id});
        // Fetches the inbox at once; otherwise the message would be noticed only at the next
        // regular fetch.
        Get<IVLBackendService>().InBoxOpGet();
        Until(CHAMPIONSHIP_RESULT_DLG);
    }
};

TEST_F(StandingsJourney, TheLeaderboardShowsBothRankingsAndAsksAgainAfterAFailure) {
    Prepare([](Server::Player& player) { player.info.earnings = 15250; });
    LaunchToLobby();
    Tap("leaderboardButton");
    UntilVisible("YOU");
    Wait(1.2);
    Look("leaderboard-championship");
    EXPECT_THAT(TextOf("countdown"), testing::StartsWith("Ends in "));
    EXPECT_TRUE(IsVisible("worldAlert"));

    server->Fail("GetLeaderboard");
    Tap("allStarsTab");
    UntilVisible("The standings can't be shown right now.");
    Look("leaderboard-failed");
    server->StopFailing();
    // Tapping the tab that failed asks again, without leaving the view.
    Tap("allStarsTab");
    // The player's row is named as on the other tab.
    UntilVisible("YOU");
    Wait(1.2);
    EXPECT_FALSE(IsVisible("You"));
    Look("leaderboard-all-stars");

    Tap("backButton");
    Tap("leaderboardButton");
    Wait(1.2);
    EXPECT_TRUE(IsVisible("YOU"));
    // The alert was there on the first visit and must be gone on the second.
    EXPECT_FALSE(IsVisible("worldAlert"));
}

TEST_F(StandingsJourney, AFinishedChampionshipShowsFreshStandingsAndPaysItsPrize) {
    LaunchToLobby();
    // Kept for the last check, because collecting the prize takes the championship out of the
    // model.
    const std::string id = Get<ITournamentsModel>().GetJoinedTournament()->id;
    Get<GetTournamentLeaderboardSignal>().Dispatch(id, true);
    Wait(1);
    const auto gems = OnServer().gems;
    // Counted after the standings were loaded, so the result dialog must show them without another
    // request.
    const int fetches = server->Requests("getTournamentLeaderboard");

    PostPrize({{"gems", 40}});
    UntilVisible("YOU");
    Wait(1.2);
    Look("championship-result");
    EXPECT_EQ(server->Requests("getTournamentLeaderboard"), fetches);
    Tap("Collect reward");
    Tap("RewardDlgV2View/continueButton");
    Until(LOBBY);
    EXPECT_EQ(OnServer().gems, gems + 40);
    EXPECT_EQ(Get<IPlayerModel>().gems, gems + 40);
    EXPECT_EQ(Get<ITournamentsModel>().GetJoinedTournament(id), nullptr);
}

TEST_F(StandingsJourney, WithoutAPrizeTheResultClosesToTheLobby) {
    LaunchToLobby();
    // With an empty prize the button reads Continue and no reward page follows, but the message
    // must still leave the inbox.
    PostPrize({});
    Tap("Continue");
    Wait(1);
    EXPECT_EQ(CurrentView(), LOBBY);
    EXPECT_THAT(OnServer().inbox, testing::IsEmpty());
}

TEST_F(StandingsJourney, ALeaderboardTapAsSoonAsTheLobbyTakesTapsOpensIt) {
    PrepareReturningPlayer();
    Launch();
    Until(DAILY_REWARD_DLG);
    Tap("collectButton");
    Until([this] { return IsTappable("leaderboardButton"); }, 30, "a tappable leaderboard button");
    // Remembered before the tap so that a failure can name the view that was current.
    const NavigatorViewId tappedOn = CurrentView();
    Tap("leaderboardButton", 0);
    Wait(3);
    EXPECT_EQ(CurrentView(), LEADERBOARD_VIEW) << ToString(tappedOn);
}

TEST_F(StandingsJourney, TheInboxButtonOpensTheInboxWhenNothingIsDueAndTheRewardWhenOneIs) {
    LaunchToLobby();
    Tap("inboxButton");
    Until(INBOX_VIEW);
    Wait(0.5);
    EXPECT_TRUE(IsVisible("Nothing is waiting for you. Come back after your next games!"));
    Look("inbox-empty");
    Tap("backButton");
    Until(LOBBY);

    server->Post(PlayerId(), {.type = Server::MessageType::TournamentEnd,
                              .reward = {{"gems", 5}},
                              .tournamentId = Get<ITournamentsModel>().GetJoinedTournament()->id});
    Wait(61); // the inbox is asked for again after a minute
    Tap("inboxButton");
    Until(CHAMPIONSHIP_RESULT_DLG);
    Wait(1);
    // Checked again after a second, so that a dialog which opened and closed at once would be
    // noticed.
    EXPECT_EQ(CurrentView(), CHAMPIONSHIP_RESULT_DLG);
}

} // namespace
} // namespace Quorvex
