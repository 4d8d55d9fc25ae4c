/*
 * Gathers the sections of the computer game's screen into one view and puts back what an earlier
 * game may have left open. The sections share a single chessboard, which the board section owns.
 */
#pragma once

#include "features/cpu/screen/AidsBar.h"
#include "features/cpu/screen/BoardSection.h"
#include "features/cpu/screen/PuzzlePanel.h"
#include "features/cpu/screen/TutorialLayer.h"
#include "widgets/board/GameScreen.h"

namespace Quorvex::CPU {

QUORVEX_ENUM(ScreenMode, game, tutorial, puzzle);

/// The screen of the game against the computer. Each section has a mediator of its own.
class GameView : public GameScreen {
public:
    GameView() : GameScreen("CPUGameView") {}

    // Closes the result strip, picker and blocker at once, so that none carries over into the next
    // mode.
    void Prepare(ScreenMode mode) {
        Set("mode", ToString(mode));
        viewBoardResultPanel.SetActive(false);
        promotionPicker.HideAtOnce();
        uiBlocker.Disable();
        EnableMenuButton(true);
    }

    void EnableMenuButton(bool enable) const {
        menuButton.SetEnabled(enable);
        backToLobbyButton.SetEnabled(enable);
    }

    // Members are built in this order, and the later sections take references into board and aids.
    BoardSection board{this, "gameBoard"};
    AidsBar aids{this, board};
    PuzzlePanel puzzle{this, board.chessboard};
    TutorialLayer tutorial{this, board.chessboard, board.input, aids.hints};

    Button backToLobbyButton{this, "backToLobbyButton"};
    Label viewBoardResultPanel{this, "viewBoardResultPanel"};
};

} // namespace Quorvex::CPU
