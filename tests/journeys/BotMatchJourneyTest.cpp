#include "ai-plugin/Engine.h"
#include "chess/ChessAiPlugin.h"
#include "chess/ChessService.h"
#include "contracts/chess/IChessService.h"
#include "contracts/models/IMatchInfoModel.h"
#include "contracts/models/IPlayerModel.h"
#include "contracts/models/IPreferencesModel.h"
#include "contracts/multiplayer/IChessboardModel.h"
#include "journeys/OnlineJourney.h"
#include "platform/audio/IAudioOutput.h"
#include "server/World.h"
#include "wire/Bots.h"

#include <condition_variable>
#include <mutex>

namespace Quorvex {
namespace {

using testing::StartsWith;
using V = NavigatorViewId;

constexpr char START[] = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR";

class BotMatchJourney : public OnlineJourney {
protected:
    MatchInfo& Match() { return *Get<IMatchInfoModel>().activeMatch; }
};

TEST_F(BotMatchJourney, AloneThePlayerMeetsABotAndWinsTheBetByMate) {
    LaunchToLobby();
    const auto before = OnServer();
    ScriptComputer({"e7e5", "b8c6", "g8f6"});
    WishFor(ChessColor::WHITE);
    StartSearch();
    Wait(2);
    Look("online-search");
    EXPECT_EQ(TextOf("gameModeLabel"), "5 min game");
    EXPECT_EQ(TextOf("timerText"), "Search ends in 00:38");
    Back();
    Wait(12);
    EXPECT_EQ(TextOf("searchingText"), "Finding an opponent...");
    Until([&] { return TextOf("searchingText") == "Placing the bets..."; });
    Wait(1);
    Look("online-found");

    AwaitStart(40);
    Wait(0.4);
    EXPECT_EQ(DrawnPosition(), START);
    EXPECT_EQ(TextOf("matchTypeText"), "Rated · 5 min");
    EXPECT_EQ(TextOf("opponentBar/nameLabel"), Match().opponentPublicProfile->name);
    EXPECT_EQ(TextOf("opponentClock/clockText"), "05:00");
    Play({"e2e4", "f1c4"});
    AwaitTurn();
    DragMove("d1h5");
    AwaitTurn();
    TapOver("h5");
    Look("online-game");
    TapOver("f7");

    EXPECT_EQ(AwaitResults().reason, GameEndReason::CHECKMATE);
    EXPECT_TRUE(results->playerWins);
    EXPECT_EQ(DrawnPosition(), "r1bqkb1r/pppp1Qpp/2n2n2/4p3/2B1P3/8/PPPP1PPP/RNB1K1NR");
    EXPECT_EQ(OnServer().coins, before.coins + 100);
    EXPECT_EQ(Get<IPlayerModel>().coins, before.coins + 100);
    EXPECT_EQ(TextOf("playerBar/detailLabel"), std::to_string(OnServer().info.eloScore));
}

TEST_F(BotMatchJourney, AServerThatReplaysTheMovesPaysTheWinAndTheRating) {
    server->UseReferee();
    LaunchToLobby();
    const auto before = OnServer();
    ScriptComputer({"b8c6", "h7h6", "g8f6"});
    WishFor(ChessColor::WHITE);
    StartSearch();
    AwaitStart(60);
    Play({"e2e4", "f1c4", "d1h5", "h5f7"});

    EXPECT_EQ(AwaitResults().reason, GameEndReason::CHECKMATE);
    EXPECT_EQ(OnServer().coins, before.coins + 100);
    EXPECT_GT(OnServer().info.eloScore, before.info.eloScore);
    EXPECT_EQ(OnServer().info.gamesWon, before.info.gamesWon + 1);
}

// A report that the server does not answer (busy, or the network gone) is kept with its moves and sent again after
// a restart, which forfeits nothing meanwhile: the win is paid and rated as if it had landed at once.
TEST_F(BotMatchJourney, AnEndThatDidNotLandIsSentAgainAfterARestartAndIsNoLoss) {
    LaunchToLobby();
    const auto before = OnServer();
    server->Fail("endChallenge");
    ScriptComputer({"b8c6", "h7h6", "a7a6"});
    WishFor(ChessColor::WHITE);
    StartSearch();
    AwaitStart(60);
    Play({"e2e4", "f1c4", "d1h5", "h5f7"});
    EXPECT_EQ(AwaitResults(120).reason, GameEndReason::CHECKMATE);
    EXPECT_TRUE(results->playerWins);
    EXPECT_EQ(OnServer().info.gamesWon, before.info.gamesWon);
    EXPECT_EQ(OnServer().coins, before.coins - 100) << "the bet is taken and the end not yet known";

    server->StopFailing();
    Restart();
    Until(V::LOBBY, 60);
    Until([&] { return OnServer().info.gamesWon == before.info.gamesWon + 1; }, 60, "the kept end to land");
    EXPECT_EQ(OnServer().info.gamesLost, before.info.gamesLost);
    EXPECT_EQ(OnServer().coins, before.coins + 100);
    EXPECT_GT(OnServer().info.eloScore, before.info.eloScore);
    Until([&] { return Get<IPlayerModel>().coins == before.coins + 100; }, 30, "the lobby to show the winnings");
    EXPECT_EQ(Get<IPlayerModel>().eloScore, OnServer().info.eloScore);
    Wait(1);
    Look("online-end-landed");
    const int ends = server->Requests("endChallenge");
    Restart();
    Until(V::LOBBY, 60);
    Wait(2);
    EXPECT_EQ(server->Requests("endChallenge"), ends) << "a report that has landed is not sent again";
}

// The server no longer knows the match, as one restored from an older copy would not: the player learns that the game
// was not rated, and why.
TEST_F(BotMatchJourney, AnEndThatTheServerRefusesIsToldToThePlayer) {
    LaunchToLobby();
    const auto before = OnServer();
    ScriptComputer({"b8c6", "h7h6", "a7a6"});
    WishFor(ChessColor::WHITE);
    StartSearch();
    AwaitStart(60);
    Play({"e2e4", "f1c4", "d1h5"});
    server->Real().world->database.Run("DELETE FROM matches WHERE id = ?", Match().challengeId);
    Play({"h5f7"});
    EXPECT_EQ(AwaitResults().reason, GameEndReason::CHECKMATE);
    Until([&] { return IsVisible("notificationTitle"); }, 30, "the player to be told");
    EXPECT_EQ(TextOf("notificationTitle"), "This game was not rated or paid");
    EXPECT_EQ(TextOf("notificationBody"), "The server has no record of this game.");
    Wait(0.5);
    Look("online-end-refused");
    EXPECT_EQ(OnServer().info.gamesWon, before.info.gamesWon);

    Restart();
    Until(V::LOBBY, 60);
    Wait(2);
    EXPECT_EQ(server->Requests("endChallenge"), 1) << "a refused end is not sent again";
}

/// The game's engine at full strength, to find the player's moves against a weaker bot.
class Coach {
public:
    /// Like a player out to win, it counts a draw as a loss of a pawn.
    Coach() {
        engine.Send("setoption name Nodes value 40000");
        engine.Send("setoption name Contempt value 100");
    }

    /// With the game's moves, the coach sees a repetition coming and, ahead, plays on as a player would.
    std::string BestMove(const std::string& fen, const GameHistory& history = {}) {
        {
            const std::scoped_lock lock(mutex);
            best.reset();
        }
        engine.Send(PositionCommand(fen, history));
        engine.Send("go depth 6");
        std::unique_lock lock(mutex);
        found.wait(lock, [this] { return best.has_value(); });
        return *best;
    }

private:
    std::mutex mutex;
    std::condition_variable found;
    std::optional<std::string> best;
    Ai::Engine engine{[this](const std::string& line) {
        if (!line.starts_with("bestmove ")) return;
        const std::scoped_lock lock(mutex);
        best = line.substr(std::string_view("bestmove ").size());
        found.notify_one();
    }};
};

// The bot is the real engine and move selection, which the server asks again about every move of the bot.
TEST_F(BotMatchJourney, AServerThatChecksTheBotsMovesPaysAWinOverTheRealEngine) {
    server->UseReferee();
    LaunchToLobby();
    const auto before = OnServer();
    WishFor(ChessColor::BLACK);
    StartSearch();
    AwaitStart(60);
    Coach coach;
    for (int move = 0; move < 150 && !results; ++move) {
        AwaitTurn();
        if (!results) TapMove(coach.BestMove(Get<IChessService>().GetFen()));
    }
    // The bot resigns a hopeless game before it is mated, and the server accepts that as it accepts the mate.
    const GameEndReason reason = AwaitResults(60).reason;
    EXPECT_TRUE(reason == GameEndReason::CHECKMATE || reason == GameEndReason::RESIGNATION) << ToString(reason);
    EXPECT_TRUE(results->playerWins);
    EXPECT_EQ(OnServer().coins, before.coins + 100);
    EXPECT_EQ(OnServer().info.gamesWon, before.info.gamesWon + 1);
}

class HonestBotGame : public BotMatchJourney, public testing::WithParamInterface<int> {};

// At each rating the bot searches to another depth; where its search is cut short, it must still be paid.
TEST_P(HonestBotGame, IsPaidAtTheRatingsOfEveryDepth) {
    server->UseReferee();
    LaunchToLobby();
    const int rating = GetParam();
    server->Edit(PlayerId(), [rating](Server::Player& player) { player.info.eloScore = rating; });
    Get<IPlayerModel>().eloScore = rating;
    const auto before = OnServer();
    WishFor(ChessColor::BLACK);
    StartSearch();
    AwaitStart(60);
    ASSERT_FLOAT_EQ(Match().botDifficulty, Quorvex::Wire::Bots::DifficultyFor(rating));
    Coach coach;
    for (int move = 0; move < 200 && !results; ++move) {
        AwaitTurn();
        auto& chess = Get<IChessService>();
        if (!results) TapMove(coach.BestMove(chess.GetFen(), chess.GetHistory()));
    }
    const auto reason = AwaitResults(60).reason;
    ASSERT_TRUE(results->playerWins) << ToString(reason);
    EXPECT_EQ(OnServer().coins, before.coins + 100) << "refused at " << rating;
    EXPECT_EQ(OnServer().info.gamesWon, before.info.gamesWon + 1) << "refused at " << rating;
}

INSTANTIATE_TEST_SUITE_P(Ratings, HonestBotGame, testing::Values(800, 1200, 1500, 1800, 2200));

/// The coach's move, or where that would end the game, the first legal move that does not.
std::string SparingMove(IChessService& chess, const std::string& best) {
    const auto endsTheGame = [&](const std::string& name) {
        ChessService probe;
        ChessGrid squares;
        probe.NewGame(chess.GetFen(), squares);
        const ChessMove move = ChessMove::Parse(name);
        const ChessMoveResult result = probe.MakeMove(move.from, move.to, move.promo, true, squares);
        return result.gameEndReason != GameEndReason::NONE || result.isThreefoldRepeatRuleActive;
    };
    if (!endsTheGame(best)) return best;
    for (const ChessMove& move : chess.GetLegalMoves())
        if (!endsTheGame(move.Name())) return move.Name();
    return best;
}

// A one-minute game in which the player answers at once and never ends the game: the bot, the real engine, thinks
// as the seed that the server gave says, its flag falls, and the server, which works out the bot's clock from that
// seed, rates and pays the win on time.
TEST_F(BotMatchJourney, ABotWhoseFlagFallsLosesOnTimeAndTheWinIsPaid) {
    server->UseReferee();
    LaunchToLobby();
    const auto before = OnServer();
    WishFor(ChessColor::BLACK);
    StartSearch(-2);
    AwaitStart(60);
    ASSERT_TRUE(Match().botSeed);
    EXPECT_EQ(TextOf("opponentClock/clockText"), "01:00");
    Coach coach;
    for (int move = 0; move < 200 && !results; ++move) {
        AwaitTurn();
        auto& chess = Get<IChessService>();
        if (!results) TapMove(SparingMove(chess, coach.BestMove(chess.GetFen(), chess.GetHistory())));
    }
    const auto reason = AwaitResults(60).reason;
    Look("online-bot-flag");
    ASSERT_EQ(reason, GameEndReason::TIMER_EXPIRED);
    EXPECT_TRUE(results->playerWins);
    EXPECT_EQ(TextOf("opponentClock/clockText"), "00:00");
    EXPECT_EQ(OnServer().coins, before.coins + 100);
    EXPECT_GT(OnServer().info.eloScore, before.info.eloScore);
    EXPECT_EQ(OnServer().info.gamesWon, before.info.gamesWon + 1);
}

TEST_F(BotMatchJourney, AsBlackThePlayerFacesTheRealEngineAndResigns) {
    LaunchToLobby();
    const auto coins = OnServer().coins;
    WishFor(ChessColor::BLACK);
    StartSearch();
    AwaitStart(40);
    Wait(0.4);
    Play({"g8f6"});
    AwaitTurn();
    EXPECT_THAT(Fen().value(), StartsWith(DrawnPosition() + " b"));
    EXPECT_LT(Find("a1")->Centre().y, Find("a8")->Centre().y);

    Tap("infoButton");
    Wait(0.4);
    Look("online-info");
    Tap("okButton");
    Back();
    Wait(0.4);
    Look("online-menu");
    Tap("resignButton");
    EXPECT_EQ(AwaitResults().reason, GameEndReason::RESIGNATION);
    EXPECT_FALSE(results->playerWins);
    EXPECT_EQ(OnServer().coins, coins - 100);
}

TEST_F(BotMatchJourney, EveryButtonOfTheGameClicksOnce) {
    LaunchToLobby();
    StartBotGame(ChessColor::WHITE, {"e7e5"});
    for (const char* button : {"infoButton", "okButton", "menuButton", "continueButton", "menuButton", "closeButton"}) {
        TakeClicks();
        Tap(button);
        Wait(0.4);
        EXPECT_EQ(TakeClicks(), 1) << button;
    }
}

// The mood dialog lifts the curtains of the game screens as it closes, before the online game has ever been shown.
TEST_F(BotMatchJourney, AGameFirstOpenedAfterTheMoodDialogTakesMovesAtOnce) {
    LaunchToLobby();
    Tap("moodButton");
    Wait(0.5);
    Back();
    Until(NavigatorViewId::LOBBY);
    StartBotGame(ChessColor::WHITE, {"e7e5"});
    EXPECT_FALSE(IsVisible("uiBlocker"));
    Play({"e2e4"});
    AwaitTurn();
    EXPECT_EQ(DrawnPosition(), "rnbqkbnr/pppp1ppp/8/4p3/4P3/8/PPPP1PPP/RNBQKBNR");
}

TEST_F(BotMatchJourney, TheClockWarnsOnceAndTheFlagFalls) {
    LaunchToLobby();
    StartBotGame(ChessColor::WHITE, {"e7e5"}, -2);
    Play({"e2e4"});
    Until([&] { return TextOf("playerClock/clockText") == "00:07"; }, 90);
    Look("online-time-trouble");
    EXPECT_EQ(AwaitResults().reason, GameEndReason::TIMER_EXPIRED);
    EXPECT_FALSE(results->playerWins);
    EXPECT_EQ(TextOf("playerClock/clockText"), "00:00");
    EXPECT_EQ(std::ranges::count(Get<IAudioOutput>().state.recentEffects, "SFX_CLOCK_WARNING"), 1);
}

TEST_F(BotMatchJourney, AHintIsPaidInGemsAndWithoutThemTheBoardStaysOpen) {
    LaunchToLobby();
    StartBotGame(ChessColor::WHITE, {"e7e5", "b8c6"});
    const auto gems = OnServer().gems;
    const int price = std::stoi(TextOf("gemsCost"));

    Tap("specialHintButton");
    Wait(2);
    EXPECT_EQ(Match().playerPowerupUsedCount, 0) << "the engine failed";
    EXPECT_EQ(OnServer().gems, gems);
    computer.hint = "e2e4";
    Tap("specialHintButton");
    UntilVisible("coachView");
    Wait(1);
    Look("online-hint");
    EXPECT_EQ(OnServer().gems, gems - price);
    EXPECT_EQ(Match().playerPowerupUsedCount, 1);

    Play({"e2e4"});
    AwaitTurn();
    Get<IPlayerModel>().gems = price - 1;
    Tap("specialHintButton");
    EXPECT_TRUE(IsVisible("notEnoughGemsTooltip"));
    Play({"g1f3"});
    AwaitTurn();
    EXPECT_EQ(DrawnPosition(), "r1bqkbnr/pppp1ppp/2n5/4p3/4P3/5N2/PPPP1PPP/RNBQKB1R");
}

TEST_F(BotMatchJourney, ASafeMoveIsTakenBackAndAPawnIsUnderPromoted) {
    Prepare([](Server::Player& player) { player.inventory["PowerUpSafeMove"] = 3; });
    LaunchToLobby();
    StartBotGame(ChessColor::WHITE, {"b7b5", "a7a6", "c8b7", "h7h6"});
    Tap("safeMoveButton");
    Play({"e2e4"});
    Wait(0.3);
    Look("online-safe-move");
    Tap("undoButton");
    Wait(0.5);
    EXPECT_EQ(DrawnPosition(), START);

    Play({"a2a4"});
    Tap("confirmButton");
    Tap("safeMoveButton");
    Play({"a4b5", "b5a6", "a6b7", "b7a8n"});
    Wait(0.5);
    EXPECT_EQ(DrawnPosition(), "Nn1qkbnr/2ppppp1/7p/8/8/8/1PPPPPPP/RNBQKBNR");
}

TEST_F(BotMatchJourney, AFailedStartRefundsPowerModeAndTheNextSearchTakesOneBet) {
    LaunchToLobby();
    const auto before = OnServer();
    server->Fail("startChallenge");
    StartSearch(0, true);
    EXPECT_LT(OnServer().gems, before.gems);
    Until(NavigatorViewId::LOBBY, 60);
    Wait(2);
    EXPECT_EQ(OnServer().gems, before.gems);
    EXPECT_EQ(Get<IPlayerModel>().coins, before.coins);

    server->StopFailing();
    StartBotGame(ChessColor::WHITE, {});
    EXPECT_EQ(Get<IPlayerModel>().coins, before.coins - 100);
    EXPECT_EQ(DrawnPosition(), START);
}

// The find dialog has no way out but its countdown; a game closed meanwhile gives the gems back when it next starts.
TEST_F(BotMatchJourney, PowerModeOfASearchCutOffByClosingTheGameIsGivenBackAtTheNextStart) {
    LaunchToLobby();
    const auto before = OnServer();
    for (int launch = 0; launch < 2; ++launch) {
        StartSearch(0, true);
        EXPECT_LT(OnServer().gems, before.gems);
        EXPECT_THAT(TextOf("timerText"), testing::StartsWith("Search ends in "));
        Wait(3);
        Quit();
        LaunchToLobby();
        Wait(2);
        EXPECT_EQ(OnServer().gems, before.gems);
        EXPECT_EQ(Get<IPlayerModel>().gems, before.gems);
    }
    // A search that became a game has used its power mode: nothing is owed.
    StartBotGame(ChessColor::WHITE, {}, 0, true);
    EXPECT_LT(OnServer().gems, before.gems);
    EXPECT_EQ(Get<IPreferencesModel>().powerModeRefundDue, 0);
}

} // namespace
} // namespace Quorvex
