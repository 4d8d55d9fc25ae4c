/*
 * Holds scheduled notifications in memory and mirrors them to a JSON file. The constructor loads
 * the file, then a check every second marks the due ones as shown and, while the game is paused,
 * passes them to the desktop's notify-send. Schedule, CancelAll and ShowDue report their changes
 * to Save, which leaves the writing to the end of the frame.
 */
#include "platform/notifications/NotificationTray.h"

#include "core/Json.h"
#include "core/Log.h"
#include "core/Routine.h"
#include "platform/Application.h"
#include "platform/Picture.h"
#include "platform/Resources.h"
#include "platform/storage/Files.h"

#include <QProcess>
#include <QStandardPaths>
#include <nlohmann/json.hpp>

#include <algorithm>

namespace Quorvex {
namespace {

constexpr char TRAY_FILE[] = "notification-tray.json";
constexpr char ICON_FILE[] = "notification-icon.png";

// Load and Write both walk this table, so a text field added here is saved and read back. Load
// requires each key, so files written before the addition count as damaged.
constexpr std::pair<const char*, std::string DeviceNotification::*> TEXT_FIELDS[] = {
    {"channelId", &DeviceNotification::channelId},   {"group", &DeviceNotification::group},
    {"title", &DeviceNotification::title},           {"text", &DeviceNotification::text},
    {"smallIcon", &DeviceNotification::smallIcon},   {"largeIcon", &DeviceNotification::largeIcon},
    {"intentData", &DeviceNotification::intentData},
};

} // namespace

NotificationTray::NotificationTray() {
    Load();
    EverySecond(&NotificationTray::ShowDue);
    Listen(Application::PauseChanged(), [this](bool paused) {
        // The data belongs to the opening that a tap caused, so it is forgotten once the game
        // leaves the front again.
        if (paused) lastIntentData.reset();
    });
}

NotificationTray::~NotificationTray() {
    if (isSaveDue) Write();
}

int NotificationTray::Schedule(const DeviceNotification& notification) {
    // Entries are appended in rising order and removed only all together, so the last holds the
    // highest id: after 1 and 2 comes 3. An emptied tray starts again at 1.
    const int id = entries.empty() ? 1 : entries.back().id + 1;
    entries.push_back({id, notification});
    Save();
    return id;
}

void NotificationTray::CancelAll() {
    if (entries.empty()) return;
    entries.clear();
    Save();
}

Promise<PermissionStatus> NotificationTray::RequestPermission() {
    co_await NextFrame();
    permission = answerToRequest;
    co_return permission;
}

void NotificationTray::Open(int id) {
    const auto entry = std::ranges::find(entries, id, &Entry::id);
    if (entry == entries.end() || !entry->isShown) throw std::out_of_range("The tray shows no such notification");
    // Set before the game resumes, so that whoever reacts to the resumption can already read it.
    lastIntentData = entry->notification.intentData;
    Application::SetPaused(false);
}

void NotificationTray::ShowDue() {
    // Without permission nothing is marked, so entries that fall due meanwhile are shown at the
    // first check after it is granted.
    if (permission != PermissionStatus::Granted) return;
    for (Entry& entry : entries) {
        if (entry.isShown || entry.notification.fireTime > Clock::UtcMilliseconds()) continue;
        // Marked even when the desktop is not told, so an entry that falls due while the game is
        // in front does not pop up at a later pause.
        entry.isShown = true;
        Save();
        if (Application::IsPaused() && !Application::IsHeadless()) ShowOnDesktop(entry.notification);
    }
}

void NotificationTray::ShowOnDesktop(const DeviceNotification& notification) {
    const QString program = QStandardPaths::findExecutable("notify-send");
    // Channels are not saved in the tray's file, so they must be registered in each run before a
    // loaded notification can reach the desktop.
    if (program.isEmpty() || !channels.contains(notification.channelId)) return;

    QStringList arguments{"--app-name=Quorvex Chess"};
    if (const std::string art = "notifications/" + notification.largeIcon; Resources::HasPicture(art)) {
        // The desktop needs a file to read, so the picture is written out, over that of the
        // previous notification.
        Files::Write(Files::InProfile(ICON_FILE), Picture(art).ToPng());
        arguments << QString::fromStdString("--icon=" +
                                            std::filesystem::absolute(Files::InProfile(ICON_FILE)).string());
    }
    // The desktop reads the text, but not the title, as markup.
    arguments << "--" << QString::fromStdString(notification.title)
              << QString::fromStdString(notification.text).toHtmlEscaped();
    QProcess::startDetached(program, arguments);
}

void NotificationTray::Load() {
    try {
        // A missing file reads as an empty list.
        for (const Json& record : Json::parse(Files::Read(Files::InProfile(TRAY_FILE)).value_or("[]"))) {
            Entry entry{.id = record.at("id"), .notification = {}, .isShown = record.at("isShown")};
            entry.notification.fireTime = record.at("fireTime");
            for (const auto& [key, field] : TEXT_FIELDS)
                entry.notification.*field = record.at(key);
            entries.push_back(std::move(entry));
        }
    } catch (const Json::exception& error) {
        // Reading stops at the first bad record, and the entries before it are kept.
        Log::Warning("The notification tray is damaged: {}", error.what());
    }
}

void NotificationTray::Save() {
    if (!std::exchange(isSaveDue, true)) SaveAtEndOfFrame();
}

Routine NotificationTray::SaveAtEndOfFrame() {
    co_await EndOfFrame();
    // Cleared before the write, so that a later change schedules a write of its own.
    isSaveDue = false;
    Write();
}

void NotificationTray::Write() const {
    Json records = Json::array();
    for (const auto& [id, notification, isShown] : entries) {
        Json record{{"id", id}, {"isShown", isShown}, {"fireTime", notification.fireTime}};
        for (const auto& [key, field] : TEXT_FIELDS)
            record[key] = notification.*field;
        records.push_back(std::move(record));
    }
    try {
        // Text that is not valid UTF-8 gets replacement characters instead of making the dump
        // throw. Other failures are caught here, since the destructor also writes and must not let
        // an exception out.
        Files::Write(Files::InProfile(TRAY_FILE), records.dump(2, ' ', false, Json::error_handler_t::replace));
    } catch (const std::exception& error) {
        Log::Warning("The notification tray was not saved: {}", error.what());
    }
}

} // namespace Quorvex
