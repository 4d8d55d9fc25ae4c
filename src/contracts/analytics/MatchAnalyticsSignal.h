#pragma once

#include "contracts/analytics/AnalyticsContext.h"
#include "contracts/analytics/AnalyticsEventId.h"
#include "core/Signal.h"

#include <string>

namespace Quorvex {

/// One step of finding or starting a match.
struct MatchAnalyticsVO {
    AnalyticsContext context = AnalyticsContext::unknown; ///< The outcome of the step.
    AnalyticsEventId eventID = AnalyticsEventId::match_find;
    std::string friendType; ///< Who the opponent is, such as "community".
    std::string matchType;  ///< Such as "classic".
};

struct MatchAnalyticsSignal : Signal<MatchAnalyticsVO> {};

} // namespace Quorvex
