#include "contracts/app/ModelSignals.h"
#include "contracts/models/IPlayerModel.h"
#include "contracts/social/FriendSignals.h"
#include "core/Command.h"

namespace Quorvex::Multiplayer {
namespace {

struct UpdatePlayerNotificationCountCommand : Command {
    Inject<IPlayerModel> playerModel;
    Inject<UpdatePlayerDataSignal> updatePlayerDataSignal;

    void Execute(int count) {
        if (std::exchange(playerModel->notificationCount, count) != count) updatePlayerDataSignal->Dispatch();
    }
};

} // namespace

void BindNotificationCount(Injector& injector) {
    injector.BindCommand<UpdatePlayerNotificationCountSignal, UpdatePlayerNotificationCountCommand>();
}

} // namespace Quorvex::Multiplayer
