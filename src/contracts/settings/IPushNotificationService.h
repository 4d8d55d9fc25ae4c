#pragma once

namespace Quorvex {

/// Turns push messages into in-app notifications.
class IPushNotificationService {
public:
    virtual ~IPushNotificationService() = default;

    virtual void Init() = 0; ///< Starts push messaging if it is permitted.
    virtual void InitPushNotifications() = 0;
    virtual void ClearNotifications() = 0;
};

} // namespace Quorvex
