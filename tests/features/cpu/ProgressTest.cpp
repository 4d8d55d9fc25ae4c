/*
 * Checks what remains of a game once it is over or interrupted: rewards, unlocked levels, ranks
 * and the saved moves. Tests play or resign through the fixture and then compare the models, the
 * player's stored record and the list of backend and analytics calls. LoadGameSignal reads the
 * stored record back into the models, so sending it after a change shows what would survive a
 * return to the lobby. A separate test at the end checks the schedule of video gems without a
 * game.
 */
#include "backend-client/json/Records.h"
#include "contracts/cpu/ICPUStatsModel.h"
#include "contracts/models/IPlayerModel.h"
#include "contracts/models/ISettingsModel.h"
#include "features/cpu/GameFixture.h"
#include "features/cpu/states/LevelRewards.h"

namespace Quorvex::CPU {
namespace {

using enum ChessColor;
using testing::IsSupersetOf;
using testing::SizeIs;

using Progression = GameFixture;

TEST_F(Progression, AFirstWinPaysUnlocksAndIsSavedInOneUpload) {
    const auto& results = Record<UpdateResultDialogSignal>();
    Start(WHITE);
    WinAsWhite();

    ASSERT_EQ(results.size(), 1);
    EXPECT_TRUE(results[0].playerWins && results[0].isNewLevelUnlocked);
    EXPECT_EQ(drawn.back(), "d1h5");
    EXPECT_EQ(navigation.back(), NavigatorEvent::SHOW_CPU_RESULTS_MIRROR_DLG);
    EXPECT_THAT(calls, IsSupersetOf({"LevelComplete 1", "gems 2", "coins 50"}));
    EXPECT_EQ(std::pair(Game().rvCoins, Game().rvGems), std::pair(100, 3));
    // The result, the unlocked level and the rank must travel together; a save for each of them
    // would raise this count.
    EXPECT_EQ(Calls("save"), 1);
    // Only the start of the text is compared, as entries for the higher levels follow. A win
    // without help gives rank 2, and the current level stays at 1 although level 2 is now open.
    EXPECT_THAT(VeltriaSDK::ToJsonText(*Progress()),
                testing::StartsWith(R"({"totalGames":1,"unlockedLevel":2,"currentLevel":1,"inProgress":false,)"
                                    R"("performance":[{"played":1,"rank":2},{"played":0,"rank":0},)"));
}

// The rows share one fixture, so ranks carry over. At level 3 the rank goes from 0 to 1 with a
// helped win and to 2 with an unaided one, then stays at 2 through another helped win and a loss.
// A win at level 10 opens nothing, because there is no level above it.
TEST_F(Progression, OnlyAWinAtTheHighestLevelUnlocksAndRanksOnlyRise) {
    const struct {
        int level, unlocked;
        bool wins, helped;
        int unlockedAfter, rankAfter;
    } games[] = {{3, 3, false, false, 3, 0}, {3, 3, true, true, 4, 1},   {3, 4, true, false, 4, 2},
                 {3, 4, true, true, 4, 2},   {3, 4, false, false, 4, 2}, {10, 10, true, false, 10, 2}};
    for (const auto& game : games) {
        Game().cpuStrength = game.level;
        Game().unlockedLevel = game.unlocked;
        Start(WHITE);
        // Set on the running game, after Start, since it describes this game and not the player.
        Board().usedHelp = game.helped;
        game.wins ? WinAsWhite() : Send<ResignSignal>();
        Send<LoadGameSignal>();
        EXPECT_EQ(Game().unlockedLevel, game.unlockedAfter);
        EXPECT_EQ(Get<ICPUStatsModel>().stats.performance.at(game.level - 1), game.rankAfter);
    }
    // Index 2 is level 3, the level of the first five rows.
    EXPECT_EQ(Progress()->performance->at(2).played, 5);
    EXPECT_EQ(Calls("LevelFail 3"), 4);
}

TEST_F(Progression, ASavedGameComesBackAsItWas) {
    // Both sides promote, Black to a knight and White to a queen, so the record has to keep the
    // chosen pieces as well as the squares.
    Resume(BLACK, {"a2a3", "h7h5", "a3a4", "h5h4", "a4a5", "h4h3", "a5a6", "h3g2", "a6b7", "g2h1n", "b7a8q"});
    Board().powerMode = true;
    Board().freeHints = 2;
    const std::string fen = Fen();
    // The game is saved after one step and the opposite step is taken once it is resumed. The FEN
    // can only match if the record kept what the first step moved away from.
    Send<StepSignal>(false);
    Send<SaveGameSignal>(false, -1);
    Send<LoadGameSignal>();

    Send<StartCPUGameSignal>(false);
    Send<StepSignal>(true);
    EXPECT_EQ(Fen(), fen);
    EXPECT_EQ(Board().playerColor, BLACK);
    EXPECT_TRUE(Board().powerMode && Board().usedHelp);
    EXPECT_EQ(Board().freeHints, 2);
    // Resuming must not be reported as the beginning of a new game.
    EXPECT_EQ(Calls("cpu_game_begun"), 0);
}

TEST_F(Progression, TheComputerKnowsTheWholeGameAfterItIsResumed) {
    // Writes the latest request as its starting FEN followed by the moves. The search must get the
    // history and not just the present position, which would not show what has been repeated.
    const auto game = [this] {
        const GameHistory history = opponent.requests.back().history;
        std::string text = history.startFen;
        for (const ChessMove& move : history.moves)
            text += " " + move.MoveToString();
        return text;
    };
    Start(WHITE, {"g8f6", "f6g8", "g8f6"});
    Play({"g1f3", "f3g1", "g1f3"});
    const std::string uninterrupted = game();
    EXPECT_EQ(uninterrupted, "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1 g1f3 g8f6 f3g1 f6g8 g1f3");

    opponent.requests.clear();
    // The saved game ends with White's move, so the computer has to search as soon as it is
    // resumed, without a click from the player.
    Resume(WHITE, {"g1f3", "g8f6", "f3g1", "f6g8", "g1f3"}, {"g8f6"});
    AwaitReply();
    ASSERT_THAT(opponent.requests, SizeIs(1));
    EXPECT_EQ(game(), uninterrupted);
}

TEST_F(Progression, AnUnchangedRecordIsSentAgainOnlyAfterAFailure) {
    Resume(WHITE, {"e2e4", "e7e5"});
    // Asks for the same save twice and returns the running total of uploads. The total goes to 1
    // for the failed upload, to 2 for its repetition, and stays at 2 once the record has arrived.
    const auto save = [this] {
        Send<SaveGameSignal>(false, -1);
        Send<SaveGameSignal>(false, -1);
        Clock::Advance(0.1);
        return Calls("save");
    };
    failing = {"save"};
    EXPECT_EQ(save(), 1);
    failing.clear();
    EXPECT_EQ(save(), 2);
    EXPECT_EQ(save(), 2);
}

TEST_F(Progression, UnsentProgressOutlastsAReconnectionButNotAChangeOfAccount) {
    failing = {"save"};
    Start(WHITE);
    WinAsWhite();
    // Clearing the record stands for a server that never received the win. The same player keeps
    // level 2 from the unsent progress, while another player starts at level 1.
    for (const auto& [playerId, unlockedLevel] : {std::pair("ann", 2), std::pair("bob", 1)}) {
        Get<IPlayerModel>().id = playerId;
        Progress().reset();
        Send<LoadGameSignal>();
        EXPECT_EQ(Game().unlockedLevel, unlockedLevel);
    }
}

TEST_F(Progression, WhatCannotBeResumedIsCutOff) {
    // A lone first move is dropped. Otherwise the game is kept up to the first entry that is
    // unreadable or illegal, such as e4e5 against a pawn on e5, and a final mating move is taken
    // off so that there is still something to play.
    const std::pair<std::vector<std::string>, const char*> cases[] = {
        {{"e2e4"}, ""},
        {{"e2e4", "e7e5", "x", "b8c6"}, "e2e4 e7e5"},
        {{"e2e4", "e7e5", "e4e5", "b8c6"}, "e2e4 e7e5"},
        {{"e2e4", "f7f6", "d2d4", "g7g5", "d1h5"}, "e2e4 f7f6 d2d4 g7g5"},
    };
    for (const auto& [saved, resumed] : cases) {
        Resume(WHITE, saved);
        EXPECT_EQ(Moves(), resumed);
        EXPECT_EQ(Board().currentState, CCS::PlayerTurn);
    }
}

TEST_F(Progression, ADamagedRecordIsRepaired) {
    // The levels are brought into the range 1 to 10, a game in progress without saved moves is
    // cancelled, and the single performance entry is extended to ten.
    Progress() = VeltriaSDK::FromJsonText<VeltriaSDK::CPUStatsModel>(
        R"({"unlockedLevel": 0, "currentLevel": 99, "inProgress": true, "performance": [{"played": 1, "rank": 2}]})");
    Send<LoadGameSignal>();
    EXPECT_EQ(std::tuple(Game().unlockedLevel, Game().cpuStrength, Game().inProgress), std::tuple(1, 10, false));
    EXPECT_EQ(Progress()->performance->size(), 10);
    EXPECT_EQ(Get<ICPUStatsModel>().GetStarsCount(), 1);
}

TEST_F(Progression, PowerModeBringsItsFreeHints) {
    Get<ISettingsModel>().powerModeFreeHints = 3;
    const auto& hintButton = Record<SetupSpecialHintSignal>();
    Send<StartCPUGameSignal>(true);
    EXPECT_EQ(hintButton.back().powerModeHints, 3);
    // An ordinary game after one in power mode has to clear the hints on the button again.
    Start(WHITE);
    EXPECT_EQ(hintButton.back().powerModeHints, 0);
}

TEST(LevelRewards, VideoGemsFollowTheSchedule) {
    // The keys act as gaps between paying games: the first game pays 7, then gaps of 3 and 5
    // alternate. That gives 1 gem at game 4 (1+3), 2 at game 9 (4+5), 1 at game 12 and 2 at game
    // 17, with nothing in between. A chance of 0 keeps the extra gems out.
    auto level = VeltriaSDK::FromJsonText<VeltriaSDK::CpuRewardsModel>(
        R"({"rv": {"gems": {"chance": 0, "chanceGems": 100, "1": 7, "3": 1, "5": 2}}})");
    for (const auto& [played, gems] : std::map<int, int>{{1, 7}, {2, 0}, {4, 1}, {7, 0}, {9, 2}, {12, 1}, {17, 2}})
        EXPECT_EQ(GetGameEndRewards(level, played).rvGems, gems) << played;

    // With certainty the 100 chance gems are added to the scheduled 7.
    level.rv->gems->Set("chance", 1);
    EXPECT_EQ(GetGameEndRewards(level, 1).rvGems, 107);
    level.rv->gems.emplace();
    EXPECT_EQ(GetGameEndRewards(level, 4).rvGems, 0);
}

} // namespace
} // namespace Quorvex::CPU
