#include "features/multiplayer/MultiplayerBindings.h"

#include "features/multiplayer/GameSignals.h"
#include "platform/scene/Context.h"

namespace Quorvex {

void BindMultiplayer(Context&) {}

} // namespace Quorvex
