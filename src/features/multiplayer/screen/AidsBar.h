#pragma once

#include "widgets/board/HintControls.h"
#include "widgets/board/SafeMoveControls.h"

namespace Quorvex::Multiplayer {

/// The player's aids: hints and the safe move.
class AidsBar : public View {
public:
    AidsBar(View* screen, GameBoard& board, ModalBlocker blocker)
        : View(screen, "aidsBar"), board(board), hints(screen, board, std::move(blocker)), safeMove(screen) {}

    GameBoard& board;
    HintControls hints;
    SafeMoveControls safeMove;
    Tooltip notEnoughGemsTooltip{this, "notEnoughGemsTooltip"};
};

} // namespace Quorvex::Multiplayer
