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
    return timer.ticks > 0 ? (timer.TotalMilliseconds() + 999) / 1000 : 0;
}

std::string Unit(int count, std::string_view unit) {
    return Tr("TimeTable", unit, count);
}

// "3h 5m", or "3h" when the second count is zero.
std::string TwoUnits(int large, std::string_view largeUnit, int small, std::string_view smallUnit) {
    if (small == 0) return Unit(large, largeUnit);
    return Unit(large, largeUnit) + " " + Unit(small, smallUnit);
}

std::string Counted(std::int64_t count, std::string_view unit) {
    return fmt::format("{} {}{}", count, unit, count == 1 ? "" : "s");
}

std::string Ago(int count, std::string_view unit) {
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

std::optional<std::string> TimeToExpireString(std::int64_t msUTC, int expireDays, const std::string& localizeMins,
                                              const std::string& localizeHours, const std::string& localizeDays) {
    const TimeSpan left = ToDateTime(msUTC) + TimeSpan::FromDays(expireDays) - DateTime::UtcNow();
    if (left.ticks <= 0) return std::nullopt;
    if (left.TotalHours() < 1) return fmt::format("{} {}", std::max(left.Minutes(), 1), localizeMins);
    if (left.TotalDays() < 1) return fmt::format("{} {}", left.Hours(), localizeHours);
    return fmt::format("{} {}", static_cast<int>(std::ceil(left.TotalDays())), localizeDays);
}

std::string FormatPlayerClock(TimeSpan timer) {
    if (timer.TotalHours() >= 1) {
        return fmt::format("{:02}:{:02}:{:02}", timer.Days() * 24 + timer.Hours(), timer.Minutes(), timer.Seconds());
    }
    const std::int64_t seconds = StartedSeconds(timer);
    return fmt::format("{:02}:{:02}", seconds / 60, seconds % 60);
}

std::string MillisecondsToMinutesAndSeconds(TimeSpan timer) {
    const std::int64_t seconds = StartedSeconds(timer);
    return fmt::format("{}:{:02}", seconds / 60, seconds % 60);
}

std::string FormatTournamentClock(TimeSpan timer, bool showSecondsWithHours) {
    if (timer.Days() > 7) return TwoUnits(timer.Days() / 7, "weeks", timer.Days() % 7, "days");
    if (timer.Days() >= 1) return TwoUnits(timer.Days(), "days", timer.Hours(), "hours");
    if (timer.Hours() >= 1) {
        const std::string text = TwoUnits(timer.Hours(), "hours", timer.Minutes(), "minutes");
        return showSecondsWithHours && timer.Minutes() != 0 ? text + " " + Unit(timer.Seconds(), "seconds") : text;
    }
    if (timer.Minutes() >= 1) return TwoUnits(timer.Minutes(), "minutes", timer.Seconds(), "seconds");
    return Unit(std::max(timer.Seconds(), 0), "seconds");
}

std::string FormatCountdown(std::int64_t millisecondsLeft) {
    return millisecondsLeft > 1000 ? FormatTournamentClock(TimeSpan::FromMilliseconds(millisecondsLeft - 1000))
                                   : Unit(0, "seconds");
}

std::string FormatStripClock(TimeSpan timer) {
    constexpr int FULL_TURN_HOURS = 48;
    const int hours = static_cast<int>(timer.TotalHours());
    if (hours < 1) return "< " + Unit(1, "hours");
    return Unit(hours, "hours") + (hours == FULL_TURN_HOURS ? "" : "+");
}

std::string FormatSecondsInHoursMinutesAndSeconds(std::int64_t totalSeconds) {
    return fmt::format("{} {} {}", Counted(totalSeconds / 3600, "Hour"), Counted(totalSeconds % 3600 / 60, "Min"),
                       Counted(totalSeconds % 60, "Sec"));
}

std::string FormatSecondsInMinutesAndSeconds(std::int64_t totalSeconds) {
    return Tr("TimeTable", "minutesAndSeconds", totalSeconds / 60, totalSeconds % 60);
}

std::string FormatMinutesInHoursAndMins(std::int64_t totalMinutes) {
    return FormatSecondsInHoursMinutesAndSeconds(totalMinutes * 60);
}

std::string FormatSecondsToMinutes(std::int64_t seconds) {
    return fmt::format("{:02}:{:02} min", seconds / 60, seconds % 60);
}

std::string DateTimeToRelativeTime(DateTime dateTime) {
    // Another device's clock may run ahead of ours, which must not show as "-3 seconds ago".
    const DateTime now = dateTime.kind == DateTimeKind::Utc ? DateTime::UtcNow() : DateTime::Now();
    const TimeSpan past{std::abs((now - dateTime).ticks)};
    if (past.TotalMinutes() < 1) return Ago(past.Seconds(), "second");
    if (past.TotalMinutes() < 45) return Ago(past.Minutes(), "minute");
    if (past.TotalHours() < 2) return Ago(1, "hour");
    if (past.Days() < 1) return Ago(past.Hours(), "hour");
    if (past.Days() < 2) return Ago(1, "day");
    if (past.Days() < 30) return Ago(past.Days(), "day");
    if (past.Days() < 360) return Ago(past.Days() / 30, "month");
    return Ago(std::max(past.Days() / 365, 1), "year");
}

std::string FormatDate(DateTime day) {
    return day.Format(Strings::Get("GlobalTable", "dateFormat"));
}

} // namespace Quorvex::TimeUtil
