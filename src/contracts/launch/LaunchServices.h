#pragma once

#include "core/Signal.h"

#include <string>

// The outside services as the launch manager sees them. They are bound for the whole process, not in the context.
namespace Quorvex {

/// The game-analytics back end, which also delivers the remote configuration.
class IGameAnalytics {
public:
    virtual ~IGameAnalytics() = default;

    virtual void Initialize() = 0;
    virtual void CustomEvent(const std::string& name) = 0;
    virtual std::string RemoteConfigValue(const std::string& key, const std::string& fallback) const = 0;

    Signal<> remoteConfigsUpdated;
};

/// The product-analytics back end.
class IProductAnalytics {
public:
    virtual ~IProductAnalytics() = default;

    virtual void LogEvent(const std::string& name) = 0;
    virtual void Identify(const std::string& playerId) = 0;
    virtual void SetPeopleProperty(const std::string& name, const std::string& value) = 0;
};

/// The ad mediation.
class IAdsManager {
public:
    virtual ~IAdsManager() = default;

    virtual void Init(bool consent) = 0;
};

/// Starts the local and remote notification services.
class INotificationsHelper {
public:
    virtual ~INotificationsHelper() = default;

    virtual void Init() = 0;
};

} // namespace Quorvex
