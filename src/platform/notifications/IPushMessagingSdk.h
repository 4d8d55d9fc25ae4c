#pragma once

#include "core/Promise.h"

#include <map>
#include <optional>
#include <string>

namespace Quorvex {

struct PushMessage {
    /// What the tray shows of a message.
    struct Notice {
        std::string title;
        std::string body;
    };

    std::optional<Notice> notification;
    bool notificationOpened = false; ///< The player opened the application by tapping it.
    std::map<std::string, std::string> data;
};

/// The outside service that carries messages from a backend to the device.
class IPushMessagingSdk {
public:
    virtual ~IPushMessagingSdk() = default;

    /// It may be started once this has answered true.
    virtual Promise<bool> CheckDependencies() = 0;
    /// Asks for the permission to show notifications, and registers the device.
    virtual void Start() = 0;

    Signal<std::string> tokenReceived;
    Signal<PushMessage> messageReceived;
};

} // namespace Quorvex
