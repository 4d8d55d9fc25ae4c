/*
 * Chooses the address of the backend's server at launch. A choice stored on the device goes before
 * the deployment's own, and a URLBased environment is resolved to Live or LivePreview by asking
 * the stage address. The config keeps the environment as it was chosen, before that check.
 */
#include "features/framework/launch/EnvironmentSelector.h"

#include "core/Log.h"
#include "platform/storage/DeploymentSettings.h"
#include "platform/storage/PlayerPrefs.h"

namespace Quorvex {
namespace {

constexpr int NO_STORED_CHOICE = -1;
constexpr char PING_VERSION_KEY[] = "urlPingVersion";

BackendEnvironment ChosenEnvironment() {
    const int stored = PlayerPrefs::GetInt(BACKEND_ENVIRONMENT_KEY, NO_STORED_CHOICE);
    Log::Info(" > > >> gsBackendEnv :::::: {}", stored);
    // Both sources end as a name, so one parse serves both, and a name that the enum lacks gives
    // Unassigned.
    const std::string name = stored == NO_STORED_CHOICE ? DeploymentSettings::Get("environment")
                                                        : ToString(static_cast<BackendEnvironment>(stored));
    return ParseEnum<BackendEnvironment>(name).value_or(BackendEnvironment::Unassigned);
}

} // namespace

Promise<std::string> EnvironmentSelector::ChooseServer() {
    BackendEnvironment environment = ChosenEnvironment();
    config->selectedEnvironment = environment;
    Log::Info(" > > >> selectedEnvironment :::::: {}", static_cast<int>(environment));

    if (environment == BackendEnvironment::Unassigned) co_return std::string();
    if (environment == BackendEnvironment::URLBased) {
        environment = co_await CheckStageURL(DeploymentSettings::Get("stageUrl"));
    }
    co_return DeploymentSettings::Get("serverUrl." + ToString(environment));
}

// A version is in preview until its stage address first fails to answer; after that it is never asked again.
Promise<BackendEnvironment> EnvironmentSelector::CheckStageURL(std::string url) {
    // An address that ends in "/1.4.2" gives "1.4.2". Without a slash, rfind returns npos, adding
    // one wraps to 0, and the whole address serves as the version.
    const std::string version = url.substr(url.rfind('/') + 1);
    // Only the last version that failed is stored, so a different version is asked about afresh.
    if (version == PlayerPrefs::GetString(PING_VERSION_KEY, "0")) co_return BackendEnvironment::Live;

    const HttpResponse response = co_await httpClient->Get(url);
    if (response.IsSuccess()) co_return BackendEnvironment::LivePreview;
    PlayerPrefs::SetString(PING_VERSION_KEY, version);
    co_return BackendEnvironment::Live;
}

} // namespace Quorvex
