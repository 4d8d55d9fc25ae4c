/*
 * Runs a game against the computer as a state machine whose state is kept in the board model.
 * Execute lets the current state's handler change the model and name the next state, stores it,
 * and then draws according to both the new state and the one left. A player's move goes from a
 * click to DoPlayerMove and ConfirmPlayerMove; drawing it raises PLAYER_MOVE_COMPLETE, PassTurn
 * asks the computer, and OPPONENT_MOVE_COMPLETE gives the turn back. Entering Default replays
 * `moveList`, which is how moves are taken back.
 */
#include "contracts/ads/IAdsService.h"
#include "contracts/chess/IChessAiService.h"
#include "contracts/models/IAdsSettingsModel.h"
#include "core/Command.h"
#include "features/cpu/states/BoardRenderer.h"
#include "features/cpu/states/GameEnding.h"

namespace Quorvex::CPU {
namespace {

using enum ChessboardEvent;

/// The state to enter, which may be the current one again; absent to stay without drawing anything.
using Next = std::optional<CCS>;
constexpr Next STAY;

/// The board's state machine. Entering a state may raise the next event, which a second command then handles
/// against the new state before this one returns.
class ChessboardCommand : public Command {
public:
    void Execute(ChessboardEvent event) {
        const CCS from = board->currentState;
        const Next next = HandleEvent(from, event);
        if (!next) return;
        // Stored before drawing, because drawing raises events. PLAYER_MOVE_COMPLETE, raised while
        // the player's move is drawn, is only handled in the opponent's turn; against the old
        // state it would be dropped and the computer never asked.
        board->previousState = from;
        board->currentState = *next;
        RenderDisplayOnEnter(*next, from, event);
    }

private:
    Next HandleEvent(CCS state, ChessboardEvent event) {
        switch (state) {
        case CCS::Default: return event == GAME_STARTED ? StartGame() : STAY;
        case CCS::PlayerTurn:
        case CCS::PlayerTurnPieceSelected: return InPlayerTurn(event, state == CCS::PlayerTurnPieceSelected);
        case CCS::PromoDialog: return InPromoDialog(event);
        case CCS::SafeMoveDialog: return InSafeMoveDialog(event);
        case CCS::OpponentTurn:
        case CCS::OpponentTurnPieceSelected: return InOpponentTurn(event, state == CCS::OpponentTurnPieceSelected);
        // No event leads out of here, so ending the game twice or drawing the final move cannot
        // start another turn.
        case CCS::AnnounceResults: return STAY;
        }
        return STAY;
    }

    Next InPlayerTurn(ChessboardEvent event, bool hasSelection) {
        switch (event) {
        case SQUARE_CLICKED: return hasSelection ? ClickWithPieceSelected() : SelectPiece();
        // The first game has gone on to the target square by now, and would never let the piece be selected again.
        case OFFBOARD_CLICKED: return hasSelection && !InTutorial() ? Deselect(CCS::PlayerTurn) : STAY;
        // Arrives in the player's turn, since OPPONENT_MOVE_COMPLETE changes the state before the
        // move is drawn.
        case OPPONENT_MOVE_RENDER_COMPLETED: return OpponentMoveRenderCompleted();
        case GAME_ENDED: return EndGame();
        default: return STAY;
        }
    }

    Next InPromoDialog(ChessboardEvent event) {
        switch (event) {
        case PROMO_SELECTED: return DoPlayerMove(board->selectedPromo);
        case GAME_ENDED: return EndGame();
        default: return STAY;
        }
    }

    Next InSafeMoveDialog(ChessboardEvent event) {
        switch (event) {
        case MOVE_CONFIRMED: navigatorEventSignal->Dispatch(NavigatorEvent::SHOW_CPU); return ConfirmPlayerMove();
        // Replay plays whatever the list holds, so the undone move must be off it before this
        // event comes.
        case MOVE_UNDO: return CCS::Default;
        default: return STAY;
        }
    }

    Next InOpponentTurn(ChessboardEvent event, bool hasSelection) {
        switch (event) {
        case SQUARE_CLICKED: return Preselect(hasSelection);
        case OFFBOARD_CLICKED: return hasSelection ? Deselect(CCS::OpponentTurn) : STAY;
        case PLAYER_MOVE_COMPLETE: PassTurn(); return STAY;
        case OPPONENT_MOVE_COMPLETE:
            if (board->gameEndReason != GameEndReason::NONE) return EndGame();
            // A piece selected in advance stays selected, unless PlayOpponentMove cleared its
            // square because it was captured.
            return hasSelection && board->playerFromSquare ? CCS::PlayerTurnPieceSelected : CCS::PlayerTurn;
        // A wrong puzzle move is undone from here, as ConfirmPlayerMove had passed the turn before
        // the renderer rolled the move back.
        case MOVE_UNDO: return CCS::Default;
        case GAME_ENDED: return EndGame();
        default: return STAY;
        }
    }

    /// New games, resumed games, steps and take-backs all come through here.
    Next StartGame() {
        // Releases a PassTurn that still waits for its ad in the position being replaced.
        positionAbandonedSignal->Dispatch();
        // A saved game of a single move is not worth resuming; one that was cut back to a single move goes on.
        const bool wasCutBack = board->previousState != CCS::Default || !board->trimmedMoveList.empty();
        // After a take-back, `previousState` still names the state left for Default, as Execute
        // updates it only once this returns. So a single move left by an undo in OpponentTurn is
        // kept.
        if (board->moveList.size() == 1 && !wasCutBack) board->moveList.clear();
        moves->Replay();
        chessAiService->AiMoveRequestInit();
        chessAiService->NewGame();
        game->inProgress = true;

        if (board->isPlayerTurn) return CCS::PlayerTurn;
        aiTurnSignal->Dispatch();
        return CCS::OpponentTurn;
    }

    Next SelectPiece() {
        if (!ClickedOwnPiece()) return STAY;
        board->playerFromSquare = board->clickedSquare;
        AdvanceTutorial();
        return CCS::PlayerTurnPieceSelected;
    }

    Next ClickWithPieceSelected() {
        const FileRank from = board->playerFromSquare.value();
        const FileRank to = board->clickedSquare.value();
        // A click on another own piece changes the selection and does not advance the tutorial
        // again. A click on the same piece fails the legality check below and so deselects it.
        if (to != from && ClickedOwnPiece()) {
            board->playerFromSquare = to;
            return CCS::PlayerTurnPieceSelected;
        }
        if (!moves->IsLegal({from, to, std::nullopt, std::nullopt})) return Deselect(CCS::PlayerTurn);
        // The computer's move is still being drawn: the click is ignored but the selection kept,
        // so that the player can click again.
        if (!board->opponentMoveRenderComplete) return STAY;

        board->playerToSquare = to;
        if (board->squares[from].piece->Kind() == 'p' && (to.rank == 0 || to.rank == BOARD_SIZE - 1)) {
            // The pawn is drawn before its move is played, so without this it would carry the flag
            // of the player's previous move. Testing both end ranks, 0 and 7 on a board of size 8,
            // covers either colour; a pawn cannot legally reach its own.
            board->playerMoveFlag = ChessMoveFlag::STANDARD;
            return CCS::PromoDialog;
        }
        AdvanceTutorial();
        return DoPlayerMove(std::nullopt);
    }

    Next Preselect(bool hasSelection) {
        // Clicking the selected piece again, or anything but an own piece, drops the selection.
        // Only the piece can be chosen in advance, not its move.
        if (ClickedOwnPiece() && !(hasSelection && board->clickedSquare == board->playerFromSquare)) {
            board->playerFromSquare = board->clickedSquare;
            return CCS::OpponentTurnPieceSelected;
        }
        return hasSelection ? Deselect(CCS::OpponentTurn) : STAY;
    }

    Next Deselect(CCS next) {
        board->playerFromSquare.reset();
        return next;
    }

    Next DoPlayerMove(const std::optional<std::string>& promo) {
        // In safe mode too the move is played and listed first; the dialog only decides whether it
        // stands.
        moves->PlayPlayerMove(promo);
        return board->inSafeMode ? CCS::SafeMoveDialog : ConfirmPlayerMove();
    }

    Next ConfirmPlayerMove() {
        // Runs only after the player's move, so a mate is the player's win. Other endings, such as
        // stalemate, set no winner here.
        if (board->gameEndReason == GameEndReason::CHECKMATE) board->winnerId = player->id;
        if (board->gameEndReason != GameEndReason::NONE) return EndGame();
        takeTurnSwapTimeControlSignal->Dispatch();
        hindsightAvailableSignal->Dispatch(true);
        turnSwapSignal->Dispatch(false);
        hintAvailableSignal->Dispatch(true);
        return CCS::OpponentTurn;
    }

    Routine PassTurn() {
        // The move just made starts a new line, on which the moves stepped back over no longer
        // fit.
        board->trimmedMoveList.clear();
        toggleStepForwardSignal->Dispatch(false);
        if (adsSettings->showInGameCPU && adsService->IsInterstitialAvailable(IN_GAME_AD, true)) {
            game->lastAdShownUTC = Clock::UtcMilliseconds() / 1000;
            player->adContext = AnalyticsContext::interstitial_in_game_cpu;
            // StartGame and EndGame raise this signal, so that the wait for the ad does not
            // outlast the position. The listener must go once the ad is over, or a later signal
            // would release a command that has stopped waiting.
            ListenOnce(positionAbandonedSignal, [this] { Release(); });
            co_await adsService->ShowInterstitial(IN_GAME_AD);
            Unlisten(positionAbandonedSignal);
        }
        aiTurnSignal->Dispatch();
    }

    Next OpponentMoveRenderCompleted() {
        receiveTurnSwapTimeControlSignal->Dispatch();
        board->opponentMoveRenderComplete = true;
        turnSwapSignal->Dispatch(true);
        return STAY;
    }

    Next EndGame() {
        positionAbandonedSignal->Dispatch();
        if (!std::exchange(board->timersStopped, true)) stopTimersSignal->Dispatch();
        return CCS::AnnounceResults;
    }

    void RenderDisplayOnEnter(CCS state, CCS from, ChessboardEvent event) {
        switch (state) {
        // Default is passed through at once: the nested command replays the list and enters the
        // turn of the side to move.
        case CCS::Default: return chessboardEventSignal->Dispatch(GAME_STARTED);
        case CCS::PlayerTurn: return EnterPlayerTurn(from);
        case CCS::PlayerTurnPieceSelected: return EnterPlayerTurnPieceSelected(from);
        case CCS::PromoDialog: return renderer->RenderPromoChoice();
        case CCS::SafeMoveDialog:
            RenderLastMove(from);
            return navigatorEventSignal->Dispatch(NavigatorEvent::SHOW_CPU_SAFE_MOVE_DLG);
        case CCS::OpponentTurn: return EnterOpponentTurn(from);
        case CCS::OpponentTurnPieceSelected: return renderer->ShowSelection();
        case CCS::AnnounceResults: return EnterAnnounceResults(from, event);
        }
    }

    void EnterPlayerTurn(CCS from) {
        if (from == CCS::PlayerTurnPieceSelected) {
            renderer->HideSelection();
            renderer->HidePossibleMoves();
            return;
        }
        if (from == CCS::Default)
            renderer->RenderNewGame();
        else
            renderer->RenderOpponentMove();
        enablePlayerTurnInteraction->Dispatch();
    }

    void EnterPlayerTurnPieceSelected(CCS from) {
        // Drawing the computer's move hides both indicators, so the selection is shown after it.
        // ShowSelection in turn hides the from-indicator, which ShowTutorialTarget needs, so that
        // one follows.
        if (from == CCS::OpponentTurnPieceSelected) renderer->RenderOpponentMove();
        renderer->ShowSelection();
        renderer->ShowTutorialTarget();
        renderer->ShowPossibleMoves();
    }

    void EnterOpponentTurn(CCS from) {
        switch (from) {
        case CCS::OpponentTurnPieceSelected: return renderer->HideSelection();
        case CCS::Default: renderer->RenderNewGame(); break;
        // The move was drawn when the dialog opened, and a PLAYER_MOVE_COMPLETE raised then was
        // ignored in SafeMoveDialog. It is raised again now that the move is confirmed.
        case CCS::SafeMoveDialog: chessboardEventSignal->Dispatch(PLAYER_MOVE_COMPLETE); break;
        default: RenderLastMove(from);
        }
        enableOpponentTurnInteraction->Dispatch();
    }

    void EnterAnnounceResults(CCS from, ChessboardEvent event) {
        // The computer may mate while the menu is open, and the results cannot be reached from there.
        if (event == OPPONENT_MOVE_COMPLETE) navigatorEventSignal->Dispatch(NavigatorEvent::SHOW_CPU);
        // GAME_ENDED comes without a new move. After MOVE_CONFIRMED nothing is drawn either, since
        // RenderLastMove skips SafeMoveDialog.
        if (event != GAME_ENDED) RenderLastMove(from);
        ending->AnnounceResults();
    }

    /// Draws the move with which that state was left.
    void RenderLastMove(CCS from) {
        switch (from) {
        case CCS::PlayerTurnPieceSelected: return renderer->RenderPlayerMove();
        case CCS::PromoDialog: return renderer->RenderPromo();
        case CCS::OpponentTurn:
        case CCS::OpponentTurnPieceSelected: return renderer->RenderOpponentMove();
        default: return;
        }
    }

    bool ClickedOwnPiece() const {
        // Needs a clicked square, or `value()` throws; an empty square counts as not own.
        const auto& piece = board->squares[board->clickedSquare.value()].piece;
        return piece && piece->color == board->playerColor;
    }

    bool InTutorial() const { return onboarding->isOnboardingInProgress; }

    void AdvanceTutorial() const {
        if (InTutorial()) onboardingNextStepSignal->Dispatch();
    }

    static constexpr AdPlacements IN_GAME_AD = AdPlacements::interstitial_in_game_cpu;

    Inject<BoardMoves> moves;
    Inject<BoardRenderer> renderer;
    Inject<GameEnding> ending;
    Inject<IChessboardModel> board;
    Inject<ICPUGameModel> game;
    Inject<IOnboardingModel> onboarding;
    Inject<IPlayerModel> player;
    Inject<IAdsSettingsModel> adsSettings;
    Inject<IAdsService> adsService;
    Inject<IChessAiService> chessAiService;

    Inject<NavigatorEventSignal> navigatorEventSignal;
    Inject<ChessboardEventSignal> chessboardEventSignal;
    Inject<PositionAbandonedSignal> positionAbandonedSignal;
    Inject<AiTurnSignal> aiTurnSignal;
    Inject<OnboardingNextStepSignal> onboardingNextStepSignal;
    Inject<EnablePlayerTurnInteractionSignal> enablePlayerTurnInteraction;
    Inject<EnableOpponentTurnInteractionSignal> enableOpponentTurnInteraction;
    Inject<TurnSwapSignal> turnSwapSignal;
    Inject<TakeTurnSwapTimeControlSignal> takeTurnSwapTimeControlSignal;
    Inject<ReceiveTurnSwapTimeControlSignal> receiveTurnSwapTimeControlSignal;
    Inject<StopTimersSignal> stopTimersSignal;
    Inject<HintAvailableSignal> hintAvailableSignal;
    Inject<HindsightAvailableSignal> hindsightAvailableSignal;
    Inject<ToggleStepForwardSignal> toggleStepForwardSignal;
};

} // namespace

void BindBoardStates(Injector& injector) {
    injector.Bind<BoardMoves>();
    injector.Bind<BoardRenderer>();
    injector.Bind<GameEnding>();
    injector.BindCommand<ChessboardEventSignal, ChessboardCommand>();
}

} // namespace Quorvex::CPU
