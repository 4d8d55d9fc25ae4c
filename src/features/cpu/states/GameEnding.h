/*
 * Offers a single entry point, meant to run once for each finished game, since a second run would
 * count the game and ask for its rewards again. The private steps share one results value, and
 * read the board, player and game models, which must still hold the finished game.
 */
#pragma once

#include "contracts/analytics/IAnalyticsService.h"
#include "contracts/analytics/IAttributionService.h"
#include "contracts/analytics/IGameModesAnalyticsService.h"
#include "contracts/cpu/ICPUGameModel.h"
#include "contracts/cpu/IOnboardingModel.h"
#include "contracts/cpu/IPuzzleService.h"
#include "contracts/models/IAppInfoModel.h"
#include "contracts/models/IPlayerModel.h"
#include "contracts/models/IPreferencesModel.h"
#include "contracts/navigation/NavigatorSignals.h"
#include "features/cpu/GameSignals.h"
#include "features/cpu/model/IChessboardModel.h"
#include "features/cpu/model/ProgressRecord.h"
#include "features/cpu/states/ServerGame.h"

namespace Quorvex::CPU {

/// Closes a finished game: pays, unlocks, saves, counts and opens the results.
class GameEnding {
public:
    void AnnounceResults();

private:
    // Gives 0 for a game not won, 1 for a win with help and 2 for an unaided win; the save carries
    // this number.
    int ReportResult(bool playerWins);
    // Draws the video offers at random, so it runs once and its value serves both the save and the
    // dialog.
    ResultsVO GetResults(bool playerWins) const;
    // Replaces the level's coins and gems with the tutorial's, but leaves the video offers as
    // drawn.
    void RewardTutorial(ResultsVO& results);
    void RewardLevel(ResultsVO& results);
    void DisableAids();
    void CountFinishedGame();

    Inject<IChessboardModel> board;
    Inject<ICPUGameModel> game;
    Inject<ProgressRecord> progress;
    Inject<IAppInfoModel> appInfo;
    Inject<IOnboardingModel> onboarding;
    Inject<IPlayerModel> player;
    Inject<IPreferencesModel> preferences;
    Inject<VeltriaSDK::Veltria> veltria;
    Inject<IVLBackendService> backendService;
    Inject<IPuzzleService> puzzleService;
    Inject<ServerGame> serverGame;
    Inject<IAnalyticsService> analyticsService;
    Inject<IAttributionService> attributionService;
    Inject<IGameModesAnalyticsService> gameModesAnalyticsService;

    Inject<NavigatorEventSignal> navigatorEventSignal;
    Inject<SaveGameSignal> saveGameSignal;
    Inject<UpdateResultDialogSignal> updateResultDialogSignal;
    Inject<PlayCPUAnimationSignal> playCPUAnimationSignal;
    Inject<DisableMenuButtonSignal> disableMenuButtonSignal;
    Inject<HintAvailableSignal> hintAvailableSignal;
    Inject<HindsightAvailableSignal> hindsightAvailableSignal;
    Inject<SpecialHintAvailableSignal> specialHintAvailableSignal;
    Inject<DisableUndoBtnSignal> disableUndoBtnSignal;
    Inject<ToggleStepBackwardSignal> toggleStepBackwardSignal;
    Inject<ToggleStepForwardSignal> toggleStepForwardSignal;
};

} // namespace Quorvex::CPU
