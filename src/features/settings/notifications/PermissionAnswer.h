#pragma once

#include "contracts/analytics/IAnalyticsService.h"
#include "contracts/settings/IPushNotificationService.h"
#include "platform/notifications/INotificationCenter.h"

namespace Quorvex {

/// Takes the device's answer to whether the game may send notifications: reports it, and starts push messaging where
/// the answer is yes.
inline void TakePermissionAnswer(PermissionStatus status, IAnalyticsService& analytics,
                                 IPushNotificationService& push) {
    const bool granted = status == PermissionStatus::Granted;
    analytics.Event(AnalyticsEventId::notification_permission_dialogue,
                    granted ? AnalyticsContext::accepted : AnalyticsContext::rejected);
    if (granted) push.InitPushNotifications();
}

} // namespace Quorvex
