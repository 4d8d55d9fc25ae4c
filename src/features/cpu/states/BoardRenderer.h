#pragma once

#include "contracts/cpu/IOnboardingModel.h"
#include "contracts/models/IPlayerModel.h"
#include "contracts/models/IPreferencesModel.h"
#include "contracts/models/ISettingsModel.h"
#include "contracts/models/IStoreSettingsModel.h"
#include "contracts/navigation/NavigatorSignals.h"
#include "features/cpu/GameSignals.h"
#include "features/cpu/states/BoardMoves.h"

namespace Quorvex::CPU {

/// Tells the screen what to draw. Drawing the player's move raises `PLAYER_MOVE_COMPLETE` before it returns.
class BoardRenderer {
public:
    /// The whole screen, for the position that has just been replayed.
    void RenderNewGame();
    void RenderPlayerMove();
    void RenderPromo();
    void RenderOpponentMove();
    /// Moves the pawn up and asks for its piece; with the queen preference the screen answers at once.
    void RenderPromoChoice();

    void ShowSelection();
    void HideSelection();
    void ShowPossibleMoves();
    void HidePossibleMoves() { hidePossibleMovesSignal->Dispatch(); }
    /// In the first game, once the hand no longer points at it: the square that the selected piece must go to.
    void ShowTutorialTarget();

private:
    void RenderAids();
    SpecialHintVO GetSpecialHintVO() const;
    void CompletePlayerMove(const MoveVO& move);

    Inject<BoardMoves> moves;
    Inject<IChessboardModel> board;
    Inject<ICPUGameModel> game;
    Inject<IAppInfoModel> appInfo;
    Inject<IOnboardingModel> onboarding;
    Inject<IPlayerModel> player;
    Inject<IPreferencesModel> preferences;
    Inject<ISettingsModel> settings;
    Inject<IStoreSettingsModel> store;
    Inject<IChessService> chessService;
    Inject<IPuzzleService> puzzleService;

    Inject<NavigatorEventSignal> navigatorEventSignal;
    Inject<ChessboardEventSignal> chessboardEventSignal;
    Inject<InitInfiniteTimersSignal> initInfiniteTimersSignal;
    Inject<SetupChessboardSignal> setupChessboardSignal;
    Inject<UpdateChessboardSignal> updateChessboardSignal;
    Inject<UpdateGameInfoSignal> updateGameInfoSignal;
    Inject<UpdateMoveForResumeSignal> updateMoveForResumeSignal;
    Inject<TurnSwapSignal> turnSwapSignal;
    Inject<DisableMenuButtonSignal> disableMenuButtonSignal;

    Inject<UpdatePlayerMoveSignal> updatePlayerMoveSignal;
    Inject<UpdateOpponentMoveSignal> updateOpponentMoveSignal;
    Inject<UpdatePlayerPrePromoMoveSignal> updatePlayerPrePromoMoveSignal;
    Inject<UpdatePromoSignal> updatePromoSignal;
    Inject<UpdatePromoDialogSignal> updatePromoDialogSignal;
    Inject<AutoQueenPromoSignal> autoQueenPromoSignal;
    Inject<UpdatePuzzleMoveSignal> updatePuzzleMoveSignal;
    Inject<RollBackMoveSignal> rollBackMoveSignal;
    Inject<OnboardingTooltipSignal> onboardingTooltipSignal;

    Inject<ShowPossibleMovesSignal> showPossibleMovesSignal;
    Inject<HidePossibleMovesSignal> hidePossibleMovesSignal;
    Inject<ShowPlayerFromIndicatorSignal> showPlayerFromIndicatorSignal;
    Inject<ShowPlayerToIndicatorSignal> showPlayerToIndicatorSignal;
    Inject<HidePlayerFromIndicatorSignal> hidePlayerFromIndicatorSignal;
    Inject<HidePlayerToIndicatorSignal> hidePlayerToIndicatorSignal;

    Inject<UpdateHintCountSignal> updateHintCountSignal;
    Inject<UpdateHindsightCountSignal> updateHindsightCountSignal;
    Inject<HintAvailableSignal> hintAvailableSignal;
    Inject<HindsightAvailableSignal> hindsightAvailableSignal;
    Inject<UpdateSafeMoveStateSignal> updateSafeMoveStateSignal;
    Inject<UpdateSafeMoveCountSignal> updateSafeMoveCountSignal;
    Inject<ToggleStepBackwardSignal> toggleStepBackwardSignal;
    Inject<ToggleStepForwardSignal> toggleStepForwardSignal;
    Inject<SetupSpecialHintSignal> setupSpecialHintSignal;
};

} // namespace Quorvex::CPU
