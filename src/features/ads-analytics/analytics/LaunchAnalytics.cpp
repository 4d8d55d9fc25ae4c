/*
 * Adapts two analytics SDKs to the interfaces the launch manager uses. Events are forwarded as
 * they come, while the remote configuration is fetched by `Initialize` and then answered from a
 * held copy.
 */
#include "contracts/launch/LaunchServices.h"
#include "core/Injector.h"
#include "platform/analytics/AnalyticsSdks.h"

#include <nlohmann/json.hpp>

namespace Quorvex {
namespace {

/// The launch manager's door to the game analytics, which also holds the remote configuration.
class GameAnalytics : public IGameAnalytics, public Owner {
public:
    void Initialize() override {
        sdk->FetchRemoteConfig().Then(*this, [this](const RemoteConfig& fetched) {
            // The copy is stored before the signal goes out, so a listener that reads a value at
            // once gets the fetched one.
            config = fetched;
            remoteConfigsUpdated.Dispatch();
        });
    }

    void CustomEvent(const std::string& name) override { sdk->Send(name, {}); }

    std::string RemoteConfigValue(const std::string& key, const std::string& fallback) const override {
        const auto entry = config.find(key);
        // Before the fetch has arrived, as for an unknown key, the caller's fallback is returned.
        return entry == config.end() ? fallback : entry->second;
    }

private:
    Inject<IGameAnalyticsSdk> sdk;
    RemoteConfig config;
};

/// The launch manager's door to the product analytics.
class ProductAnalytics : public IProductAnalytics {
public:
    void LogEvent(const std::string& name) override { sdk->Send(name, {}); }
    // Identity and player properties travel as ordinary events, told apart by their reserved
    // names.
    void Identify(const std::string& playerId) override { sdk->Send("$identify", {{"id", playerId}}); }

    void SetPeopleProperty(const std::string& name, const std::string& value) override {
        sdk->Send("$set", {{name, value}});
    }

private:
    Inject<IProductAnalyticsSdk> sdk;
};

} // namespace

void BindLaunchAnalytics(Injector& process) {
    process.Bind<IGameAnalytics, GameAnalytics>();
    process.Bind<IProductAnalytics, ProductAnalytics>();
}

} // namespace Quorvex
