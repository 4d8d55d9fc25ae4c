#pragma once

#include "widgets/board/GameScreen.h"

namespace Quorvex::Multiplayer {

/// The player's aids: hints and the safe move.
class AidsBar : public GameAidsBar {
public:
    using GameAidsBar::GameAidsBar;
};

} // namespace Quorvex::Multiplayer
