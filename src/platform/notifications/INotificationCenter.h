#pragma once

#include "core/Enum.h"
#include "core/Promise.h"

#include <cstdint>
#include <optional>
#include <string>

namespace Quorvex {

QUORVEX_ENUM(PermissionStatus, Granted, Denied, Undefined);

/// A kind of notification as the device's settings list it: of default importance, without badge, lights or
/// vibration, and private on the lock screen.
struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
};

struct DeviceNotification {
    std::string channelId;
    std::string group;
    std::string title;
    std::string text;
    std::string smallIcon; ///< Names below assets/art/notifications.
    std::string largeIcon;
    std::string intentData;
    std::int64_t fireTime = 0; ///< Device time.
};

/// The device's service that shows notifications at a set time.
class INotificationCenter {
public:
    virtual ~INotificationCenter() = default;

    virtual void RegisterChannel(const NotificationChannel& channel) = 0;
    /// Returns the notification's id.
    virtual int Schedule(const DeviceNotification& notification) = 0;
    /// Those that wait and those in the tray.
    virtual void CancelAll() = 0;
    /// Of the notification from which the application was opened.
    virtual std::optional<std::string> LastIntentData() const = 0;
    virtual PermissionStatus Permission() const = 0;
    virtual Promise<PermissionStatus> RequestPermission() = 0;
};

} // namespace Quorvex
