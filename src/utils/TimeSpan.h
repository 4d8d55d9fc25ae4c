/*
 * Holds a duration as one signed tick count, so sums, differences and comparisons are plain
 * integer arithmetic. The factories for larger units chain down to FromMilliseconds, the one place
 * that rounds and clamps. Going back, the component getters split the count into days, hours,
 * minutes and seconds, while the Total getters express the whole of it in a single unit.
 */
#pragma once

#include <compare>
#include <cstdint>

namespace Quorvex {

/// A signed length of time in ticks of 100 nanoseconds.
struct TimeSpan {
    static constexpr std::int64_t TICKS_PER_MILLISECOND = 10'000;
    static constexpr std::int64_t TICKS_PER_SECOND = 1000 * TICKS_PER_MILLISECOND;
    static constexpr std::int64_t TICKS_PER_MINUTE = 60 * TICKS_PER_SECOND;
    static constexpr std::int64_t TICKS_PER_HOUR = 60 * TICKS_PER_MINUTE;
    static constexpr std::int64_t TICKS_PER_DAY = 24 * TICKS_PER_HOUR;

    std::int64_t ticks = 0;

    /// These round to the nearest millisecond and saturate at about 10,000 years.
    static constexpr TimeSpan FromMilliseconds(double milliseconds) {
        // In ticks this is 3.2e18, below the 64-bit maximum of about 9.2e18, so neither the cast
        // nor the multiplication overflows for a value held to it.
        constexpr double limit = 3.2e14;
        const double held = milliseconds > limit ? limit : milliseconds < -limit ? -limit : milliseconds;
        // The cast truncates toward zero, so the half carries the sign of the value: 1.5 becomes 2
        // and -1.5 becomes -2.
        return {static_cast<std::int64_t>(held + (held < 0 ? -0.5 : 0.5)) * TICKS_PER_MILLISECOND};
    }
    static constexpr TimeSpan FromSeconds(double seconds) { return FromMilliseconds(seconds * 1000); }
    static constexpr TimeSpan FromMinutes(double minutes) { return FromSeconds(minutes * 60); }
    static constexpr TimeSpan FromHours(double hours) { return FromMinutes(hours * 60); }
    static constexpr TimeSpan FromDays(double days) { return FromHours(days * 24); }

    /// The components, each truncated toward zero.
    constexpr int Days() const { return static_cast<int>(ticks / TICKS_PER_DAY); }
    // The remainder leaves out whole days: 25 hours give Days() 1 and Hours() 1. It keeps the
    // sign, so -90 minutes give Hours() -1 and Minutes() -30.
    constexpr int Hours() const { return static_cast<int>(ticks / TICKS_PER_HOUR % 24); }
    constexpr int Minutes() const { return static_cast<int>(ticks / TICKS_PER_MINUTE % 60); }
    constexpr int Seconds() const { return static_cast<int>(ticks / TICKS_PER_SECOND % 60); }

    constexpr double TotalDays() const { return static_cast<double>(ticks) / TICKS_PER_DAY; }
    constexpr double TotalHours() const { return static_cast<double>(ticks) / TICKS_PER_HOUR; }
    constexpr double TotalMinutes() const { return static_cast<double>(ticks) / TICKS_PER_MINUTE; }
    constexpr double TotalSeconds() const { return static_cast<double>(ticks) / TICKS_PER_SECOND; }
    // Unlike the other totals this is an integer division, which drops a started millisecond.
    constexpr std::int64_t TotalMilliseconds() const { return ticks / TICKS_PER_MILLISECOND; }

    // The result has to fit in 64 bits, as only the factories saturate.
    constexpr TimeSpan operator+(TimeSpan other) const { return {ticks + other.ticks}; }
    constexpr TimeSpan operator-(TimeSpan other) const { return {ticks - other.ticks}; }
    constexpr TimeSpan& operator+=(TimeSpan other) { return *this = *this + other; }
    constexpr TimeSpan& operator-=(TimeSpan other) { return *this = *this - other; }
    constexpr auto operator<=>(const TimeSpan&) const = default;
};

} // namespace Quorvex
