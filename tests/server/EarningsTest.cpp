#include "app/shared-server/ComputerPlayer.h"
#include "server/ServerFixture.h"
#include "server/support/Time.h"
#include "wire/Bots.h"

// A client that names its own amounts, skips its videos and declares its own wins.
namespace Quorvex::Server {
namespace {

using namespace testing;

/// The bot's eleven moves of `HonestMate`, a second each.
constexpr std::int64_t HonestMateTakes = 11 * SecondMs;

using EarningsTest = ServerTest;

Json Grant(const char* currency, int amount, Json reason) {
    reason.update({{"currency", currency}, {"amount", amount}});
    return reason;
}

TEST_F(EarningsTest, AGrantPaysOnlyWhatItsReasonPays) {
    ann.Edit([](Player& player) { player.entitlements.computerLevel = 2; });
    const auto open = [&] {
        return ann.Function("ChallengeOp", {{"op", "startCpuGame"}, {"level", 2}, {"playerColor", "white"}})
            .at("challengeId");
    };
    Json level2 = {{"reason", "computerGame"}, {"level", 2}, {"gameId", open()}, {"gameEndReason", "RESIGNATION"}};
    const Json video2 = {{"reason", "computerVideo"}, {"level", 2}};
    const auto grant = [&](const char* currency, int amount, const Json& reason) {
        return ann.Account("AddCurrency", Grant(currency, amount, reason)).contains("balance");
    };
    const auto watched = [&](Json reason) {
        reason["viewId"] = ann.Watch();
        return reason;
    };

    EXPECT_FALSE(grant("CN", 100'000, Json::object()));
    EXPECT_FALSE(grant("CN", 75, {{"reason", "because"}}));
    EXPECT_FALSE(grant("CN", 76, level2)) << "the level pays 75";
    EXPECT_EQ(ann.Account("AddCurrency", Grant("CN", 75, {{"reason", "computerGame"}, {"level", 11}}))["error"],
              "There is no computer level 11");
    EXPECT_TRUE(grant("CN", 75, level2));
    EXPECT_TRUE(grant("GM", 1, level2));
    EXPECT_FALSE(grant("CN", 75, level2)) << "one game pays once";

    EXPECT_FALSE(grant("CN", 150, video2)) << "no video was watched";
    EXPECT_FALSE(grant("CN", 151, watched(video2))) << "twice the level's coins at most";
    EXPECT_TRUE(grant("CN", 150, watched(video2)));
    EXPECT_TRUE(grant("GM", 5, video2)) << "the same video, chance and schedule";
    EXPECT_FALSE(grant("GM", 1, watched(video2)));
    EXPECT_EQ(ann.State().coins, 2000 + 75 + 150);
    EXPECT_EQ(ann.State().gems, 50 + 1 + 5);

    Skip(5 * SecondMs);
    EXPECT_FALSE(grant("CN", 150, watched(video2))) << "a video follows a game";
    EXPECT_FALSE(grant("CN", 75, level2)) << "a game that has paid";
    level2["gameId"] = open();
    EXPECT_TRUE(grant("CN", 75, level2));
    EXPECT_EQ(ann.State().coins, 2000 + 75 + 150 + 75);
}

TEST_F(EarningsTest, ALessonPaysOnceWhenItHasBeenWatched) {
    const Json lesson = {{"reason", "lesson"}, {"lessonId", "LessonCastling"}};
    const auto progress = [&](double part) {
        ann.Function("UpdateVideoProgress", {{"videoId", "LessonCastling"}, {"progress", part}});
    };
    const auto paid = [&](int gems) {
        return ann.Account("AddCurrency", Grant("GM", gems, lesson)).contains("balance");
    };

    EXPECT_FALSE(paid(3));
    progress(0.5);
    EXPECT_FALSE(paid(3));
    progress(0.95);
    EXPECT_FALSE(paid(4)) << "a beginner's lesson pays 3";
    EXPECT_TRUE(paid(3));
    EXPECT_FALSE(paid(3));
    EXPECT_FALSE(ann.Account("AddCurrency", Grant("GM", 3, {{"reason", "lesson"}, {"lessonId", "SkinWood"}}))
                     .contains("balance"));
    EXPECT_EQ(ann.State().gems, 53);
}

TEST_F(EarningsTest, TopUpsRefundsAndConsolationsAreCheckedAgainstTheServersOwnRecords) {
    const auto paid = [&](const char* currency, int amount, const Json& reason) {
        return ann.Account("AddCurrency", Grant(currency, amount, reason)).contains("balance");
    };
    const Json topUp = {{"reason", "speedChessTopUp"}};
    ann.Edit([](Player& player) { player.coins = 150; });
    EXPECT_FALSE(paid("CN", 50, topUp)) << "no video";
    EXPECT_FALSE(paid("CN", 3000, {{"reason", "speedChessTopUp"}, {"viewId", ann.Watch()}})) << "not up to a bet";
    EXPECT_TRUE(paid("CN", 250, {{"reason", "speedChessTopUp"}, {"viewId", ann.Watch()}}));
    EXPECT_EQ(ann.State().coins, 400);

    const Json refund = {{"reason", "powerModeRefund"}};
    EXPECT_FALSE(paid("GM", 10, refund)) << "nothing was bought";
    ann.Account("PurchaseItem", {{"itemId", "SpecialItemPowerMode"}, {"price", 10}, {"currency", "GM"}});
    EXPECT_FALSE(paid("GM", 11, refund));
    EXPECT_TRUE(paid("GM", 10, refund));
    EXPECT_FALSE(paid("GM", 10, refund));
    EXPECT_EQ(ann.State().gems, 50);

    const std::string won = ann.StartBotMatch({{"betValue", 100}});
    ann.EndMatch(won, ann.id);
    const std::string lost = ann.StartBotMatch({{"betValue", 250}});
    ann.EndMatch(lost, ann.Bot());
    const auto cheer = [&](const std::string& match, int coins) {
        return paid("CN", coins, {{"reason", "cheerUp"}, {"challengeId", match}, {"viewId", ann.Watch()}});
    };
    const std::int64_t coins = ann.State().coins;
    EXPECT_FALSE(cheer(won, 25));
    EXPECT_FALSE(cheer(lost, 63)) << "a quarter of the bet";
    EXPECT_FALSE(paid("CN", 62, {{"reason", "cheerUp"}, {"challengeId", lost}})) << "no video";
    EXPECT_TRUE(cheer(lost, 62));
    EXPECT_FALSE(cheer(lost, 62));
    EXPECT_EQ(ann.State().coins, coins + 62);
}

TEST_F(EarningsTest, AViewPaysOnceAndNoSoonerThanTheVideoCanHavePlayed) {
    const std::string early = ann.Claim("rewardedVideoStart").at("viewId");
    Skip(SecondMs);
    EXPECT_EQ(ann.Claim("chestGemsReward", {{"viewId", early}})["error"], "invalidRVReward");
    EXPECT_EQ(ann.Claim("chestGemsReward", {{"viewId", "made up"}})["error"], "invalidRVReward");
    const std::string view = ann.Watch();
    EXPECT_FALSE(bob.Claim("chestGemsReward", {{"viewId", view}}).contains("rewards")) << "another player's view";
    EXPECT_TRUE(ann.Claim("chestGemsReward", {{"viewId", view}}).contains("rewards"));
    Skip(DayMs);
    EXPECT_EQ(ann.Claim("chestGemsReward", {{"viewId", view}})["error"], "invalidRVReward");

    const Json points = {{"buyItemShortCode", "SpecialItemHintPoints"},
                         {"buyQuantity", 1},
                         {"consumeItemShortCode", ""},
                         {"consumeQuantity", 0}};
    EXPECT_EQ(ann.Function("VirtualGoodsTransaction", points)["status"], false);
    EXPECT_EQ(ann.State().Amount("SpecialItemHintPoints"), 0);
}

TEST_F(EarningsTest, TheBalloonCountsTheBetOfTheTableThatTheBalanceAllows) {
    server.Configure("economy.json", R"({"balloonRewardsProbability": ["big"],
        "balloonRewards": {"big": {"balloonCoins": 10, "balloonGems": 1, "balloonPowerPlayMins": 1,
                                   "coinsRewardRatio": 1.0}}})");
    for (const auto& [claimed, coins] : {std::pair(1e12, 1000), {700.0, 500}, {50.0, 10}}) {
        const Json offer = ann.ClaimWatched("balloonRVRewards", {{"defaultBet", claimed}})["balloonReward"];
        EXPECT_EQ(offer["balloonCoins"], coins) << claimed;
        Skip(HourMs);
    }
}

TEST_F(EarningsTest, PowerModeInARatedGameBetweenPeopleCountsOnlyWhenBought) {
    for (const bool bought : {false, true}) {
        SCOPED_TRACE(bought);
        if (bought)
            bob.Account("PurchaseItem", {{"itemId", "SpecialItemPowerMode"}, {"price", 10}, {"currency", "GM"}});
        ann.FindRated(800);
        bob.FindRated(800);
        ann.Raise(11, {{"betValue", 100}});
        bob.Raise(11, {{"betValue", 100}, {"powerMode", true}});
        const int trophies = bob.State().info.trophies;
        const std::string match = StartTogether()["challengeId"];
        ann.EndMatch(match, bob.id, "RESIGNATION");
        EXPECT_EQ(bob.State().info.trophies - trophies, bought ? 20 : 10);
        EXPECT_EQ(bob.State().Amount("SpecialItemPowerMode"), 0);
        for (User* user : {&ann, &bob})
            user->Say({{"op", "leaveRoom"}});
    }
}

/// A rated match against the bot, as black, with the moves that the client sends.
class BotGameTest : public ServerTest {
protected:
    void SetUp() override { server.UseReferee(); }

    std::string Start(Json terms = {{"betValue", 100}}, int botElo = 800, std::int64_t duration = 3 * MinuteMs,
                      User* player = nullptr) {
        User& user = player ? *player : ann;
        terms["playerColor"] = "black";
        const Json bot = {{"isBot", true}, {"eloScore", botElo}, {"playerColor", "white"}};
        const Json match = {
            {"isRanked", true}, {"matchDuration", duration}, {"playersData", {{user.id, terms}, {user.Bot(), bot}}}};
        const Json reply = user.Function("ChallengeOp", {{"op", "startChallenge"}, {"challengeData", match.dump()}});
        seed = reply.value("botSeed", std::uint32_t{0});
        return reply.value("challengeId", "");
    }

    bool Ends(const std::string& match, const std::string& winner, const char* reason, const Json& moves,
              User* player = nullptr) {
        return (player ? *player : ann).EndMatch(match, winner, reason, moves)["status"];
    }

    std::uint32_t seed = 0; ///< Of the bot's think times in the match started last.
};

/// The first moves of `HonestMate`, after which the bot is to move.
Json Opening(int plies) {
    return Json(std::vector<Json>(HonestMate.begin(), HonestMate.begin() + plies));
}

TEST_F(BotGameTest, AWinStandsOnlyOnMovesThatEndTheGameThatWayInTime) {
    const std::string match = Start();
    const struct {
        const char* reason;
        Json moves;
    } refused[] = {
        {"CHECKMATE", nullptr},
        {"CHECKMATE", Opening(14)},
        {"CHECKMATE", {"f2f3", "e7e5", "g2g4", "d8h5"}},
        {"CHECKMATE", FoolsMate},
        {"TIMER_EXPIRED", HonestMate},
        {"PLAYER_DISCONNECTED", HonestMate},
        {"ABANDON", HonestMate},
        {"CHECKMATE", {"g2g3", "b8c6", 7}},
        {"RESIGNATION", Json::array()},
        {"RESIGNATION", Opening(2)},
    };
    Skip(HonestMateTakes);
    for (const auto& [reason, moves] : refused)
        EXPECT_FALSE(Ends(match, ann.id, reason, moves)) << reason << " " << moves.dump();
    EXPECT_FALSE(Ends(match, "", "STALEMATE", HonestMate));
    EXPECT_TRUE(Ends(match, ann.id, "CHECKMATE", HonestMate));
    EXPECT_EQ(ann.State().coins, 2100);

    // Eleven bot moves take the bot eleven seconds, and it resigns only a hopeless game: eleven points behind.
    const std::string quick = Start();
    Skip(HonestMateTakes - SecondMs);
    EXPECT_FALSE(Ends(quick, ann.id, "CHECKMATE", HonestMate)) << "eleven bot moves in 10 s";
    EXPECT_FALSE(Ends(quick, ann.id, "RESIGNATION", Opening(14))) << "level in material";
}

// A farm plays the bot's moves for it, to mate at once, and bets the whole balance each time.
TEST_F(BotGameTest, AGameInWhichTheBotPlaysWhatNoBotWouldEarnsNothing) {
    const Json knightShuffle = {"g1f3", "g8f6", "f3g1", "f6g8", "g1f3", "g8f6", "f3g1", "f6g8", "g1f3", "g8f6"};
    for (const int bet : {1000, 500, 500}) {
        const std::string match = Start({{"betValue", bet}});
        Skip(10 * SecondMs);
        EXPECT_FALSE(Ends(match, ann.id, "CHECKMATE", FoolsMate));
        EXPECT_FALSE(Ends(match, "", "DRAW_BY_THREEFOLD_REPEAT_RULE_WITH_MOVE", knightShuffle));
    }
    const Player farmer = ann.State();
    EXPECT_EQ(farmer.coins, 0) << "three bets lost, nothing won";
    EXPECT_EQ(farmer.info.gamesWon + farmer.info.gamesDrawn, 0);
    EXPECT_LE(farmer.info.eloScore, 800);
    EXPECT_EQ(farmer.info.trophies, 0);
}

// Above the least depth the check cannot replay the device's search, yet a blunder is still no move of its level:
// the bot's second move lets black mate at once.
TEST_F(BotGameTest, AtALevelThatSearchesABotThatWalksIntoMateEarnsNothing) {
    const Json intoMate = {"g2g4", "e7e5", "f2f3", "d8h4"};
    for (const int rating : {1200, 1800, 2200}) {
        ann.Edit([rating](Player& player) { player.info.eloScore = rating; });
        const std::string match = Start();
        Skip(10 * SecondMs);
        EXPECT_FALSE(Ends(match, ann.id, "CHECKMATE", intoMate)) << rating;
    }
    EXPECT_EQ(ann.State().info.gamesWon, 0);
}

// Honest games of the game's own bot against a strong player, in which the bot missed a tactic that the referee's
// searches, each from an empty table, see: at 1800 a knight's move that loses five pawns (half-move 29), at 2200 a
// recapture into a mate (half-move 71). Each was the selection's pick at a shallower depth of the level, as a device's
// search, which keeps its table between moves, may have ranked it; both were refused before.
TEST_F(BotGameTest, AnHonestBotThatMissesATacticIsPaid) {
    const std::pair<int, Json> games[] = {
        {1800, {"e2e3", "g8f6", "a2a3", "e7e5", "f1e2", "d7d5", "c2c4",  "d5d4", "b2b3", "d4d3", "e2h5",
                "g7g6", "h5g4", "c8g4", "g1f3", "e5e4", "h2h3", "e4f3",  "h3g4", "f3g2", "h1g1", "f6e4",
                "c1b2", "h8g8", "g1g2", "d8h4", "e1f1", "e4g5", "b1c3",  "h4h1", "g2g1", "h1h3", "g1g2",
                "g5f3", "d1f3", "h3f3", "a1e1", "b8c6", "c3d5", "e8c8",  "g4g5", "f8d6", "f1g1", "c6a5",
                "d5f6", "a5b3", "b2c3", "b7b6", "f6g8", "d8g8", "a3a4",  "a7a5", "e1f1", "d6b4", "g2h2",
                "b4c3", "d2c3", "d3d2", "h2h7", "g8d8", "h7h4", "d2d1q", "f1d1", "d8d1", "g1h2", "d1h1"}},
        {2200,
         {"e2e4", "e7e5", "f1c4", "b8c6", "d2d3", "f8c5", "g1f3", "g8f6", "a2a3", "d7d6", "b1c3", "a7a6", "c4a2",
          "c8g4", "h2h3", "g4f3", "g2f3", "d8d7", "c1e3", "e8c8", "a1c1", "c6d4", "h3h4", "c5a7", "c3b1", "d6d5",
          "c2c3", "d4c6", "h1g1", "a7e3", "f2e3", "d5e4", "d3e4", "d7h3", "d1e2", "h3h4", "e2f2", "h4h6", "c1d1",
          "h8f8", "b1d2", "c8b8", "d2c4", "b8a7", "b2b4", "g7g6", "a3a4", "d8d1", "e1d1", "b7b5", "a4b5", "a6b5",
          "c4a5", "c6a5", "b4a5", "f8d8", "d1c2", "h6f8", "g1b1", "c7c6", "f2e2", "a7b7", "e2c4", "f8d6", "c4f7",
          "b7a6", "a2e6", "d8f8", "f7g7", "f6e4", "f3e4", "f8f2", "c2b3", "d6e6", "c3c4", "e6c4", "b3a3", "f2a2"}},
    };
    for (const auto& [rating, moves] : games) {
        ann.Edit([rating](Player& player) { player.info.eloScore = rating; });
        const std::string match = Start();
        Skip(static_cast<std::int64_t>(moves.size()) * SecondMs);
        EXPECT_TRUE(Ends(match, ann.id, "CHECKMATE", moves)) << rating;
    }
}

// Below the levels that search, the referee replays the bot's own list of ten. Before, it also took the bot's share of
// a list of twenty, which the game never lists for a move: a7a6 here, which no bot at 800 plays, was accepted.
TEST_F(BotGameTest, ABotThatDoesNotSearchPlaysOnlyWhatItsListOfTenGives) {
    const auto start = [&] {
        const Json terms = {{"betValue", 100}, {"playerColor", "white"}};
        const Json bot = {{"isBot", true}, {"eloScore", 800}, {"playerColor", "black"}};
        const Json match = {
            {"isRanked", true}, {"matchDuration", 3 * MinuteMs}, {"playersData", {{ann.id, terms}, {ann.Bot(), bot}}}};
        return ann.Function("ChallengeOp", {{"op", "startChallenge"}, {"challengeData", match.dump()}})
            .value("challengeId", "");
    };
    const std::string match = start();
    Skip(10 * SecondMs);
    EXPECT_FALSE(Ends(match, ann.id, "CHECKMATE", {"e2e4", "b8c6", "f1c4", "h7h6", "d1h5", "a7a6", "h5f7"}));
    EXPECT_TRUE(Ends(match, ann.id, "CHECKMATE", {"e2e4", "b8c6", "f1c4", "h7h6", "d1h5", "g8f6", "h5f7"}));
}

TEST_F(BotGameTest, ADrawNeedsTheMovesAndThePositionAndTheBotAcceptsNone) {
    const std::string match = Start();
    Skip(8 * SecondMs);
    for (const char* reason : {"DRAW_BY_DRAW_OFFERED", "STALEMATE", "DRAW_BY_INSUFFICIENT_MATERIAL",
                               "DRAW_BY_THREEFOLD_REPEAT_RULE_WITH_MOVE", "DRAW_BY_FIFTY_MOVE_RULE_WITHOUT_MOVE"}) {
        EXPECT_FALSE(Ends(match, "", reason, nullptr)) << reason;
        EXPECT_FALSE(Ends(match, "", reason, Json::array())) << reason;
        EXPECT_FALSE(Ends(match, "", reason, Opening(14))) << reason;
    }
    EXPECT_EQ(ann.State().info.eloScore, 800);
    EXPECT_TRUE(Ends(match, ann.Bot(), "CHECKMATE", Json::array())) << "a player may always lose";
}

/// A game of `plies` from the start in which the bot, as white, plays what its level against a player rated 800 would
/// choose, and the player answers as the computer's seventh level, each side leaving out a choice after which the
/// other has none, so that it lasts long enough to use the bot's clock.
Json BotPlaysAsItWould(std::size_t plies) {
    const auto computer = NewComputerPlayer();
    const auto choicesAfter = [&](const std::vector<std::string>& moves) {
        const bool botToMove = moves.size() % 2 == 0;
        return computer->Choices(moves, botToMove ? Wire::Bots::DifficultyFor(800) : 0.7f, botToMove, false);
    };
    std::vector<std::string> moves;
    while (moves.size() < plies) {
        const auto choices = choicesAfter(moves);
        if (choices.empty()) break;
        const auto lasting = std::ranges::find_if(choices, [&](const std::string& move) {
            std::vector<std::string> after = moves;
            after.push_back(move);
            return !choicesAfter(after).empty();
        });
        moves.push_back(lasting == choices.end() ? choices.front() : *lasting);
    }
    return moves;
}

TEST_F(BotGameTest, ABotRunsOutOfTimeOnlyOnceItsClockCanHaveRunDown) {
    const std::string match = Start({{"betValue", 100}}, 800, MinuteMs);
    const Json moves = {"e2e4", "e7e5"};
    Skip(50 * SecondMs);
    EXPECT_FALSE(Ends(match, ann.id, "TIMER_EXPIRED", moves));
    EXPECT_FALSE(Ends(match, ann.id, "TIMER_EXPIRED", {"e2e4"})) << "the player was to move";
    Skip(11 * SecondMs);
    EXPECT_FALSE(Ends(match, ann.id, "TIMER_EXPIRED", moves)) << "one move of the bot cannot take a minute";
}

/// How many moves the bot, as white, makes in a one-minute game before its flag falls while it thinks over the next,
/// as the game's bot paces itself by the match's seed, with no time lost to frames.
int MovesBeforeTheFlag(std::uint32_t seed) {
    std::int64_t left = MinuteMs;
    for (int move = 1;; ++move) {
        left -=
            std::llround(Wire::Bots::ThinkSeconds(seed, move, Wire::Bots::ThinkRange(1, false, left, move)) * SecondMs);
        if (left <= 0) return move - 1;
    }
}

// Before, the bot's clock was the client's story: any moves that the bot could have spent a minute on, thinking as
// long as its pace ever allows, won on time once a minute had passed. The bot's think times come from the match's
// seed now, and the server works out its clock from them.
TEST_F(BotGameTest, ABotLosesOnTimeOnlyWhereItsClockByTheMatchsSeedHasRunOut) {
    ann.Edit([](Player& player) { player.coins = 10'000; });
    const auto ends = [&](const std::string& match, const Json& moves) {
        const Player before = ann.State();
        const bool accepted = Ends(match, ann.id, "TIMER_EXPIRED", moves);
        const Player after = ann.State();
        EXPECT_EQ(after.coins > before.coins, accepted);
        EXPECT_EQ(after.info.eloScore > before.info.eloScore, accepted);
        EXPECT_EQ(after.info.trophies > before.info.trophies, accepted);
        return accepted;
    };
    const std::string waited = Start({{"betValue", 1000}}, 800, MinuteMs);
    ASSERT_GT(MovesBeforeTheFlag(seed), 30);
    Skip(61 * SecondMs);
    EXPECT_FALSE(ends(waited, BotPlaysAsItWould(50))) << "won by waiting: 25 moves, with the bot's time to spare";

    const std::string flagged = Start({{"betValue", 1000}}, 800, MinuteMs);
    const int flag = MovesBeforeTheFlag(seed);
    const Json played = BotPlaysAsItWould(2 * flag + 1);
    ASSERT_EQ(played.size(), 2u * flag + 1);
    const auto first = [&](int plies) { return Json(std::vector<Json>(played.begin(), played.begin() + plies)); };
    Skip(61 * SecondMs);
    EXPECT_FALSE(ends(flagged, first(2 * (flag - 6)))) << "six moves before the flag";
    EXPECT_TRUE(ends(flagged, first(2 * flag))) << "the flag fell during the bot's move after " << flag;

    const std::string late = Start({{"betValue", 1000}}, 800, MinuteMs);
    const int lateFlag = MovesBeforeTheFlag(seed);
    Skip(61 * SecondMs);
    EXPECT_TRUE(ends(late, BotPlaysAsItWould(2 * lateFlag + 1))) << "a move that landed after the bot's flag fell";
}

TEST_F(BotGameTest, APlayerStartsAtMostFortyBotGamesAnHour) {
    for (int game = 0; game < 40; ++game)
        ASSERT_FALSE(Start({{"betValue", 0}}).empty()) << game;
    EXPECT_TRUE(Start({{"betValue", 0}}).empty());
    EXPECT_FALSE(Start({{"betValue", 0}}, 800, 3 * MinuteMs, &bob).empty()) << "another player's count is his own";
    Skip(60 * MinuteMs);
    EXPECT_FALSE(Start({{"betValue", 0}}).empty());
}

TEST_F(BotGameTest, TheServerBoundsTheBotsRatingTheBetAndPowerMode) {
    EXPECT_TRUE(Start({{"betValue", 1234}}).empty()) << "not on the bet table";
    EXPECT_TRUE(Start({{"betValue", 5000}}).empty()) << "more than the balance";

    const std::string strong = Start({{"betValue", 100}}, 3500);
    Skip(HonestMateTakes);
    ASSERT_TRUE(Ends(strong, ann.id, "CHECKMATE", HonestMate));
    const std::string near = Start({{"betValue", 100}}, 1000, 3 * MinuteMs, &bob);
    Skip(HonestMateTakes);
    ASSERT_TRUE(Ends(near, bob.id, "CHECKMATE", HonestMate, &bob));
    const Player afterStrong = ann.State();
    EXPECT_GT(afterStrong.info.eloScore, 800);
    EXPECT_EQ(afterStrong.info.eloScore, bob.State().info.eloScore) << "as against a bot 200 points above";

    // The game below is one that the bot plays against a player rated 800.
    const auto rated800 = [](Player& player) { player.info.eloScore = 800; };
    ann.Edit(rated800);
    const std::string unpaid = Start({{"betValue", 100}, {"powerMode", true}});
    Skip(HonestMateTakes);
    ASSERT_TRUE(Ends(unpaid, ann.id, "CHECKMATE", HonestMate));
    EXPECT_EQ(ann.State().info.trophies, afterStrong.info.trophies + 10) << "power mode was not bought";

    ann.ClaimWatched("powerPlayReward");
    ann.Edit(rated800);
    const std::string earned = Start({{"betValue", 100}, {"powerMode", true}});
    Skip(HonestMateTakes);
    ASSERT_TRUE(Ends(earned, ann.id, "CHECKMATE", HonestMate));
    EXPECT_EQ(ann.State().info.trophies, afterStrong.info.trophies + 10 + 20);
}

} // namespace
} // namespace Quorvex::Server
