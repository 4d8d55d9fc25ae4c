#pragma once

#include "utils/DateTime.h"

#include <optional>
#include <string>

/// Conversions between timestamps (milliseconds since 1970-01-01 UTC) and date-times, and the texts of all clocks.
namespace Quorvex::TimeUtil {

/// The device's clock. Timers of the economy and of events compare with IServerClock instead.
std::int64_t unixTimestampMilliseconds();

DateTime ToDateTime(std::int64_t timestamp);
std::int64_t ToUnixTimestamp(DateTime dateTime); // ignores the kind

inline int GetDaysDifference(DateTime current, DateTime source) {
    return (current - source).Days();
}
inline std::int64_t miliSecondsDifferenceInHours(std::int64_t time1, std::int64_t time2) {
    return (time1 - time2) / 3'600'000;
}
inline std::int64_t miliSecondsDifferenceInMinutes(std::int64_t time1, std::int64_t time2) {
    return (time1 - time2) / 60'000;
}

/// "5 hours": what is left of a period that began at msUTC, or nothing once it has ended.
std::optional<std::string> TimeToExpireString(std::int64_t msUTC, int expireDays, const std::string& localizeMins,
                                              const std::string& localizeHours, const std::string& localizeDays);

/// A day as the chosen language writes it: "1/7/2026", "07.01.2026". Every date that a player reads has this form.
std::string FormatDate(DateTime day);
std::string FormatPlayerClock(TimeSpan timer);                                        // "04:59", "01:02:03"
std::string MillisecondsToMinutesAndSeconds(TimeSpan timer);                          // "1:06"
std::string FormatTournamentClock(TimeSpan timer, bool showSecondsWithHours = false); // "1w 1d", "3h 5m"
std::string FormatCountdown(std::int64_t millisecondsLeft);                           // "1m 4s" with 65 s left
std::string FormatStripClock(TimeSpan timer);                                         // "47h+", "< 1h"
std::string FormatSecondsInHoursMinutesAndSeconds(std::int64_t totalSeconds);         // "1 Hour 2 Mins 5 Secs"
std::string FormatSecondsInMinutesAndSeconds(std::int64_t totalSeconds);              // "2 Min 5 Sec"
std::string FormatMinutesInHoursAndMins(std::int64_t totalMinutes);                   // "1 Hour 1 Min 0 Secs"
std::string FormatSecondsToMinutes(std::int64_t seconds);                             // "02:05 min"
std::string DateTimeToRelativeTime(DateTime dateTime);                                // "3 hours ago"

} // namespace Quorvex::TimeUtil
