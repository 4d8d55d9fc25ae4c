/*
 * Converts timestamps and turns durations and dates into text. Countdowns pick their two largest
 * units and join them through TwoUnits, FormatUnit and Beside, whose wording comes from the string
 * table. Clock faces made of digits are formatted directly as plain strings. Functions that return
 * a std::string fix the language at the call, whereas a LocalizedText leaves that to the time it
 * is read.
 */
#include "utils/TimeUtil.h"

#include "core/Clock.h"
#include "platform/Strings.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>

namespace Quorvex::TimeUtil {
namespace {

// A running clock counts a started second as a whole one, so that it shows zero only when the time is up.
std::int64_t StartedSeconds(TimeSpan timer) {
    // Adding 999 rounds up: 1 ms counts as 1 second, 1,000 ms still as 1, and 1,001 ms as 2. A
    // timer that has run out gives 0 rather than a negative count.
    return timer.ticks > 0 ? (timer.TotalMilliseconds() + 999) / 1000 : 0;
}

// "3h 5m", or "3h" when the second count is zero.
LocalizedText TwoUnits(int large, std::string_view largeUnit, int small, std::string_view smallUnit) {
    if (small == 0) return FormatUnit(large, largeUnit);
    return Beside(FormatUnit(large, largeUnit), FormatUnit(small, smallUnit));
}

LocalizedText Ago(int count, std::string_view unit) {
    // Builds the key from the singular: "minute" with 1 looks up "minuteAgo", with 5 "minutesAgo".
    return Tr("TimeTable", fmt::format("{}{}Ago", unit, count == 1 ? "" : "s"), count);
}

} // namespace

std::int64_t unixTimestampMilliseconds() {
    return Clock::UtcMilliseconds();
}

DateTime ToDateTime(std::int64_t timestamp) {
    return DateTime::UnixEpoch() + TimeSpan::FromMilliseconds(static_cast<double>(timestamp));
}

std::int64_t ToUnixTimestamp(DateTime dateTime) {
    return (dateTime - DateTime::UnixEpoch()).TotalMilliseconds();
}

std::string FormatPlayerClock(TimeSpan timer) {
    if (timer.TotalHours() >= 1) {
        // Days are folded into the hours, so 1 day and 2 hours start with "26".
        return fmt::format("{:02}:{:02}:{:02}", timer.Days() * 24 + timer.Hours(), timer.Minutes(), timer.Seconds());
    }
    const std::int64_t seconds = StartedSeconds(timer);
    return fmt::format("{:02}:{:02}", seconds / 60, seconds % 60);
}

std::string MillisecondsToMinutesAndSeconds(TimeSpan timer) {
    // Minutes are not carried into hours: 3,725 seconds read "62:05".
    const std::int64_t seconds = StartedSeconds(timer);
    return fmt::format("{}:{:02}", seconds / 60, seconds % 60);
}

LocalizedText FormatUnit(int count, std::string_view unit) {
    return Tr("TimeTable", unit, count);
}

LocalizedText FormatTimeLeft(TimeSpan left) {
    // Exactly 7 days stay in days, and weeks begin with the eighth: 8 days give "1w 1d".
    if (left.Days() > 7) return TwoUnits(left.Days() / 7, "weeks", left.Days() % 7, "days");
    if (left.Days() >= 1) return TwoUnits(left.Days(), "days", left.Hours(), "hours");
    if (left.Hours() >= 1) return TwoUnits(left.Hours(), "hours", left.Minutes(), "minutes");
    if (left.Minutes() >= 1) return TwoUnits(left.Minutes(), "minutes", left.Seconds(), "seconds");
    // A negative span fails every test above, since its components are zero or below, and is held
    // at 0 here.
    return FormatUnit(std::max(left.Seconds(), 0), "seconds");
}

LocalizedText FormatCountdown(std::int64_t millisecondsLeft) {
    // Takes one second off before formatting, so the text already reads "0s" during the last
    // second.
    return FormatTimeLeft(TimeSpan::FromMilliseconds(static_cast<double>(millisecondsLeft - 1000)));
}

std::string FormatStripClock(TimeSpan timer) {
    constexpr int FULL_TURN_HOURS = 48;
    const int hours = static_cast<int>(timer.TotalHours());
    if (hours < 1) return "< " + FormatUnit(1, "hours").Text();
    // The plus says that a part of an hour may have been cut off; it is left out at 48 hours.
    return FormatUnit(hours, "hours").Text() + (hours == FULL_TURN_HOURS ? "" : "+");
}

LocalizedText DateTimeToRelativeTime(DateTime dateTime) {
    // Another device's clock may run ahead of ours, which must not show as "-3 seconds ago".
    const DateTime now = dateTime.kind == DateTimeKind::Utc ? DateTime::UtcNow() : DateTime::Now();
    // The absolute value treats a moment 3 seconds ahead like one 3 seconds past.
    const TimeSpan past{std::abs((now - dateTime).ticks)};
    if (past.TotalMinutes() < 1) return Tr("TimeTable", "justNow");
    if (past.TotalMinutes() < 45) return Ago(past.Minutes(), "minute");
    // Covers 45 to 119 minutes, so "minutes ago" never goes beyond 44.
    if (past.TotalHours() < 2) return Ago(1, "hour");
    if (past.Days() < 1) return Ago(past.Hours(), "hour");
    if (past.Days() < 2) return Ago(1, "day");
    if (past.Days() < 30) return Ago(past.Days(), "day");
    // A month counts as 30 days; stopping before 360 keeps the count at 11 or less.
    if (past.Days() < 360) return Ago(past.Days() / 30, "month");
    // Days 360 to 364 divide to 0 years, which the maximum raises to 1.
    return Ago(std::max(past.Days() / 365, 1), "year");
}

LocalizedText FormatDate(DateTime day) {
    // The pattern is looked up inside the function, so each making of the text uses the language
    // chosen by then.
    return LocalizedText::Made([day] { return day.Format(Strings::Get("GlobalTable", "dateFormat")); });
}

LocalizedText FormatDayAndMonth(DateTime day, bool capitals) {
    const std::string_view cap = capitals ? "Cap" : "";
    // The month is a text of its own, set into the pattern for the day: January in capitals uses
    // the keys "dayAndMonthCap" and "monthCap1".
    return Tr("TimeTable", fmt::format("dayAndMonth{}", cap), day.Day(),
              Tr("TimeTable", fmt::format("month{}{}", cap, day.Month())));
}

std::string FormatTimeOfDay(DateTime time) {
    return time.Format(Strings::Get("GlobalTable", "timeFormat"));
}

} // namespace Quorvex::TimeUtil
