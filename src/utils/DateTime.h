#pragma once

#include "utils/TimeSpan.h"

#include <string>
#include <string_view>

namespace Quorvex {

enum class DateTimeKind { Unspecified, Utc, Local };

/// A reading of a calendar and clock: ticks of 100 nanoseconds since 0001-01-01 00:00:00.
/// Comparisons and differences look at the ticks alone, so bring both sides to one kind first.
struct DateTime {
    std::int64_t ticks = 0;
    DateTimeKind kind = DateTimeKind::Unspecified;

    static constexpr DateTime MinValue() { return {}; }
    static constexpr DateTime MaxValue() { return {3'155'378'975'999'999'999}; }
    static constexpr DateTime UnixEpoch() { return {621'355'968'000'000'000, DateTimeKind::Utc}; }
    static DateTime FromDate(int year, int month, int day, DateTimeKind kind = DateTimeKind::Unspecified);

    /// The device's clock.
    static DateTime UtcNow();
    static DateTime Now();

    /// An unspecified kind is taken to be the opposite of the one asked for.
    DateTime ToLocalTime() const;
    DateTime ToUniversalTime() const;

    /// Midnight of the same day.
    constexpr DateTime Date() const { return {ticks - ticks % TimeSpan::TICKS_PER_DAY, kind}; }
    constexpr TimeSpan TimeOfDay() const { return {ticks % TimeSpan::TICKS_PER_DAY}; }
    int Year() const;
    int Month() const;
    int Day() const;
    int DayOfWeek() const; // Sunday is 0

    /// English text after a pattern of d, dd, dddd, M, MM, MMM, MMMM, yyyy, H, HH, h, hh, mm, ss and tt,
    /// such as "d MMM yyyy". Other characters stand for themselves.
    std::string Format(std::string_view pattern) const;
    std::string ToLongDateString() const { return Format("dddd, MMMM d, yyyy"); }
    std::string ToShortDateString() const { return Format("M/d/yyyy"); }

    /// The saved form: ticks and kind as one decimal number. A local time is saved as its instant, so that it survives
    /// a change of time zone. Reading throws std::invalid_argument for any other text.
    std::string ToBinaryText() const;
    static DateTime FromBinaryText(std::string_view text);

    constexpr DateTime operator+(TimeSpan span) const { return {ticks + span.ticks, kind}; }
    constexpr DateTime operator-(TimeSpan span) const { return {ticks - span.ticks, kind}; }
    constexpr TimeSpan operator-(DateTime other) const { return {ticks - other.ticks}; }
    constexpr bool operator==(const DateTime& other) const { return ticks == other.ticks; }
    constexpr auto operator<=>(const DateTime& other) const { return ticks <=> other.ticks; }
};

} // namespace Quorvex
