#pragma once

namespace Quorvex {

class Context;

namespace Multiplayer {

/// The screen on which an online match is found and played, with the dialogs that open during play.
void BindGameScreen(Context& context);

} // namespace Multiplayer
} // namespace Quorvex
