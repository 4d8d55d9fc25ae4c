#pragma once

#include "widgets/board/GameBoard.h"

namespace Quorvex::CPU {

/// The board with the computer's bar, and the panels that tell whose turn it is.
class BoardSection : public GameBoard {
public:
    using GameBoard::GameBoard;

    /// Nobody's, once the game is over.
    void ShowTurn(std::optional<bool> isPlayerTurn) const {
        playerClock.Set("active", isPlayerTurn == true);
        opponentClock.Set("active", isPlayerTurn == false);
        think.SetActive(isPlayerTurn == false);
    }

private:
    Node playerClock{this, "playerClock"};
    Node opponentClock{this, "opponentClock"};
    Node think{this, "think"};
};

} // namespace Quorvex::CPU
