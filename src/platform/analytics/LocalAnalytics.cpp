#include "platform/analytics/LocalAnalytics.h"

#include "core/Routine.h"
#include "platform/storage/Files.h"

#include <nlohmann/json.hpp>

#include <fstream>

namespace Quorvex {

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
    std::ofstream(path, std::ios::app) << line;
}

std::vector<std::string> EventFile::Events() const {
    std::vector<std::string> events;
    std::ifstream stream(Path());
    for (std::string line; std::getline(stream, line);) {
        const Json record = Json::parse(line, nullptr, false);
        if (!record.is_object()) continue;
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
    const Json stored = Json::parse(Files::Read(Files::InProfile("remote-config.json")).value_or(""), nullptr, false);
    RemoteConfig config;
    if (stored.is_object()) {
        for (const auto& [key, value] : stored.items())
            if (value.is_string()) config[key] = value.get<std::string>();
    }
    co_return config;
}

Promise<bool> LocalAppAnalytics::CheckDependencies() {
    co_await NextFrame();
    co_return dependenciesAvailable;
}

} // namespace Quorvex
