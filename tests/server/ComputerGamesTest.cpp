#include "app/shared-server/ChessRules.h"
#include "core/Random.h"
#include "server/ServerFixture.h"
#include "server/support/Time.h"
#include "wire/Calls.h"

#include <SQLiteCpp/Database.h>

#include <thread>

// A client that opens computer levels it has not won, and declares the ends of games that it never played.
namespace Quorvex::Server {
namespace {

using namespace std::chrono_literals;

/// Black mates the computer's first level, which plays white: 17 of its moves, each among those it could choose.
const Json HonestWin = {"h2h3", "e7e5", "c2c3", "d7d5", "d1b3", "g8f6", "c3c4", "d5c4", "b3a3", "f8a3", "g2g3", "a3e7",
                        "h3h4", "b8c6", "f1h3", "c6d4", "a2a3", "d4c2", "e1f1", "c2a1", "f2f3", "a1b3", "h1h2", "c8h3",
                        "h2g2", "h3g2", "f1f2", "g2h1", "f2e1", "b3c1", "e1f2", "d8d4", "f2e1", "d4g1"};
/// The first moves of `HonestWin`, after which the player is to move.
Json Opening(int plies) {
    return Json(std::vector<Json>(HonestWin.begin(), HonestWin.begin() + plies));
}
constexpr std::int64_t HonestWinTakes = 17 * SecondMs;
/// The first twelve moves of computer level 8 itself as white, on a device's clock, after which black resigns.
const Json LevelEightsMoves = {"d2d4", "c7c6", "h2h3", "e7e6", "b1c3", "g8e7", "e2e4", "b7b6",
                               "g1f3", "h7h5", "f1d3", "g7g5", "f3g5", "b6b5", "d3e2", "h5h4",
                               "a2a3", "a7a6", "c1e3", "h8h5", "e2h5", "d7d6", "h5f7", "e8d7"};

/// The player has black.
class ComputerGameTest : public ServerTest {
protected:
    void SetUp() override { server.UseReferee(); }

    Json Open(int level, const char* color = "black") {
        return ann.Function("ChallengeOp", {{"op", "startCpuGame"}, {"level", level}, {"playerColor", color}});
    }
    std::string Opened(int level, const char* color = "black") { return Open(level, color).value("challengeId", ""); }

    static Json End(const std::string& game, int level, const char* reason, const Json& moves, bool playerWins) {
        return {{"reason", "computerGame"}, {"level", level},          {"gameId", game},
                {"moves", moves},           {"gameEndReason", reason}, {"playerWins", playerWins}};
    }

    /// Claims both rewards of the level, as the results of a game do: whether both were paid.
    bool Paid(const Json& end) {
        const auto& level = levels.at(end.at("level").get<int>());
        bool paid = true;
        for (const auto& [currency, amount] : {std::pair{"GM", level.second}, std::pair{"CN", level.first}}) {
            Json grant = end;
            grant.update({{"currency", currency}, {"amount", amount}});
            paid = ann.Account("AddCurrency", grant).contains("balance") && paid;
        }
        return paid;
    }

    /// The coins and gems of each level in the title data.
    const std::map<int, std::pair<int, int>> levels = {
        {1, {50, 1}}, {2, {75, 1}}, {6, {300, 3}}, {8, {500, 5}}, {10, {1000, 10}}};
};

TEST_F(ComputerGameTest, OnlyALevelThatThePlayerHasWonTheWayToOpens) {
    EXPECT_EQ(Open(11)["error"], "There is no computer level 11");
    EXPECT_EQ(Open(0)["error"], "There is no computer level 0");
    EXPECT_EQ(Open(2)["error"], "Computer level 2 is locked: win level 1 first");
    EXPECT_FALSE(Open(10)["status"]);
    EXPECT_EQ(Open(1, "red")["errorCode"], 1000) << "no such side";

    // What a farm sent before: the rewards of the highest level, for no game at all.
    EXPECT_FALSE(Paid(End("", 10, "CHECKMATE", nullptr, true)));
    const std::string game = Opened(1);
    Skip(HonestWinTakes);
    EXPECT_FALSE(Paid(End(game, 10, "CHECKMATE", HonestWin, true))) << "another level than the game's";
    EXPECT_TRUE(Paid(End(game, 1, "CHECKMATE", HonestWin, true)));
    EXPECT_EQ(Open(3)["error"], "Computer level 3 is locked: win level 2 first");
    EXPECT_TRUE(Open(2)["status"]);
    EXPECT_EQ(ann.State().coins, 2000 + 50);
    EXPECT_EQ(ann.State().gems, 50 + 1);
}

TEST_F(ComputerGameTest, AGameIsPaidOnceAndOnlyForMovesThatEndItThatWayAtTheComputersPace) {
    const std::string game = Opened(1);
    Skip(HonestWinTakes - SecondMs);
    EXPECT_FALSE(Paid(End(game, 1, "CHECKMATE", HonestWin, true))) << "17 moves of the computer in 16 s";
    Skip(SecondMs);
    const struct {
        const char* reason;
        Json moves;
        bool playerWins;
    } refused[] = {
        {"CHECKMATE", nullptr, true},
        {"CHECKMATE", Json::array(), false},
        {"CHECKMATE", Opening(30), true},
        {"CHECKMATE", HonestWin, false},
        {"STALEMATE", HonestWin, false},
        {"RESIGNATION", HonestWin, false},
        {"RESIGNATION", Opening(4), true},
        {"TIMER_EXPIRED", Opening(4), false},
        {"DRAW_BY_DRAW_OFFERED", Opening(4), false},
        // The first level may walk into the shortest mate itself, as its search is too shallow to see it, but not
        // into this one.
        {"CHECKMATE", {"g2g4", "e7e6", "f2f4", "d8h4"}, true},
        {"CHECKMATE", {"g2g3", "b8c6", 7}, true},
    };
    for (const auto& [reason, moves, playerWins] : refused)
        EXPECT_FALSE(Paid(End(game, 1, reason, moves, playerWins))) << reason << " " << moves.dump();
    EXPECT_FALSE(Paid(End("made up", 1, "CHECKMATE", HonestWin, true)));
    EXPECT_EQ(ann.State().coins, 2000);

    EXPECT_TRUE(Paid(End(game, 1, "CHECKMATE", HonestWin, true)));
    EXPECT_FALSE(Paid(End(game, 1, "CHECKMATE", HonestWin, true))) << "the same game again";
    EXPECT_EQ(ann.State().coins, 2000 + 50);

    // A loss pays as well, when the moves bear it out, once for each game that the server opened.
    const std::string lost = Opened(1);
    const std::string next = Opened(1);
    Skip(5 * SecondMs);
    EXPECT_FALSE(Paid(End(lost, 1, "RESIGNATION", Opening(4), false))) << "the game before is gone";
    EXPECT_TRUE(Paid(End(next, 1, "RESIGNATION", Opening(4), false)));
    EXPECT_EQ(ann.State().coins, 2000 + 50 + 50);
    EXPECT_EQ(ann.State().entitlements.computerLevel, 2);
}

// A farm plays the computer's moves for it at a strong level, to mate at once.
TEST_F(ComputerGameTest, AStrongLevelThatWalksIntoMateEarnsNothing) {
    ann.Edit([](Player& player) { player.entitlements.computerLevel = 10; });
    for (const int level : {8, 10}) {
        const std::string game = Opened(level);
        Skip(10 * SecondMs);
        EXPECT_FALSE(Paid(End(game, level, "CHECKMATE", FoolsMate, true))) << level;
        EXPECT_FALSE(Paid(End(game, level, "CHECKMATE", HonestWin, true))) << level;
    }
    EXPECT_EQ(ann.State().coins, 2000);
    EXPECT_EQ(ann.State().gems, 50);
}

// Level 6 plays white: before, each of its moves was judged alone, and a computer that plays random moves, each
// within a tolerance of what its level could choose, was paid. Its moves are judged together now.
TEST_F(ComputerGameTest, ALevelThatPlaysRandomMovesEarnsNothingWhereItsOwnPlayIsPaid) {
    ann.Edit([](Player& player) { player.entitlements.computerLevel = 10; });
    // The computer's d2d4 b2b3 f2f3 a2a3 h2h3 e2e3 f1c4..., none far worse than its level's, until black mates.
    const Json randomMoves = {"d2d4", "d7d5", "b2b3",  "c8d7", "f2f3", "g8h6", "a2a3", "b8a6", "h2h3", "d7f5", "e2e3",
                              "f5d7", "f1c4", "d5c4",  "c2c3", "c4b3", "b1d2", "d7a4", "g1e2", "d8d6", "e2g3", "d6g3",
                              "e1f1", "e7e5", "a1a2",  "b3a2", "d4e5", "a4d1", "d2b3", "g3e5", "f3f4", "e5b5", "f1e1",
                              "b5b3", "c3c4", "a2a1q", "e3e4", "a1c1", "g2g4", "b3g3", "e1f1", "c1c4"};
    const std::string cheat = Opened(6);
    const std::string honest = Opened(8);
    Skip(30 * SecondMs);
    EXPECT_FALSE(Paid(End(cheat, 6, "CHECKMATE", randomMoves, true)));
    EXPECT_TRUE(Paid(End(honest, 8, "RESIGNATION", LevelEightsMoves, false)));
    EXPECT_EQ(ann.State().coins, 2000 + 500);
}

// A game ends whenever the player resigns, and its loss pays the level's rewards. Before, a farm opened level 10
// and resigned at once, for 1,000 coins and 10 gems every 5 s.
TEST_F(ComputerGameTest, GamesResignedBeforeThePlayersFirstMovePayOnlyAFewTimesAnHour) {
    ann.Edit([](Player& player) { player.entitlements.computerLevel = 10; });
    int paid = 0;
    for (int games = 0; games < 24; ++games) {
        const std::string game = Opened(10, "white");
        Skip(5 * SecondMs);
        paid += Paid(End(game, 10, "RESIGNATION", Json::array(), false)) ? 1 : 0;
    }
    EXPECT_EQ(paid, 3) << "in two minutes";
    const std::string black = Opened(1);
    Skip(5 * SecondMs);
    EXPECT_FALSE(Paid(End(black, 1, "RESIGNATION", Opening(1), false))) << "after the computer's first move only";
    EXPECT_EQ(ann.State().coins, 2000 + 3 * 1000);

    // A game that was played pays as before, and an unplayed one again after a third of an hour.
    const std::string honest = Opened(8);
    Skip(30 * SecondMs);
    EXPECT_TRUE(Paid(End(honest, 8, "RESIGNATION", LevelEightsMoves, false)));
    Skip(20 * MinuteMs);
    const std::string later = Opened(10, "white");
    Skip(5 * SecondMs);
    EXPECT_TRUE(Paid(End(later, 10, "RESIGNATION", Json::array(), false)));
    const std::string again = Opened(10, "white");
    Skip(5 * SecondMs);
    EXPECT_FALSE(Paid(End(again, 10, "RESIGNATION", Json::array(), false)));
    EXPECT_EQ(ann.State().coins, 2000 + 3 * 1000 + 500 + 1000);
    EXPECT_EQ(ann.State().gems, 50 + 3 * 10 + 5 + 10);
}

// A player who resigns after a move or two, game after game, is paid for each as before.
TEST_F(ComputerGameTest, EachGameResignedAfterThePlayersMovesPaysAsBefore) {
    for (const int plies : {2, 4, 2, 4, 2, 4}) {
        const std::string game = Opened(1);
        Skip(5 * SecondMs);
        EXPECT_TRUE(Paid(End(game, 1, "RESIGNATION", Opening(plies), false))) << plies;
    }
    EXPECT_EQ(ann.State().coins, 2000 + 6 * 50);
    EXPECT_EQ(ann.State().gems, 50 + 6 * 1);
}

// A move or two and a resignation is a game like any other, so what such games earn is bounded by the hour.
TEST_F(ComputerGameTest, NoMoreThanAnHoursShareOfComputerGamesPays) {
    int paid = 0;
    for (int game = 0; game < 50; ++game) {
        const std::string id = Opened(1);
        Skip(5 * SecondMs);
        paid += Paid(End(id, 1, "RESIGNATION", Opening(2), false)) ? 1 : 0;
    }
    // 40 at once, then one every 90 s of the 250 s that the games took.
    EXPECT_EQ(paid, 42);
    EXPECT_EQ(ann.State().coins, 2000 + 42 * 50);
    const std::string later = Opened(1);
    Skip(HourMs);
    EXPECT_TRUE(Paid(End(later, 1, "RESIGNATION", Opening(2), false)));
}

// Before, only the client's own progress record knew the levels, and a player keeps those that it names.
TEST_F(ComputerGameTest, AnAccountFromBeforeKeepsTheLevelsThatItsProgressNames) {
    ann.Function("ChallengeOp", {{"op", "saveCpuProgress"}, {"cpuStatsModel", {{"unlockedLevel", 6}}}});
    bob.Function("ChallengeOp", {{"op", "saveCpuProgress"}, {"cpuStatsModel", {{"unlockedLevel", 60}}}});
    {
        SQLite::Database database((server.dataFolder / "server.db").string(), SQLite::OPEN_READWRITE);
        database.exec("UPDATE players SET document = json_remove(document, '$.entitlements.computerLevel')");
        database.exec("PRAGMA user_version = 2");
    }
    server.Restart();
    EXPECT_TRUE(Open(6)["status"]);
    EXPECT_FALSE(Open(7)["status"]);
    EXPECT_EQ(server.Read(bob.id).entitlements.computerLevel, 10);
    EXPECT_EQ(server.Read(server.AccountOf("carl's phone")).entitlements.computerLevel, 1);
}

// The shared server checks the computer's moves on a worker, and answers other calls meanwhile.
TEST_F(ComputerGameTest, TheServerAnswersOtherCallsWhileItChecksAGame) {
    const std::string game = Opened(1);
    Skip(HonestWinTakes);
    const auto request = [&](const std::string& call, const Json& body) {
        return Wire::HttpRequest{"POST", "/account/" + call, {{"X-Session-Ticket", ann.ticket}}, body.dump()};
    };
    Json grant = End(game, 1, "CHECKMATE", HonestWin, true);
    grant.update({{"currency", "CN"}, {"amount", 50}});
    std::vector<std::string> answered;
    std::optional<Json> paid;
    server.Real().Serve(request("AddCurrency", grant), "10.0.0.1", [&](const Wire::HttpResponse& response) {
        answered.emplace_back("AddCurrency");
        paid = Json::parse(response.body);
    });
    server.Real().Serve(request("GetTime", Json::object()), "10.0.0.1",
                        [&](const Wire::HttpResponse&) { answered.emplace_back("GetTime"); });
    EXPECT_THAT(answered, testing::ElementsAre("GetTime"));

    for (int waits = 0; !paid && waits < 6000; ++waits) {
        std::this_thread::sleep_for(10ms);
        server.Real().FinishWork();
    }
    EXPECT_THAT(answered, testing::ElementsAre("GetTime", "AddCurrency"));
    ASSERT_TRUE(paid);
    EXPECT_EQ((*paid)["data"]["balance"], 2050);
}

/// A game of random moves from the usual start, not yet over, which the player resigns: the computer's moves are no
/// level's.
Json RandomGame(int plies) {
    const auto square = [] { return std::string{char('a' + Random::Range(0, 8)), char('1' + Random::Range(0, 8))}; };
    while (true) {
        const auto rules = NewChessRules();
        std::vector<std::string> moves;
        bool isOver = false;
        while (std::ssize(moves) < plies && !isOver) {
            const std::string from = square();
            const std::string to = square();
            if (!rules->Play(from, to, "standard")) continue;
            moves.push_back(from + to);
            const auto position = rules->Describe();
            isOver = position.isMate || position.isDrawn;
        }
        if (!isOver) return moves;
    }
}

/// Sends a call through the front of the shared server, which checks games on its workers.
struct Sent {
    void Send(TestServer& server, const User& user, const Json& body, std::vector<std::string>& order,
              std::string name) {
        const Wire::HttpRequest request{
            "POST", "/account/AddCurrency", {{"X-Session-Ticket", user.ticket}}, body.dump()};
        server.Real().Serve(request, "10.0.0.1", [this, &order, name](const Wire::HttpResponse& response) {
            status = response.status;
            paid =
                Json::parse(response.body).contains("data") && Json::parse(response.body)["data"].contains("balance");
            order.push_back(name);
        });
    }
    std::optional<int> status;
    bool paid = false;
};

// Thirty-four accounts each send two forged ends of their game against the computer at once. Each account has one
// check at a time, so its second end is answered 429 while the first is checked; the honest end that comes after
// them is paid, and nothing is told that the server is busy. Before, one worker checked in turn whatever came, up to
// 64 waiting, and the rest were answered 503.
TEST_F(ComputerGameTest, AFloodOfForgedEndsWaitsBehindItselfAndAnHonestEndIsPaid) {
    constexpr int Accounts = 34;
    std::vector<std::unique_ptr<User>> flooders;
    std::vector<std::string> games;
    // At the strongest level each forged end costs the engine a tenth of a second or more, so the checks wait.
    for (int account = 0; account < Accounts; ++account) {
        flooders.push_back(std::make_unique<User>(server, fmt::format("flooder {}", account)));
        flooders.back()->Edit([](Player& player) { player.entitlements.computerLevel = 10; });
        const Json open = {{"op", "startCpuGame"}, {"level", 10}, {"playerColor", "black"}};
        games.push_back(flooders.back()->Function("ChallengeOp", open).value("challengeId", ""));
    }
    const std::string honest = Opened(1);
    Skip(30 * SecondMs); // As long as the computer's moves of the longest forged game take it.

    std::vector<std::string> order;
    std::vector<std::unique_ptr<Sent>> sent;
    for (int account = 0; account < Accounts; ++account) {
        for (int twice = 0; twice < 2; ++twice) {
            Json end = End(games[account], 10, "RESIGNATION", RandomGame(40 + 2 * Random::Range(0, 8)), false);
            end.update({{"currency", "CN"}, {"amount", 1000}});
            sent.push_back(std::make_unique<Sent>());
            sent.back()->Send(server, *flooders[account], end, order, "forged");
        }
    }
    Sent paid;
    Json grant = End(honest, 1, "CHECKMATE", HonestWin, true);
    grant.update({{"currency", "CN"}, {"amount", 50}});
    paid.Send(server, ann, grant, order, "honest");
    const auto answered = [&] {
        return paid.status && std::ranges::all_of(sent, [](const auto& one) { return one->status.has_value(); });
    };
    for (int waits = 0; !answered() && waits < 60000; ++waits) {
        std::this_thread::sleep_for(10ms);
        server.Real().FinishWork();
    }

    ASSERT_TRUE(answered());
    EXPECT_TRUE(paid.paid);
    EXPECT_EQ(ann.State().coins, 2000 + 50);
    EXPECT_EQ(std::ranges::count_if(sent, [](const auto& one) { return one->status == 503; }), 0);
    EXPECT_EQ(std::ranges::count_if(sent, [](const auto& one) { return one->paid; }), 0);
    EXPECT_EQ(std::ranges::count_if(sent, [](const auto& one) { return one->status == 429; }), Accounts)
        << "each account's second end while its first is checked";
}

// Refused ends count against their account as a request limit does: beyond them the account's ends are turned
// away unchecked, and another account's honest end is still paid.
TEST_F(ComputerGameTest, RefusedEndsCountAgainstTheirAccount) {
    const std::string forged = Opened(1);
    Skip(HonestWinTakes);
    const auto sendForged = [&] {
        Json end = End(forged, 1, "RESIGNATION", RandomGame(10), false);
        end.update({{"currency", "CN"}, {"amount", 50}});
        return ann.Account("AddCurrency", end);
    };
    for (int refused = 0; refused < 30; ++refused) // limits.refusedEndsPerHour
        EXPECT_FALSE(sendForged().contains("balance")) << refused;
    const Json turnedAway = sendForged();
    EXPECT_EQ(turnedAway.value("errorCode", 0), Wire::ErrorCode::NotAllowed) << turnedAway.dump();

    const std::string game =
        bob.Function("ChallengeOp", {{"op", "startCpuGame"}, {"level", 1}, {"playerColor", "black"}})
            .value("challengeId", "");
    Skip(HonestWinTakes);
    Json grant = End(game, 1, "CHECKMATE", HonestWin, true);
    grant.update({{"currency", "CN"}, {"amount", 50}});
    EXPECT_TRUE(bob.Account("AddCurrency", grant).contains("balance"));
    Skip(HourMs / 30);
    EXPECT_FALSE(sendForged().contains("errorCode")) << "the count comes back over the hour";
}

} // namespace
} // namespace Quorvex::Server
