#pragma once

#include "backend-client/models/TitleContext.h"
#include "contracts/economy/InboxSignals.h"
#include "contracts/launch/ILaunchManager.h"
#include "contracts/models/IAppInfoModel.h"
#include "contracts/models/IInboxModel.h"
#include "contracts/models/IPreferencesModel.h"
#include "contracts/settings/ILocalNotificationsService.h"
#include "core/Injector.h"

namespace Quorvex {

/// Fills the inbox model with the backend's messages.
class InboxRecords : public Owner {
public:
    /// Without any messages, not even an empty list, the model keeps those that it has.
    void FillInbox(const std::optional<VeltriaSDK::InboxModel>& inbox);

    /// The same from a reply that carries the messages as JSON text. The badge is counted from the messages
    /// (IInboxModel::DueCount), so the reply's count is not kept.
    void FillInbox(const std::string& messagesJson);

private:
    void OfferNotificationPermission();

    Inject<IInboxModel> inboxModel;
    Inject<IAppInfoModel> appInfoModel;
    Inject<IPreferencesModel> preferencesModel;
    Inject<ILaunchManager> launchManager;
    Inject<ILocalNotificationsService> localNotificationsService;
    Inject<InboxEmptySignal> inboxEmptySignal;
    Inject<InboxAddMessagesSignal> inboxAddMessagesSignal;
};

} // namespace Quorvex
