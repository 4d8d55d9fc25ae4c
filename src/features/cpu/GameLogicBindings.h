#pragma once

namespace Quorvex {
class Injector;
}

namespace Quorvex::CPU {

/// The models, board states and commands of the game against the computer: all of it that needs no screen.
void BindGameLogic(Injector& injector);

} // namespace Quorvex::CPU
