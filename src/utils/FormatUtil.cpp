/*
 * Writes numbers and names as display text. The number functions keep only the raw value inside a
 * LocalizedText and do their rounding and grouping when the text is made, so the separator is
 * looked up then. AbbreviateNumber picks a row of a table of magnitudes and falls back to the
 * grouped form, which Gain and WithThousandsSeparators use too. The name and one-line functions
 * work on UTF-8 text and return plain strings.
 */
#include "utils/FormatUtil.h"

#include "platform/Strings.h"
#include "wire/Text.h"

#include <algorithm>
#include <fmt/format.h>
#include <iterator>
#include <numeric>
#include <sstream>
#include <vector>

namespace Quorvex::FormatUtil {
namespace {

struct Magnitude {
    std::int64_t from;
    std::int64_t divisor;
    char suffix;
};

// Largest first, since AbbreviateNumber takes the first row whose threshold is reached. K divides
// by 1,000 but starts at 10,000, so 9,999 is written in full.
constexpr Magnitude MAGNITUDES[] = {
    {1'000'000'000, 1'000'000'000, 'B'},
    {1'000'000, 1'000'000, 'M'},
    {10'000, 1'000, 'K'},
};

// Expects a value that is not negative: 12,345 by 10 leaves 5, and 5 * 2 >= 10 makes 1,234 into
// 1,235.
std::int64_t DivideRoundingHalfUp(std::int64_t value, std::int64_t divisor) {
    return value / divisor + (value % divisor * 2 >= divisor ? 1 : 0);
}

// Drops trailing zeros: 1200 gives "12", 1250 "12.5" and 1205 "12.05".
std::string HundredthsText(std::int64_t hundredths) {
    if (hundredths % 100 == 0) return std::to_string(hundredths / 100);
    if (hundredths % 10 == 0) return fmt::format("{}.{}", hundredths / 100, hundredths % 100 / 10);
    return fmt::format("{}.{:02}", hundredths / 100, hundredths % 100);
}

std::string Grouped(std::int64_t value) {
    const std::string separator = Strings::Get("GlobalTable", "numberGroupSeparator");
    std::string text = std::to_string(value);
    const int firstDigit = value < 0 ? 1 : 0;
    // Goes from right to left, so an insertion does not shift the positions still to come.
    // Stopping at the first digit keeps -123 from getting a separator after its sign.
    for (int position = static_cast<int>(text.size()) - 3; position > firstDigit; position -= 3) {
        text.insert(position, separator);
    }
    return text;
}

} // namespace

LocalizedText WithThousandsSeparators(std::int64_t value) {
    return LocalizedText::Made([value] { return Grouped(value); });
}

LocalizedText Percent(std::int64_t value) {
    return Tr("GlobalTable", "percentage", value);
}

LocalizedText Gain(std::int64_t value) {
    return LocalizedText::Made([value] { return (value < 0 ? "" : "+") + Grouped(value); });
}

LocalizedText AbbreviateNumber(std::int64_t value, bool showDecimal) {
    return LocalizedText::Made([value, showDecimal] {
        for (const auto& [from, divisor, suffix] : MAGNITUDES) {
            if (value < from) continue;
            // A hundredth of the divisor yields hundredths: 12,345 by 10 is 1,235, hence "12.35K".
            if (showDecimal) return HundredthsText(DivideRoundingHalfUp(value, divisor / 100)) + suffix;
            return std::to_string(DivideRoundingHalfUp(value, divisor)) + suffix;
        }
        // Negative values reach no threshold and end here as well.
        return Grouped(value);
    });
}

std::string SplitFirstLastNameInitial(const std::string& fullName) {
    std::istringstream stream(fullName);
    const std::vector<std::string> words(std::istream_iterator<std::string>(stream), {});
    if (words.size() < 2) return fullName;

    const std::string& last = words.back();
    // In UTF-8, bytes of the form 10xxxxxx continue a letter, so the initial keeps all bytes of a
    // letter such as "É".
    const auto continuesCharacter = [](char byte) { return (byte & 0xC0) == 0x80; };
    const std::string initial(last.begin(), std::find_if_not(last.begin() + 1, last.end(), continuesCharacter));
    return std::accumulate(words.begin(), words.end() - 1, std::string()) + " " + initial + ".";
}

std::string ToOneLine(std::string text, std::size_t maxLetters) {
    // The pair comes first, so that "\r\n" becomes one space and not two.
    for (const std::string_view lineBreak : {"\r\n", "\n", "\r", "\u2028", "\u2029"}) {
        for (std::size_t at = text.find(lineBreak); at != std::string::npos; at = text.find(lineBreak, at + 1))
            text.replace(at, lineBreak.size(), " ");
    }
    const std::string_view kept = Quorvex::Wire::Text::FirstLetters(text, maxLetters);
    return kept.size() == text.size() ? text : std::string(kept) + "..";
}

} // namespace Quorvex::FormatUtil
