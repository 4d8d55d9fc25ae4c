#pragma once

#include "widgets/board/HintControls.h"
#include "widgets/board/SafeMoveControls.h"

namespace Quorvex::CPU {

/// The bar of the player's aids: hints, safe move, and the steps back and forward.
class AidsBar : public View {
public:
    AidsBar(View* screen, GameBoard& board, ModalBlocker blocker)
        : View(screen, "aidsBar"), board(board), hints(screen, board, std::move(blocker)), safeMove(screen) {}

    GameBoard& board;
    HintControls hints;
    SafeMoveControls safeMove;
    Button stepBackwardButton{this, "stepBackwardButton"};
    Button stepForwardButton{this, "stepForwardButton"};
};

} // namespace Quorvex::CPU
