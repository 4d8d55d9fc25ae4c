/*
 * Stores the count carried by the signal in the player model, replacing the old number and not
 * adding to it.
 */
#include "contracts/models/IPlayerModel.h"
#include "contracts/social/FriendSignals.h"
#include "core/Command.h"

namespace Quorvex::Multiplayer {
namespace {

struct UpdatePlayerNotificationCountCommand : Command {
    Inject<IPlayerModel> playerModel;

    void Execute(int count) { playerModel->notificationCount = count; }
};

} // namespace

void BindNotificationCount(Injector& injector) {
    injector.BindCommand<UpdatePlayerNotificationCountSignal, UpdatePlayerNotificationCountCommand>();
}

} // namespace Quorvex::Multiplayer
