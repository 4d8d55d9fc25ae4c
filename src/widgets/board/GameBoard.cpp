/*
 * Turns each announced move into changes of the board, its markers, sounds, captured strips and
 * scores. A player's move is applied at once, a promotion in two steps with the pawn waiting on
 * the last rank, and an opponent's move only when its slide completes. Meanwhile
 * opponentAnimationInProgress makes a selection wait in pendingSelection. SetupChessboard places
 * no pieces; UpdateChessboard draws them, and EnableInteraction lets the squares take input.
 */
#include "widgets/board/GameBoard.h"

namespace Quorvex {
namespace {

// The promotion flags must be consecutive and in the order of LETTERS: two past the queen's flag
// gives index 2, which is 'B' for White and 'b' for Black. Flags outside that range are no
// promotion.
std::optional<char> PromotedLetter(const MoveVO& move) {
    constexpr std::string_view LETTERS = "QRBN";
    const int index = static_cast<int>(move.moveFlag) - static_cast<int>(ChessMoveFlag::PAWN_PROMOTION_QUEEN);
    if (index < 0 || index >= std::ssize(LETTERS)) return std::nullopt;
    return move.pieceColor == ChessColor::BLACK ? static_cast<char>(std::tolower(LETTERS[index])) : LETTERS[index];
}

std::optional<char> CapturedLetter(const MoveVO& move) {
    if (!move.capturedSquare || !move.capturedSquare->piece) return std::nullopt;
    return move.capturedSquare->piece->name.at(0);
}

} // namespace

void GameBoard::SetupChessboard(bool isPlayerWhite) {
    playerColor = isPlayerWhite ? ChessColor::WHITE : ChessColor::BLACK;
    chessboard.SetOrientation(isPlayerWhite);
    chessboard.HideMarkers();
    input.CancelDrag();
    input.isEnabled = false;
    HidePossibleMoves();
    ResetCapturedPieces();
}

void GameBoard::UpdateChessboard(const ChessGrid& grid) {
    // A redraw can remove the piece in mid-slide, and if its completion never came to clear this,
    // later selections would go on waiting.
    opponentAnimationInProgress = false;
    chessboard.ShowPosition(grid);
}

void GameBoard::UpdatePlayerMove(const MoveVO& move) {
    Land(move);
    FinishMove(move, true);
    CastleRook(move);
    MarkPlayerMove(move);
}

void GameBoard::UpdatePlayerPrePromoMove(const MoveVO& move) {
    // Looked up before Move, which replaces whatever stood on the target.
    const bool captures = chessboard.PieceAt(move.toSquare.fileRank).has_value();
    audioService->Play(captures ? Sound::SFX_CAPTURE : Sound::SFX_PLACE_PIECE);
    chessboard.Move(move.fromSquare.fileRank, move.toSquare.fileRank);
    MarkPlayerMove(move);
}

void GameBoard::UpdatePiecesPostPromo(const MoveVO& move) {
    // The pawn already stands on the target, so only the exchange for the chosen piece and the
    // records remain.
    FinishMove(move, true);
}

void GameBoard::UpdateOpponentMove(const MoveVO& move) {
    const auto from = move.fromSquare.fileRank;
    chessboard.opponentFromIndicator.Show(from);
    chessboard.kingCheckIndicator.Hide();
    opponentAnimationInProgress = true;
    // The lambda holds its own copy of the move, as the reference may be gone when the slide ends.
    // Until then the piece still belongs to its start square.
    chessboard.Slide(from, from, move.toSquare.fileRank).OnComplete([this, move] { OnOpponentMoveCompleted(move); });
    CastleRook(move);
}

void GameBoard::OnOpponentMoveCompleted(const MoveVO& move) {
    Land(move);
    FinishMove(move, false);
    chessboard.opponentToIndicator.Show(move.toSquare.fileRank);
    // Cleared before the waiting selection is shown, or ShowPossibleMoves would only store it
    // again.
    opponentAnimationInProgress = false;
    if (const auto waiting = std::exchange(pendingSelection, std::nullopt))
        ShowPossibleMoves(waiting->first, waiting->second);
    opponentMoveRenderComplete.Dispatch(move);
}

void GameBoard::RollBackMove(FileRank from, FileRank to) {
    chessboard.kingCheckIndicator.Hide();
    // The piece still belongs to `to`; only its picture goes back.
    chessboard.Slide(to, to, from).OnComplete([this] { moveRollBackRenderCompleted.Dispatch(); });
}

void GameBoard::UpdateMoveForResume(const MoveVO& move, bool isPlayerTurn) {
    chessboard.HideMarkers();
    // Bypasses FinishMove because a promoted piece is already in the drawn position.
    RecordMove(move, isPlayerTurn, true);
    if (isPlayerTurn) return MarkPlayerMove(move);
    chessboard.opponentFromIndicator.Show(move.fromSquare.fileRank);
    chessboard.opponentToIndicator.Show(move.toSquare.fileRank);
}

void GameBoard::ShowPossibleMoves(FileRank pieceLocation, const std::vector<ChessSquare>& squares) {
    if (opponentAnimationInProgress) {
        // A newer selection replaces one already waiting.
        pendingSelection.emplace(pieceLocation, squares);
        return;
    }
    std::vector<FileRank> targets;
    for (const auto& square : squares)
        targets.push_back(square.fileRank);
    chessboard.ShowDots(targets);
    input.Select(pieceLocation, std::move(targets));
}

void GameBoard::HidePossibleMoves() {
    // Otherwise a withdrawn selection would appear once the opponent's piece has landed.
    pendingSelection.reset();
    chessboard.HideDots();
    input.Deselect();
}

void GameBoard::UpdateKingCheckIndicator(const MoveVO& move, bool isResume) {
    chessboard.kingCheckIndicator.Hide();
    if (!move.isPlayerInCheck && !move.isOpponentInCheck) return;
    // With the player as White, a check on the opponent gives BLACK and marks 'k'. If both flags
    // are set, the player's king is marked.
    chessboard.ShowCheck(move.isPlayerInCheck ? playerColor : Opposite(playerColor));
    if (!isResume) audioService->Play(Sound::SFX_CHECK);
}

void GameBoard::UpdateScores(const MoveVO& move) const {
    playerStrip.SetAdvantage(move.playerScore);
    opponentStrip.SetAdvantage(move.opponentScore);
}

void GameBoard::ResetCapturedPieces() {
    playerStrip.Clear();
    opponentStrip.Clear();
}

void GameBoard::EndGame() {
    input.CancelDrag();
    HidePossibleMoves();
    // Without its start, this marker is a selection and not the last move.
    if (!chessboard.playerFromIndicator.IsActive()) chessboard.playerToIndicator.Hide();
}

void GameBoard::Land(const MoveVO& move) {
    // En passant, the captured pawn is not on the target square.
    if (move.capturedSquare) chessboard.Remove(move.capturedSquare->fileRank);
    chessboard.Move(move.fromSquare.fileRank, move.toSquare.fileRank);
    // A tapped move glides as the opponent's do; a dropped piece is already where it goes.
    if (!std::exchange(input.wasDropped, false))
        chessboard.Slide(move.toSquare.fileRank, move.fromSquare.fileRank, move.toSquare.fileRank);
    audioService->Play(move.capturedSquare ? Sound::SFX_CAPTURE : Sound::SFX_PLACE_PIECE);
}

void GameBoard::FinishMove(const MoveVO& move, bool isPlayerTurn) {
    // The pawn must have arrived by now: Put replaces it on the target square.
    if (const auto letter = PromotedLetter(move)) chessboard.Put(move.toSquare.fileRank, *letter);
    RecordMove(move, isPlayerTurn, false);
}

void GameBoard::RecordMove(const MoveVO& move, bool isPlayerTurn, bool isResume) {
    (isPlayerTurn ? playerStrip : opponentStrip).AddMove(CapturedLetter(move));
    UpdateKingCheckIndicator(move, isResume);
    UpdateScores(move);
}

void GameBoard::CastleRook(const MoveVO& move) {
    const bool kingSide = move.moveFlag == ChessMoveFlag::CASTLE_KING_SIDE;
    if (!kingSide && move.moveFlag != ChessMoveFlag::CASTLE_QUEEN_SIDE) return;
    const int rank = move.fromSquare.fileRank.rank;
    // Files count from 0: on the king side the rook goes from 7 (h) to 5 (f), on the queen side
    // from 0 (a) to 3 (d), along the rank the king started on.
    const FileRank from{kingSide ? 7 : 0, rank};
    const FileRank to{kingSide ? 5 : 3, rank};
    chessboard.Move(from, to);
    chessboard.Slide(to, from, to);
}

void GameBoard::MarkPlayerMove(const MoveVO& move) const {
    chessboard.playerFromIndicator.Show(move.fromSquare.fileRank);
    chessboard.playerToIndicator.Show(move.toSquare.fileRank);
    chessboard.opponentFromIndicator.Hide();
    chessboard.opponentToIndicator.Hide();
}

} // namespace Quorvex
