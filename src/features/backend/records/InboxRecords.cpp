/*
 * Replaces the inbox model's messages with those of the backend and announces the outcome by
 * signal. The JSON overload parses its text and hands the result to the other one, so both replies
 * take the same path. Once the launch manager is initialised, a locally made message may join them
 * to ask for the notification permission.
 */
#include "features/backend/records/InboxRecords.h"

#include "backend-client/json/Records.h"

namespace Quorvex {
namespace {

// Texts and rewards that the record leaves out become empty values, so readers of the message need
// not deal with optionals.
InboxMessagePtr ParseInboxMessage(const VeltriaSDK::InboxDataMessage& data) {
    return std::make_shared<InboxMessage>(InboxMessage{
        .id = data.msgId,
        .type = data.type,
        .isDaily = data.isDaily,
        .heading = data.heading,
        .subHeading = data.body,
        .timeStamp = data.time,
        .tournamentType = data.tournamentType.value_or(""),
        .tournamentId = data.tournamentId.value_or(""),
        .chestType = data.chestType.value_or(""),
        .league = data.league.value_or(""),
        .rewards = data.reward.value_or(VeltriaSDK::Map<int>{}),
        .trophiesCount = data.trophies,
        .rankCount = data.rank,
        .startTime = data.startTime,
    });
}

} // namespace

void InboxRecords::FillInbox(const std::optional<VeltriaSDK::InboxModel>& inbox) {
    // A missing inbox differs from an empty one: the first leaves the items alone and sends the
    // empty signal, the second clears them and still sends the add signal.
    if (!inbox) {
        inboxEmptySignal->Dispatch();
        return;
    }

    inboxModel->items.Clear();
    for (const auto& [id, data] : inbox->data)
        inboxModel->items.Add(id, ParseInboxMessage(data));
    inboxModel->lastFetchedTime = DateTime::UtcNow();
    // The clearing above also removes an earlier permission message, so the offer is arranged anew
    // with each fill.
    launchManager->OnInitialised.Then(*this, &InboxRecords::OfferNotificationPermission);
    inboxAddMessagesSignal->Dispatch();
}

void InboxRecords::FillInbox(const std::string& messagesJson) {
    using Messages = VeltriaSDK::Map<VeltriaSDK::InboxDataMessage>;
    // The messages are wrapped in a model that is present even when the text lists none, so this
    // path replaces the items and never takes the branch for a missing inbox.
    FillInbox(VeltriaSDK::InboxModel{.data = VeltriaSDK::FromJsonText<Messages>(messagesJson)});
}

// Adds the message only on iOS, only while the preferences do not mark it as shown, and only if
// the permission is not granted yet.
void InboxRecords::OfferNotificationPermission() {
    if (appInfoModel->operatingSystemCode != OperatingSystemCode::SYSINFO_OS_CODE_IOS) return;
    if (preferencesModel->isNotificationPermissionShown) return;
    if (localNotificationsService->GetPermissionStatus() == PermissionStatus::Granted) return;

    auto message = std::make_shared<InboxMessage>();
    // The type doubles as the id, so each offer uses the same key in the inbox.
    message->id = message->type = InboxMessageType::NOTIFICATION_PERMISSION;
    inboxModel->items.Set(message->id, message);
}

} // namespace Quorvex
