/*
 * Turns the state of the board into signals for the screen. A new or resumed game is drawn in
 * full, with the setup first, then the squares, then the moves so far; after that, single moves,
 * selections and turns are sent as they happen. The methods read the board as it stands, so the
 * caller must bring it and its state up to date first. Besides sending, they write the safe mode
 * flag and the free hint preference.
 */
#include "features/multiplayer/board/BoardRenderer.h"
#include "wire/Items.h"

namespace Quorvex::Multiplayer {
namespace {

constexpr auto& HINT_ITEM = Wire::Item::Hint;

} // namespace

void BoardRenderer::RenderNewGame(Chessboard& board, const MatchInfo& match, const std::vector<MoveVO>& moves) {
    setupChessboardSignal->Dispatch({.isPlayerWhite = board.playerColor == ChessColor::WHITE,
                                     .isRanked = match.isRanked,
                                     .powerMode = match.powerMode,
                                     .gameTimeMode = match.gameTimeMode,
                                     .challengeId = match.challengeId,
                                     .isEventMatch = match.isEventMatch});
    // The squares already show the position after all of `moves`, because ProcessResume has played
    // them.
    updateChessboardSignal->Dispatch(board.squares);
    for (const MoveVO& move : moves)
        updateMoveForResumeSignal->Dispatch(move, move.pieceColor == board.playerColor);
    if (board.gameEndReason == GameEndReason::NONE) RenderAids(board, match);

    const int safeMoves = playerModel->PowerUpSafeMoveCount();
    // The player needs safe moves left and the preference switched on; HandlePlayerMove then asks
    // before the move is sent.
    board.inSafeMode = safeMoves > 0 && preferencesModel->isSafeMoveOn;
    updateSafeMoveCountSignal->Dispatch(safeMoves);
    updateSafeMoveStateSignal->Dispatch(board.inSafeMode);
    OfferFreeHint(findMatchAction->IsBotRequest());
}

void BoardRenderer::RenderAids(const Chessboard& board, const MatchInfo& match) {
    updateHintCountSignal->Dispatch(playerModel->PowerUpHintCount());
    turnSwapSignal->Dispatch(board.isPlayerTurn);
    updateHindsightCountSignal->Dispatch(playerModel->PowerUpHindsightCount());
    // Hindsight and hint stay off until PlayerMoveCompleted turns them on.
    hindsightAvailableSignal->Dispatch(false);
    hintAvailableSignal->Dispatch(false);
    setupSpecialHintSignal->Dispatch({.specialHintStoreItem = storeSettingsModel->items[HINT_ITEM],
                                      .isAvailable = match.playerPowerupUsedCount < settingsModel->hintsAllowedPerGame,
                                      .hintsAllowedPerGame = settingsModel->hintsAllowedPerGame,
                                      .hintCount = playerModel->GetInventoryItemCount(HINT_ITEM),
                                      .powerModeHints = match.freeHints,
                                      .advantageThreshold = settingsModel->advantageThreshold});
}

void BoardRenderer::RenderOpponentMove(const Chessboard& board, const MatchInfo& match) {
    updateOpponentMoveSignal->Dispatch(board.lastMove);
    hidePlayerFromIndicatorSignal->Dispatch();
    hidePlayerToIndicatorSignal->Dispatch();
    OfferFreeHint(findMatchAction->IsBotRequest() || DeservesFreeHint(board, match));
}

bool BoardRenderer::DeservesFreeHint(const Chessboard& board, const MatchInfo& match) const {
    // All four conditions must hold. With a threshold of 5, an opponent score of exactly 5 is
    // enough.
    return board.lastMove.opponentScore >= settingsModel->advantageThreshold && !match.powerMode &&
           playerModel->GetInventoryItemCount(HINT_ITEM) < settingsModel->purchasedHintsThreshold &&
           preferencesModel->freeHint == FreePowerUpStatus::NOT_CONSUMED;
}

void BoardRenderer::OfferFreeHint(bool isOffered) {
    // Adds to the flags and takes none away; when nothing is offered, the preference stays as it
    // was.
    if (isOffered) preferencesModel->freeHint = preferencesModel->freeHint | FreePowerUpStatus::AVAILABLE;
    freeHintAvailableSignal->Dispatch(isOffered);
}

void BoardRenderer::RenderPlayerMove(const Chessboard& board) {
    // RenderPrePromo has already sent the pawn's move and hidden the possible moves, so only the
    // new piece remains to be shown.
    if (board.playerMove.promo) return updatePromoSignal->Dispatch(board.lastMove);
    hidePossibleMovesSignal->Dispatch();
    updatePlayerMoveSignal->Dispatch(board.lastMove);
}

void BoardRenderer::RenderPrePromo(const Chessboard& board) {
    // PlayMove has not run yet, so this is still the previous move. Its squares, flag, colour and
    // capture are replaced; an old capture left in would be sent again with this one.
    MoveVO move = board.lastMove;
    move.fromSquare = board.squares[board.playerMove.from];
    move.toSquare = board.squares[board.playerMove.to];
    move.moveFlag = ChessMoveFlag::STANDARD;
    move.pieceColor = board.playerColor;
    move.capturedSquare.reset();
    hidePossibleMovesSignal->Dispatch();
    updatePlayerPrePromoMoveSignal->Dispatch(move);
    // Either signal leaves the board in PromoDialog, where PROMO_SELECTED is the event that goes
    // on with the move.
    if (preferencesModel->autoPromotionToQueen) {
        autoQueenPromoSignal->Dispatch(board.playerColor);
    } else {
        updatePromoDialogSignal->Dispatch(board.playerColor);
    }
}

void BoardRenderer::ShowSelection(const Chessboard& board) {
    if (!board.selectedSquare) return;
    const FileRank square = *board.selectedSquare;
    showPlayerToIndicatorSignal->Dispatch(board.squares[square]);
    hidePlayerFromIndicatorSignal->Dispatch();
    // On the opponent's turn the piece is marked without its moves.
    if (board.currentState == CCS::PlayerTurn)
        showPossibleMovesSignal->Dispatch(square, chessService->GetPossibleMoves(square, board.squares));
}

// Leaves `selectedSquare` alone; Deselect has emptied it by then.
void BoardRenderer::HideSelection() {
    hidePlayerToIndicatorSignal->Dispatch();
    hidePossibleMovesSignal->Dispatch();
}

void BoardRenderer::EnableInteraction(bool isPlayerTurn) {
    isPlayerTurn ? enablePlayerTurnInteractionSignal->Dispatch() : enableOpponentTurnInteractionSignal->Dispatch();
}

} // namespace Quorvex::Multiplayer
