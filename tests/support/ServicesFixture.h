#pragma once

#include "contracts/SharedState.h"
#include "contracts/app/ModelSignals.h"
#include "contracts/launch/ILaunchManager.h"
#include "models/ModelsBindings.h"
#include "platform/PlatformBindings.h"
#include "platform/scene/Context.h"
#include "utils/IServerClock.h"

#include <gmock/gmock.h>

namespace Quorvex {

/// A context with the real platform and models but without a shell or a server, for testing a feature's services.
class ServicesFixture : public testing::Test {
protected:
    /// A second call is a restart on the same profile.
    void NewContext() {
        context.reset();
        context = std::make_unique<Context>();
        BindPlatformServices(*context);
        BindSharedState(*context);
        context->Bind<IServerClock, DeviceClock>();
        context->Bind<ILaunchManager, IdleLaunchManager>();
        BindModels(*context);
        Get<ModelsResetSignal>().Dispatch();
    }

    template <class T>
    T& Get() {
        return context->Get<T>();
    }

    std::unique_ptr<Context> context;
    Owner listener;

private:
    struct DeviceClock : IServerClock {
        int latency() const override { return 0; }
        std::int64_t currentTimestamp() const override { return Clock::UtcMilliseconds(); }
    };

    struct IdleLaunchManager : ILaunchManager {
        void RequestGDPR(bool) override {}
    };
};

} // namespace Quorvex
