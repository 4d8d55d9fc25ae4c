#pragma once

#include "utils/DateTime.h"

#include <optional>

namespace Quorvex {

/// When the application last came to the front and when it last left; injected. Device local time.
struct PlayingPeriod {
    DateTime timeAtAppResumed;
    std::optional<DateTime> timeAtAppPaused; ///< Absent while the application is in front.
};

} // namespace Quorvex
