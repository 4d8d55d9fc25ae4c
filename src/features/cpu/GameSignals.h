#pragma once

#include "contracts/chess/ChessRecords.h"
#include "contracts/chess/SpecialHintVO.h"
#include "contracts/cpu/CPUResultSignals.h"
#include "contracts/cpu/CPUSignals.h"
#include "contracts/cpu/ChessboardEvent.h"
#include "features/cpu/model/GameRecords.h"

// What passes between the computer game's logic and its screen. The online game's namesakes are different types.
namespace Quorvex::CPU {

// Requests: each runs a command.
struct AiTurnSignal : Signal<> {};
struct SquareClickedSignal : Signal<FileRank> {};    ///< File -1 is a click outside the board.
struct PromoSelectedSignal : Signal<std::string> {}; ///< The piece's letter.
struct ResignSignal : Signal<> {};
struct GetHintSignal : Signal<bool> {};  ///< True for a move to play, false to rate the player's last move.
struct SafeMoveSignal : Signal<bool> {}; ///< True confirms, false takes back.
struct ToggleSafeModeSignal : Signal<> {};
struct StepSignal : Signal<bool> {}; ///< Forward.
struct DevFenValueChangedSignal : Signal<std::string> {};
struct OnboardingTooltipSignal : Signal<MoveVO> {};

/// The position has been left (ended, replayed or reset): what was still being worked out for it is dropped.
struct PositionAbandonedSignal : Signal<> {};

// The board.
struct SetupChessboardSignal : Signal<SetupChessboardVO> {};
struct UpdateChessboardSignal : Signal<ChessGrid> {};
struct UpdateGameInfoSignal : Signal<GameInfoVO> {};
struct UpdateMoveForResumeSignal : Signal<MoveVO, bool> {}; ///< The move, and whether it was the player's.
struct UpdatePlayerMoveSignal : Signal<MoveVO> {};
struct UpdateOpponentMoveSignal : Signal<MoveVO> {};
struct UpdatePlayerPrePromoMoveSignal : Signal<MoveVO> {};
struct UpdatePromoSignal : Signal<MoveVO> {};
struct UpdatePromoDialogSignal : Signal<ChessColor> {};
struct AutoQueenPromoSignal : Signal<ChessColor> {};
struct ShowPossibleMovesSignal : Signal<FileRank, std::vector<ChessSquare>> {};
struct HidePossibleMovesSignal : Signal<> {};
struct ShowPlayerFromIndicatorSignal : Signal<ChessSquare> {};
struct ShowPlayerToIndicatorSignal : Signal<ChessSquare> {};
struct HidePlayerFromIndicatorSignal : Signal<> {};
struct HidePlayerToIndicatorSignal : Signal<> {};
struct RollBackMoveSignal : Signal<FileRank, FileRank> {};
struct UpdatePuzzleMoveSignal : Signal<MoveVO, bool> {}; ///< The player's move, and whether it was right.
struct EnablePlayerTurnInteractionSignal : Signal<> {};
struct EnableOpponentTurnInteractionSignal : Signal<> {};
struct DisablePlayerTurnInteractionSignal : Signal<> {};
struct TurnSwapSignal : Signal<bool> {}; ///< It is the player's turn.
struct DisableMenuButtonSignal : Signal<> {};
struct UpdateResultDialogSignal : Signal<ResultsVO> {};
struct UpdateMirrorResultDialogSignal : Signal<ResultsVO> {};

// The clock.
struct InitInfiniteTimersSignal : Signal<bool> {}; ///< It is the player's turn.
struct TakeTurnSwapTimeControlSignal : Signal<> {};
struct ReceiveTurnSwapTimeControlSignal : Signal<> {};
struct StopTimersSignal : Signal<> {};
struct PauseTimersSignal : Signal<> {};
struct ResumeTimersSignal : Signal<> {};

// The aids.
struct RenderHintSignal : Signal<HintVO> {};
struct HintFailedSignal : Signal<> {}; ///< In place of RenderHintSignal: the player must not pay for this hint.
struct CancelHintSingal : Signal<> {};
struct HintAvailableSignal : Signal<bool> {};
struct HindsightAvailableSignal : Signal<bool> {};
struct UpdateHintCountSignal : Signal<int> {};
struct UpdateHindsightCountSignal : Signal<int> {};
struct UpdateSafeMoveCountSignal : Signal<int> {};
struct UpdateSafeMoveStateSignal : Signal<bool> {};
struct DisableUndoBtnSignal : Signal<bool> {};
struct SetupSpecialHintSignal : Signal<SpecialHintVO> {};
struct SpecialHintAvailableSignal : Signal<bool> {};
struct ToggleStepForwardSignal : Signal<bool> {};
struct ToggleStepBackwardSignal : Signal<bool> {};

// The tooltips shown at a device's first captures.
struct ShowStrengthOnboardingTooltipSignal : Signal<bool> {};
struct ShowCoachOnboardingTooltipSignal : Signal<bool> {};

} // namespace Quorvex::CPU
