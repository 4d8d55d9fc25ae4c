/*
 * Holds the commands behind the player's aids: safe moves, stepping through the game and the
 * first-capture tooltips. They share the chessboard model, changing its move lists and flags
 * directly and then telling the screen or the state machine by signal. Taking a move back and
 * stepping both set usedHelp, which marks the game as played with aid.
 */
#include "contracts/economy/StoreSignals.h"
#include "contracts/models/IPlayerModel.h"
#include "contracts/models/IPreferencesModel.h"
#include "core/Command.h"
#include "features/cpu/GameSignals.h"
#include "features/cpu/model/IChessboardModel.h"
#include "wire/Items.h"

namespace Quorvex::CPU {
namespace {

constexpr auto& SAFE_MOVE_ITEM = Wire::Item::PowerUpSafeMove;

/// While the safe-move mode is on, each move of the player waits to be confirmed or taken back.
struct ToggleSafeModeCommand : Command {
    Inject<IChessboardModel> board;
    Inject<IPreferencesModel> preferences;
    Inject<UpdateSafeMoveStateSignal> updateSafeMoveStateSignal;

    void Execute() {
        board->inSafeMode = !board->inSafeMode;
        updateSafeMoveStateSignal->Dispatch(board->inSafeMode);
        // The choice is also stored in the preferences, beyond the board model of this game.
        preferences->isSafeMoveOn = board->inSafeMode;
    }
};

/// Confirms the waiting move, or takes it back at the cost of a safe move.
struct SafeMoveCommand : Command {
    Inject<IChessboardModel> board;
    Inject<IPlayerModel> player;
    Inject<ChessboardEventSignal> chessboardEventSignal;
    Inject<StopTimersSignal> stopTimersSignal;
    Inject<UpdateSafeMoveCountSignal> updateSafeMoveCountSignal;
    Inject<ConsumeVirtualGoodSignal> consumeVirtualGoodSignal;

    void Execute(bool confirm) {
        // A confirmation that arrives in another state is dropped; otherwise it could remove a
        // move that is not waiting, or charge for nothing.
        if (board->currentState != CCS::SafeMoveDialog) return;
        if (confirm) return chessboardEventSignal->Dispatch(ChessboardEvent::MOVE_CONFIRMED);

        // Relies on the waiting move being the last in the list, which must not be empty. It is
        // removed before MOVE_UNDO goes out, so the states that handle the event see the shortened
        // list.
        board->moveList.pop_back();
        board->usedHelp = true;
        stopTimersSignal->Dispatch();
        chessboardEventSignal->Dispatch(ChessboardEvent::MOVE_UNDO);
        // The count is worked out here because the item is consumed only at the end. With one safe
        // move left, the screen is sent 0 and the mode goes off; with three, it is sent 2 and the
        // mode stays on.
        const int left = player->PowerUpSafeMoveCount() - 1;
        updateSafeMoveCountSignal->Dispatch(left);
        if (left <= 0) board->inSafeMode = false;
        consumeVirtualGoodSignal->Dispatch(SAFE_MOVE_ITEM, 1);
    }
};

/// Steps back or forward by one move of each side, and has the game replayed.
struct StepCommand : Command {
    Inject<IChessboardModel> board;
    Inject<ToggleStepForwardSignal> toggleStepForwardSignal;
    Inject<ToggleStepBackwardSignal> toggleStepBackwardSignal;
    Inject<StartCPUGameSignal> startCPUGameSignal;

    void Execute(bool stepForward) {
        if (stepForward)
            Transfer(board->trimmedMoveList, board->moveList);
        else
            Transfer(board->moveList, board->trimmedMoveList);
        // Both buttons are set from the lists as they stand after the transfer, so each is on only
        // if a whole step remains in its direction.
        toggleStepForwardSignal->Dispatch(board->trimmedMoveList.size() >= MOVES_PER_STEP);
        toggleStepBackwardSignal->Dispatch(board->moveList.size() >= MOVES_PER_STEP);
        board->usedHelp = true;
        // The board is not edited here; the restarted game has to rebuild the position from the
        // shortened or lengthened moveList.
        startCPUGameSignal->Dispatch(false);
    }

    // Moves the last step's worth from one list to the end of the other, in reverse, so
    // trimmedMoveList works as a stack. With a step of two, going back turns the moves a b c d
    // into a b and leaves d c in the trimmed list; going forward takes c and then d, restoring the
    // order.
    static void Transfer(std::vector<ChessMove>& from, std::vector<ChessMove>& to) {
        // Too short a list is left alone; without this, the iterators would run past its start and
        // the unsigned size would wrap round.
        if (from.size() < MOVES_PER_STEP) return;
        to.insert(to.end(), from.rbegin(), from.rbegin() + MOVES_PER_STEP);
        from.resize(from.size() - MOVES_PER_STEP);
    }
};

/// Points at the coach when the player first loses material, and at the move meter when he first wins some.
struct OnboardingTooltipCommand : Command {
    Inject<IChessboardModel> board;
    Inject<IPreferencesModel> preferences;
    Inject<ShowCoachOnboardingTooltipSignal> showCoachOnboardingTooltipSignal;
    Inject<ShowStrengthOnboardingTooltipSignal> showStrengthOnboardingTooltipSignal;

    void Execute(const MoveVO& move) {
        // One tooltip at most is shown per move, and the coach comes first. If both scores rise at
        // once, the strength tooltip waits for a later gain.
        if (!preferences->isCoachTooltipShown && move.opponentScore > board->oldOpponentScore) {
            showCoachOnboardingTooltipSignal->Dispatch(true);
            showStrengthOnboardingTooltipSignal->Dispatch(false);
            preferences->isCoachTooltipShown = true;
        } else if (!preferences->isStrengthTooltipShown && move.playerScore > board->oldPlayerScore) {
            showStrengthOnboardingTooltipSignal->Dispatch(true);
            showCoachOnboardingTooltipSignal->Dispatch(false);
            preferences->isStrengthTooltipShown = true;
        }
        // Stored whether or not a tooltip was shown, so the next move is compared with this one.
        // An opponent's score going 0, 3, 3 counts as a loss only at the first 3.
        board->oldOpponentScore = move.opponentScore;
        board->oldPlayerScore = move.playerScore;
    }
};

} // namespace

void BindAidCommands(Injector& injector) {
    injector.BindCommand<ToggleSafeModeSignal, ToggleSafeModeCommand>();
    injector.BindCommand<SafeMoveSignal, SafeMoveCommand>();
    injector.BindCommand<StepSignal, StepCommand>();
    injector.BindCommand<OnboardingTooltipSignal, OnboardingTooltipCommand>();
}

} // namespace Quorvex::CPU
