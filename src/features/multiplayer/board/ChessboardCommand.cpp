/*
 * Runs the online game from its start to the announcement of the result. An event loads the active
 * board and match, and a table picks the handler by state and event. What must last from one event
 * to the next lives on the board. A player's move is played locally first, then perhaps confirmed
 * or joined to a draw claim, sent, and added to the move list when its completion arrives; an
 * opponent's move is played and added at once. Undoing rebuilds the position from that list.
 */
#include "contracts/app/ModelSignals.h"
#include "contracts/chess/IChessAiService.h"
#include "contracts/match/MatchSignals.h"
#include "contracts/models/IAppInfoModel.h"
#include "contracts/multiplayer/Promotions.h"
#include "contracts/navigation/NavigatorSignals.h"
#include "core/Command.h"
#include "core/Random.h"
#include "features/multiplayer/board/BoardPosition.h"
#include "features/multiplayer/board/BoardRenderer.h"
#include "features/multiplayer/board/ResultsAnnouncement.h"

#include <algorithm>

namespace Quorvex::Multiplayer {
namespace {

constexpr int AI_RESIGN_PERCENT = 50;

// Lets go of the board when the models are reset, after which events are ignored until there is an
// active board again.
struct ChessboardModel : IChessboardModel, Owner {
    Inject<ModelsResetSignal> modelsResetSignal;

    void PostConstruct() {
        Listen(modelsResetSignal, [this] { activeChessboard = nullptr; });
    }
};

/// The state machine of the online board. A handler enters the next state before it tells the screen, because the
/// screen may answer with another event inside that call.
class ChessboardCommand : public Command {
public:
    void Execute(ChessboardEvent event) {
        board = chessboardModel->activeChessboard;
        match = matchInfoModel->activeMatch;
        // Events that arrive while no game is active are dropped here.
        if (!board || !match) return;
        appInfoModel->gameMode = GameMode::QUICK_MATCH;
        if (const Handler handler = HandlerOf(event)) (this->*handler)();
    }

private:
    using Handler = void (ChessboardCommand::*)();

    // Finds the handler for an event, or null when the state has no use for it: MOVE_UNDO in
    // PlayerTurn matches no row, and nothing happens.
    Handler HandlerOf(ChessboardEvent event) const {
        using enum ChessboardEvent;
        using Self = ChessboardCommand;
        struct Row {
            std::optional<CCS> state; ///< Absent for every state of a game that has started.
            ChessboardEvent event;
            Handler handler;
            // Marks what the player does, as opposed to news of a completed move, a finished
            // drawing or the end.
            bool isInput = false;
        };
        constexpr bool INPUT = true;
        static constexpr Row ROWS[] = {
            {CCS::Default, GAME_STARTED, &Self::StartGame},
            {CCS::PlayerTurn, SQUARE_CLICKED, &Self::SelectOrMove, INPUT},
            {CCS::PlayerTurn, OFFBOARD_CLICKED, &Self::Deselect, INPUT},
            {CCS::PromoDialog, PROMO_SELECTED, &Self::Promote, INPUT},
            {CCS::SafeMoveDialog, MOVE_CONFIRMED, &Self::ConfirmSafeMove, INPUT},
            {CCS::SafeMoveDialog, MOVE_UNDO, &Self::UndoMove, INPUT},
            {CCS::DrawOnPlayerTurnAvailable, DRAW_CLAIMED, &Self::ClaimWithMove, INPUT},
            {CCS::DrawOnPlayerTurnAvailable, DRAW_REJECTED, &Self::MoveWithoutClaim, INPUT},
            {CCS::OpponentTurn, SQUARE_CLICKED, &Self::Select, INPUT},
            {CCS::OpponentTurn, OFFBOARD_CLICKED, &Self::Deselect, INPUT},
            {CCS::OpponentTurn, MOVE_UNDO, &Self::UndoMove, INPUT},
            {CCS::OpponentTurn, OPPONENT_MOVE_COMPLETE, &Self::HandleOpponentBackendMoved},
            {CCS::DrawOnOpponentTurnAvailable, DRAW_CLAIMED, &Self::ClaimWithoutMove, INPUT},
            {CCS::DrawOnOpponentTurnAvailable, DRAW_REJECTED, &Self::PlayOn, INPUT},
            {{}, PLAYER_MOVE_COMPLETE, &Self::PlayerMoveCompleted},
            {{}, OPPONENT_MOVE_RENDER_COMPLETED, &Self::OpponentMoveRenderCompleted},
            {{}, GAME_ENDED, &Self::AnnounceResults},
        };

        const CCS state = board->currentState;
        // GameEnded still counts as running, so GAME_ENDED is handled there, while a second
        // GAME_ENDED after the announcement finds no row.
        const bool isRunning = state != CCS::Default && state != CCS::AnnounceResults;
        const auto row = std::ranges::find_if(ROWS, [&](const Row& each) {
            return each.event == event && (each.state ? each.state == state : isRunning);
        });
        // Once the game is ending the player's input is refused, but completed moves and the end
        // itself still pass.
        return row == std::end(ROWS) || (row->isInput && board->isEnding) ? nullptr : row->handler;
    }

    // The start and the end

    void StartGame() {
        // Comes first, because the state chosen below depends on the end reason and the draw flags
        // that the replay leaves.
        const auto moves = ProcessResume(*chessService, *board, *match);
        if (board->isAiGame) {
            board->aiWillResign = Random::Range(0, 100) < AI_RESIGN_PERCENT;
            chessAiService->NewGame();
        }
        board->currentState = board->isPlayerTurn ? StateAfterOpponentMove() : CCS::OpponentTurn;
        Navigate(NavigatorEvent::SHOW_MULTIPLAYER);
        runTimeControlSignal->Dispatch({});
        renderer.RenderNewGame(*board, *match, moves);
        renderer.EnableInteraction(board->isPlayerTurn);
        if (board->currentState == CCS::DrawOnOpponentTurnAvailable) OpenDrawDialog();
        // Last, so that a bot that answers inside the dispatch finds the screen drawn and the
        // state set.
        if (board->isAiGame && !board->isPlayerTurn) aiTurnSignal->Dispatch();
    }

    void AnnounceResults() {
        // PlayMove adds to the notation at once, but the move list grows only on completion: 11
        // notations against 10 moves mean one unplayed move. In PromoDialog the counts are equal,
        // yet the pawn is already drawn on the last rank. This must be read before the state is
        // overwritten.
        const bool showsUnplayedMove =
            board->currentState == CCS::PromoDialog || board->notation.size() > board->moveList.size();
        board->currentState = CCS::AnnounceResults;
        StopClocks();
        // The opponent never saw that move, so it is no part of the game.
        if (showsUnplayedMove) Redraw();
        announcement.Announce(*board, match);
    }

    void Redraw() {
        // The resumed moves carry their captures again, so those already shown are cleared first.
        resetCapturedPiecesSignal->Dispatch();
        const auto moves = ProcessResume(*chessService, *board, *match);
        Navigate(NavigatorEvent::SHOW_MULTIPLAYER);
        renderer.RenderNewGame(*board, *match, moves);
    }

    void StopClocks() {
        // The flag keeps clocks that stopped with the last move from being stopped again at the
        // announcement.
        if (!std::exchange(board->timersStopped, true)) stopTimersSignal->Dispatch();
    }

    // Selection

    bool IsPlayerPiece(FileRank square) const {
        const auto& piece = board->squares[square].piece;
        return piece && piece->color == board->playerColor;
    }

    void Select() {
        // An empty square, an opponent's piece or a second click on the selected piece clears the
        // selection.
        if (!IsPlayerPiece(board->clickedSquare) || board->selectedSquare == board->clickedSquare) return Deselect();
        board->selectedSquare = board->clickedSquare;
        renderer.ShowSelection(*board);
    }

    void Deselect() {
        if (std::exchange(board->selectedSquare, std::nullopt)) renderer.HideSelection();
    }

    // The player's move

    bool IsValidMove(FileRank from, FileRank to) const {
        const auto targets = chessService->GetPossibleMoves(from, board->squares);
        return std::ranges::find(targets, to, &ChessSquare::fileRank) != targets.end();
    }

    void SelectOrMove() {
        const FileRank to = board->clickedSquare;
        // A click that is no legal target counts as a new selection, so another piece of the
        // player's can be picked at once.
        if (!board->selectedSquare || !IsValidMove(*board->selectedSquare, to)) return Select();
        // The opponent's move is still being drawn. The selection stays, so the same click works
        // once that is done.
        if (!board->opponentMoveRenderComplete) return;

        const FileRank from = *std::exchange(board->selectedSquare, std::nullopt);
        // Built anew, so a promotion chosen for an earlier move does not cling to this one.
        board->playerMove = {from, to, board->squares[from].piece};
        // Pawns only move forward, so testing both end ranks serves either colour.
        const bool hasPawnReachedEnd =
            board->playerMove.piece->Kind() == 'p' && (to.rank == 0 || to.rank == BOARD_SIZE - 1);
        if (!hasPawnReachedEnd) return HandlePlayerMove();

        // The move is not played yet; that waits until Promote knows the piece.
        board->currentState = CCS::PromoDialog;
        if (!preferencesModel->autoPromotionToQueen) Navigate(NavigatorEvent::SHOW_MULTIPLAYER_PROMO_DLG);
        renderer.RenderPrePromo(*board);
    }

    void Promote() {
        board->playerMove.promo = GetPromoFromMove(GetMoveFlagFromPromo(board->selectedPromo)).value();
        Navigate(NavigatorEvent::SHOW_MULTIPLAYER);
        HandlePlayerMove();
    }

    void HandlePlayerMove() {
        PlayMove(*chessService, *board, *match, board->playerMove);
        // Entered even without safe mode, in which case ConfirmPlayerMove leaves it again at once.
        board->currentState = CCS::SafeMoveDialog;
        renderer.RenderPlayerMove(*board);
        board->inSafeMode ? Navigate(NavigatorEvent::SHOW_MULTIPLAYER_SAFE_MOVE_DLG) : ConfirmPlayerMove();
    }

    void ConfirmSafeMove() {
        Navigate(NavigatorEvent::SHOW_MULTIPLAYER);
        ConfirmPlayerMove();
    }

    void UndoMove() {
        // Has to be cleared before the replay, as PlayMove keeps a reason that is already set. A
        // move that has not reached the move list drops out of the replay.
        board->gameEndReason = GameEndReason::NONE;
        board->currentState = CCS::PlayerTurn;
        Redraw();
        renderer.EnableInteraction(true);
    }

    void ConfirmPlayerMove() {
        // A move that ends the game by itself is sent without offering a draw.
        if (board->gameEndReason != GameEndReason::NONE || !IsDrawAvailable()) return SendPlayerTurn({});
        board->currentState = CCS::DrawOnPlayerTurnAvailable;
        OpenDrawDialog();
    }

    void SendPlayerTurn(PlayerTurnVO turn) {
        // PlayMove has left the move in `lastMove`; the callers fill in nothing but their answer
        // to a draw.
        turn.fromSquare = board->lastMove.fromSquare;
        turn.toSquare = board->lastMove.toSquare;
        turn.promo = board->playerMove.promo;
        turn.moveFlag = board->lastMove.moveFlag;

        const bool endsGame =
            board->gameEndReason != GameEndReason::NONE || turn.claimFiftyMoveDraw || turn.claimThreefoldRepeatDraw;
        board->currentState = endsGame ? CCS::GameEnded : CCS::OpponentTurn;
        // Set before the dispatch, because the completion may arrive inside it and is recognised
        // by this flag.
        board->isPlayerMoveInFlight = true;
        endsGame ? StopClocks() : renderer.EnableInteraction(false);
        backendPlayerTurnSignal->Dispatch(turn);
    }

    /// Also comes, without a new move, when a bot takes the opponent's seat.
    void PlayerMoveCompleted() {
        // Keeps a move from being recorded twice: a completion with no move in flight goes
        // straight on to the check below.
        if (std::exchange(board->isPlayerMoveInFlight, false)) {
            turnSwapSignal->Dispatch(false);
            // A clock that has run over shows 0 rather than a negative time.
            updatePlayerTimerSignal->Dispatch(std::max<std::int64_t>(board->PlayerTimeLeft(board->lastMoveTime), 0));
            takeTurnSwapTimeControlSignal->Dispatch();
            board->lastPlayerMove = board->playerMove;
            RememberMove(board->playerMove, true);
        }
        // After a mate or a claimed draw the state is GameEnded, so no bot is asked for a move.
        if (board->currentState != CCS::OpponentTurn) return;
        if (board->isAiGame) aiTurnSignal->Dispatch();
        hindsightAvailableSignal->Dispatch(true);
        hintAvailableSignal->Dispatch(true);
    }

    void RememberMove(const ChessMove& move, bool isPlayerMove) {
        // From here on the move is part of the game: ProcessResume replays it, and the signal
        // below passes it on for analysis.
        board->moveList.push_back(move);
        analyseMoveSignal->Dispatch({move, isPlayerMove, match->challengeId});
    }

    // The opponent's move

    void HandleOpponentBackendMoved() {
        PlayMove(*chessService, *board, *match, board->opponentMove);
        RememberMove(board->opponentMove, false);
        // The move may have captured the selected piece.
        if (board->selectedSquare && !IsPlayerPiece(*board->selectedSquare)) board->selectedSquare.reset();

        board->currentState = StateAfterOpponentMove();
        // Cleared before the screen is told, so that a completion arriving inside that call is not
        // overwritten.
        board->opponentMoveRenderComplete = false;
        board->currentState == CCS::GameEnded ? StopClocks() : receiveTurnSwapTimeControlSignal->Dispatch();
        renderer.RenderOpponentMove(*board, *match);
        if (board->currentState == CCS::PlayerTurn) BeginPlayerTurn();
        // The piece stays marked, without its moves, until the draw is answered.
        if (board->currentState == CCS::DrawOnOpponentTurnAvailable) renderer.ShowSelection(*board);
    }

    CCS StateAfterOpponentMove() const {
        if (board->gameEndReason != GameEndReason::NONE) return CCS::GameEnded;
        return IsDrawAvailable() ? CCS::DrawOnOpponentTurnAvailable : CCS::PlayerTurn;
    }

    // A selected piece may be in the player's hand, and enabling the input anew would drop it.
    void BeginPlayerTurn() {
        board->selectedSquare ? renderer.ShowSelection(*board) : renderer.EnableInteraction(true);
    }

    void OpponentMoveRenderCompleted() {
        // The turn is swapped once for a move, however often the screen reports it drawn.
        if (std::exchange(board->opponentMoveRenderComplete, true)) return;
        turnSwapSignal->Dispatch(true);
        // The draw is offered only now, so that the dialog does not open over a move still being
        // drawn.
        if (board->currentState == CCS::DrawOnOpponentTurnAvailable && !board->isEnding) OpenDrawDialog();
    }

    // Draw claims

    bool IsDrawAvailable() const { return board->fiftyMoveDrawAvailable || board->threefoldRepeatDrawAvailable; }

    /// Of two claims, the player's own move offers the repetition and the opponent's move the fifty moves.
    bool IsThreefoldOnOffer() const {
        return board->currentState == CCS::DrawOnPlayerTurnAvailable ? board->threefoldRepeatDrawAvailable
                                                                     : !board->fiftyMoveDrawAvailable;
    }

    void OpenDrawDialog() {
        // The board waits for the answer, and the dialog opens only over the game screen itself.
        Navigate(NavigatorEvent::SHOW_MULTIPLAYER);
        Navigate(IsThreefoldOnOffer() ? NavigatorEvent::SHOW_MULTIPLAYER_THREEFOLD_REPEAT_DRAW_DLG
                                      : NavigatorEvent::SHOW_MULTIPLAYER_FIFTY_MOVE_DRAW_DLG);
    }

    void ClaimWithMove() {
        Navigate(NavigatorEvent::SHOW_MULTIPLAYER);
        // Both answers are read before SendPlayerTurn changes the state that they depend on.
        SendPlayerTurn({.claimFiftyMoveDraw = !IsThreefoldOnOffer(), .claimThreefoldRepeatDraw = IsThreefoldOnOffer()});
    }

    void MoveWithoutClaim() {
        Navigate(NavigatorEvent::SHOW_MULTIPLAYER);
        SendPlayerTurn({.rejectThreefoldRepeatDraw = IsThreefoldOnOffer()});
    }

    void ClaimWithoutMove() {
        const bool isThreefold = IsThreefoldOnOffer();
        // No turn is sent on this path, since the player has not moved; the claim goes out by
        // itself.
        board->currentState = CCS::GameEnded;
        Navigate(NavigatorEvent::SHOW_MULTIPLAYER);
        isThreefold ? claimThreefoldRepeatDrawSignal->Dispatch() : claimFiftyMoveDrawSignal->Dispatch();
    }

    void PlayOn() {
        // Set before BeginPlayerTurn, so that ShowSelection adds the possible moves of a selected
        // piece.
        board->currentState = CCS::PlayerTurn;
        Navigate(NavigatorEvent::SHOW_MULTIPLAYER);
        BeginPlayerTurn();
    }

    void Navigate(NavigatorEvent event) { navigatorEventSignal->Dispatch(event); }

    // Held, because the models drop both inside nested dispatches.
    ChessboardPtr board;
    MatchInfoPtr match;

    BoardRenderer renderer;
    ResultsAnnouncement announcement;
    Inject<IChessboardModel> chessboardModel;
    Inject<IMatchInfoModel> matchInfoModel;
    Inject<IAppInfoModel> appInfoModel;
    Inject<IPreferencesModel> preferencesModel;
    Inject<IChessService> chessService;
    Inject<IChessAiService> chessAiService;
    Inject<NavigatorEventSignal> navigatorEventSignal;
    Inject<BackendPlayerTurnSignal> backendPlayerTurnSignal;
    Inject<ClaimFiftyMoveDrawSignal> claimFiftyMoveDrawSignal;
    Inject<ClaimThreefoldRepeatDrawSignal> claimThreefoldRepeatDrawSignal;
    Inject<AiTurnSignal> aiTurnSignal;
    Inject<AnalyseMoveSignal> analyseMoveSignal;
    Inject<RunTimeControlSignal> runTimeControlSignal;
    Inject<StopTimersSignal> stopTimersSignal;
    Inject<UpdatePlayerTimerSignal> updatePlayerTimerSignal;
    Inject<TakeTurnSwapTimeControlSignal> takeTurnSwapTimeControlSignal;
    Inject<ReceiveTurnSwapTimeControlSignal> receiveTurnSwapTimeControlSignal;
    Inject<TurnSwapSignal> turnSwapSignal;
    Inject<HintAvailableSignal> hintAvailableSignal;
    Inject<HindsightAvailableSignal> hindsightAvailableSignal;
    Inject<ResetCapturedPiecesSignal> resetCapturedPiecesSignal;
};

} // namespace

void BindChessboard(Injector& injector) {
    injector.Bind<IChessboardModel, ChessboardModel>();
    injector.BindCommand<ChessboardEventSignal, ChessboardCommand>();
}

} // namespace Quorvex::Multiplayer
