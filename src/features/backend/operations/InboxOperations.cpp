/*
 * Asks the server for the inbox or for one message's reward, and brings the models in line with
 * the reply. Both requests switch the fetching signal on before they start, and both the success
 * and the failure route switch it off. Replies share one handler, which either credits goods or
 * refills the records.
 */
#include "features/backend/operations/InboxOperations.h"

#include "features/backend/Request.h"
#include "features/backend/operations/Goods.h"

namespace Quorvex {

Promise<BackendResult> InboxOperations::Get() {
    inboxFetchingMessagesSignal->Dispatch(true);
    const Request request(*this, BackendResult::INBOX_OP_FAILED);
    veltria->Game.GetInbox(request.OnSuccess([this](const auto& reply) { OnInBoxOpSuccess(reply); }),
                           request.OnFailure([this] { EndFetching(); }));
    return request.promise;
}

Promise<BackendResult> InboxOperations::Collect(const std::string& messageId) {
    inboxFetchingMessagesSignal->Dispatch(true);
    const Request request(*this, BackendResult::INBOX_OP_FAILED);
    // The returned bool decides the result: a reply without collected goods is still applied, but
    // the promise then answers INBOX_OP_FAILED.
    const auto apply = [this](const VeltriaSDK::InboxOpResult& reply) {
        OnInBoxOpSuccess(reply);
        return reply.collect.has_value();
    };
    veltria->Game.ClaimInboxReward(request.OnSuccess(apply), request.OnFailure([this] { EndFetching(); }), messageId);
    return request.promise;
}

void InboxOperations::OnInBoxOpSuccess(const VeltriaSDK::InboxOpResult& reply) {
    EndFetching();
    // Collected goods win over an inbox in the same reply; with neither, only the fetching signal
    // changes.
    if (reply.collect) {
        ApplyCollected(*reply.collect, reply.messageId);
    } else if (reply.inbox) {
        inboxRecords->FillInbox(*reply.inbox);
    }
}

void InboxOperations::ApplyCollected(const VeltriaSDK::Map<int>& goods, const VeltriaSDK::OptionalText& messageId) {
    // The message is looked up before it is removed below, because the analytics need its type and
    // details. With no id or no match it stays null, and the goods are credited without being
    // reported.
    const InboxMessagePtr message = messageId ? inboxModel->items.GetOr(*messageId, nullptr) : nullptr;
    for (const auto& [key, amount] : goods) {
        // Zero and negative amounts are skipped, so {"coins": 50, "gems": 0} adds 50 coins and
        // reports only those.
        if (amount < 1) continue;
        // Trophies are taken out first, since AddGoods would file this key as an inventory item.
        if (key == "trophies2") {
            playerModel->trophies2 += amount;
            updateTrophiesSignal->Dispatch(playerModel->trophies2);
        } else {
            AddGoods(*playerModel, key, amount);
        }
        if (message) analytics.Collected(*message, key, amount);
    }

    if (messageId) {
        inboxModel->items.Remove(*messageId);
        inboxRemoveMessagesSignal->Dispatch(*messageId);
    }
    // Sent once after the whole map is applied, so listeners get the final inventory.
    updatePlayerInventorySignal->Dispatch(playerModel->GetPlayerInventory());
}

} // namespace Quorvex
