#pragma once

#include "contracts/launch/BackendEnvironment.h"
#include "core/Injector.h"
#include "core/Promise.h"
#include "platform/net/IHttpClient.h"

namespace Quorvex {

/// Chooses the backend environment, once at the start: the tester's stored choice, or else the one in the settings.
class EnvironmentSelector : public Owner {
public:
    /// Answers with the environment's server address, which is empty for the embedded server.
    Promise<std::string> ChooseServer();

private:
    Promise<BackendEnvironment> CheckStageURL(std::string url);

    Inject<BackendEnvironmentConfig> config;
    Inject<IHttpClient> httpClient;
};

} // namespace Quorvex
