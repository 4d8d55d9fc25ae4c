/*
 * Gets a computer game under way, whether fresh, resumed or scripted. The tutorial raises its flag
 * and dispatches the ordinary start signal, so a single command chooses between resuming and
 * starting. Both paths fill or keep the board model before they dispatch GAME_STARTED.
 */
#include "contracts/analytics/IAnalyticsService.h"
#include "contracts/analytics/IAttributionService.h"
#include "contracts/cpu/ICPUGameModel.h"
#include "contracts/cpu/IOnboardingModel.h"
#include "contracts/models/IAppInfoModel.h"
#include "contracts/models/IPreferencesModel.h"
#include "contracts/models/ISettingsModel.h"
#include "contracts/navigation/NavigatorSignals.h"
#include "core/Command.h"
#include "core/Random.h"
#include "features/cpu/GameSignals.h"
#include "features/cpu/model/IChessboardModel.h"
#include "features/cpu/states/ServerGame.h"

namespace Quorvex::CPU {
namespace {

/// Starts a new game, or resumes the one in progress by replaying its moves.
struct StartCPUGameCommand : Command {
    Inject<IChessboardModel> board;
    Inject<ICPUGameModel> game;
    Inject<IAppInfoModel> appInfo;
    Inject<IOnboardingModel> onboarding;
    Inject<IPreferencesModel> preferences;
    Inject<ISettingsModel> settings;
    Inject<IAnalyticsService> analyticsService;
    Inject<IAttributionService> attributionService;
    Inject<ChessboardEventSignal> chessboardEventSignal;
    Inject<ServerGame> serverGame;

    void Execute(bool powerModeEnabled) {
        appInfo->gameMode = GameMode::CPU;
        // The tutorial takes a new board even when a saved game is in progress.
        if (game->inProgress && !onboarding->isOnboardingInProgress)
            Resume();
        else
            StartNewGame(powerModeEnabled);

        preferences->isLobbyLoadedFirstTime = true;
        analyticsService->ScreenVisit(AnalyticsScreen::computer_match);
        appInfo->rvWatchedInGameLoop = false;
    }

    // Touches only the passing state of the board; colours and move list stay, since the game is
    // rebuilt from them.
    void Resume() const {
        board->currentState = board->previousState = CCS::Default;
        // While this is set, SaveGameCommand refuses to save, so a game resumed after a puzzle
        // would be lost.
        board->isPuzzleLastCpuGamePlayed = false;
        board->oldPlayerScore = board->oldOpponentScore = 0;
        chessboardEventSignal->Dispatch(ChessboardEvent::GAME_STARTED);
    }

    void StartNewGame(bool powerModeEnabled) const {
        // The tutorial's script opens with e2 to e4, so the player must be white there.
        const bool isPlayerWhite = onboarding->isOnboardingInProgress || Random::Range(0, 2) == 1;
        // Replaces the whole model with defaults, so it has to precede the assignments below; it
        // also clears the puzzle flag and the old moves.
        board->Reset();
        board->playerColor = isPlayerWhite ? ChessColor::WHITE : ChessColor::BLACK;
        board->opponentColor = Opposite(board->playerColor);
        board->powerMode = powerModeEnabled;
        board->freeHints = powerModeEnabled ? settings->powerModeFreeHints : 0;
        chessboardEventSignal->Dispatch(ChessboardEvent::GAME_STARTED);
        // The first game pays its own reward.
        if (!onboarding->isOnboardingInProgress) serverGame->Open();

        // Counts before it sends: with a stored count of 0, the first game is tracked as 1.
        attributionService->TrackLimitedEvent(AnalyticsEventId::game_started, ++preferences->gameStartCount);
        analyticsService->Event(AnalyticsEventId::cpu_game_begun);
        analyticsService->Event(AnalyticsEventId::game_begun, AnalyticsContext::cpu);
    }
};

/// Starts the scripted first game.
struct StartOnboardingCommand : Command {
    Inject<ICPUGameModel> game;
    Inject<IOnboardingModel> onboarding;
    Inject<StartCPUGameSignal> startCPUGameSignal;
    Inject<NavigatorEventSignal> navigatorEventSignal;
    Inject<UpdateGameInfoSignal> updateGameInfoSignal;

    void Execute() {
        // Must be set before the start signal, whose command reads it to skip the resume, pick
        // white and leave the server game unopened.
        onboarding->isOnboardingInProgress = true;
        startCPUGameSignal->Dispatch(false);
        navigatorEventSignal->Dispatch(NavigatorEvent::SHOW_ONBOARDING);
        updateGameInfoSignal->Dispatch({.cpuStrength = game->cpuStrength, .isOnboarding = true});
    }
};

/// Sets the position from which games begin until the lobby is next loaded.
struct DevFenChangedCommand : Command {
    Inject<ICPUGameModel> game;

    // An empty text clears the position instead of storing an empty one.
    void Execute(const std::string& fen) { game->devFen = fen.empty() ? std::nullopt : std::optional(fen); }
};

} // namespace

void BindStartCommands(Injector& injector) {
    injector.BindCommand<StartCPUGameSignal, StartCPUGameCommand>();
    injector.BindCommand<StartOnboardingSignal, StartOnboardingCommand>();
    injector.BindCommand<DevFenValueChangedSignal, DevFenChangedCommand>();
}

} // namespace Quorvex::CPU
