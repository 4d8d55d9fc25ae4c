#pragma once

#include "chessboard/Move.h"

namespace Quorvex::Rules {
class Game;
}

/// Texts for looking at a game in a debugger or a failing test.
namespace Quorvex::Rules::BoardDebug {

/// The board from the eighth rank down, with each side's captures, the side to move and the turn number.
std::string DebugGetBoard(Game& game);

/// A line of moves, such as "Pe2e4 Nf6xe4 ".
std::string PvLine(const Moves& moves);

} // namespace Quorvex::Rules::BoardDebug
