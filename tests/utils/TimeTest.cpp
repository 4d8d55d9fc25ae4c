#include "core/Clock.h"
#include "core/Injector.h"
#include "platform/Strings.h"
#include "utils/ISchedulerService.h"
#include "utils/TimeUtil.h"
#include "utils/UtilsBindings.h"

#include <gtest/gtest.h>

namespace Quorvex {
namespace {

using namespace TimeUtil;

constexpr double MINUTE = 60;
constexpr double HOUR = 60 * MINUTE;
constexpr double DAY = 24 * HOUR;

void ExpectTexts(auto format, std::initializer_list<std::pair<double, std::string>> cases) {
    for (const auto& [seconds, text] : cases)
        EXPECT_EQ(format(TimeSpan::FromSeconds(seconds)), text) << seconds;
}

/// Moves the device to a time zone for as long as it lives.
struct InTimeZone {
    explicit InTimeZone(const char* zone) {
        setenv("TZ", zone, 1);
        tzset();
    }
    ~InTimeZone() {
        unsetenv("TZ");
        tzset();
    }
};

TEST(TimeUtil, RunningClocksCountAStartedSecond) {
    ExpectTexts(FormatPlayerClock, {{-3, "00:00"},
                                    {0, "00:00"},
                                    {0.2, "00:01"},
                                    {61, "01:01"},
                                    {3599.5, "60:00"},
                                    {HOUR, "01:00:00"},
                                    {3723.7, "01:02:03"},
                                    {4 * DAY - 1, "95:59:59"}});
    ExpectTexts(MillisecondsToMinutesAndSeconds, {{65.2, "1:06"}, {61 * MINUTE, "61:00"}});
}

TEST(TimeUtil, CountdownsShowTheirLargestUnits) {
    ExpectTexts([](TimeSpan left) { return FormatTournamentClock(left, false); }, {{8 * DAY + 5 * HOUR, "1w 1d"},
                                                                                   {14 * DAY, "2w"},
                                                                                   {7 * DAY + 3 * HOUR, "7d 3h"},
                                                                                   {7 * DAY, "7d"},
                                                                                   {3 * HOUR + 320, "3h 5m"},
                                                                                   {240, "4m"},
                                                                                   {241, "4m 1s"},
                                                                                   {0, "0s"},
                                                                                   {-5, "0s"}});
    ExpectTexts([](TimeSpan left) { return FormatTournamentClock(left, true); },
                {{3 * HOUR + 320, "3h 5m 20s"}, {3 * HOUR + 20, "3h"}});
    ExpectTexts(FormatStripClock, {{48.9 * HOUR, "48h"}, {47.5 * HOUR, "47h+"}, {59 * MINUTE, "< 1h"}});
    EXPECT_EQ(FormatSecondsInHoursMinutesAndSeconds(3661), "1 Hour 1 Min 1 Sec");
    EXPECT_EQ(FormatSecondsInHoursMinutesAndSeconds(59), "0 Hours 0 Mins 59 Secs");
    EXPECT_EQ(FormatSecondsInMinutesAndSeconds(3725), "62 Min 5 Sec");
    EXPECT_EQ(FormatMinutesInHoursAndMins(61), "1 Hour 1 Min 0 Secs");
    EXPECT_EQ(FormatSecondsToMinutes(125), "02:05 min");
}

TEST(TimeUtil, TellsHowLongAgo) {
    const InTimeZone india("IST-5:30");
    ExpectTexts([](TimeSpan past) { return DateTimeToRelativeTime(DateTime::Now() - past); },
                {{0.5, "0 seconds ago"},
                 {1, "a second ago"},
                 {-3, "3 seconds ago"},
                 {119.9, "a minute ago"},
                 {45 * MINUTE - 1, "44 minutes ago"},
                 {45 * MINUTE, "an hour ago"},
                 {3.2 * HOUR, "3 hours ago"},
                 {40 * HOUR, "yesterday"},
                 {29 * DAY, "29 days ago"},
                 {30 * DAY, "a month ago"},
                 {359 * DAY, "11 months ago"},
                 {360 * DAY, "a year ago"},
                 {800 * DAY, "2 years ago"}});
    EXPECT_EQ(DateTimeToRelativeTime(DateTime::UtcNow() - TimeSpan::FromHours(3)), "3 hours ago");
}

TEST(TimeUtil, TellsWhatIsLeftOfAPeriod) {
    const auto describe = [](TimeSpan left) {
        const DateTime start = DateTime::UtcNow() + left - TimeSpan::FromDays(7);
        return TimeToExpireString(ToUnixTimestamp(start), 7, "mins", "hours", "days").value_or("over");
    };
    ExpectTexts(describe, {{0, "over"}, {30, "1 mins"}, {6 * HOUR - 60, "5 hours"}, {DAY + 60, "2 days"}});
}

TEST(TimeUtil, WritesADayAsTheChosenLanguageDoes) {
    const DateTime day = TimeUtil::ToDateTime(1'767'787'200'000); // 7 January 2026
    for (const auto& [language, text] : {std::pair{0, "1/7/2026"}, {7, "07.01.2026"}}) {
        Strings::Select(language);
        EXPECT_EQ(TimeUtil::FormatDate(day), text) << language;
    }
    Strings::Select(0);
}

TEST(DateTime, FormatsTheCalendar) {
    const DateTime leapDay = ToDateTime(1'709'165'100'000);
    EXPECT_EQ(leapDay.Format("d MMM yyyy HH:mm:ss"), "29 Feb 2024 00:05:00");
    EXPECT_EQ(leapDay.ToLongDateString(), "Thursday, February 29, 2024");
    EXPECT_EQ(leapDay.ToShortTimeString(), "12:05 AM");
    EXPECT_EQ(leapDay.Date() + TimeSpan::FromDays(1), DateTime::FromDate(2024, 3, 1));
    EXPECT_EQ(DateTime::MinValue().ToShortDateString(), "1/1/0001");
    EXPECT_EQ(DateTime::MaxValue().Format("MMMM dd yyyy"), "December 31 9999");
}

TEST(DateTime, SavedFormKeepsTheKindAndTheInstant) {
    EXPECT_EQ(DateTime::MaxValue().ToBinaryText(), "3155378975999999999");
    EXPECT_EQ(DateTime::MinValue().ToBinaryText(), "0");
    EXPECT_EQ(DateTime::FromBinaryText("3155378975999999999"), DateTime::MaxValue());
    EXPECT_EQ(DateTime::FromBinaryText(DateTime::UtcNow().ToBinaryText()).kind, DateTimeKind::Utc);
    for (const auto* text : {"", "12abc", "3155378976000000000"}) {
        EXPECT_THROW(DateTime::FromBinaryText(text), std::invalid_argument) << text;
    }

    const InTimeZone india("IST-5:30");
    const std::string saved = DateTime::Now().ToBinaryText();
    EXPECT_EQ(DateTime::FromBinaryText(DateTime{5, DateTimeKind::Local}.ToBinaryText()).ticks, 5);

    const InTimeZone brazil("BRT3");
    EXPECT_EQ(DateTime::FromBinaryText(saved), DateTime::UtcNow() - TimeSpan::FromHours(3));
    EXPECT_EQ(DateTime::FromBinaryText(saved).ToUniversalTime(), DateTime::UtcNow());
}

TEST(SchedulerService, TicksOnceASecondHoweverOftenItIsStarted) {
    Injector injector;
    BindUtils(injector);
    auto& scheduler = injector.Get<ISchedulerService>();
    Owner countdown;
    int ticks = 0;
    for (int reception = 0; reception < 2; ++reception) {
        scheduler.Init();
        scheduler.Subscribe(countdown, [&] { ++ticks; });
    }
    Clock::Advance(3);
    EXPECT_EQ(ticks, 3);

    scheduler.UnSubscribe(countdown);
    Clock::Advance(3);
    EXPECT_EQ(ticks, 3);
}

} // namespace
} // namespace Quorvex
