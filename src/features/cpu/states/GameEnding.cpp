/*
 * Turns a finished game into results, payment, a save and statistics. The outcome is judged from
 * the board first; a results value is then filled from the level's title data, adjusted by either
 * the tutorial or the level path, and handed to the dialog. Order matters: the save is dispatched
 * after the rewards, when the game model already holds a new level and the video offers, and the
 * dialog gets its data before it is opened.
 */
#include "features/cpu/states/GameEnding.h"

#include "features/cpu/states/LevelRewards.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace Quorvex::CPU {
namespace {

// The results as the progress record ranks them.
constexpr int NOT_WON = 0;
constexpr int WON_WITH_HELP = 1;
constexpr int WON_UNAIDED = 2;

constexpr int INSTALL_DAY_GAMES_REPORTED = 10;

// Levels are keyed by their decimal text, so level 7 is looked up as "7". Missing title data,
// settings or level give an empty model instead of an error.
VeltriaSDK::CpuRewardsModel RewardsOfLevel(const VeltriaSDK::TitleContextModel& context, int level) {
    if (!context.titleData) return {};
    const auto& common = context.titleData->gameSettings.Common;
    if (!common || !common->cpuModeRewards) return {};
    return common->cpuModeRewards->GetOr(std::to_string(level), {});
}

// Levels count from 1 and the list from 0: level 3 needs three entries and reads index 2. With no
// such entry the answer is 1, which the gem schedule treats as a first game.
int GamesPlayedAtLevel(const VeltriaSDK::CPUStatsModel* record, int level) {
    if (!record || !record->performance || std::ssize(*record->performance) < level) return 1;
    return record->performance->at(level - 1).played;
}

} // namespace

void GameEnding::AnnounceResults() {
    game->inProgress = false;
    // A puzzle is only marked as over here: it adds to no game count and takes no level rewards.
    if (appInfo->gameMode == GameMode::PUZZLE) return puzzleService->EndPuzzle();

    const bool playerWins = board->winnerId == player->id;
    // Read once, before the rewards, so that both checks below agree even if ending the tutorial
    // changes the flag.
    const bool inTutorial = onboarding->isOnboardingInProgress;
    disableMenuButtonSignal->Dispatch();
    ++game->totalGames;
    // Must come before the rewards: the tutorial path marks the results as won whatever happened,
    // while the save keeps the outcome on the board.
    const int result = ReportResult(playerWins);

    ResultsVO results = GetResults(playerWins);
    if (inTutorial)
        RewardTutorial(results);
    else
        RewardLevel(results);
    game->rvCoins = results.rvCoins;
    game->rvGems = results.rvGems;
    saveGameSignal->Dispatch(true, result);

    updateResultDialogSignal->Dispatch(results);
    // The tutorial opens the dialog itself, after its own celebration.
    if (!inTutorial) {
        navigatorEventSignal->Dispatch(NavigatorEvent::SHOW_CPU_RESULTS_MIRROR_DLG);
        playCPUAnimationSignal->Dispatch();
    }
    DisableAids();
    CountFinishedGame();
}

int GameEnding::ReportResult(bool playerWins) {
    // A win with help goes to analytics as a failed level, yet is saved as 1, above a loss.
    if (playerWins && !board->usedHelp) {
        analyticsService->LevelComplete(game->cpuStrength);
        return WON_UNAIDED;
    }
    analyticsService->LevelFail(game->cpuStrength);
    return playerWins ? WON_WITH_HELP : NOT_WON;
}

ResultsVO GameEnding::GetResults(bool playerWins) const {
    const int level = game->cpuStrength;
    ResultsVO results =
        GetGameEndRewards(RewardsOfLevel(veltria->TitleContext, level), GamesPlayedAtLevel(progress->Find(), level));
    results.playerWins = playerWins;
    results.powerupUsedCount = player->cpuPowerupUsedCount;
    results.gameEndReason = board->gameEndReason;
    results.powerMode = board->powerMode;
    return results;
}

void GameEnding::RewardTutorial(ResultsVO& results) {
    results.coins = onboarding->coinsReward;
    results.gems = onboarding->gemsReward;
    results.playerWins = true;
    // The server pays the gift now; the choice of a set that goes with it waits for the player, in later sessions too.
    preferences->isChessSetGiftPending = true;
    backendService->ChallengeOpEndOnboarding();
}

void GameEnding::RewardLevel(ResultsVO& results) {
    const int level = game->cpuStrength;
    // Only a win at the highest unlocked level opens the next: with 4 unlocked, a win at 4 gives 5
    // and a win at 3 changes nothing. This precedes the check of the server's game, so a game that
    // pays nothing can still unlock.
    if (results.playerWins && level == game->unlockedLevel && level < CPUSettings::MAX_STRENGTH) {
        results.isNewLevelUnlocked = true;
        results.unlockedLevel = ++game->unlockedLevel;
    }
    // The server refuses the rewards of a game that it did not open, as its banner said at the start, so the results
    // promise none and ask for none.
    if (!game->serverGameId) {
        results.coins = results.gems = 0;
        return;
    }

    const auto report = [&](const std::string& currency, int amount) {
        analyticsService->ResourceEvent(ResourceFlowType::Source, currency, amount, "cpu_quest",
                                        fmt::format("level_played_{}", level));
    };
    const Json reason = serverGame->RewardReason();
    if (results.gems > 0) {
        backendService->AddGems(results.gems, reason);
        report("gems", results.gems);
    }
    if (results.coins > 0) {
        backendService->AddCoins(results.coins, reason);
        report("coins", results.coins);
    }
}

void GameEnding::DisableAids() {
    preferences->cpuPowerUpsUsedCount = 0;
    hintAvailableSignal->Dispatch(false);
    hindsightAvailableSignal->Dispatch(false);
    specialHintAvailableSignal->Dispatch(false);
    disableUndoBtnSignal->Dispatch(false);
    toggleStepBackwardSignal->Dispatch(false);
    toggleStepForwardSignal->Dispatch(false);
}

void GameEnding::CountFinishedGame() {
    const int count = ++preferences->gameFinishedCount;
    attributionService->TrackLimitedEvent(AnalyticsEventId::game_finished, count);
    analyticsService->Event(AnalyticsEventId::cpu_game_ended);
    // The tenth game is still reported, as "install_day_game_finished_10"; the eleventh is not.
    if (!preferences->isInstallDayOver && count <= INSTALL_DAY_GAMES_REPORTED)
        attributionService->TrackRichEvent(fmt::format("install_day_game_finished_{}", count));
    gameModesAnalyticsService->ProcessGameCount(nullptr);
}

} // namespace Quorvex::CPU
