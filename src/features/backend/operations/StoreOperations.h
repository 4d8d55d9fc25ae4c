/*
 * Declares the purchases, exchanges and currency changes that go through the backend. The public
 * methods return promises, while the private handlers apply confirmed replies to the player model.
 */
#pragma once

#include "backend-client/Veltria.h"
#include "contracts/economy/StoreSignals.h"
#include "contracts/economy/UpdatePlayerInventorySignal.h"
#include "contracts/models/IPlayerModel.h"
#include "contracts/models/IStoreSettingsModel.h"
#include "core/Injector.h"
#include "features/backend/operations/PendingReports.h"
#include "features/backend/operations/RewardOperations.h"

namespace Quorvex {

/// Buys items and changes balances, and mirrors on the player model what the backend did.
class StoreOperations : public Owner {
public:
    Promise<BackendResult> BuyVirtualGoods(const std::string& itemId, int price, const std::string& virtualCurrency);
    // Buys, consumes or does both, depending on which item codes are set.
    Promise<BackendResult> VirtualGoodsTransaction(const VirtualGoodsTransactionVO& transaction);
    Promise<BackendResult> AddVirtualCurrency(const std::string& currency, int amount, const Json& reason);

private:
    void OnBuyVirtualGoodsSuccess(const VeltriaSDK::PurchaseResultModel& purchase);
    void OnUpdateVirtualCurrencySuccess(const VeltriaSDK::AddVirtualCurrencyResult& change);

    Inject<VeltriaSDK::Veltria> veltria;
    Inject<IPlayerModel> playerModel;
    Inject<IStoreSettingsModel> storeSettingsModel;
    Inject<UpdatePlayerInventorySignal> updatePlayerInventorySignal;
    // Supplies the view of the latest rewarded video, which can be taken only once.
    Inject<RewardOperations> rewards;
    // Keeps a computer game's grant until the server has answered it.
    Inject<PendingReports> pendingReports;
};

} // namespace Quorvex
