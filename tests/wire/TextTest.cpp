/*
 * Checks that text is measured and cut by the letters a reader sees, not by bytes or code points.
 */
#include "wire/Text.h"
#include "utils/FormatUtil.h"

#include <gtest/gtest.h>

namespace Quorvex::Wire::Text {
namespace {

const std::string Family = "\U0001F468\u200D\U0001F469\u200D\U0001F467\u200D\U0001F466";

TEST(Text, WhatIsNotUtf8IsNeitherShownNorCounted) {
    // In turn: an encoded surrogate, an overlong form, a byte that UTF-8 never uses and a sequence
    // cut short.
    for (const std::string text : {"\xED\xA0\x80", "\xC0\xAF", "ok\xFF", "\xE2\x82"}) {
        EXPECT_FALSE(IsShowable(text));
        EXPECT_EQ(CountLetters(text), std::nullopt);
        EXPECT_EQ(CleanName(text), std::nullopt);
    }
}

TEST(Text, ACutNeverSplitsALetter) {
    // The family of seven code points, the accented e and the exclamation mark are one letter
    // each.
    EXPECT_EQ(CountLetters(Family + "e\u0301!"), 3);
    EXPECT_EQ(FirstLetters(Family + Family + "x", 1), Family);
    EXPECT_EQ(FirstLetters("Nguye\u0302\u0303n", 5), "Nguye\u0302\u0303");
    EXPECT_EQ(FirstLetters("abc", 9), "abc");
    // The line break becomes one space, so "two lines " is ten letters and one family makes
    // eleven; the dots come on top.
    EXPECT_EQ(Quorvex::FormatUtil::ToOneLine("two\r\nlines " + Family + Family, 11), "two lines " + Family + "..");
}

TEST(Text, SpacesOfEveryScriptAreTrimmed) {
    EXPECT_EQ(TrimSpaces("\u3000 Ann Lee\u00A0\t"), "Ann Lee");
    EXPECT_EQ(TrimSpaces(" \u2003 "), "");
}

} // namespace
} // namespace Quorvex::Wire::Text
