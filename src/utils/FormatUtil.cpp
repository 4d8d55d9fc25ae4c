#include "utils/FormatUtil.h"

#include <fmt/format.h>

namespace Quorvex::FormatUtil {
namespace {

struct Magnitude {
    std::int64_t from;
    std::int64_t divisor;
    char suffix;
};

constexpr Magnitude MAGNITUDES[] = {
    {1'000'000'000, 1'000'000'000, 'B'},
    {1'000'000, 1'000'000, 'M'},
    {10'000, 1'000, 'K'},
};

std::int64_t DivideRoundingHalfUp(std::int64_t value, std::int64_t divisor) {
    return value / divisor + (value % divisor * 2 >= divisor ? 1 : 0);
}

std::string HundredthsText(std::int64_t hundredths) {
    if (hundredths % 100 == 0) return std::to_string(hundredths / 100);
    if (hundredths % 10 == 0) return fmt::format("{}.{}", hundredths / 100, hundredths % 100 / 10);
    return fmt::format("{}.{:02}", hundredths / 100, hundredths % 100);
}

} // namespace

std::string WithThousandsSeparators(std::int64_t value) {
    std::string text = std::to_string(value);
    const int firstDigit = value < 0 ? 1 : 0;
    for (int position = static_cast<int>(text.size()) - 3; position > firstDigit; position -= 3) {
        text.insert(position, ",");
    }
    return text;
}

std::string AbbreviateNumber(std::int64_t value, bool showDecimal) {
    for (const auto& [from, divisor, suffix] : MAGNITUDES) {
        if (value < from) continue;
        if (showDecimal) return HundredthsText(DivideRoundingHalfUp(value, divisor / 100)) + suffix;
        return std::to_string(DivideRoundingHalfUp(value, divisor)) + suffix;
    }
    return WithThousandsSeparators(value);
}

} // namespace Quorvex::FormatUtil
