#pragma once

#include <cstdint>
#include <string>

/// Numbers as the player reads them, whatever the device's locale.
namespace Quorvex::FormatUtil {

/// "1,234,567"
std::string WithThousandsSeparators(std::int64_t value);

/// "9,999", then "12.35K" or "12K", and likewise with M and B.
std::string AbbreviateNumber(std::int64_t value, bool showDecimal);

} // namespace Quorvex::FormatUtil
