/*
 * Sends the player's active skin id to the backend when SavePlayerInventorySignal is dispatched,
 * and passes a failure on to the listeners of BackendErrorSignal.
 */
#include "contracts/backend/BackendSignals.h"
#include "contracts/backend/IVLBackendService.h"
#include "contracts/economy/StoreSignals.h"
#include "contracts/models/IPlayerModel.h"
#include "core/Command.h"

namespace Quorvex {
namespace {

/// Stores the active chess set with the account.
struct SavePlayerInventoryCommand : Command {
    Inject<IPlayerModel> playerModel;
    Inject<IVLBackendService> backendService;
    Inject<BackendErrorSignal> backendErrorSignal;

    Routine Execute() {
        const auto result = co_await backendService->UpdateActiveInventory(playerModel->activeSkinId);
        // A canceled call is neither a success nor an error to show, so it ends here in silence.
        if (result != BackendResult::SUCCESS && result != BackendResult::CANCELED) backendErrorSignal->Dispatch(result);
    }
};

} // namespace

void BindSavePlayerInventory(Injector& injector) {
    injector.BindCommand<SavePlayerInventorySignal, SavePlayerInventoryCommand>();
}

} // namespace Quorvex
