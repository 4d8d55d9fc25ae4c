#pragma once

#include "contracts/backend/IVLBackendService.h"
#include "contracts/cpu/ICPUGameModel.h"
#include "contracts/models/IPlayerModel.h"
#include "contracts/settings/NotificationSignals.h"
#include "features/cpu/model/IChessboardModel.h"

namespace Quorvex::CPU {

/// The server's side of a game against the computer. The server opens each new game at its level, and pays the
/// game's rewards once it has checked the moves against the computer's level.
class ServerGame : public Owner {
public:
    /// Has the server open the game that is starting; a banner says so when it does not, since the game then pays no
    /// rewards.
    void Open();
    /// What each reward of the finished game names.
    Json RewardReason() const;

private:
    Inject<IChessboardModel> board;
    Inject<ICPUGameModel> game;
    Inject<IPlayerModel> player;
    Inject<IVLBackendService> backendService;
    Inject<NotificationRecievedSignal> notificationRecievedSignal;
};

} // namespace Quorvex::CPU
