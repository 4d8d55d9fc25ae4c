#pragma once

#include "core/Owner.h"
#include "platform/analytics/AnalyticsSdks.h"

#include <filesystem>
#include <vector>

namespace Quorvex {

/// Events as JSON lines in analytics/<name>.jsonl of the profile folder. A full file replaces <name>.old.jsonl.
class EventFile {
public:
    static constexpr std::uintmax_t MAX_BYTES = 256 * 1024;

    explicit EventFile(std::string name) : name(std::move(name)) {}

    /// An event that cannot be written is lost.
    void Append(const std::string& event, const Json& properties) const;
    /// The current file's events, oldest first: each its name, and then its properties if it has any.
    std::vector<std::string> Events() const;

private:
    std::filesystem::path Path(const char* ending = ".jsonl") const;

    std::string name;
};

/// Writes to a file, and takes the remote configuration from the profile's remote-config.json.
class LocalGameAnalytics : public IGameAnalyticsSdk, public Owner {
public:
    void Send(const std::string& name, const Json& properties) override { file.Append(name, properties); }
    Promise<RemoteConfig> FetchRemoteConfig() override;

    const EventFile file{"game"};
};

class LocalAppAnalytics : public IAppAnalyticsSdk, public Owner {
public:
    void Send(const std::string& name, const Json& properties) override { file.Append(name, properties); }
    Promise<bool> CheckDependencies() override;

    const EventFile file{"app"};
    bool dependenciesAvailable = true;
};

class LocalProductAnalytics : public IProductAnalyticsSdk {
public:
    void Send(const std::string& name, const Json& properties) override { file.Append(name, properties); }

    const EventFile file{"product"};
};

} // namespace Quorvex
