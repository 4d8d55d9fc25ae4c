#pragma once

#include "contracts/models/InboxMessage.h"
#include "utils/DateTime.h"

namespace Quorvex {

/// The messages that the backend has left for the player.
class IInboxModel {
public:
    virtual ~IInboxModel() = default;

    InboxMessageMap items;     ///< By id, in the backend's order.
    DateTime lastFetchedTime;  ///< UTC on the device's clock; the minimum after a reset.
    int inboxMessageCount = 0; ///< The backend's count, shown as the badge.

    /// The first message of any type about this tournament, or null.
    virtual InboxMessagePtr GetTournamentRewardMessage(const std::string& tournamentId) const = 0;
};

} // namespace Quorvex
