#pragma once

#include "core/Owner.h"
#include "core/Routine.h"
#include "platform/notifications/INotificationCenter.h"

#include <map>
#include <vector>

namespace Quorvex {

/// Keeps notifications in the profile's notification-tray.json. One that falls due while the game's process lives
/// is also handed to the desktop.
class NotificationTray : public INotificationCenter, public Owner {
public:
    struct Entry {
        int id = 0;
        DeviceNotification notification;
        bool isShown = false;
    };

    NotificationTray();
    ~NotificationTray() override;

    void RegisterChannel(const NotificationChannel& channel) override { channels[channel.id] = channel; }
    int Schedule(const DeviceNotification& notification) override;
    void CancelAll() override;
    std::optional<std::string> LastIntentData() const override { return lastIntentData; }
    PermissionStatus Permission() const override { return permission; }
    Promise<PermissionStatus> RequestPermission() override;

    /// Taps a shown notification, which brings the game to the front. Throws when the tray has none with that id.
    void Open(int id);
    const std::vector<Entry>& Entries() const { return entries; }

    /// A desktop asks nobody, so these change only in tests.
    PermissionStatus permission = PermissionStatus::Granted;
    PermissionStatus answerToRequest = PermissionStatus::Granted;

private:
    void ShowDue();
    void ShowOnDesktop(const DeviceNotification& notification);
    void Load();
    /// Writes the tray at the end of the frame, once for all that changed it in the frame, or as the game closes.
    void Save();
    Routine SaveAtEndOfFrame();
    void Write() const;

    std::map<std::string, NotificationChannel> channels;
    std::vector<Entry> entries;
    std::optional<std::string> lastIntentData;
    bool isSaveDue = false;
};

} // namespace Quorvex
