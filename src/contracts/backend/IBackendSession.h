#pragma once

#include "contracts/backend/BackendResult.h"
#include "core/Promise.h"

#include <string>

namespace Quorvex {

/// The part of the backend facade that the start-up and a resume need. It is bound to the facade's own object.
class IBackendSession {
public:
    virtual ~IBackendSession() = default;

    /// Signs in with the social network, else with the platform's account, else as a guest.
    virtual Promise<BackendResult> Auth() = 0;
    virtual void AddConnectionListeners() = 0;
    virtual void AddUMessageListeners() = 0;
    /// Reports OnTryingRejoin and then OnDisconnect to the client's connection, which leads to a hard reconnection.
    virtual void StartOver(const std::string& cause) = 0;
};

} // namespace Quorvex
