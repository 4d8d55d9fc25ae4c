#pragma once

#include "contracts/chess/BoardSignals.h"
#include "contracts/cpu/CPUResultSignals.h"
#include "contracts/cpu/CPUSignals.h"
#include "contracts/cpu/ChessboardEvent.h"
#include "features/cpu/model/GameRecords.h"

// What passes between the computer game's logic and its screen. The online game's namesakes are different types.
namespace Quorvex::CPU {

/// This game's set of the signals that both games have, by their names.
struct ComputerBoard : BoardSignals<ComputerBoard> {};
using SquareClickedSignal = ComputerBoard::SquareClickedSignal;
using PromoSelectedSignal = ComputerBoard::PromoSelectedSignal;
using SafeMoveSignal = ComputerBoard::SafeMoveSignal;
using ToggleSafeModeSignal = ComputerBoard::ToggleSafeModeSignal;
using AiTurnSignal = ComputerBoard::AiTurnSignal;
using GetHintSignal = ComputerBoard::GetHintSignal;
using UpdateChessboardSignal = ComputerBoard::UpdateChessboardSignal;
using UpdateMoveForResumeSignal = ComputerBoard::UpdateMoveForResumeSignal;
using UpdatePlayerMoveSignal = ComputerBoard::UpdatePlayerMoveSignal;
using UpdateOpponentMoveSignal = ComputerBoard::UpdateOpponentMoveSignal;
using UpdatePlayerPrePromoMoveSignal = ComputerBoard::UpdatePlayerPrePromoMoveSignal;
using UpdatePromoSignal = ComputerBoard::UpdatePromoSignal;
using UpdatePromoDialogSignal = ComputerBoard::UpdatePromoDialogSignal;
using AutoQueenPromoSignal = ComputerBoard::AutoQueenPromoSignal;
using ShowPossibleMovesSignal = ComputerBoard::ShowPossibleMovesSignal;
using HidePossibleMovesSignal = ComputerBoard::HidePossibleMovesSignal;
using ShowPlayerToIndicatorSignal = ComputerBoard::ShowPlayerToIndicatorSignal;
using HidePlayerFromIndicatorSignal = ComputerBoard::HidePlayerFromIndicatorSignal;
using HidePlayerToIndicatorSignal = ComputerBoard::HidePlayerToIndicatorSignal;
using EnablePlayerTurnInteractionSignal = ComputerBoard::EnablePlayerTurnInteractionSignal;
using EnableOpponentTurnInteractionSignal = ComputerBoard::EnableOpponentTurnInteractionSignal;
using TurnSwapSignal = ComputerBoard::TurnSwapSignal;
using TakeTurnSwapTimeControlSignal = ComputerBoard::TakeTurnSwapTimeControlSignal;
using ReceiveTurnSwapTimeControlSignal = ComputerBoard::ReceiveTurnSwapTimeControlSignal;
using StopTimersSignal = ComputerBoard::StopTimersSignal;
using RenderHintSignal = ComputerBoard::RenderHintSignal;
using HintFailedSignal = ComputerBoard::HintFailedSignal;
using CancelHintSingal = ComputerBoard::CancelHintSingal;
using HintAvailableSignal = ComputerBoard::HintAvailableSignal;
using HindsightAvailableSignal = ComputerBoard::HindsightAvailableSignal;
using SpecialHintAvailableSignal = ComputerBoard::SpecialHintAvailableSignal;
using SetupSpecialHintSignal = ComputerBoard::SetupSpecialHintSignal;
using UpdateHintCountSignal = ComputerBoard::UpdateHintCountSignal;
using UpdateHindsightCountSignal = ComputerBoard::UpdateHindsightCountSignal;
using UpdateSafeMoveCountSignal = ComputerBoard::UpdateSafeMoveCountSignal;
using UpdateSafeMoveStateSignal = ComputerBoard::UpdateSafeMoveStateSignal;
using DisableUndoBtnSignal = ComputerBoard::DisableUndoBtnSignal;

// Requests: each runs a command.
struct ResignSignal : Signal<> {};
struct StepSignal : Signal<bool> {}; ///< Forward.
struct DevFenValueChangedSignal : Signal<std::string> {};
struct OnboardingTooltipSignal : Signal<MoveVO> {};

/// The position has been left (ended, replayed or reset): what was still being worked out for it is dropped.
struct PositionAbandonedSignal : Signal<> {};

// The board.
struct SetupChessboardSignal : Signal<SetupChessboardVO> {};
struct UpdateGameInfoSignal : Signal<GameInfoVO> {};
struct ShowPlayerFromIndicatorSignal : Signal<ChessSquare> {};
struct RollBackMoveSignal : Signal<FileRank, FileRank> {};
struct UpdatePuzzleMoveSignal : Signal<MoveVO, bool> {}; ///< The player's move, and whether it was right.
struct DisablePlayerTurnInteractionSignal : Signal<> {};
struct DisableMenuButtonSignal : Signal<> {};
struct UpdateResultDialogSignal : Signal<ResultsVO> {};
struct UpdateMirrorResultDialogSignal : Signal<ResultsVO> {};

// The clock.
struct InitInfiniteTimersSignal : Signal<bool> {}; ///< It is the player's turn.

// The aids.
struct ToggleStepForwardSignal : Signal<bool> {};
struct ToggleStepBackwardSignal : Signal<bool> {};

// The tooltips shown at a device's first captures.
struct ShowStrengthOnboardingTooltipSignal : Signal<bool> {};
struct ShowCoachOnboardingTooltipSignal : Signal<bool> {};

} // namespace Quorvex::CPU
