/*
 * Turns the player's input during a match into board state, backend calls and events for the
 * chessboard. The commands do nothing without a running match, and most of them end by dispatching
 * a `ChessboardEvent`. Those events carry no data, so what they refer to is written to the board
 * first.
 */
#include "contracts/economy/StoreSignals.h"
#include "contracts/models/IPreferencesModel.h"
#include "core/Log.h"
#include "features/multiplayer/MatchCommand.h"
#include "wire/Items.h"

namespace Quorvex::Multiplayer {
namespace {

struct BoardInputCommand : MatchCommand {
    Inject<ChessboardEventSignal> chessboardEventSignal;
};

struct ChessboardSquareClickedCommand : BoardInputCommand {
    void Execute(FileRank square) {
        if (!IsRunning()) return Log::Info("ChessboardSquareClickedCommand: called on a null challengeId");
        // A click off the board leaves the earlier `clickedSquare` in place.
        if (!square.IsOnBoard()) return chessboardEventSignal->Dispatch(ChessboardEvent::OFFBOARD_CLICKED);
        // Has to be stored before the dispatch, as listeners can learn the square only from the
        // board.
        board->clickedSquare = square;
        chessboardEventSignal->Dispatch(ChessboardEvent::SQUARE_CLICKED);
    }
};

struct ChessboardPromoCommand : BoardInputCommand {
    void Execute(const std::string& pieceName) {
        if (!IsRunning()) return;
        board->selectedPromo = pieceName;
        chessboardEventSignal->Dispatch(ChessboardEvent::PROMO_SELECTED);
    }
};

/// Sends the player's move. It counts, and the clocks swap, when it comes back as PLAYER_MOVE_COMPLETE.
struct PlayerTurnCommand : BoardInputCommand {
    Routine Execute(PlayerTurnVO turn) {
        if (!IsRunning()) co_return;
        // Against a bot there is no result to wait for, so the undo below applies only to games
        // between players.
        if (match->isBotMatch()) co_return backendService->BotMatchTakeTurn(turn, false);

        const BackendResult result = co_await backendService->PlayerTurn(turn);
        // A failed send takes the move back on the board. A canceled one does not, and after the
        // wait the match may be over, leaving no move to undo.
        if (result != BackendResult::SUCCESS && result != BackendResult::CANCELED && IsRunning())
            chessboardEventSignal->Dispatch(ChessboardEvent::MOVE_UNDO);
    }
};

struct SafeMoveCommand : BoardInputCommand {
    Inject<UpdateSafeMoveCountSignal> updateSafeMoveCountSignal;
    Inject<ConsumeVirtualGoodSignal> consumeVirtualGoodSignal;

    // Confirming costs nothing; taking the move back is what uses up a safe move.
    void Execute(bool confirm) {
        if (!IsRunning() || board->currentState != CCS::SafeMoveDialog || board->isEnding) return;
        if (confirm) return chessboardEventSignal->Dispatch(ChessboardEvent::MOVE_CONFIRMED);

        chessboardEventSignal->Dispatch(ChessboardEvent::MOVE_UNDO);
        // The remaining count is worked out here because the item is consumed only at the end.
        // With one left this gives 0, which also switches safe mode off.
        const int left = playerModel->PowerUpSafeMoveCount() - 1;
        updateSafeMoveCountSignal->Dispatch(left);
        if (left <= 0) board->inSafeMode = false;
        consumeVirtualGoodSignal->Dispatch(Wire::Item::PowerUpSafeMove, 1);
    }
};

struct ToggleSafeModeCommand : MatchCommand {
    Inject<IPreferencesModel> preferencesModel;
    Inject<UpdateSafeMoveStateSignal> updateSafeMoveStateSignal;

    void Execute() {
        if (!IsRunning()) return;
        // The assignment runs from right to left: the board's flag flips first, and the preference
        // receives the new value, so both agree.
        preferencesModel->isSafeMoveOn = board->inSafeMode = !board->inSafeMode;
        updateSafeMoveStateSignal->Dispatch(board->inSafeMode);
    }
};

} // namespace

void BindMoveCommands(Injector& injector) {
    injector.BindCommand<SquareClickedSignal, ChessboardSquareClickedCommand>();
    injector.BindCommand<PromoSelectedSignal, ChessboardPromoCommand>();
    injector.BindCommand<BackendPlayerTurnSignal, PlayerTurnCommand>();
    injector.BindCommand<SafeMoveSignal, SafeMoveCommand>();
    injector.BindCommand<ToggleSafeModeSignal, ToggleSafeModeCommand>();
}

} // namespace Quorvex::Multiplayer
