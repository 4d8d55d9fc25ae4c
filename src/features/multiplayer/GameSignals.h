#pragma once

#include "contracts/chess/AiRecords.h"
#include "contracts/multiplayer/ChessboardEvent.h"
#include "contracts/multiplayer/MultiplayerSignals.h"
#include "features/multiplayer/GameRecords.h"

// What passes between the online game's logic and its screen. The computer game's namesakes are different types.
namespace Quorvex::Multiplayer {

// The rest of the signals that both games have (`OnlineBoard`).
using SquareClickedSignal = OnlineBoard::SquareClickedSignal;
using PromoSelectedSignal = OnlineBoard::PromoSelectedSignal;
using SafeMoveSignal = OnlineBoard::SafeMoveSignal;
using ToggleSafeModeSignal = OnlineBoard::ToggleSafeModeSignal;
using AiTurnSignal = OnlineBoard::AiTurnSignal;
using GetHintSignal = OnlineBoard::GetHintSignal;
using UpdateChessboardSignal = OnlineBoard::UpdateChessboardSignal;
using UpdateMoveForResumeSignal = OnlineBoard::UpdateMoveForResumeSignal;
using UpdatePlayerMoveSignal = OnlineBoard::UpdatePlayerMoveSignal;
using UpdateOpponentMoveSignal = OnlineBoard::UpdateOpponentMoveSignal;
using UpdatePlayerPrePromoMoveSignal = OnlineBoard::UpdatePlayerPrePromoMoveSignal;
using UpdatePromoSignal = OnlineBoard::UpdatePromoSignal;
using UpdatePromoDialogSignal = OnlineBoard::UpdatePromoDialogSignal;
using AutoQueenPromoSignal = OnlineBoard::AutoQueenPromoSignal;
using ShowPossibleMovesSignal = OnlineBoard::ShowPossibleMovesSignal;
using HidePossibleMovesSignal = OnlineBoard::HidePossibleMovesSignal;
using ShowPlayerToIndicatorSignal = OnlineBoard::ShowPlayerToIndicatorSignal;
using HidePlayerFromIndicatorSignal = OnlineBoard::HidePlayerFromIndicatorSignal;
using HidePlayerToIndicatorSignal = OnlineBoard::HidePlayerToIndicatorSignal;
using TurnSwapSignal = OnlineBoard::TurnSwapSignal;
using TakeTurnSwapTimeControlSignal = OnlineBoard::TakeTurnSwapTimeControlSignal;
using ReceiveTurnSwapTimeControlSignal = OnlineBoard::ReceiveTurnSwapTimeControlSignal;
using RenderHintSignal = OnlineBoard::RenderHintSignal;
using HintFailedSignal = OnlineBoard::HintFailedSignal;
using HintAvailableSignal = OnlineBoard::HintAvailableSignal;
using HindsightAvailableSignal = OnlineBoard::HindsightAvailableSignal;
using SpecialHintAvailableSignal = OnlineBoard::SpecialHintAvailableSignal;
using SetupSpecialHintSignal = OnlineBoard::SetupSpecialHintSignal;
using UpdateHintCountSignal = OnlineBoard::UpdateHintCountSignal;
using UpdateHindsightCountSignal = OnlineBoard::UpdateHindsightCountSignal;
using UpdateSafeMoveCountSignal = OnlineBoard::UpdateSafeMoveCountSignal;
using UpdateSafeMoveStateSignal = OnlineBoard::UpdateSafeMoveStateSignal;
using DisableUndoBtnSignal = OnlineBoard::DisableUndoBtnSignal;

// Requests: each runs a command.
struct BackendPlayerTurnSignal : Signal<PlayerTurnVO> {};
struct OfferDrawSignal : Signal<std::string> {}; ///< An OfferDrawStatus.
struct ClaimFiftyMoveDrawSignal : Signal<> {};
struct ClaimThreefoldRepeatDrawSignal : Signal<> {};
struct AnalyseMoveSignal : Signal<AnalyseMoveParameters> {};
struct RenderMoveAnalysisSignal : Signal<std::vector<MoveAnalysis>> {}; ///< Shows the position after these moves.

// The board.
struct SetupChessboardSignal : Signal<SetupChessboardVO> {};
struct UpdateKingCheckIndicatorSignal : Signal<MoveVO> {};
struct UpdateResultDialogSignal : Signal<ResultsVO, bool> {}; ///< The results, and whether it was speed chess.
struct BotMatchResultSignal : Signal<bool, bool> {};          ///< It was a bot match; the player won.

// The clocks. Times are milliseconds.
struct RunTimeControlSignal : Signal<RunTimeControlVO> {}; ///< Starts the clocks, in place of any that run.
struct InitTimersSignal : Signal<InitTimerVO> {};
struct UpdatePlayerTimerSignal : Signal<std::int64_t> {};
struct ShowTimeIncrementSignal : Signal<bool> {}; ///< True for the player's clock.
struct PlayerMoveTimeoutSignal : Signal<> {};     ///< The player has 30 seconds left to move, or resigns.

// The aids.
struct FreeHintAvailableSignal : Signal<bool> {};

// The analysis. Each signal begins with the challenge id.
/// Comes twice a move: at once with the move alone and no tally, then with the engine's verdict.
struct MoveAnalysiedSignal : Signal<std::string, MoveAnalysis, std::optional<MatchAnalysis>> {};
struct UpdateAnalysedMoveAdvantageSignal : Signal<std::string, MoveAnalysis> {}; ///< For the move before the newest.

} // namespace Quorvex::Multiplayer
