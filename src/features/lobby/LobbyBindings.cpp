#include "features/lobby/LobbyBindings.h"

#include "platform/scene/Context.h"

namespace Quorvex {

void BindLobby(Context&) {}

} // namespace Quorvex
