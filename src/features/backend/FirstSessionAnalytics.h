#pragma once

#include "contracts/analytics/IAnalyticsService.h"
#include "contracts/launch/LaunchPrefs.h"
#include "core/Injector.h"

namespace Quorvex {

/// Reports how far the very first launch has come; later launches report nothing.
class FirstSessionAnalytics {
public:
    void Event(AnalyticsEventId step) const {
        if (LaunchPrefs::IsFirstSession()) analyticsService->Event(step);
    }

private:
    Inject<IAnalyticsService> analyticsService;
};

} // namespace Quorvex
