/*
 * Keeps the list of notifications under one key of a local data file, each as a JSON array in text
 * form. Save encodes the records and writes them as a list of strings, and Load reverses that.
 * Exceptions stop here: callers get an empty list or a plain return, with the failure logged.
 */
#include "features/settings/notifications/NotificationsFile.h"

#include "core/Json.h"
#include "core/Log.h"

#include <nlohmann/json.hpp>

namespace Quorvex::NotificationsFile {
namespace {

constexpr char NOTIFICATIONS_FILE[] = "notificationsFile";
constexpr char NOTITICATIONS_DATA[] = "notificationsData";

// Fields are stored by position, without names, so their order is the file format. The replace
// handler substitutes invalid UTF-8, on which dump would otherwise throw.
std::string Encode(const Notification& record) {
    return Json::array({record.title, record.body, record.timestamp, record.sender, record.showInGame})
        .dump(-1, ' ', false, Json::error_handler_t::replace);
}

// Must read the positions that Encode writes. Bad JSON, a short array or a field of the wrong type
// throws, and the handler in Load takes it.
Notification Decode(const std::string& text) {
    const Json fields = Json::parse(text);
    return {fields.at(0), fields.at(1), fields.at(2), fields.at(3), fields.at(4)};
}

} // namespace

std::vector<Notification> Load(ILocalDataService& files) {
    if (!files.FileExists(NOTIFICATIONS_FILE)) return {};
    try {
        const auto reader = files.OpenReader(NOTIFICATIONS_FILE);
        if (!reader->HasKey(NOTITICATIONS_DATA)) return {};
        // A single undecodable text discards the whole list, including records already decoded.
        std::vector<Notification> notifications;
        for (const std::string& text : reader->ReadList<std::string>(NOTITICATIONS_DATA))
            notifications.push_back(Decode(text));
        return notifications;
    } catch (const std::exception& error) {
        Log::Error("Corrupt notifications file! {}", error.what());
        files.DeleteFile(NOTIFICATIONS_FILE);
        return {};
    }
}

void Save(ILocalDataService& files, const std::vector<Notification>& notifications) {
    try {
        std::vector<std::string> texts;
        for (const Notification& record : notifications)
            texts.push_back(Encode(record));
        const auto writer = files.OpenWriter(NOTIFICATIONS_FILE);
        writer->WriteList(NOTITICATIONS_DATA, texts);
        writer->Close();
    } catch (const std::exception& error) {
        Log::Error("Critical error when saving notifications file. File deleted. {}", error.what());
        files.DeleteFile(NOTIFICATIONS_FILE);
    }
}

} // namespace Quorvex::NotificationsFile
