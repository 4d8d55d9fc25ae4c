#include "platform/analytics/LocalAnalytics.h"

#include "core/Log.h"
#include "core/Routine.h"
#include "platform/storage/Files.h"

#include <nlohmann/json.hpp>

#include <fstream>

namespace Quorvex {

namespace {
constexpr char REMOTE_CONFIG_FILE[] = "remote-config.json";
} // namespace

void EventFile::Append(const std::string& event, const Json& properties) const {
    Json record{{"time", Clock::UtcMilliseconds()}, {"name", event}};
    if (!properties.empty()) record["properties"] = properties;
    const std::string line = record.dump(-1, ' ', false, Json::error_handler_t::replace) + '\n';

    const auto path = Path();
    std::error_code missing, ignored;
    const auto size = std::filesystem::file_size(path, missing);
    if (missing)
        std::filesystem::create_directories(path.parent_path(), ignored);
    else if (size + line.size() > MAX_BYTES)
        std::filesystem::rename(path, Path(".old.jsonl"), ignored);
    std::ofstream file(path, std::ios::app);
    if (!(file << line << std::flush))
        Log::Error("Critical error when saving analytics file {}. Event {} lost", path.filename().string(), event);
}

std::vector<std::string> EventFile::Events() const {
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
