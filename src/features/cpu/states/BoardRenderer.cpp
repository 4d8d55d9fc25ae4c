/*
 * Reads the models and turns a new game, a move or a selection into signals for the screen. The
 * player's moves, promotions included, end in CompletePlayerMove, which either rolls a wrong
 * puzzle move back or reports PLAYER_MOVE_COMPLETE to the state machine. It also writes to the
 * board model: it resets safe mode, takes wrong moves off `moveList` and clears
 * `opponentMoveRenderComplete` until the screen has drawn the computer's move.
 */
#include "features/cpu/states/BoardRenderer.h"

#include "core/Clock.h"
#include "wire/Items.h"

namespace Quorvex::CPU {
namespace {

constexpr auto& SPECIAL_HINT_ITEM = Wire::Item::Hint;

} // namespace

void BoardRenderer::RenderNewGame() {
    const bool isPlayerTurn = board->isPlayerTurn;
    navigatorEventSignal->Dispatch(NavigatorEvent::SHOW_CPU);
    initInfiniteTimersSignal->Dispatch(isPlayerTurn);
    game->lastAdShownUTC = Clock::UtcMilliseconds() / 1000;
    setupChessboardSignal->Dispatch({.isPlayerWhite = board->playerColor == ChessColor::WHITE,
                                     .currentTurnColor = isPlayerTurn ? board->playerColor : board->opponentColor});
    updateChessboardSignal->Dispatch(board->squares);
    // Nothing of the replayed position is still being drawn. A flag left false by the position
    // before would make the state machine ignore the player's moves.
    board->opponentMoveRenderComplete = true;
    updateGameInfoSignal->Dispatch({.cpuStrength = game->cpuStrength});
    for (const MoveVO& move : board->moveVOCache)
        updateMoveForResumeSignal->Dispatch(move, move.pieceColor == board->playerColor);

    if (board->lastPlayerMove)
        turnSwapSignal->Dispatch(isPlayerTurn);
    else if (!isPlayerTurn)
        disableMenuButtonSignal->Dispatch();
    RenderAids();
}

void BoardRenderer::RenderAids() {
    updateHintCountSignal->Dispatch(player->PowerUpHintCount());
    updateHindsightCountSignal->Dispatch(player->PowerUpHindsightCount());
    // Play sets this FEN on a player's move only, so both aids stay off until the replayed list
    // holds one.
    hindsightAvailableSignal->Dispatch(board->previousPlayerTurnFen.has_value());
    hintAvailableSignal->Dispatch(board->previousPlayerTurnFen.has_value());

    board->inSafeMode = false;
    updateSafeMoveStateSignal->Dispatch(false);
    updateSafeMoveCountSignal->Dispatch(player->PowerUpSafeMoveCount());

    if (board->moveList.size() >= MOVES_PER_STEP) toggleStepBackwardSignal->Dispatch(true);
    if (board->trimmedMoveList.size() >= MOVES_PER_STEP) toggleStepForwardSignal->Dispatch(true);
    setupSpecialHintSignal->Dispatch(GetSpecialHintVO());
}

SpecialHintVO BoardRenderer::GetSpecialHintVO() const {
    return {.specialHintStoreItem = store->items.GetOr(SPECIAL_HINT_ITEM, nullptr),
            .isAvailable = preferences->cpuPowerUpsUsedCount < settings->hintsAllowedPerGame,
            .hintsAllowedPerGame = settings->hintsAllowedPerGame,
            .isPlayerTurn = board->isPlayerTurn,
            .hintCount = player->GetInventoryItemCount(SPECIAL_HINT_ITEM),
            .powerModeHints = board->freeHints,
            .advantageThreshold = settings->advantageThreshold};
}

void BoardRenderer::RenderPlayerMove() {
    const MoveVO move = moves->GetMoveVO(true);
    HidePossibleMoves();
    updatePlayerMoveSignal->Dispatch(move);
    onboardingTooltipSignal->Dispatch(move);
    // Comes last, as the computer's turn may begin before it returns.
    CompletePlayerMove(move);
}

void BoardRenderer::RenderPromo() {
    const MoveVO move = moves->GetMoveVO(true);
    navigatorEventSignal->Dispatch(NavigatorEvent::SHOW_CPU);
    updatePromoSignal->Dispatch(move);
    CompletePlayerMove(move);
}

void BoardRenderer::CompletePlayerMove(const MoveVO& move) {
    if (appInfo->gameMode == GameMode::PUZZLE) {
        const bool isRight = !moves->IsWrongPuzzleMove();
        updatePuzzleMoveSignal->Dispatch(move, isRight);
        // Only the list loses the move here; the chess service still has it until MOVE_UNDO leads
        // to a replay. Returning early keeps the computer from being asked for a reply.
        if (!isRight) {
            // The screen answers with MOVE_UNDO once it has drawn the piece back.
            board->moveList.pop_back();
            rollBackMoveSignal->Dispatch(move.fromSquare.fileRank, move.toSquare.fileRank);
            return;
        }
        puzzleService->NextMove();
    }
    chessboardEventSignal->Dispatch(ChessboardEvent::PLAYER_MOVE_COMPLETE);
}

void BoardRenderer::RenderOpponentMove() {
    const MoveVO move = moves->GetMoveVO(false);
    // Cleared before the signal, so a completion that the screen reports at once is not
    // overwritten. Until it is reported the player can select a piece but not move it.
    board->opponentMoveRenderComplete = false;
    updateOpponentMoveSignal->Dispatch(move);
    hidePlayerFromIndicatorSignal->Dispatch();
    hidePlayerToIndicatorSignal->Dispatch();
    onboardingTooltipSignal->Dispatch(move);
}

void BoardRenderer::RenderPromoChoice() {
    const bool asks = !preferences->autoPromotionToQueen;
    if (asks) navigatorEventSignal->Dispatch(NavigatorEvent::SHOW_CPU_PROMO_DLG);
    HidePossibleMoves();
    // The pawn's move is not played yet: this takes the chosen squares and the STANDARD flag from
    // the model, and the move waits for PROMO_SELECTED.
    updatePlayerPrePromoMoveSignal->Dispatch(moves->GetMoveVO(true));
    if (asks)
        updatePromoDialogSignal->Dispatch(board->playerColor);
    else
        autoQueenPromoSignal->Dispatch(board->playerColor);
}

void BoardRenderer::ShowSelection() {
    // The to-indicator marks the selected piece, which is why HideSelection clears that one.
    showPlayerToIndicatorSignal->Dispatch(board->squares[board->playerFromSquare.value()]);
    hidePlayerFromIndicatorSignal->Dispatch();
}

void BoardRenderer::HideSelection() {
    hidePlayerToIndicatorSignal->Dispatch();
}

void BoardRenderer::ShowPossibleMoves() {
    const FileRank from = board->playerFromSquare.value();
    showPossibleMovesSignal->Dispatch(from, chessService->GetPossibleMoves(from, board->squares));
}

void BoardRenderer::ShowTutorialTarget() {
    // SelectPiece has already moved the tutorial on, so the progress names the target's step by
    // now.
    if (!onboarding->isOnboardingInProgress || onboarding->onboardingProgress <= OnboardingStep::TapToMove) return;
    if (const auto target = onboarding->GetPlayerFileRank(onboarding->onboardingProgress))
        showPlayerFromIndicatorSignal->Dispatch({*target, std::nullopt});
}

} // namespace Quorvex::CPU
