#pragma once

#include "core/Signal.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace Quorvex {

/// A notification for the in-app banner. Senders write UNDEFINED for a text that does not apply.
struct NotificationVO {
    static constexpr const char* UNDEFINED = "undefined";

    std::string title;
    std::string body;
    std::string senderPlayerId; ///< Or the tag of a registered notification.
    std::string challengeId = UNDEFINED;
    std::string matchGroup = UNDEFINED;
    std::string avatarId = UNDEFINED;
    std::string avaterBgColorId = UNDEFINED;
    std::string profilePicURL = UNDEFINED;
    std::optional<std::string> fbId;
    bool isOpened = false; ///< The application was opened from it.
    std::int64_t timeSent = 0;
    std::string actionCode = UNDEFINED;
    int league = 0;
};

struct NotificationRecievedSignal : Signal<NotificationVO> {};
struct PauseNotificationsSignal : Signal<bool> {};
struct PreShowNotificationSignal : Signal<> {};
struct PostShowNotificationSignal : Signal<> {};
struct HideNotificationViewSignal : Signal<> {};
struct ShowFadeBlockerSignal : Signal<> {};
struct UpdateNotifcationPermissionViewSignal : Signal<std::shared_ptr<Signal<>>> {}; ///< To dispatch on closing.

} // namespace Quorvex
