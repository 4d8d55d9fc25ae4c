#pragma once

#include "core/Promise.h"

namespace Quorvex {

/// Settles consent and starts the outside services. It is there before the context and survives a restart of it.
class ILaunchManager {
public:
    virtual ~ILaunchManager() = default;

    /// Shows the consent screen if consent is not stored and the preconditions hold. GDPRRequestCompleted follows:
    /// at once, or when the player has accepted.
    virtual void RequestGDPR(bool preConditions) = 0;

    /// The unscaled time at which the present load began.
    double timeAtLaunch = 0;

    /// True while the consent screen is shown.
    bool gdprRequested = false;
    Signal<> GDPRRequestCompleted;
    /// Answered at the end of the launch routine.
    Promise<> OnInitialised;
    /// Answered when consent is given or found stored.
    Promise<> OnGDPRAccepted;
};

} // namespace Quorvex
