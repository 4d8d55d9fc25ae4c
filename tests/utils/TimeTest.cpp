/*
 * Pins the texts of clocks, countdowns, relative times and dates, the saved form of a DateTime,
 * and the scheduler's ticks. Language and time zone hold for the whole process, so most tests
 * change them through two guards whose destructors set the default again. A LocalizedText is often
 * made once and read under several languages, which shows that it is worded when read. The limits
 * between units are tested from both sides, as rounding differs from one format to the next.
 */
#include "core/Clock.h"
#include "core/Injector.h"
#include "platform/Strings.h"
#include "utils/ISchedulerService.h"
#include "utils/TimeUtil.h"
#include "utils/UtilsBindings.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <map>
#include <tuple>

namespace Quorvex {
namespace {

using namespace TimeUtil;

// These are in seconds, since ExpectTexts hands its numbers to TimeSpan::FromSeconds.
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
        // POSIX zones count westwards, so "IST-5:30" is five and a half hours ahead of UTC and
        // "BRT3" is three hours behind it.
        setenv("TZ", zone, 1);
        // Makes the C library take up the new TZ; the variable alone need not affect conversions
        // already set up.
        tzset();
    }
    ~InTimeZone() {
        // Clears TZ and does not bring back an earlier value, so when guards overlap, the end of
        // the inner one also ends the outer one's zone.
        unsetenv("TZ");
        tzset();
    }
};

TEST(TimeUtil, RunningClocksCountAStartedSecond) {
    // Below an hour a started second counts in full, so 3599.5 gives 60:00 and does not switch to
    // hours. From an hour on the fraction is dropped: 3723.7 gives 01:02:03.
    ExpectTexts(FormatPlayerClock, {{-3, "00:00"},
                                    {0, "00:00"},
                                    {0.2, "00:01"},
                                    {61, "01:01"},
                                    {3599.5, "60:00"},
                                    {HOUR, "01:00:00"},
                                    {3723.7, "01:02:03"},
                                    {4 * DAY - 1, "95:59:59"}});
    // This format also rounds up, 65.2 to 1:06, but has no hours, so its minutes run past 60.
    ExpectTexts(MillisecondsToMinutesAndSeconds, {{65.2, "1:06"}, {61 * MINUTE, "61:00"}});
}

/// Selects a language for as long as it lives.
struct InLanguage {
    explicit InLanguage(std::string_view code) {
        const auto locales = Strings::Locales();
        // A language is selected by its position in Locales(), so the code must be one that is
        // listed there.
        Strings::Select(std::ranges::find(locales, code, &Locale::code) - locales.begin());
    }
    // Goes back to language 0, not to the one selected before, so guards should not be nested.
    ~InLanguage() { Strings::Select(0); }
};

TEST(TimeUtil, CountdownsShowTheirLargestUnitsInTheChosenLanguage) {
    struct Case {
        double seconds;
        std::map<std::string_view, std::string> texts;
    };
    // At most two units are shown, the rest is cut off without rounding, and a second unit of zero
    // is left out: 4 days 11:59 gives 4d 11h, and 240 seconds give 4m. Seven days still read 7d,
    // while 8 days 5 hours read 1w 1d. Time already past reads as zero seconds.
    const Case cases[] = {
        {8 * DAY + 5 * HOUR, {{"en", "1w 1d"}, {"ru", "1 нед. 1 д"}, {"hi-IN", "1 सप्ताह 1 दिन"}, {"tr", "1hf 1g"}}},
        {14 * DAY, {{"en", "2w"}, {"ru", "2 нед."}, {"es-ES", "2sem"}}},
        {4 * DAY + 11 * HOUR + 59 * MINUTE,
         {{"en", "4d 11h"}, {"ru", "4 д 11 ч"}, {"hi-IN", "4 दिन 11 घं॰"}, {"pt-BR", "4d 11h"}, {"fil-PH", "4d 11h"}}},
        {7 * DAY, {{"en", "7d"}, {"ru", "7 д"}}},
        {3 * HOUR + 320, {{"en", "3h 5m"}, {"ru", "3 ч 5 мин"}, {"hi-IN", "3 घं॰ 5 मि॰"}, {"es-MX", "3h 5min"}}},
        {240, {{"en", "4m"}, {"tr", "4dk"}}},
        {241, {{"en", "4m 1s"}, {"ru", "4 мин 1 с"}, {"hi-IN", "4 मि॰ 1 से॰"}, {"es-ES", "4min 1s"}}},
        {0, {{"en", "0s"}, {"ru", "0 с"}}},
        {-90, {{"en", "0s"}, {"hi-IN", "0 से॰"}}},
    };
    for (const auto& [seconds, texts] : cases) {
        for (const auto& [language, text] : texts) {
            const InLanguage chosen(language);
            EXPECT_EQ(FormatTimeLeft(TimeSpan::FromSeconds(seconds)).Text(), text) << language << " " << seconds;
        }
    }
}

TEST(TimeUtil, ACountdownLabelFollowsTheLanguage) {
    // The countdown takes milliseconds and shows one second less than it is given: 65,000 reads 1m
    // 4s and 1000 reads 0s. Beside must keep the inner text unread, or the label would stay in
    // English.
    const LocalizedText clock = Beside("~", FormatCountdown(65'000));
    EXPECT_EQ(clock.Text(), "~ 1m 4s");
    const InLanguage russian("ru");
    EXPECT_EQ(clock.Text(), "~ 1 мин 4 с");
    EXPECT_EQ(FormatCountdown(1000).Text(), "0 с");
    EXPECT_EQ(FormatStripClock(TimeSpan::FromHours(47.5)), "47 ч+");
}

TEST(TimeUtil, StripClocksShowWholeHours) {
    // Fractions of an hour are dropped: 47.5 gives 47 with a plus, 48.9 gives 48 without one.
    // Under an hour no zero is shown.
    ExpectTexts(FormatStripClock, {{48.9 * HOUR, "48h"}, {47.5 * HOUR, "47h+"}, {59 * MINUTE, "< 1h"}});
}

TEST(TimeUtil, TellsHowLongAgo) {
    // A zone away from UTC makes a mix-up of local and universal time show as an error of five and
    // a half hours.
    const InTimeZone india("IST-5:30");
    // Values are cut, not rounded: 119.9 seconds are still a minute. Months count 30 days and the
    // year begins at twelve of them, so 359 days are 11 months and 360 are a year. A time in the
    // future reads as just now.
    ExpectTexts([](TimeSpan past) { return DateTimeToRelativeTime(DateTime::Now() - past).Text(); },
                {{0.5, "just now"},
                 {1, "just now"},
                 {-3, "just now"},
                 {59, "just now"},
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
    // The kind must be heeded: taken for local time, this value would lie 8.5 hours back and read
    // as 8 hours ago.
    EXPECT_EQ(DateTimeToRelativeTime(DateTime::UtcNow() - TimeSpan::FromHours(3)).Text(), "3 hours ago");
}

TEST(TimeUtil, WritesDaysAndTimesAsTheChosenLanguageDoes) {
    const DateTime evening = TimeUtil::ToDateTime(1'767'819'900'000); // 7 January 2026, 21:05
    const std::tuple<std::string_view, std::string, std::string, std::string, std::string> cases[] = {
        {"en", "1/7/2026", "January 7", "JANUARY 7", "9:05 PM"},
        {"ru", "07.01.2026", "7 января", "7 ЯНВАРЯ", "21:05"},
        {"hi-IN", "7/1/2026", "7 जनवरी", "7 जनवरी", "9:05 PM"},
        {"tr", "07.01.2026", "7 Ocak", "7 OCAK", "21:05"},
        {"es-ES", "7/1/2026", "7 de enero", "7 DE ENERO", "21:05"},
        {"pt-BR", "07/01/2026", "7 de janeiro", "7 DE JANEIRO", "21:05"},
        {"fil-PH", "1/7/2026", "Enero 7", "ENERO 7", "9:05 PM"},
    };
    // A date made once, as a record keeps it, reads in the language of the moment.
    const LocalizedText kept = TimeUtil::FormatDate(evening);
    for (const auto& [language, date, day, dayCap, time] : cases) {
        // Selected anew for each row, while kept was made before the loop and has to follow.
        const InLanguage chosen(language);
        EXPECT_EQ(kept.Text(), date) << language;
        EXPECT_EQ(TimeUtil::FormatDayAndMonth(evening).Text(), day) << language;
        EXPECT_EQ(TimeUtil::FormatDayAndMonth(evening, true).Text(), dayCap) << language;
        EXPECT_EQ(TimeUtil::FormatTimeOfDay(evening), time) << language;
    }
}

// Capitals written out in the tables, where upper-casing the words would be wrong: the Turkish i keeps its dot.
TEST(TimeUtil, NamesEveryMonthInCapitals) {
    const std::tuple<std::string_view, int, std::string> cases[] = {
        {"tr", 4, "9 NİSAN"}, {"tr", 12, "9 ARALIK"}, {"en", 12, "DECEMBER 9"}, {"pt-BR", 3, "9 DE MARÇO"}};
    for (const auto& [language, month, text] : cases) {
        const InLanguage chosen(language);
        EXPECT_EQ(TimeUtil::FormatDayAndMonth(DateTime::FromDate(2026, month, 9), true).Text(), text) << language;
    }
}

TEST(DateTime, FormatsTheCalendar) {
    // Five minutes into a leap day: it tests the 29th, and hour zero, which the 12-hour clock
    // writes as 12 AM.
    const DateTime leapDay = ToDateTime(1'709'165'100'000);
    EXPECT_EQ(leapDay.Format("d MMM yyyy HH:mm:ss"), "29 Feb 2024 00:05:00");
    EXPECT_EQ(leapDay.ToLongDateString(), "Thursday, February 29, 2024");
    EXPECT_EQ(leapDay.Format("h:mm tt"), "12:05 AM");
    EXPECT_EQ(leapDay.Date() + TimeSpan::FromDays(1), DateTime::FromDate(2024, 3, 1));
    EXPECT_EQ(DateTime::MinValue().ToShortDateString(), "1/1/0001");
    EXPECT_EQ(DateTime::MaxValue().Format("MMMM dd yyyy"), "December 31 9999");
}

TEST(DateTime, SavedFormKeepsTheKindAndTheInstant) {
    // For a value of no stated kind the saved form is the bare count of ticks, so the minimum is
    // 0.
    EXPECT_EQ(DateTime::MaxValue().ToBinaryText(), "3155378975999999999");
    EXPECT_EQ(DateTime::MinValue().ToBinaryText(), "0");
    EXPECT_EQ(DateTime::FromBinaryText("3155378975999999999"), DateTime::MaxValue());
    EXPECT_EQ(DateTime::FromBinaryText(DateTime::UtcNow().ToBinaryText()).kind, DateTimeKind::Utc);
    // Nothing is read in part: an empty text, digits followed by letters, and one tick past the
    // maximum are all refused.
    for (const auto* text : {"", "12abc", "3155378976000000000"}) {
        EXPECT_THROW(DateTime::FromBinaryText(text), std::invalid_argument) << text;
    }

    const InTimeZone india("IST-5:30");
    const std::string saved = DateTime::Now().ToBinaryText();
    // Five ticks after the minimum, moved to UTC from this zone, would lie before the minimum. The
    // saved form must bear that and still give back 5.
    EXPECT_EQ(DateTime::FromBinaryText(DateTime{5, DateTimeKind::Local}.ToBinaryText()).ticks, 5);

    const InTimeZone brazil("BRT3");
    // A local time is saved as an instant: written in India and read in Brazil, it comes back as
    // Brazil's local time. The equality also needs the clock to stand still between the two
    // readings.
    EXPECT_EQ(DateTime::FromBinaryText(saved), DateTime::UtcNow() - TimeSpan::FromHours(3));
    EXPECT_EQ(DateTime::FromBinaryText(saved).ToUniversalTime(), DateTime::UtcNow());
}

TEST(SchedulerService, TicksOnceASecondHoweverOftenItIsStarted) {
    Injector injector;
    BindUtils(injector);
    auto& scheduler = injector.Get<ISchedulerService>();
    Owner countdown;
    int ticks = 0;
    // Starts and subscribes twice with the same owner. A doubled timer or a doubled subscription
    // would give 6 ticks in three seconds, and both together 12.
    for (int reception = 0; reception < 2; ++reception) {
        scheduler.Init();
        scheduler.Subscribe(countdown, [&] { ++ticks; });
    }
    Clock::Advance(3);
    EXPECT_EQ(ticks, 3);

    scheduler.UnSubscribe(countdown);
    // Time must go on after unsubscribing, or the unchanged count would prove nothing.
    Clock::Advance(3);
    EXPECT_EQ(ticks, 3);
}

} // namespace
} // namespace Quorvex
