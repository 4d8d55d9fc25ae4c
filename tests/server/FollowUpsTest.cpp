#include "core/Clock.h"
#include "server/ServerFixture.h"
#include "server/support/Time.h"
#include "wire/Rooms.h"

#include <cstdio>

// What the house pays around a match, beside the pot: the winner's bonus chests, the loser's bet return and cheer-up.
namespace Quorvex::Server {
namespace {

using namespace Wire::Rooms;

constexpr char SpeedChess[] = " AND SPEED_CHESS_GROUP = 'true'";
/// Of the three-minute games that `Meet` seats the two in.
constexpr int ClockSeconds = 180;

/// How one game between the two goes: whether they play `RealOpening`, the seconds before each of its moves, and
/// the seconds after it before the loser resigns.
struct Script {
    const char* name;
    bool playsOpening;
    int secondsAMove;
    int secondsToResign;
};

/// Honest players who each use 60% of their three minutes: 20 plies at 5 s, then the loser thinks 116 s more.
constexpr Script Honest{"honest", true, 5, 116};
constexpr Script AtOnce{"resigns at once", false, 0, 0};
constexpr Script OpeningAtOnce{"plays the opening at once and resigns", true, 0, 0};
constexpr Script WaitsForTheClock{"plays the opening at once and waits for the clock", true, 0, ClockSeconds};

class FollowUpsTest : public ServerTest {
protected:
    void SetUp() override {
        server.UseReferee();
        // Enough for every bet that one of them may lose.
        for (User* user : {&ann, &bob})
            user->Edit([](Player& player) { player.coins = 100'000; });
    }

    struct Game {
        std::string id;
        User* loser = nullptr;
        Json chests;    ///< As the end lists them.
        Json followUps; ///< What the end tells the game, which offers the follow-ups only where they are paid.
    };

    /// One game of the script that `loser` resigns, with the two in a room of their own until its end.
    Game Play(const Script& script, User& loser, int bet, const std::string& filter = "") {
        Meet(bet, bet, filter);
        const std::string id = StartTogether(bet, bet).at("challengeId");
        if (script.playsOpening) PlayOpening(id, script.secondsAMove);
        Wait(script.secondsToResign, {&ann, &bob});
        loser.Raise(RESIGN, {{"playerId", loser.id}});
        const Json end = loser.EndMatch(id, Winner(loser).id, "RESIGNATION");
        EXPECT_TRUE(end["status"]);
        for (User* user : {&ann, &bob})
            user->Say({{"op", "leaveRoom"}});
        const Json& ended = end["challengeEndedInfo"];
        return {id, &loser, ended["winnerBonusRewards"], ended["followUps"]};
    }

    /// Lets the time pass, after which the two sign in to the rooms again.
    void Later(std::int64_t milliseconds) {
        Skip(milliseconds);
        for (User* user : {&ann, &bob})
            user->OpenRooms();
    }

    User& Winner(const User& loser) { return &loser == &ann ? bob : ann; }

    /// Claims everything that the winner and the loser may claim around the match, each video watched. Returns
    /// whether the end listed chests.
    bool ClaimEverything(const Game& game) {
        User& loser = *game.loser;
        const Json match = {{"challengeId", game.id}};
        bool watched = false;
        for (const auto& [chest, coins] : game.chests.items()) {
            const bool needsVideo = chest.find("RV") != std::string::npos && !std::exchange(watched, true);
            needsVideo ? Winner(loser).ClaimWatched(chest, match) : Winner(loser).Claim(chest, match);
        }
        loser.ClaimWatched("betCoinsReturn", match);
        // A quarter of the bet, as the game offers it after a rated loss.
        loser.Account("AddCurrency", {{"currency", "CN"},
                                      {"amount", stake / 4},
                                      {"reason", "cheerUp"},
                                      {"challengeId", game.id},
                                      {"viewId", loser.Watch()}});
        return !game.chests.empty();
    }

    std::int64_t Coins() const { return ann.State().coins + bob.State().coins; }

    /// What the claims around the match pay the two.
    std::int64_t ClaimAll(const Game& game) {
        const std::int64_t before = Coins();
        ClaimEverything(game);
        return Coins() - before;
    }

    struct Hour {
        std::int64_t coins = 0;
        int games = 0;
        int followedUp = 0;
    };

    /// An hour of games of one script at one bet, the two taking turns to lose: what the house paid them.
    Hour AnHourOf(const Script& script, int bet, const std::string& filter) {
        stake = bet;
        Hour hour;
        const std::int64_t coins = Coins();
        const std::int64_t end = Clock::UtcMilliseconds() + HourMs;
        for (User* loser = &ann; Clock::UtcMilliseconds() < end; loser = &Winner(*loser)) {
            hour.followedUp += ClaimEverything(Play(script, *loser, bet, filter));
            hour.games += 1;
        }
        hour.coins = Coins() - coins;
        return hour;
    }

    void ExpectNoMoreThanHonestPlayers(const char* room, const std::string& filter, int bet);

    int stake = 0;
};

TEST_F(FollowUpsTest, OnlyAGameThatWasPlayedIsFollowedUp) {
    const std::pair<Script, bool> games[] = {
        {AtOnce, false},
        {OpeningAtOnce, false},
        {{"plays the opening and resigns a little before the clock's time", true, 0, ClockSeconds - 5}, false},
        {WaitsForTheClock, true},
        {Honest, true},
    };
    for (const auto& [script, followedUp] : games) {
        for (const char* filter : {"", SpeedChess}) {
            stake = 1000;
            const Game game = Play(script, bob, stake, filter);
            EXPECT_EQ(game.chests.empty(), !followedUp) << script.name << filter;
            EXPECT_EQ(game.followUps, followedUp) << script.name << filter;
            EXPECT_EQ(ClaimAll(game) > 0, followedUp) << script.name << filter;
        }
    }
}

TEST_F(FollowUpsTest, TheSameTwoAreFollowedUpForTenGamesADay) {
    stake = 500;
    for (User* user : {&ann, &bob}) {
        const std::string other = user == &ann ? bob.id : ann.id;
        user->Edit([&](Player& player) {
            player.entitlements.followUpGames[other].assign(9, Clock::UtcMilliseconds() - HourMs);
        });
    }
    EXPECT_GT(ClaimAll(Play(WaitsForTheClock, bob, stake)), 0) << "the tenth";
    EXPECT_EQ(ClaimAll(Play(WaitsForTheClock, ann, stake)), 0) << "the eleventh";
    Later(DayMs - HourMs);
    EXPECT_GT(ClaimAll(Play(WaitsForTheClock, bob, stake)), 0) << "nine of them were a day ago";
    EXPECT_EQ(server.Read(ann.id).entitlements.followUpGames.at(bob.id).size(), 2u);
}

TEST_F(FollowUpsTest, ALostBotGameReturnsTheBetOnlyWhenItWasPlayed) {
    for (const auto& [moves, followedUp] : {std::pair{Json(FoolsMate), false}, {Json(HonestMate), true}}) {
        const Json match = {{"challengeId", ann.StartBotMatch({{"betValue", 100}, {"playerColor", "black"}})}};
        Wait(15, {});
        const Json end = ann.EndMatch(match["challengeId"], ann.Bot(), "RESIGNATION", moves);
        EXPECT_EQ(end["challengeEndedInfo"]["followUps"], followedUp) << moves.size();
        EXPECT_EQ(ann.ClaimWatched("betCoinsReturn", match).contains("rewards"), followedUp) << moves.size();
    }
}

// Two accounts of one person, scripted as they like, against two honest players of the same room and bet. Their
// other scripts are paid nothing at all (`OnlyAGameThatWasPlayedIsFollowedUp`).
void FollowUpsTest::ExpectNoMoreThanHonestPlayers(const char* room, const std::string& filter, int bet) {
    const Hour honest = AnHourOf(Honest, bet, filter);
    for (const Script& script : {AtOnce, WaitsForTheClock}) {
        Later(DayMs);
        const Hour colluding = AnHourOf(script, bet, filter);
        std::printf("%s, bet %d: house coins an hour, honest %lld (%d games, %d followed up), colluders who %s %lld "
                    "(%d games, %d followed up)\n",
                    room, bet, static_cast<long long>(honest.coins), honest.games, honest.followedUp, script.name,
                    static_cast<long long>(colluding.coins), colluding.games, colluding.followedUp);
        EXPECT_LE(colluding.coins, honest.coins) << room << ": " << script.name;
    }
}

TEST_F(FollowUpsTest, ColludersEarnNoMoreAnHourThanHonestPlayersInARankedRoom) {
    ExpectNoMoreThanHonestPlayers("Random3", "", 1000);
}

TEST_F(FollowUpsTest, ColludersEarnNoMoreAnHourThanHonestPlayersInSpeedChess) {
    ExpectNoMoreThanHonestPlayers("Random3 speed chess", SpeedChess, 800);
}

} // namespace
} // namespace Quorvex::Server
