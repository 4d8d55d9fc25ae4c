#pragma once

#include "contracts/chess/AiRecords.h"
#include "contracts/chess/ChessRecords.h"
#include "contracts/chess/SpecialHintVO.h"
#include "contracts/multiplayer/ChessboardEvent.h"
#include "contracts/multiplayer/MultiplayerSignals.h"
#include "features/multiplayer/GameRecords.h"

// What passes between the online game's logic and its screen. The computer game's namesakes are different types.
namespace Quorvex::Multiplayer {

// Requests: each runs a command.
struct SquareClickedSignal : Signal<FileRank> {};    ///< File -1 is a click outside the board.
struct PromoSelectedSignal : Signal<std::string> {}; ///< The piece's letter.
struct SafeMoveSignal : Signal<bool> {};             ///< True confirms, false takes back.
struct ToggleSafeModeSignal : Signal<> {};
struct BackendPlayerTurnSignal : Signal<PlayerTurnVO> {};
struct OfferDrawSignal : Signal<std::string> {}; ///< An OfferDrawStatus.
struct ClaimFiftyMoveDrawSignal : Signal<> {};
struct ClaimThreefoldRepeatDrawSignal : Signal<> {};
struct AiTurnSignal : Signal<> {};
struct GetHintSignal : Signal<bool> {}; ///< True for a move to play, false to rate the player's last move.
struct AnalyseMoveSignal : Signal<AnalyseMoveParameters> {};
struct RenderMoveAnalysisSignal : Signal<std::vector<MoveAnalysis>> {}; ///< Shows the position after these moves.

// The board.
struct SetupChessboardSignal : Signal<SetupChessboardVO> {};
struct UpdateChessboardSignal : Signal<ChessGrid> {};
struct UpdateMoveForResumeSignal : Signal<MoveVO, bool> {}; ///< The move, and whether it was the player's.
struct UpdatePlayerMoveSignal : Signal<MoveVO> {};
struct UpdateOpponentMoveSignal : Signal<MoveVO> {}; ///< To be answered with OPPONENT_MOVE_RENDER_COMPLETED.
struct UpdatePlayerPrePromoMoveSignal : Signal<MoveVO> {};
struct UpdatePromoSignal : Signal<MoveVO> {};
struct UpdatePromoDialogSignal : Signal<ChessColor> {};
struct AutoQueenPromoSignal : Signal<ChessColor> {}; ///< To be answered with PromoSelectedSignal.
struct UpdateKingCheckIndicatorSignal : Signal<MoveVO> {};
struct ShowPossibleMovesSignal : Signal<FileRank, std::vector<ChessSquare>> {};
struct HidePossibleMovesSignal : Signal<> {};
struct ShowPlayerToIndicatorSignal : Signal<ChessSquare> {};
struct HidePlayerFromIndicatorSignal : Signal<> {};
struct HidePlayerToIndicatorSignal : Signal<> {};
struct TurnSwapSignal : Signal<bool> {};                      ///< It is the player's turn.
struct UpdateResultDialogSignal : Signal<ResultsVO, bool> {}; ///< The results, and whether it was speed chess.
struct BotMatchResultSignal : Signal<bool, bool> {};          ///< It was a bot match; the player won.

// The clocks. Times are milliseconds.
struct RunTimeControlSignal : Signal<RunTimeControlVO> {}; ///< Starts the clocks, in place of any that run.
struct InitTimersSignal : Signal<InitTimerVO> {};
struct UpdatePlayerTimerSignal : Signal<std::int64_t> {};
struct TakeTurnSwapTimeControlSignal : Signal<> {};
struct ReceiveTurnSwapTimeControlSignal : Signal<> {};
struct ShowTimeIncrementSignal : Signal<bool> {}; ///< True for the player's clock.
struct PlayerMoveTimeoutSignal : Signal<> {};     ///< The player has 30 seconds left to move, or resigns.

// The aids.
struct RenderHintSignal : Signal<HintVO> {};
struct HintFailedSignal : Signal<> {}; ///< In place of RenderHintSignal: the player must not pay for this hint.
struct HintAvailableSignal : Signal<bool> {};
struct HindsightAvailableSignal : Signal<bool> {};
struct FreeHintAvailableSignal : Signal<bool> {};
struct SpecialHintAvailableSignal : Signal<bool> {};
struct SetupSpecialHintSignal : Signal<SpecialHintVO> {};
struct UpdateHintCountSignal : Signal<int> {};
struct UpdateHindsightCountSignal : Signal<int> {};
struct UpdateSafeMoveCountSignal : Signal<int> {};
struct UpdateSafeMoveStateSignal : Signal<bool> {};
struct DisableUndoBtnSignal : Signal<bool> {};

// The analysis. Each signal begins with the challenge id.
/// Comes twice a move: at once with the move alone and no tally, then with the engine's verdict.
struct MoveAnalysiedSignal : Signal<std::string, MoveAnalysis, std::optional<MatchAnalysis>> {};
struct UpdateAnalysedMoveAdvantageSignal : Signal<std::string, MoveAnalysis> {}; ///< For the move before the newest.

} // namespace Quorvex::Multiplayer
