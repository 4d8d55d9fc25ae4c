#pragma once

#include <cstdint>

namespace Quorvex::Server {

inline constexpr std::int64_t SecondMs = 1000;
inline constexpr std::int64_t MinuteMs = 60 * SecondMs;
inline constexpr std::int64_t HourMs = 60 * MinuteMs;
inline constexpr std::int64_t DayMs = 24 * HourMs;

/// The first midnight after `now` in a zone that is `timeZone` hours ahead of UTC.
constexpr std::int64_t NextMidnight(std::int64_t now, int timeZone) {
    const std::int64_t offset = timeZone * HourMs;
    return ((now + offset) / DayMs + 1) * DayMs - offset;
}

} // namespace Quorvex::Server
