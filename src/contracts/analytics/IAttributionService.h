#pragma once

#include "contracts/analytics/AnalyticsEventId.h"

#include <map>
#include <string>

namespace Quorvex {

/// Forms install-attribution events and counts consecutive days of play.
class IAttributionService {
public:
    virtual ~IAttributionService() = default;

    virtual void Init() = 0;
    virtual void TrackRichEvent(const std::string& eventName,
                                const std::map<std::string, std::string>& eventValues = {}) = 0;
    /// Forms an event only for the counts up to 5 and for 10, 15 and 20.
    virtual void TrackLimitedEvent(AnalyticsEventId eventName, int currentValue) = 0;
};

} // namespace Quorvex
