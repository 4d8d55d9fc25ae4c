/*
 * Puts the device's notification centre behind two interfaces, one that registers the channel and
 * one that schedules, cancels and asks for permission. Both classes name the same channel id,
 * which ties a scheduled notification to the registered channel. Requests are checked and
 * converted here, from a delay in seconds to an absolute UTC time in milliseconds. The classes
 * share no state of their own beyond the injected centre.
 */
#include "contracts/launch/LaunchServices.h"
#include "contracts/settings/ILocalNotificationsService.h"
#include "core/Clock.h"
#include "core/Injector.h"
#include "core/Log.h"

namespace Quorvex {
namespace {

constexpr char DEFAULT_NOTIFICATION_CHANNEL[] = "default_notif_channel_id";
constexpr char DEFAULT_CHANNEL_NAME[] = "Notifications";
constexpr char DEFAULT_CHANNEL_DESC[] = "Main app notifications";

/// Registers the game's one channel with the device.
class NotificationsHelper : public INotificationsHelper {
public:
    void Init() override {
        // The flag goes up before the attempt, so registration is tried once per object: after a
        // failure, which is logged and not thrown, a further call returns here.
        if (std::exchange(IsInitialized, true)) return;
        try {
            center->RegisterChannel({DEFAULT_NOTIFICATION_CHANNEL, DEFAULT_CHANNEL_NAME, DEFAULT_CHANNEL_DESC});
        } catch (const std::exception& error) {
            Log::Error("The notification channel was not registered: {}", error.what());
        }
    }

private:
    Inject<INotificationCenter> center;
    bool IsInitialized = false;
};

/// Posts the game's notifications on that channel.
class AndroidLocalNotifications : public ILocalNotificationsService, public Owner {
public:
    std::optional<std::string> ScheduleNotification(const NotificationData& data) override {
        // An empty title or text, or a delay of zero or less, yields no id and never reaches the
        // centre. Callers may therefore pass 0 for something already due.
        if (data.title.empty() || data.text.empty() || data.delayInSeconds <= 0) return std::nullopt;
        // The LL suffix makes the product 64-bit: 3,000,000 seconds become 3,000,000,000 ms, which
        // a 32-bit int could not hold.
        return std::to_string(center->Schedule({.channelId = DEFAULT_NOTIFICATION_CHANNEL,
                                                .group = data.categoryIdentifier,
                                                .title = data.title,
                                                .text = data.text,
                                                .smallIcon = data.smallIcon,
                                                .largeIcon = data.largeIcon,
                                                .intentData = data.intentData.value_or(""),
                                                .fireTime = Clock::UtcMilliseconds() + data.delayInSeconds * 1000LL}));
    }

    void CancelAllNotifications() override { center->CancelAll(); }
    std::optional<std::string> GetLastNotificationIntent() override { return center->LastIntentData(); }
    PermissionStatus GetPermissionStatus() const override { return center->Permission(); }

    // The answer comes through the signal on both paths. When permission is already granted the
    // signal fires before this call returns, so a listener has to be attached beforehand.
    void AskForPermission(bool /*registerForRemoteNotifications*/) override {
        const auto complete = [this](PermissionStatus status) { OnAskForPermissionComplete.Dispatch(status); };
        if (GetPermissionStatus() == PermissionStatus::Granted)
            complete(PermissionStatus::Granted);
        else
            center->RequestPermission().Then(*this, complete);
    }

private:
    Inject<INotificationCenter> center;
};

} // namespace

void BindDeviceNotifications(Injector& process) {
    process.Bind<INotificationsHelper, NotificationsHelper>();
    process.Bind<ILocalNotificationsService, AndroidLocalNotifications>();
}

} // namespace Quorvex
