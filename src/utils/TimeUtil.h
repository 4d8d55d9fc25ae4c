#pragma once

#include "platform/Strings.h"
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

/// A day as the chosen language writes it: "1/7/2026", "07.01.2026". Every date that a player reads has this form,
/// and a label given one follows the language by itself.
LocalizedText FormatDate(DateTime day);
/// A day of the year as the chosen language names it: "January 7", "7 января"; in capitals ("JANUARY 7") for a
/// header beside other capital headers, as the language writes them.
LocalizedText FormatDayAndMonth(DateTime day, bool capitals = false);
/// A time of day as the chosen language writes it: "9:05 PM", "21:05".
std::string FormatTimeOfDay(DateTime time);

std::string FormatPlayerClock(TimeSpan timer);               // "04:59", "01:02:03"
std::string MillisecondsToMinutesAndSeconds(TimeSpan timer); // "1:06"

/// A count of one unit as the chosen language abbreviates it: "4d", "4 д". The unit is "weeks", "days", "hours",
/// "minutes" or "seconds".
LocalizedText FormatUnit(int count, std::string_view unit);
/// What is left of a wait, in its two largest units: "1w 1d", "4d 11h", "3h 5m", "4m 1s"; "0s" once it is over. Every
/// countdown that a player reads is written by this or by those below, from the same units, so that all of them follow
/// the chosen language, and a label given one changes with the language by itself.
LocalizedText FormatTimeLeft(TimeSpan left);
LocalizedText FormatCountdown(std::int64_t millisecondsLeft); // "1m 4s" with 65 s left
std::string FormatStripClock(TimeSpan timer);                 // "47h+", "< 1h"
/// Two parts of a clock's text side by side: an icon and a countdown, a message and the time left to it.
template <class First>
LocalizedText Beside(const First& first, const LocalizedText& second) {
    return Tr("TimeTable", "beside", first, second);
}
/// "3 hours ago", "yesterday"; "just now" within the minute.
LocalizedText DateTimeToRelativeTime(DateTime dateTime);

} // namespace Quorvex::TimeUtil
