#pragma once

#include "core/Enum.h"

namespace Quorvex {

/// The backends that a build can talk to. URLBased is LivePreview for as long as the version's stage address answers.
QUORVEX_ENUM(BackendEnvironment, Development, LivePreview, Live, URLBased, Developer1, Developer2, Developer3,
             Developer4, Unassigned);

/// The preference under which a tester's choice is stored by number. It takes effect at the next start.
inline constexpr char BACKEND_ENVIRONMENT_KEY[] = "gsbackendEnv";

/// The choice made at this start; injected.
struct BackendEnvironmentConfig {
    BackendEnvironment selectedEnvironment = BackendEnvironment::Unassigned;
};

} // namespace Quorvex
