#pragma once

#include "widgets/board/GameScreen.h"

namespace Quorvex::Multiplayer {

/// The player's aids: hints and the safe move.
class AidsBar : public GameAidsBar {
public:
    using GameAidsBar::GameAidsBar;

    Tooltip notEnoughGemsTooltip{this, "notEnoughGemsTooltip"};
};

} // namespace Quorvex::Multiplayer
