/*
 * Guards the start of the realtime link and the handover before the game stops.
 */
#include "backend-client/modules/MultiplayerModule.h"

#include <stdexcept>

namespace VeltriaSDK {

void MultiplayerModule::Connect() {
    if (session.servicePlayerId.empty() || session.multiplayerToken.empty()) {
        throw std::logic_error(Errors::NOT_AUTHENTICATED);
    }
    link.Connect(session.servicePlayerId, session.multiplayerToken);
}

void MultiplayerModule::SwitchMasterClientAsap() {
    // Disconnecting is the fallback for a master whose role could not be passed on; other players
    // do nothing.
    if (Player().IsMasterClient && !rooms.PassMasterRole()) link.Disconnect();
}

} // namespace VeltriaSDK
