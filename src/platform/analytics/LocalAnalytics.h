#pragma once

#include "core/Owner.h"
#include "platform/analytics/AnalyticsSdks.h"

#include <filesystem>
#include <vector>

namespace Quorvex {

/// Events as JSON lines in analytics/<name>.jsonl of the profile folder. A full file replaces <name>.old.jsonl.
/// Events are written together once a second, and at once as the game pauses or quits, so that a start, which sends
/// a dozen, does not open the files for each before the player can tap.
class EventFile : public Owner {
public:
    static constexpr std::uintmax_t MAX_BYTES = 256 * 1024;

    explicit EventFile(std::string name);
    ~EventFile() override;

    /// An event that cannot be written is lost.
    void Append(const std::string& event, const Json& properties);
    /// Writes the events appended since the last write.
    void Flush();
    /// The current file's events, oldest first: each its name, and then its properties if it has any.
    std::vector<std::string> Events();

private:
    struct Pending {
        std::string event;
        std::string line;
    };

    std::filesystem::path Path(const char* ending = ".jsonl") const;

    std::string name;
    std::vector<Pending> pending;
    std::size_t pendingBytes = 0;
};

/// Writes to a file, and takes the remote configuration from the profile's remote-config.json.
class LocalGameAnalytics : public IGameAnalyticsSdk, public Owner {
public:
    void Send(const std::string& name, const Json& properties) override { file.Append(name, properties); }
    Promise<RemoteConfig> FetchRemoteConfig() override;

    EventFile file{"game"};
};

class LocalAppAnalytics : public IAppAnalyticsSdk, public Owner {
public:
    void Send(const std::string& name, const Json& properties) override { file.Append(name, properties); }
    Promise<bool> CheckDependencies() override;

    EventFile file{"app"};
    bool dependenciesAvailable = true;
};

class LocalProductAnalytics : public IProductAnalyticsSdk {
public:
    void Send(const std::string& name, const Json& properties) override { file.Append(name, properties); }

    EventFile file{"product"};
};

} // namespace Quorvex
