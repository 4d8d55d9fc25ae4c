/*
 * Sends purchases, item exchanges and currency changes to the backend, and touches the local
 * balances only once a reply confirms them. Each public method builds a request, hands its success
 * and failure handlers to the backend client and returns the promise. Purchases and grants that a
 * rewarded video may have earned also carry that video's view, taken from the reward operations.
 * Grants for computer games are first recorded with the pending reports, which are then told how
 * the request ended.
 */
#include "features/backend/operations/StoreOperations.h"

#include "features/backend/Request.h"
#include "features/backend/operations/Goods.h"
#include "features/backend/records/StoreRecords.h"
#include "wire/Calls.h"
#include "wire/Rewards.h"

#include <nlohmann/json.hpp>

namespace Quorvex {

// The price and currency only go to the server; on success the balances move by the costs and
// payouts of the store item.
Promise<BackendResult> StoreOperations::BuyVirtualGoods(const std::string& itemId, int price,
                                                        const std::string& virtualCurrency) {
    const Request request(*this, BackendResult::BUY_VIRTUAL_GOOD_FAILED);
    veltria->Shop.PurchaseVirtualGood(request.OnSuccess([this](const auto& reply) { OnBuyVirtualGoodsSuccess(reply); }),
                                      request.OnFailure(), itemId, price, virtualCurrency, "");
    return request.promise;
}

Promise<BackendResult> StoreOperations::VirtualGoodsTransaction(const VirtualGoodsTransactionVO& transaction) {
    const Request request(*this, BackendResult::VIRTUAL_GOODS_TRANSACTION_FAILED);
    // The transaction is captured by value because the reply can arrive after the caller's object
    // is gone.
    const auto apply = [this, transaction](bool isCarriedOut) {
        if (!isCarriedOut) return false;
        if (transaction.buyItemShortCode)
            AddGoods(*playerModel, *transaction.buyItemShortCode, transaction.buyQuantity);
        // Consuming is adding a negative quantity: a consumeQuantity of 3 adds -3.
        if (transaction.consumeItemShortCode)
            AddGoods(*playerModel, *transaction.consumeItemShortCode, -transaction.consumeQuantity);
        return true;
    };
    // Only what a video earns is bought in a transaction.
    const std::string view = transaction.buyItemShortCode ? rewards->TakeView() : "";
    // A missing view is sent as an absent value, not as an empty text.
    veltria->Shop.VirtualGoodsTransaction(request.OnSuccess(apply), request.OnFailure(),
                                          {transaction.buyItemShortCode, transaction.buyQuantity,
                                           transaction.consumeItemShortCode, transaction.consumeQuantity,
                                           view.empty() ? VeltriaSDK::OptionalText() : view});
    return request.promise;
}

Promise<BackendResult> StoreOperations::AddVirtualCurrency(const std::string& currency, int amount,
                                                           const Json& reason) {
    const Request request(*this, BackendResult::UPDATE_VIRUTAL_CURRENCY_FAILED);
    // Both NameView and the lookup of the reason below need an object, so any other kind of value
    // is replaced by an empty one.
    Json named = reason.is_object() ? reason : Json::object();
    // A deduction leaves the view for a later grant. This must precede KeepGrant, so that the kept
    // copy holds the view too.
    if (amount > 0) rewards->NameView(named);
    // A computer game's grant carries its end: one that the server has not answered is kept and sent again, and one
    // that it refused is told to the player.
    const std::optional<std::string> kept = named.value("reason", Json()) == Quorvex::Wire::Rewards::Grant::ComputerGame
                                                ? std::optional(pendingReports->KeepGrant(currency, amount, named))
                                                : std::nullopt;
    const auto onSuccess = [this, kept](const VeltriaSDK::AddVirtualCurrencyResult& reply) {
        if (kept) pendingReports->Answered(*kept);
        OnUpdateVirtualCurrencySuccess(reply);
    };
    // A refusal settles the kept grant, since sending it again is pointless; any other error
    // leaves it unanswered. The request's own failure handler runs in either case.
    const auto onFailure = [this, failure = request.OnFailure(), kept](const VeltriaSDK::ErrorModel& error) {
        if (kept && error.errorCode == Quorvex::Wire::ErrorCode::NotAllowed) {
            pendingReports->Answered(*kept);
            pendingReports->TellRefused(error.error);
        } else if (kept) {
            pendingReports->Unanswered(*kept);
        }
        failure(error);
    };
    veltria->Player.AddVirtualCurrency(request.OnSuccess(onSuccess), Guard(onFailure), currency, amount, named);
    return request.promise;
}

void StoreOperations::OnBuyVirtualGoodsSuccess(const VeltriaSDK::PurchaseResultModel& purchase) {
    for (const auto& [key, instance] : purchase.purchasedItems) {
        // The store is empty while a reconnection refills the models; the init data then brings the purchase.
        const StoreItemPtr item = storeSettingsModel->items.GetOr(instance.itemId, nullptr);
        if (!item) continue;

        // An item costing 20 gems and paying out 1000 coins changes the balances by -20 and +1000
        // and adds no goods. An item without a payout adds one unit to the inventory.
        playerModel->gems += item->currency3Payout - item->currency3Cost;
        playerModel->coins += item->currency4Payout - item->currency4Cost;
        if (item->currency3Payout == 0 && item->currency4Payout == 0) playerModel->UpdateGoodsInventory(item->key, 1);
    }
}

void StoreOperations::OnUpdateVirtualCurrencySuccess(const VeltriaSDK::AddVirtualCurrencyResult& change) {
    // The amount comes from the reply and may be negative; zero changes nothing and sends no
    // signal.
    if (change.amount == 0) return;
    if (change.currency == Currency::GEMS) playerModel->gems += change.amount;
    if (change.currency == Currency::COINS) playerModel->coins += change.amount;
    updatePlayerInventorySignal->Dispatch(playerModel->GetPlayerInventory());
}

} // namespace Quorvex
