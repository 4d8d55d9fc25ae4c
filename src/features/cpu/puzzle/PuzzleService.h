#pragma once

#include "contracts/analytics/IAnalyticsService.h"
#include "contracts/backend/IVLBackendService.h"
#include "contracts/cpu/ChessboardEvent.h"
#include "contracts/cpu/ICPUGameModel.h"
#include "contracts/cpu/IPuzzleService.h"
#include "contracts/models/IAppInfoModel.h"
#include "contracts/models/IPlayerModel.h"
#include "contracts/models/ISettingsModel.h"
#include "contracts/navigation/NavigatorSignals.h"
#include "contracts/settings/IAudioService.h"
#include "core/Injector.h"
#include "features/cpu/GameSignals.h"
#include "features/cpu/model/IChessboardModel.h"

namespace Quorvex {

/// Comes just before the result dialog is shown, with the coins that the backend credited.
struct PuzzleSolvedSignal : Signal<int> {};

/// Sets the player's puzzle up on the computer game's board and hands out its moves one by one.
class PuzzleService : public IPuzzleService, public Owner {
public:
    void StartPuzzle() override;
    void EndPuzzle() override;
    std::optional<std::string> GetCurrentMove() const override;
    void NextMove() override { ++currentMoveIndex; }
    void ClosePuzzle() override;

private:
    void ShowResult(BackendResult result);
    void RestoreMusic();

    /// A copy, because new player data may bring the next puzzle while this one is being played.
    std::vector<std::string> moves;
    std::size_t currentMoveIndex = 0;
    double puzzleStartTime = 0;
    bool puzzleSolved = false;

    Inject<CPU::IChessboardModel> board;
    Inject<CPU::ICPUGameModel> game;
    Inject<IAppInfoModel> appInfo;
    Inject<IPlayerModel> player;
    Inject<ISettingsModel> settings;
    Inject<IAnalyticsService> analyticsService;
    Inject<IAudioService> audioService;
    Inject<IVLBackendService> backendService;
    Inject<CPU::ChessboardEventSignal> chessboardEventSignal;
    Inject<CPU::PositionAbandonedSignal> positionAbandonedSignal;
    Inject<NavigatorEventSignal> navigatorEventSignal;
    Inject<PuzzleSolvedSignal> puzzleSolvedSignal;
    Inject<PuzzleClosedSignal> puzzleClosedSignal;
};

} // namespace Quorvex
