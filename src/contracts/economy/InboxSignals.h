/*
 * Declares the messages by which the inbox is loaded, changed and shown; each type adds no
 * behaviour, only fixing the payload that its listeners receive, if it has one.
 */
#pragma once

#include "contracts/models/InboxMessage.h"
#include "core/Signal.h"

#include <cstdint>
#include <string>

namespace Quorvex {

struct LoadRewardsSignal : Signal<> {}; ///< Fetches the inbox unless it is recent.
struct InboxAddMessagesSignal : Signal<> {};
struct InboxRemoveMessagesSignal : Signal<std::string> {}; ///< Message id.
struct InboxFetchingMessagesSignal : Signal<bool> {};
struct InboxEmptySignal : Signal<> {};
struct ClearInboxSignal : Signal<> {};
struct UpdateInboxMessageCountViewSignal : Signal<std::int64_t> {};
struct UpdateAnnouncementDlgViewSignal : Signal<InboxMessagePtr> {};

} // namespace Quorvex
