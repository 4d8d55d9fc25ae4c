/*
 * Declares the two inbox requests and the handler that both replies pass through, with the models
 * and signals that the handler updates.
 */
#pragma once

#include "backend-client/Veltria.h"
#include "contracts/backend/BackendResult.h"
#include "contracts/economy/UpdatePlayerInventorySignal.h"
#include "contracts/social/ProfileSignals.h"
#include "features/backend/operations/RewardAnalytics.h"
#include "features/backend/records/InboxRecords.h"

namespace Quorvex {

/// Fetches the inbox and collects the rewards of its messages.
class InboxOperations : public Owner {
public:
    Promise<BackendResult> Get();
    /// A refusal brings the true inbox, and answers INBOX_OP_FAILED.
    Promise<BackendResult> Collect(const std::string& messageId);

private:
    // Has to run on every route out of a request, or listeners would go on believing that a fetch
    // is under way.
    void EndFetching() { inboxFetchingMessagesSignal->Dispatch(false); }
    void OnInBoxOpSuccess(const VeltriaSDK::InboxOpResult& reply);
    // The id is optional: without it the goods are still credited, but no message is removed from
    // the model and nothing goes to the analytics.
    void ApplyCollected(const VeltriaSDK::Map<int>& goods, const VeltriaSDK::OptionalText& messageId);

    RewardAnalytics analytics;
    Inject<InboxRecords> inboxRecords;
    Inject<VeltriaSDK::Veltria> veltria;
    Inject<IPlayerModel> playerModel;
    Inject<IInboxModel> inboxModel;
    Inject<InboxFetchingMessagesSignal> inboxFetchingMessagesSignal;
    Inject<InboxRemoveMessagesSignal> inboxRemoveMessagesSignal;
    Inject<UpdateTrophiesSignal> updateTrophiesSignal;
    Inject<UpdatePlayerInventorySignal> updatePlayerInventorySignal;
};

} // namespace Quorvex
