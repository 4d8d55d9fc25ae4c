/*
 * Pins how numbers and names are written for display, and the statistics helpers. Numbers are
 * checked both for their rounding and for following the language selected when they are read.
 */
#include "platform/Strings.h"
#include "utils/FormatUtil.h"
#include "utils/MathUtil.h"

#include <gtest/gtest.h>

namespace Quorvex {
namespace {

TEST(FormatUtil, AbbreviatesFromTenThousand) {
    // The unit is chosen before rounding, so 999,999 becomes 1000K and not 1M. Negative values are
    // grouped but never shortened, whatever their size.
    const std::tuple<std::int64_t, std::string, std::string> cases[] = {
        {0, "0", "0"},
        {-999, "-999", "-999"},
        {9'999, "9,999", "9,999"},
        {10'000, "10K", "10K"},
        {10'050, "10.05K", "10K"},
        {12'345, "12.35K", "12K"},
        {999'999, "1000K", "1000K"},
        {1'500'000, "1.5M", "2M"},
        {2'000'000'000, "2B", "2B"},
        {-1'250'000, "-1,250,000", "-1,250,000"},
    };
    for (const auto& [value, withDecimals, whole] : cases) {
        EXPECT_EQ(FormatUtil::AbbreviateNumber(value, true).Text(), withDecimals);
        EXPECT_EQ(FormatUtil::AbbreviateNumber(value, false).Text(), whole);
    }
}

TEST(FormatUtil, GroupsDigitsAsTheLanguageChosenWhenReadDoes) {
    // Made once and read after each change, as a label keeps it.
    const LocalizedText number = FormatUtil::WithThousandsSeparators(1'250'000);
    const LocalizedText gain = FormatUtil::Gain(5'654);
    const LocalizedText small = FormatUtil::AbbreviateNumber(2'750, false);
    // Language 0 comes last, so the loop leaves the default selected for the check below it and
    // for later tests.
    const std::tuple<int, const char*, const char*, const char*> cases[] = {
        {7, "1\u00a0250\u00a0000", "+5\u00a0654", "2\u00a0750"},
        {1, "1.250.000", "+5.654", "2.750"},
        {0, "1,250,000", "+5,654", "2,750"},
    };
    for (const auto& [language, grouped, won, abbreviated] : cases) {
        Strings::Select(language);
        EXPECT_EQ(number.Text(), grouped) << language;
        EXPECT_EQ(gain.Text(), won) << language;
        EXPECT_EQ(small.Text(), abbreviated) << language;
    }
    EXPECT_EQ(FormatUtil::Gain(-50).Text(), "-50");
}

TEST(FormatUtil, ShortensTheLastNameToAWholeCharacter) {
    // Ö takes two bytes in UTF-8, so cutting after one byte would leave broken text. Spaces
    // between the first names are dropped.
    EXPECT_EQ(FormatUtil::SplitFirstLastNameInitial("Mary Ann  Öztürk"), "MaryAnn Ö.");
    // With a single name there is nothing to shorten, and the text comes back unchanged, spaces
    // included.
    EXPECT_EQ(FormatUtil::SplitFirstLastNameInitial(" Mary "), " Mary ");
}

TEST(MathUtil, FiltersSamplesAroundTheMedian) {
    EXPECT_EQ(MathUtil::Median({5, 1, 3}), 3);
    EXPECT_EQ(MathUtil::Median({4, 1, 3, 2}), 2.5);
    EXPECT_EQ(MathUtil::ArithmeticMean({1, 2}), 1.5);
    // The divisor is n - 1: the mean is 2, the squares add up to 2, and 2 / 1 = 2. Dividing by n
    // would give 1.
    EXPECT_EQ(MathUtil::SampleVariance({1, 3}), 2);
    // A NaN from dividing by zero in any of the three would carry through the sum and fail the
    // comparison.
    EXPECT_EQ(MathUtil::Median({}) + MathUtil::ArithmeticMean({}) + MathUtil::StandardDeviation({}), 0);
    EXPECT_EQ(MathUtil::RemoveOutliers({100, 102, 98, 500}, 101, 1), (std::vector{100, 102, 98}));
    // Equal samples have no spread at all, so a value exactly on the limit must be kept, or
    // nothing would remain.
    EXPECT_EQ(MathUtil::RemoveOutliers({10, 10, 10}, 10, 1).size(), 3u);
}

} // namespace
} // namespace Quorvex
