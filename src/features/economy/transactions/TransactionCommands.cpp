#include "contracts/backend/IVLBackendService.h"
#include "contracts/economy/StoreSignals.h"
#include "contracts/economy/UpdatePlayerInventorySignal.h"
#include "contracts/models/IAppInfoModel.h"
#include "contracts/models/IMatchInfoModel.h"
#include "contracts/models/IPlayerModel.h"
#include "contracts/models/IStoreSettingsModel.h"
#include "core/Command.h"
#include "core/Injector.h"
#include "core/Log.h"
#include "core/Routine.h"
#include "wire/Calls.h"

namespace Quorvex {
namespace {

/// What both ways of buying share. The backend checks the balance, and has updated the player model when it answers.
class BuyingCommand : public Command {
protected:
    Promise<BackendResult> BuyForGems(const StoreItem& item) {
        return backendService->BuyVirtualGoods(item.key, item.currency3Cost, Quorvex::Wire::Currency::Gems);
    }

    void UpdateInventory() { updatePlayerInventorySignal->Dispatch(playerModel->GetPlayerInventory()); }

    Inject<IVLBackendService> backendService;
    Inject<IStoreSettingsModel> storeSettingsModel;
    Inject<IPlayerModel> playerModel;

private:
    Inject<UpdatePlayerInventorySignal> updatePlayerInventorySignal;
};

/// Buys the record's catalogue item; a record without one is a grant or a use of items. It always answers.
class VirtualGoodsTransactionCommand : public BuyingCommand {
public:
    Routine Execute(VirtualGoodsTransactionVO vo) {
        const BackendResult result = co_await CarryOut(vo);
        if (result == BackendResult::SUCCESS) {
            UpdateInventory();
            if (!vo.buyItemShortCode.value_or("").empty()) virtualGoodBoughtSignal->Dispatch(vo);
        }
        resultSignal->Dispatch(result);
    }

private:
    Promise<BackendResult> CarryOut(const VirtualGoodsTransactionVO& vo) {
        if (!vo.buyItemShortCode || !vo.storeItemShortCode) return backendService->VirtualGoodsTransaction(vo);
        const StoreItemPtr item = storeSettingsModel->items.GetOr(*vo.storeItemShortCode, nullptr);
        return item ? BuyForGems(*item) : Promise<BackendResult>::Resolved(BackendResult::BUY_VIRTUAL_GOOD_FAILED);
    }

    Inject<VirtualGoodBoughtSignal> virtualGoodBoughtSignal;
    Inject<VirtualGoodsTransactionResultSignal> resultSignal;
};

/// Buys one catalogue item for its price in gems.
class PurchaseStoreItemCommand : public BuyingCommand {
public:
    Routine Execute(std::string key, bool /*clearForPurchase*/) {
        const StoreItemPtr item = storeSettingsModel->items.GetOr(key, nullptr);
        if (!item) {
            // Listeners know their purchase by the item's key, and may subscribe just after the dispatch.
            co_await NextFrame();
            co_return resultSignal->Dispatch(std::make_shared<StoreItem>(StoreItem{.key = key}),
                                             PurchaseResult::PURCHASE_FAILURE);
        }
        if (co_await BuyForGems(*item) != BackendResult::SUCCESS)
            co_return resultSignal->Dispatch(item, PurchaseResult::PURCHASE_FAILURE);

        // The wheels stop offering chess sets to a player who has them all.
        if (item->kind == StoreItemKind::SKIN && playerModel->OwnsAllThemes()) backendService->FetchSpinWheelRewards();
        resultSignal->Dispatch(item, PurchaseResult::PURCHASE_SUCCESS);
        UpdateInventory();
    }

private:
    Inject<PurchaseStoreItemResultSignal> resultSignal;
};

/// Spends power-ups, such as a safe move, so that the count that the game shows is what the account holds.
class ConsumeVirtualGoodCommand : public BuyingCommand {
public:
    Routine Execute(std::string key, int quantity) {
        const bool isOnline = appInfoModel->gameMode != GameMode::CPU && matchInfoModel->activeMatch;
        VirtualGoodsTransactionVO use{.consumeItemShortCode = key, .consumeQuantity = quantity};
        if (isOnline) use.challengeId = matchInfoModel->activeMatch->challengeId;
        const BackendResult result = co_await backendService->VirtualGoodsTransaction(use);
        if (result == BackendResult::SUCCESS)
            UpdateInventory();
        else
            Log::Error("The use of {} was not recorded: {}", key, ToString(result));
    }

private:
    Inject<IAppInfoModel> appInfoModel;
    Inject<IMatchInfoModel> matchInfoModel;
};

} // namespace

void BindTransactions(Injector& injector) {
    injector.BindCommand<VirtualGoodsTransactionSignal, VirtualGoodsTransactionCommand>();
    injector.BindCommand<PurchaseStoreItemSignal, PurchaseStoreItemCommand>();
    injector.BindCommand<ConsumeVirtualGoodSignal, ConsumeVirtualGoodCommand>();
}

} // namespace Quorvex
