#pragma once

#include "features/cpu/screen/AidsBar.h"
#include "features/cpu/screen/BoardSection.h"
#include "features/cpu/screen/PuzzlePanel.h"
#include "features/cpu/screen/TutorialLayer.h"
#include "widgets/board/PromotionPicker.h"

namespace Quorvex::CPU {

QUORVEX_ENUM(ScreenMode, game, tutorial, puzzle);

/// The screen of the game against the computer. Each section has a mediator of its own.
class GameView : public View {
public:
    GameView() : View("CPUGameView") {}

    void Open(ScreenMode mode) {
        Set("mode", ToString(mode));
        viewBoardResultPanel.SetActive(false);
        promotionPicker.HideAtOnce();
        uiBlocker.Disable();
        EnableMenuButton(true);
        Show();
    }

    void EnableMenuButton(bool enable) const {
        menuButton.SetEnabled(enable);
        backToLobbyButton.SetEnabled(enable);
    }

    ModalBlocker uiBlocker{this, "uiBlocker"};
    BoardSection board{this, "gameBoard"};
    AidsBar aids{this, board, uiBlocker};
    PuzzlePanel puzzle{this, board.chessboard};
    TutorialLayer tutorial{this, board.chessboard, aids.hints};
    PromotionPicker promotionPicker{this, "promotionPicker"};

    Button menuButton{this, "menuButton"};
    Button backToLobbyButton{this, "backToLobbyButton"};
    Button infoButton{this, "infoButton"};
    Label viewBoardResultPanel{this, "viewBoardResultPanel"};
    Node adCover{this, "adCover"};
};

} // namespace Quorvex::CPU
