#pragma once

#include "core/Signal.h"
#include "platform/notifications/INotificationCenter.h"

#include <optional>
#include <string>

namespace Quorvex {

/// A device notification to schedule. The title and the text are required.
struct NotificationData {
    std::string title;
    std::string text;
    std::string categoryIdentifier = "default_category";
    std::string smallIcon;
    std::string largeIcon;
    int delayInSeconds = 0;
    std::optional<std::string> intentData; ///< Handed back when the application is opened from the notification.
};

/// The notifications that the device shows while the game is not in front.
class ILocalNotificationsService {
public:
    virtual ~ILocalNotificationsService() = default;

    Signal<PermissionStatus> OnAskForPermissionComplete;

    /// The notification's id; absent when it could not be scheduled.
    virtual std::optional<std::string> ScheduleNotification(const NotificationData& notification) = 0;
    /// Also removes those that are already in the tray.
    virtual void CancelAllNotifications() = 0;
    /// The intent data of the notification that opened the application.
    virtual std::optional<std::string> GetLastNotificationIntent() = 0;
    virtual void AskForPermission(bool registerForRemoteNotifications) = 0;
    virtual PermissionStatus GetPermissionStatus() const = 0;
};

} // namespace Quorvex
