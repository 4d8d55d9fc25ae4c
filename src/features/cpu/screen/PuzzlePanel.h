/*
 * Declares the panel for a warm-up puzzle. Its mediator drives the public controls, while the
 * move's text and picture stay private and change only through UpdatePuzzleMove.
 */
#pragma once

#include "contracts/chess/ChessRecords.h"
#include "widgets/Controls.h"
#include "widgets/board/ChessBoard.h"

namespace Quorvex::CPU {

/// The task of a warm-up puzzle, and the verdict on each move.
class PuzzlePanel : public View {
public:
    PuzzlePanel(View* screen, const ChessBoard& board) : View(screen, "puzzleView"), board(board) {}

    void UpdatePuzzleMove(const MoveVO& played, bool isCorrectMove) const;

    Button closeButton{this, "puzzleCloseButton"};
    Label description{this, "puzzleDescription"};
    Node moveIndicator{this, "puzzleMoveIndicator"};
    Tooltip onboardingTooltip{this, "puzzleMoveOnboardingTooltip"};

private:
    void OnEnable() override;

    // Borrowed from the screen's board section, which has to outlive the panel.
    const ChessBoard& board;
    Label move{this, "puzzleMove"};
    Image pieceMovedIcon{this, "puzzlePieceMovedIcon"};
};

} // namespace Quorvex::CPU
