/*
 * Plays matches against bots and between ann and bob, then checks what they do to coins, ratings,
 * trophies, the daily event and tournaments. A match starts by taking the bets and is settled by
 * the first accepted report, by its room closing or by a player coming back without it; rewards
 * are then claimed against its challenge id. Two people have to Meet in a room before
 * StartTogether can seat them. Expected balances build on one another within a test, so moving or
 * adding a match changes the numbers after it.
 */
#include "server/ServerFixture.h"
#include "server/support/Time.h"

namespace Quorvex::Server {
namespace {

using namespace testing;

class MatchesTest : public ServerTest {
protected:
    // The tournaments come keyed by their ids. Tests also call this for its effect, so that the
    // server catches up after the clock was moved.
    Json ActiveTournaments() {
        return ann.Function("TournamentsOp", {{"op", "updateTournaments"}})["activeTournaments"];
    }
    // The id may be a general name such as "Arena1Min"; the reply's tournamentId then tells which
    // running tournament it stood for.
    Json Leaderboard(User& user, const std::string& id) {
        return user.Function("TournamentsOp", {{"op", "getTournamentLeaderboard"}, {"tournamentId", id}});
    }
    std::vector<Json> Messages(const std::string& type) {
        std::vector<Json> found;
        for (const Json& message : ann.Inbox()) {
            if (message["type"] == type) found.push_back(message);
        }
        return found;
    }
};

TEST_F(MatchesTest, TheBetIsTakenAtTheStartAndPaidByTheResult) {
    // With 2000 coins and a bet of 250, a win ends at 2000 - 250 + 500 = 2250, a draw returns the
    // 250, and a loss stays at 1750.
    const std::tuple<const char*, std::string, int, int> results[] = {
        {"CHECKMATE", ann.id, 2250, 824}, {"STALEMATE", ann.id, 2000, 800}, {"TIMER_EXPIRED", ann.Bot(), 1750, 776}};
    for (const auto& [reason, winner, coins, elo] : results) {
        // Each round starts from the same coins and rating, so the expected values do not depend
        // on the round before.
        ann.Edit([](Player& player) { player.coins = 2000, player.info.eloScore = 800; });
        const std::string id = ann.StartBotMatch({{"betValue", 250}});
        EXPECT_EQ(ann.State().coins, 1750);

        Json end = ann.EndMatch(id, winner, reason)["challengeEndedInfo"];
        EXPECT_EQ(ann.State().coins, coins) << reason;
        EXPECT_EQ(end["playersData"][ann.id]["eloScore"], elo) << reason;
        // The bot's rating moves half as far the other way: ann's 824 gives (800 - 824) / 2 = -12,
        // and her 776 gives 12.
        EXPECT_EQ(end["playersData"][ann.Bot()]["eloChange"], (800 - elo) / 2) << reason;
        // Still running even after the loss, because these matches were not started as event
        // matches.
        EXPECT_EQ(end["playersData"][ann.id]["dailyEventData"]["dailyEventState"], "running");
    }
    const PlayerInfo info = ann.State().info;
    // The extra parentheses keep the commas inside the braces from splitting the macro's
    // arguments.
    EXPECT_THAT((std::array{info.gamesWon, info.gamesDrawn, info.gamesLost}), Each(1));
    EXPECT_EQ(
        ann.Account("GetLeaderboard", {{"statisticName", "score"}, {"maxResultCount", 100}})["entries"][0]["value"],
        750);
}

TEST_F(MatchesTest, TheFirstReportWinsAndRepeatsGetTheSameData) {
    Meet();
    const std::string id = StartTogether()["challengeId"];
    // A second start returns the running match. The bet is not taken twice either, as ann's 1900
    // at the end shows.
    EXPECT_EQ(StartTogether()["challengeId"], id);
    // Tried while the match is still open, so the refusal is due to who reports and not to the
    // match being over.
    EXPECT_EQ(User(server, "a stranger").EndMatch(id, ann.id)["status"], false);

    // Ann reports her own defeat. Bob's later claim that ann won gets this same answer, and the
    // coins stay with the first report.
    const Json first = ann.EndMatch(id, bob.id, "RESIGNATION");
    EXPECT_EQ(bob.EndMatch(id, ann.id), first);
    EXPECT_EQ(StartTogether()["status"], false);
    EXPECT_EQ(ann.State().coins, 1900);
    EXPECT_EQ(bob.State().coins, 2100);
}

TEST_F(MatchesTest, EachStakesTheRoomsBetWhateverTheMasterSays) {
    EXPECT_EQ(StartTogether()["status"], false) << "they are not in one room";
    // The room offers 250 and 500, so each stakes 250, although the start below claims 2000 for
    // bob.
    Meet(250, 500);
    StartTogether(250, 2000);
    EXPECT_EQ(ann.State().coins, 1750);
    EXPECT_EQ(bob.State().coins, 1750) << "the smaller of the two bets offered";
}

TEST_F(MatchesTest, APlayerWhoCannotCoverTheBetIsNotSeated) {
    // Only bob, with 2000, falls short of 5000. Ann could pay, and her unchanged balance shows
    // that no bet is taken unless both can cover theirs.
    ann.Edit([](Player& player) { player.coins = 10'000; });
    Meet(5000, 5000);
    EXPECT_EQ(StartTogether(5000, 5000)["status"], false);
    EXPECT_EQ(ann.State().coins, 10'000);
    EXPECT_EQ(bob.State().coins, 2000);
}

// Two accounts of one person: the rich one bets high, the other nothing and resigns at once.
TEST_F(MatchesTest, AMatchBetweenTwoPeopleOnlyMovesCoinsFromTheLoserToTheWinner) {
    // Three times the bet would be more than the two stakes together, which is what the payout
    // must not exceed.
    server.Configure("game-settings.json", R"({"Common": {"matchCoinsMultiplyer": 3.0}})");
    const auto total = [&] { return ann.State().coins + bob.State().coins; };
    ann.Edit([](Player& player) { player.coins = 100'000; });
    for (int game = 0; game < 3; ++game) {
        // The smaller bet counts, so these three games are played for nothing and the total stays
        // at 100,000 + 2000.
        Meet(100'000, 0);
        const std::string id = StartTogether(100'000, 0)["challengeId"];
        ASSERT_TRUE(bob.EndMatch(id, ann.id, "RESIGNATION")["status"]);
        for (User* user : {&ann, &bob})
            user->Say({{"op", "leaveRoom"}});
    }
    EXPECT_EQ(ann.State().coins, 100'000);
    EXPECT_EQ(total(), 102'000);

    Meet(500, 500);
    const std::string id = StartTogether(500, 500)["challengeId"];
    ASSERT_TRUE(bob.EndMatch(id, ann.id, "RESIGNATION")["status"]);
    // A pot of 2 * 500 leaves ann at 100,000 - 500 + 1000; a payout of 1500 would have made it
    // 101,000.
    EXPECT_EQ(ann.State().coins, 100'500) << "a multiplier above two would have the house add to the pot";
    EXPECT_EQ(total(), 102'000);
}

TEST_F(MatchesTest, AMatchThatNobodyEndsIsSettledWhenItsRoomCloses) {
    const auto bothLeave = [&] {
        ann.Say({{"op", "leaveRoom"}});
        bob.Say({{"op", "leaveRoom"}});
    };
    Meet();
    StartTogether();
    bothLeave();
    // Without a hint of who lost, closing the room returns both bets and does not even count as a
    // draw.
    EXPECT_EQ(ann.State().coins, 2000);
    EXPECT_EQ(bob.State().info.gamesDrawn, 0);

    Meet();
    StartTogether();
    // This event names bob as its player, and with it the same departure counts as his defeat: his
    // 100 goes to ann.
    bob.Raise(4, {{"playerId", bob.id}});
    bothLeave();
    EXPECT_EQ(ann.State().coins, 2100);
    EXPECT_EQ(bob.State().coins, 1900);

    Meet();
    StartTogether();
    server.Restart();
    // The restart gave the third bet back; had it been kept, ann would be at 2000.
    EXPECT_EQ(ann.State().coins, 2100);
}

TEST_F(MatchesTest, WalkingAwayFromABotLosesButReconnectingOrAPendingReportDoesNot) {
    ann.StartBotMatch({{"betValue", 100}});
    // Passing true marks a reconnect, which leaves the match running. The call with false is a
    // fresh start and settles it as lost.
    ann.MetaData(true);
    EXPECT_EQ(ann.State().info.gamesLost, 0);
    ann.MetaData(false);
    EXPECT_EQ(ann.State().info.gamesLost, 1);
    EXPECT_EQ(ann.State().coins, 1900);

    // Starts the client afresh while naming the match whose report it still holds. The parameters
    // are JSON text inside the request, like the challenge data elsewhere.
    const auto start = [&](const std::string& pending) {
        ann.Function("GetMetaData",
                     {{"parameters", Json{{"clientVersion", "1.0.1"}, {"pendingChallengeId", pending}}.dump()}});
    };
    const std::string pending = ann.StartBotMatch({{"betValue", 100}, {"playerColor", "black"}});
    start("another game");
    EXPECT_EQ(ann.State().info.gamesLost, 2) << "a report of another game spares nothing";
    // Black wins a fool's mate, so ann has to play black for the moves sent with her report to
    // support her win.
    const std::string held = ann.StartBotMatch({{"betValue", 100}, {"playerColor", "black"}});
    // The open match has to outlast a restart of the server, or the held report would have nothing
    // to settle.
    server.Restart();
    start(held);
    EXPECT_EQ(ann.State().info.gamesLost, 2);
    EXPECT_EQ(ann.EndMatch(held, ann.id, "CHECKMATE", FoolsMate)["challengeEndedInfo"]["winnerId"], ann.id);
    EXPECT_EQ(ann.State().info.gamesWon, 1);
    EXPECT_NE(pending, held);
}

TEST_F(MatchesTest, EachBonusChestPaysTheWinnerOnceAndListsNoRewards) {
    Meet(500, 500);
    const Json match = {{"challengeId", StartTogether(500)["challengeId"]}};
    PlayOpening(match["challengeId"]);
    Wait(180, {&ann, &bob});
    const Json chests = ann.EndMatch(match["challengeId"], ann.id)["challengeEndedInfo"]["winnerBonusRewards"];
    // The iterators run over the values of the object, so this finds the largest amount and not
    // the last key.
    EXPECT_EQ(*std::max_element(chests.begin(), chests.end()), 70) << "the top prize that the client shows";

    // Counts the chests by the word in their key. The RV count must be raised before it is read
    // below, since a count of 1 marks the first video chest.
    std::map<std::string, int> kinds;
    std::int64_t coins = ann.State().coins;
    for (const auto& [key, amount] : chests.items()) {
        for (const char* kind : {"Free", "RV"})
            kinds[kind] += key.find(kind) != key.npos;
        // Bob tries each chest before ann opens it, so his refusal comes from being the loser and
        // not from a chest already emptied.
        EXPECT_TRUE(bob.ClaimWatched(key, match).contains("error"));
        // One video opens every chest that needs one.
        const bool isFirstVideoChest = key.find("RV") != key.npos && kinds["RV"] == 1;
        // Without a video the first such chest is refused. After ClaimWatched opens it, the other
        // two open with a plain Claim.
        if (isFirstVideoChest) EXPECT_EQ(ann.Claim(key, match)["error"], "invalidRVReward");
        const Json reply = isFirstVideoChest ? ann.ClaimWatched(key, match) : ann.Claim(key, match);
        EXPECT_FALSE(reply.contains("error") || reply.contains("rewards"));
        EXPECT_TRUE(ann.Claim(key, match).contains("error"));
        // The expected balance grows by the amount listed for the chest. As the reply names no
        // rewards, the balance is the only proof of payment.
        EXPECT_EQ(ann.State().coins, coins += amount.get<int>());
    }
    EXPECT_THAT(kinds, ElementsAre(Pair("Free", 3), Pair("RV", 3)));
}

TEST_F(MatchesTest, TheLoserGetsPartOfTheBetBackAndAllOfItInSpeedChess) {
    for (const auto& [filter, refund] : {std::pair("", 30), {" AND SPEED_CHESS_GROUP = 'true'", 100}}) {
        // The search filter decides the refund even though ann leaves that room and plays a bot:
        // 30 of the 100 without it, all 100 with it.
        ann.FindRated(800, filter);
        ann.Say({{"op", "leaveRoom"}});
        const Json match = {{"challengeId", ann.StartBotMatch({{"betValue", 100}})}};
        // Refused while the match runs. After the loss it still takes a video, and it pays once.
        EXPECT_TRUE(ann.ClaimWatched("betCoinsReturn", match).contains("error"));
        ann.EndMatch(match["challengeId"], ann.Bot());
        EXPECT_TRUE(ann.Claim("betCoinsReturn", match).contains("error"));
        EXPECT_EQ(ann.ClaimWatched("betCoinsReturn", match)["rewards"]["coins"], refund);
        EXPECT_TRUE(ann.ClaimWatched("betCoinsReturn", match).contains("error"));
    }
}

TEST_F(MatchesTest, ARatingIsBoostedOnceAMatch) {
    const Json match = {{"challengeId", ann.StartBotMatch({{"betValue", 100}})}};
    ann.EndMatch(match["challengeId"], ann.id);
    // One gem short of the price, so that the refusal and the success together pin it at 10.
    ann.Edit([](Player& player) { player.gems = 9; });
    EXPECT_EQ(ann.Claim("ratingBoostTier1", match)["error"], "gemsInsufficient");
    ann.Edit([](Player& player) { player.gems = 10; });
    // The reply's gems are those spent, since the balance below is 0.
    EXPECT_EQ(ann.Claim("ratingBoostTier1", match)["gems"], 10);
    EXPECT_EQ(ann.Claim("ratingBoosterReward", match)["error"], "invalidRVReward");
    // Five more than the 824 that a win from 800 gives in the first test.
    EXPECT_EQ(ann.State().info.eloScore, 829);
    EXPECT_EQ(ann.State().gems, 0);
}

TEST_F(MatchesTest, TrophiesPromoteAndNeverDemote) {
    EXPECT_EQ(ann.PlayBot(true)["trophies"], 10);
    ann.Account("PurchaseItem", {{"itemId", "SpecialItemPowerMode"}, {"price", 10}, {"currency", "GM"}});
    Json promoted = ann.PlayBot(true, {{"betValue", 100}, {"powerMode", true}});
    // The first win gave 10 and power mode doubles the second: 10 + 20 = 30, enough for the next
    // league.
    EXPECT_EQ(promoted["trophies"], 30);
    EXPECT_EQ(promoted["league"], 1);
    ASSERT_THAT(Messages("RewardLeaguePromotion"), SizeIs(1));
    EXPECT_EQ(Messages("RewardLeaguePromotion")[0]["league"], "Bronze");

    Json lost = ann.PlayBot(false);
    EXPECT_EQ(lost["trophies"], 30);
    EXPECT_EQ(lost["piggyBankReward"], 1);
    ann.Edit([](Player& player) { player.economy.piggyBankGems = 20; });
    // The daily league pays its own 4 gems plus the 20 in the piggy bank.
    EXPECT_EQ(ann.MetaData()["inbox"]["RewardDailyLeague"]["reward"]["gems"], 4 + 20);
}

TEST_F(MatchesTest, TheDailyEventPaysTheRungsClimbedOnce) {
    const Json event = {{"isEventMatch", true}};
    EXPECT_EQ(ann.Claim("dailyEventReward")["error"], "invalidDailyEventReward");
    ann.PlayBot(true, event);
    EXPECT_EQ(ann.PlayBot(false, event)["dailyEventData"]["dailyEventState"], "lost");
    // A win while the event is lost does not climb, so progress stays at the 1 from the first win
    // until the watched claim sets it running again.
    EXPECT_EQ(ann.PlayBot(true, event)["dailyEventData"]["dailyEventProgress"], 1);
    EXPECT_EQ(ann.ClaimWatched("dailyEventContinue")["dailyEventState"], "running");
    ann.PlayBot(true, event);

    Json finished = ann.Claim("dailyEventReward");
    // Two rungs were climbed, the second after the continue, and one claim pays both together.
    EXPECT_EQ(finished["rewards"], (Json{{"coins", 125 + 250}, {"gems", 1 + 2}}));
    EXPECT_EQ(finished["dailyEventRing"], 0);
    EXPECT_EQ(ann.Claim("dailyEventReward")["playerDataEvent"]["dailyEventState"], "completed");

    Skip(DayMs);
    EXPECT_EQ(ann.Function("GetDailyEvent")["dailyEventProgress"], 0);
    for (int win = 0; win < 6; ++win)
        ann.PlayBot(true, event);
    EXPECT_EQ(ann.Claim("dailyEventReward")["dailyEventRing"], 1);
}

TEST_F(MatchesTest, TheChampionshipRanksPaysOnceAndStartsAgain) {
    // With this score at zero, bob's 20 and ann's 10 take the first two rows.
    server.Configure("tournaments.json", R"({"championship": {"pacerTopScore": 0}})");
    const std::string first = ActiveTournaments().begin().key();
    ann.PlayBot(true);
    for (int win = 0; win < 2; ++win)
        bob.PlayBot(true);
    Json rows = Leaderboard(ann, first)["leaderboardEntries"];
    EXPECT_EQ(rows[0]["playerId"], bob.id);
    EXPECT_EQ(rows[1]["score"], 10);

    Skip(7 * DayMs);
    // Asking twice shows that neither a second tournament nor a second prize comes from repeated
    // updates.
    for (int update = 0; update < 2; ++update) {
        const Json active = ActiveTournaments();
        ASSERT_EQ(active.size(), 1);
        EXPECT_NE(active.begin().key(), first);
    }
    auto prizes = Messages("RewardTournamentEnd");
    ASSERT_THAT(prizes, SizeIs(1));
    EXPECT_EQ(prizes[0]["rank"], 2);
    EXPECT_EQ(prizes[0]["reward"], (Json{{"gems", 40}, {"trophies2", 35}}));
    EXPECT_EQ(Leaderboard(ann, prizes[0]["tournamentId"])["tournamentData"]["concluded"], true);

    Skip(7 * DayMs);
    // The result is not needed; the call lets the server close the second week before the messages
    // are counted. The one found is still last week's.
    ActiveTournaments();
    EXPECT_THAT(Messages("RewardTournamentEnd"), SizeIs(1)) << "a week without a match wins nothing";
}

TEST_F(MatchesTest, AnArenaTournamentIsEnteredByPlayingInItWhileItIsOpen) {
    // This arena is not open at the time, so the win does not enter ann in it.
    ann.PlayBot(true, {{"tournamentId", "Arena3Min"}});
    EXPECT_EQ(Leaderboard(ann, "Arena3Min")["status"], false);

    ann.PlayBot(true, {{"tournamentId", "Arena1Min"}});
    const std::string window = Leaderboard(ann, "Arena1Min")["tournamentId"];
    // The first match entered by the general name and this one by the window's own id; both count,
    // 10 + 10 = 20.
    ann.PlayBot(true, {{"tournamentId", window}});
    EXPECT_EQ(ActiveTournaments()[window]["score"], 20);
    EXPECT_EQ(Leaderboard(bob, window)["status"], false);

    Skip(HourMs);
    EXPECT_FALSE(ActiveTournaments().contains(window));
    EXPECT_THAT(Messages("RewardTournamentEnd"), SizeIs(1));
}

TEST_F(MatchesTest, AFullGroupOpensAnother) {
    // Ann and bob fill a group of two, so cat has to land in another one.
    server.Configure("tournaments.json", R"({"groupSize": 2})");
    User cat(server, "cat's phone");
    EXPECT_NE(Leaderboard(cat, "Championship")["tournamentId"], Leaderboard(ann, "Championship")["tournamentId"]);
    EXPECT_EQ(Leaderboard(ann, "Championship")["leaderboardEntries"][1]["playerId"], bob.id);
}

} // namespace
} // namespace Quorvex::Server
