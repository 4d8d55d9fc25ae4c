#pragma once

#include "contracts/analytics/IAttributionService.h"
#include "contracts/models/IPreferencesModel.h"
#include "core/Injector.h"
#include "utils/IServerClock.h"

namespace Quorvex {

/// Forms the attribution events. No back end is connected; one would listen to `eventFormed`.
class AttributionService : public IAttributionService {
public:
    using Values = std::map<std::string, std::string>;

    void Init() override;
    void TrackRichEvent(const std::string& eventName, const Values& eventValues = {}) override;
    void TrackLimitedEvent(AnalyticsEventId eventName, int currentValue) override;

    Signal<std::string, Values> eventFormed;

private:
    Inject<IPreferencesModel> preferencesModel;
    Inject<IServerClock> serverClock;
};

} // namespace Quorvex
