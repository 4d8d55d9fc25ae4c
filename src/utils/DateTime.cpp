/*
 * Turns tick counts into calendar fields, zone conversions, formatted text and a saved number. The
 * calendar comes from `std::chrono` by way of days since 1970, and the zone from the system's
 * rules for the instant in question, daylight saving included. Conversions and formatting clamp to
 * the years 1 to 9999, since adding a span can leave that range.
 */
#include "utils/DateTime.h"

#include "utils/TimeUtil.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <ctime>
#include <fmt/format.h>
#include <stdexcept>

namespace Quorvex {
namespace {

constexpr std::uint64_t UTC_BIT = 1ULL << 62;
constexpr std::uint64_t LOCAL_BIT = 1ULL << 63;
constexpr std::uint64_t TICKS_MASK = UTC_BIT - 1;

constexpr std::string_view MONTHS[] = {"January", "February", "March",     "April",   "May",      "June",
                                       "July",    "August",   "September", "October", "November", "December"};
constexpr std::string_view WEEKDAYS[] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};

std::chrono::sys_days DayOf(DateTime time) {
    // Cutting to midnight first makes the difference a whole number of days. Without it, 18:00 on
    // the last day of 1969 would be -0.25 days, which truncation would turn into the first day of
    // 1970.
    return std::chrono::sys_days(std::chrono::days((time.Date() - DateTime::UnixEpoch()).Days()));
}

TimeSpan ZoneOffsetAt(DateTime instant) {
    const std::time_t seconds = TimeUtil::ToUnixTimestamp(instant) / 1000;
    std::tm local{};
    localtime_r(&seconds, &local);
    return TimeSpan::FromSeconds(local.tm_gmtoff);
}

// The offset depends on the instant that is being sought, so a first guess is refined once.
TimeSpan ZoneOffsetAtLocalTime(DateTime local) {
    // Say the zone goes from +1 to +2 at 01:00 UTC and the local time is 01:30. Read as UTC, it
    // first gives +2; taking that off leads to 23:30 the day before, where the right answer, +1,
    // is found.
    return ZoneOffsetAt(local - ZoneOffsetAt(local));
}

DateTime InRange(std::int64_t ticks, DateTimeKind kind) {
    return {std::clamp(ticks, DateTime::MinValue().ticks, DateTime::MaxValue().ticks), kind};
}

// `field` is a run of one character of a pattern.
std::string FormatField(DateTime time, std::string_view field) {
    // The length of the run is the least width, filled with zeros: on the 5th, "d" gives "5" and
    // "dd" gives "05".
    const auto number = [&](int value) { return fmt::format("{:0{}}", value, field.size()); };
    const auto word = [&](std::string_view name) { return std::string(field.size() == 3 ? name.substr(0, 3) : name); };
    const TimeSpan clock = time.TimeOfDay();
    switch (field.front()) {
    case 'y': return number(time.Year());
    case 'M': return field.size() < 3 ? number(time.Month()) : word(MONTHS[time.Month() - 1]);
    case 'd': return field.size() < 3 ? number(time.Day()) : word(WEEKDAYS[time.DayOfWeek()]);
    case 'H': return number(clock.Hours());
    // Maps the hours 0 and 12 to 12, and 13 to 1.
    case 'h': return number((clock.Hours() + 11) % 12 + 1);
    case 'm': return number(clock.Minutes());
    case 's': return number(clock.Seconds());
    case 't': return clock.Hours() < 12 ? "AM" : "PM";
    default: return std::string(field);
    }
}

} // namespace

DateTime DateTime::FromDate(int year, int month, int day, DateTimeKind kind) {
    // The month must be 1 to 12. A day past the end of its month runs on into the next: 30
    // February 2023 becomes 2 March.
    const std::chrono::sys_days date = std::chrono::year(year) / month / day;
    return {UnixEpoch().ticks + date.time_since_epoch().count() * TimeSpan::TICKS_PER_DAY, kind};
}

DateTime DateTime::UtcNow() {
    return TimeUtil::ToDateTime(TimeUtil::unixTimestampMilliseconds());
}

DateTime DateTime::Now() {
    return UtcNow().ToLocalTime();
}

DateTime DateTime::ToLocalTime() const {
    return kind == DateTimeKind::Local ? *this : InRange(ticks + ZoneOffsetAt(*this).ticks, DateTimeKind::Local);
}

DateTime DateTime::ToUniversalTime() const {
    return kind == DateTimeKind::Utc ? *this : InRange(ticks - ZoneOffsetAtLocalTime(*this).ticks, DateTimeKind::Utc);
}

int DateTime::Year() const {
    return static_cast<int>(std::chrono::year_month_day(DayOf(*this)).year());
}

int DateTime::Month() const {
    return static_cast<unsigned>(std::chrono::year_month_day(DayOf(*this)).month());
}

int DateTime::Day() const {
    return static_cast<unsigned>(std::chrono::year_month_day(DayOf(*this)).day());
}

int DateTime::DayOfWeek() const {
    return std::chrono::weekday(DayOf(*this)).c_encoding();
}

std::string DateTime::Format(std::string_view pattern) const {
    std::string text;
    while (!pattern.empty()) {
        // Takes the longest run of one character, so "d MMM yyyy" falls into "d", " ", "MMM", " "
        // and "yyyy", and can give "5 Mar 2024".
        const std::string_view field = pattern.substr(0, pattern.find_first_not_of(pattern.front()));
        text += FormatField(InRange(ticks, kind), field);
        pattern.remove_prefix(field.size());
    }
    return text;
}

std::string DateTime::ToBinaryText() const {
    std::uint64_t bits = ticks;
    if (kind == DateTimeKind::Utc) bits |= UTC_BIT;
    // The mask wraps an instant before tick 0 into 62 bits, so that it cannot spill into the kind.
    // With the top bit set, a local time is written as a negative number.
    if (kind == DateTimeKind::Local) bits = ((ticks - ZoneOffsetAtLocalTime(*this).ticks) & TICKS_MASK) | LOCAL_BIT;
    return std::to_string(static_cast<std::int64_t>(bits));
}

DateTime DateTime::FromBinaryText(std::string_view text) {
    std::int64_t bits = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), bits);
    const bool isLocal = (bits & LOCAL_BIT) != 0;
    std::int64_t ticks = bits & TICKS_MASK;
    // East of Greenwich the first local hours of year 1 lie before tick 0 and were saved wrapped around.
    if (isLocal && ticks > static_cast<std::int64_t>(UTC_BIT) - TimeSpan::TICKS_PER_DAY) ticks -= UTC_BIT;

    // West of Greenwich the last local hours of year 9999 are instants beyond `MaxValue`, hence
    // the extra day for local times.
    const std::int64_t limit = MaxValue().ticks + (isLocal ? TimeSpan::TICKS_PER_DAY : 0);
    // The whole text must be the number: an empty text, trailing characters and a value too large
    // for 64 bits are refused. `bits` stays 0 when parsing fails, so the steps above do no harm.
    if (error != std::errc() || end != text.data() + text.size() || ticks > limit) {
        throw std::invalid_argument(fmt::format("Not a saved date: {}", text));
    }
    // The instant is read in the zone of the device as it is now, which may differ from the zone
    // it was saved in.
    if (isLocal) return DateTime{ticks, DateTimeKind::Utc}.ToLocalTime();
    return {ticks, (bits & UTC_BIT) != 0 ? DateTimeKind::Utc : DateTimeKind::Unspecified};
}

} // namespace Quorvex
