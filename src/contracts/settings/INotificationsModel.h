#pragma once

#include <cstdint>
#include <string>

namespace Quorvex {

/// A reminder that is due at a set time.
struct Notification {
    std::string title;
    std::string body;
    std::int64_t timestamp = 0; ///< Server time.
    std::string sender;         ///< The tag by which it is found and removed.
    bool showInGame = true;
};

/// The registered reminders: banners while the game runs, device notifications while it does not.
class INotificationsModel {
public:
    virtual ~INotificationsModel() = default;

    /// The first-day reminder: 1 lobby chest, 2 played the computer, 3 played online, 4 improve skills.
    int RetainPriorityNotification = 4;

    virtual void Init() = 0;
    virtual void RegisterNotification(const Notification& notification) = 0;
    virtual bool IsNotificationRegistered(const std::string& sender) const = 0;
    virtual void UnregisterNotifications(const std::string& sender) = 0;
    virtual void RegisterDailyRewardNotification() = 0;
};

} // namespace Quorvex
