#pragma once

#include "contracts/models/InboxMessage.h"
#include "utils/DateTime.h"

namespace Quorvex {

/// The messages that the backend has left for the player.
class IInboxModel {
public:
    virtual ~IInboxModel() = default;

    InboxMessageMap items;    ///< By id, in the backend's order.
    DateTime lastFetchedTime; ///< UTC on the device's clock; the minimum after a reset.

    /// The badge: the messages due at `now` (milliseconds on the server's clock), counted as the backend counts them,
    /// so without those that only the device keeps. It is read from the messages, so that it cannot outlive them.
    virtual int DueCount(std::int64_t now) const = 0;
    /// The first message of any type about this tournament, or null.
    virtual InboxMessagePtr GetTournamentRewardMessage(const std::string& tournamentId) const = 0;
};

} // namespace Quorvex
