#pragma once

#include "contracts/chess/ChessRecords.h"
#include "contracts/settings/IAudioService.h"
#include "widgets/board/BoardInput.h"
#include "widgets/board/CapturedStrip.h"
#include "widgets/board/PlayerBar.h"

namespace Quorvex {

/// The board of a game in progress, with both sides' bars and captured pieces. It draws what the game announces,
/// with its sounds, and reports square clicks; it never changes the game.
class GameBoard : public View {
public:
    using View::View;

    /// Turns the board and clears markers, selection and strips. The squares take no press until `EnableInteraction`.
    void SetupChessboard(bool isPlayerWhite);
    void UpdateChessboard(const ChessGrid& grid);

    void UpdatePlayerMove(const MoveVO& move);
    /// The pawn reaches the last rank; `UpdatePiecesPostPromo` follows when the piece has been chosen.
    void UpdatePlayerPrePromoMove(const MoveVO& move);
    void UpdatePiecesPostPromo(const MoveVO& move);
    /// Animated; ends in `opponentMoveRenderComplete` unless the board is redrawn first.
    void UpdateOpponentMove(const MoveVO& move);
    /// Slides a piece back and ends in `moveRollBackRenderCompleted`, upon which the board must be redrawn.
    void RollBackMove(FileRank from, FileRank to);
    /// The strips, check and markers of a move that the position on the board already contains. Silent.
    void UpdateMoveForResume(const MoveVO& move, bool isPlayerTurn);

    /// Selects the piece. While the opponent's piece is moving, this waits until it has landed.
    void ShowPossibleMoves(FileRank pieceLocation, const std::vector<ChessSquare>& squares);
    void HidePossibleMoves();
    /// For either side's turn: a piece may be selected while the opponent thinks.
    void EnableInteraction() { input.isEnabled = true; }

    void UpdateKingCheckIndicator(const MoveVO& move, bool isResume);
    void UpdateScores(const MoveVO& move) const;
    void ResetCapturedPieces();
    /// Drops the selection, and leaves only the last move marked.
    void EndGame();

    ChessBoard chessboard{this, "chessboard"};
    BoardInput input{chessboard, Find("tapOff")};
    PlayerBar playerBar{this, "playerBar"};
    PlayerBar opponentBar{this, "opponentBar"};
    CapturedStrip playerStrip{this, "playerStrip"};
    CapturedStrip opponentStrip{this, "opponentStrip"};

    Signal<MoveVO> opponentMoveRenderComplete;
    Signal<> moveRollBackRenderCompleted;

private:
    void Land(const MoveVO& move);
    void FinishMove(const MoveVO& move, bool isPlayerTurn);
    void RecordMove(const MoveVO& move, bool isPlayerTurn, bool isResume);
    void CastleRook(const MoveVO& move);
    void MarkPlayerMove(const MoveVO& move) const;
    void OnOpponentMoveCompleted(const MoveVO& move);

    Inject<IAudioService> audioService;
    ChessColor playerColor = ChessColor::WHITE;
    bool opponentAnimationInProgress = false;
    std::optional<std::pair<FileRank, std::vector<ChessSquare>>> pendingSelection;
};

} // namespace Quorvex
