/*
 * Keeps analytics events in files of the profile, one JSON object a line, and reads the remote
 * configuration from a file there too. Append gathers lines in memory, and Flush writes them every
 * second, on pausing, on quitting, on destruction or once enough bytes wait. A file that would
 * grow past its limit is renamed to the old one and a new one is begun.
 */
#include "platform/analytics/LocalAnalytics.h"

#include "core/Log.h"
#include "core/Routine.h"
#include "platform/Application.h"
#include "platform/storage/Files.h"

#include <nlohmann/json.hpp>

#include <fstream>

namespace Quorvex {

namespace {
constexpr char REMOTE_CONFIG_FILE[] = "remote-config.json";
constexpr std::size_t MAX_PENDING_BYTES = 64 * 1024;
} // namespace

EventFile::EventFile(std::string name) : name(std::move(name)) {
    EverySecond(&EventFile::Flush);
    Listen(Application::PauseChanged(), [this](bool paused) {
        if (paused) Flush();
    });
    Listen(Application::Quitting(), &EventFile::Flush);
}

EventFile::~EventFile() {
    Flush();
}

void EventFile::Append(const std::string& event, const Json& properties) {
    Json record{{"time", Clock::UtcMilliseconds()}, {"name", event}};
    if (!properties.empty()) record["properties"] = properties;
    // Invalid UTF-8 is replaced, where dump would otherwise throw. Without indentation the record
    // stays on one line, which Events relies on.
    std::string line = record.dump(-1, ' ', false, Json::error_handler_t::replace) + '\n';

    pendingBytes += line.size();
    pending.push_back({event, std::move(line)});
    // A burst is written as it comes, so that what waits stays small.
    if (pendingBytes >= MAX_PENDING_BYTES) Flush();
}

void EventFile::Flush() {
    // The events leave the queue before they are written, so those that fail are logged as lost
    // and not tried again.
    const std::vector<Pending> written = std::exchange(pending, {});
    pendingBytes = 0;
    if (written.empty()) return;

    const auto path = Path();
    std::error_code missing, ignored;
    std::uintmax_t size = std::filesystem::file_size(path, missing);
    if (missing) {
        size = 0;
        std::filesystem::create_directories(path.parent_path(), ignored);
    }
    std::ofstream file(path, std::ios::app);
    std::size_t unsaved = 0; // the first event that the file may not hold yet
    // Reports on the events from `unsaved` up to `end`. With five events and a change of file
    // before index 3, the first call covers 0 to 2 and the last one 3 and 4.
    const auto settle = [&](std::size_t end) {
        if (!file.flush()) {
            for (std::size_t index = unsaved; index < end; ++index)
                Log::Error("Critical error when saving analytics file {}. Event {} lost", path.filename().string(),
                           written[index].event);
        }
        unsaved = end;
    };
    for (std::size_t index = 0; index < written.size(); ++index) {
        const std::string& line = written[index].line;
        // An empty file takes even a line longer than the limit, since changing files would not
        // make it fit.
        if (size > 0 && size + line.size() > MAX_BYTES) {
            // Has to come before the close, while the stream can still tell whether these events
            // reached the old file.
            settle(index);
            file.close();
            std::filesystem::rename(path, Path(".old.jsonl"), ignored);
            file.open(path, std::ios::app);
            size = 0;
        }
        file << line;
        size += line.size();
    }
    settle(written.size());
}

std::vector<std::string> EventFile::Events() {
    // Brings in the events still waiting. Those already moved to the old file are not listed.
    Flush();
    std::vector<std::string> events;
    std::ifstream stream(Path());
    for (std::string line; std::getline(stream, line);) {
        const Json record = Json::parse(line, nullptr, false);
        if (!record.is_object()) {
            Log::Error("Corrupt analytics file {}! A line of {} bytes is skipped", Path().filename().string(),
                       line.size());
            continue;
        }
        events.push_back(record.value("name", ""));
        if (record.contains("properties")) events.back() += ' ' + record["properties"].dump();
    }
    return events;
}

std::filesystem::path EventFile::Path(const char* ending) const {
    return Files::InProfile("analytics") / (name + ending);
}

// A missing file or one that is not a JSON object gives an empty configuration, and values that
// are not strings are left out.
Promise<RemoteConfig> LocalGameAnalytics::FetchRemoteConfig() {
    co_await NextFrame();
    RemoteConfig config;
    const std::optional<std::string> text = Files::Read(Files::InProfile(REMOTE_CONFIG_FILE));
    if (!text) co_return config;
    const Json stored = Json::parse(*text, nullptr, false);
    if (!stored.is_object()) {
        Log::Error("Corrupt {}! It is ignored", REMOTE_CONFIG_FILE);
        co_return config;
    }
    for (const auto& [key, value] : stored.items())
        if (value.is_string()) config[key] = value.get<std::string>();
    co_return config;
}

Promise<bool> LocalAppAnalytics::CheckDependencies() {
    co_await NextFrame();
    co_return dependenciesAvailable;
}

} // namespace Quorvex
