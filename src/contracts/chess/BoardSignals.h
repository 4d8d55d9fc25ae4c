#pragma once

#include "contracts/chess/ChessRecords.h"
#include "contracts/chess/SpecialHintVO.h"
#include "core/Signal.h"

#include <string>
#include <vector>

namespace Quorvex {

/// The signals by which a game's logic and its screen speak, alike in the game against the computer and the online
/// game. Each game has a set of its own, `Game` (`struct ComputerBoard : BoardSignals<ComputerBoard> {}`), and names
/// its members in its namespace: a signal is one object for all who inject its type, so a move of one game must never
/// reach the other's board. The signals whose payloads differ, such as the set-up and the results, each game declares
/// itself.
template <class Game>
struct BoardSignals {
    // Requests: each runs a command.
    struct SquareClickedSignal : Signal<FileRank> {};    ///< File -1 is a click outside the board.
    struct PromoSelectedSignal : Signal<std::string> {}; ///< The piece's letter.
    struct SafeMoveSignal : Signal<bool> {};             ///< True confirms, false takes back.
    struct ToggleSafeModeSignal : Signal<> {};
    struct AiTurnSignal : Signal<> {};
    struct GetHintSignal : Signal<bool> {}; ///< True for a move to play, false to rate the player's last move.

    // The board.
    struct UpdateChessboardSignal : Signal<ChessGrid> {};
    struct UpdateMoveForResumeSignal : Signal<MoveVO, bool> {}; ///< The move, and whether it was the player's.
    struct UpdatePlayerMoveSignal : Signal<MoveVO> {};
    struct UpdateOpponentMoveSignal : Signal<MoveVO> {}; ///< To be answered with OPPONENT_MOVE_RENDER_COMPLETED.
    struct UpdatePlayerPrePromoMoveSignal : Signal<MoveVO> {};
    struct UpdatePromoSignal : Signal<MoveVO> {};
    struct UpdatePromoDialogSignal : Signal<ChessColor> {};
    struct AutoQueenPromoSignal : Signal<ChessColor> {}; ///< To be answered with PromoSelectedSignal.
    struct ShowPossibleMovesSignal : Signal<FileRank, std::vector<ChessSquare>> {};
    struct HidePossibleMovesSignal : Signal<> {};
    struct ShowPlayerToIndicatorSignal : Signal<ChessSquare> {};
    struct HidePlayerFromIndicatorSignal : Signal<> {};
    struct HidePlayerToIndicatorSignal : Signal<> {};
    struct EnablePlayerTurnInteractionSignal : Signal<> {};
    struct EnableOpponentTurnInteractionSignal : Signal<> {};
    struct TurnSwapSignal : Signal<bool> {}; ///< It is the player's turn.

    // The clocks.
    struct TakeTurnSwapTimeControlSignal : Signal<> {};
    struct ReceiveTurnSwapTimeControlSignal : Signal<> {};
    struct StopTimersSignal : Signal<> {};

    // The aids.
    struct RenderHintSignal : Signal<HintVO> {};
    struct HintFailedSignal : Signal<> {}; ///< In place of RenderHintSignal: the player must not pay for this hint.
    struct CancelHintSingal : Signal<> {};
    struct HintAvailableSignal : Signal<bool> {};
    struct HindsightAvailableSignal : Signal<bool> {};
    struct SpecialHintAvailableSignal : Signal<bool> {};
    struct SetupSpecialHintSignal : Signal<SpecialHintVO> {};
    // Sent as a game is drawn. The aids bar shows no count of hints or hindsights, so nothing listens to these two.
    struct UpdateHintCountSignal : Signal<int> {};
    struct UpdateHindsightCountSignal : Signal<int> {}; ///< Nothing listens to it either: see above.
    struct UpdateSafeMoveCountSignal : Signal<int> {};
    struct UpdateSafeMoveStateSignal : Signal<bool> {};
    struct DisableUndoBtnSignal : Signal<bool> {};
};

} // namespace Quorvex
