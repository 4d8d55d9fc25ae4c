#pragma once

#include "widgets/board/GameScreen.h"

namespace Quorvex::CPU {

/// The bar of the player's aids: hints, safe move, and the steps back and forward.
class AidsBar : public GameAidsBar {
public:
    using GameAidsBar::GameAidsBar;

    Button stepBackwardButton{this, "stepBackwardButton"};
    Button stepForwardButton{this, "stepForwardButton"};
};

} // namespace Quorvex::CPU
