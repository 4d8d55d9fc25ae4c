#pragma once

#include "backend-client/Veltria.h"
#include "core/Injector.h"
#include "utils/IServerClock.h"

namespace Quorvex {

/// The server's time as the backend client estimates it.
class ServerClock : public IServerClock {
public:
    int latency() const override { return veltria->Game.ServerClock.Latency(); }
    std::int64_t currentTimestamp() const override { return veltria->Game.ServerClock.ServerTimestamp(); }

private:
    Inject<VeltriaSDK::Veltria> veltria;
};

} // namespace Quorvex
