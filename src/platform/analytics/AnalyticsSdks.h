#pragma once

#include "core/Json.h"
#include "core/Promise.h"

#include <map>
#include <string>

namespace Quorvex {

/// An outside service that collects named events.
class IAnalyticsSdk {
public:
    virtual ~IAnalyticsSdk() = default;

    virtual void Send(const std::string& name, const Json& properties) = 0;
};

using RemoteConfig = std::map<std::string, std::string>;

/// Takes design and resource events, and delivers the remote configuration.
class IGameAnalyticsSdk : public IAnalyticsSdk {
public:
    virtual Promise<RemoteConfig> FetchRemoteConfig() = 0;
};

/// The app platform's analytics.
class IAppAnalyticsSdk : public IAnalyticsSdk {
public:
    /// Nothing may be sent until this has answered true.
    virtual Promise<bool> CheckDependencies() = 0;
};

class IProductAnalyticsSdk : public IAnalyticsSdk {};

} // namespace Quorvex
