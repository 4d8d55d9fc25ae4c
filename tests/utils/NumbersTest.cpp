#include "platform/Strings.h"
#include "utils/FormatUtil.h"
#include "utils/MathUtil.h"

#include <gtest/gtest.h>

namespace Quorvex {
namespace {

TEST(FormatUtil, AbbreviatesFromTenThousand) {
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
        EXPECT_EQ(FormatUtil::AbbreviateNumber(value, true), withDecimals);
        EXPECT_EQ(FormatUtil::AbbreviateNumber(value, false), whole);
    }
}

TEST(FormatUtil, GroupsDigitsAsTheChosenLanguageDoes) {
    for (const auto& [language, text] : {std::pair{7, "1\u00a0250\u00a0000"}, {3, "1.250.000"}, {0, "1,250,000"}}) {
        Strings::Select(language);
        EXPECT_EQ(FormatUtil::WithThousandsSeparators(1'250'000), text) << language;
    }
}

TEST(FormatUtil, ShortensTheLastNameToAWholeCharacter) {
    EXPECT_EQ(FormatUtil::SplitFirstLastNameInitial("Mary Ann  Öztürk"), "MaryAnn Ö.");
    EXPECT_EQ(FormatUtil::SplitFirstLastNameInitial(" Mary "), " Mary ");
}

TEST(MathUtil, FiltersSamplesAroundTheMedian) {
    EXPECT_EQ(MathUtil::Median({5, 1, 3}), 3);
    EXPECT_EQ(MathUtil::Median({4, 1, 3, 2}), 2.5);
    EXPECT_EQ(MathUtil::ArithmeticMean({1, 2}), 1.5);
    EXPECT_EQ(MathUtil::SampleVariance({1, 3}), 2);
    EXPECT_EQ(MathUtil::Median({}) + MathUtil::ArithmeticMean({}) + MathUtil::StandardDeviation({}), 0);
    EXPECT_EQ(MathUtil::RemoveOutliers({100, 102, 98, 500}, 101, 1), (std::vector{100, 102, 98}));
    EXPECT_EQ(MathUtil::RemoveOutliers({10, 10, 10}, 10, 1).size(), 3u);
}

} // namespace
} // namespace Quorvex
