#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

/// Numbers and names as the player reads them, whatever the device's locale.
namespace Quorvex::FormatUtil {

/// "1,234,567"
std::string WithThousandsSeparators(std::int64_t value);

/// "9,999", then "12.35K" or "12K", and likewise with M and B.
std::string AbbreviateNumber(std::int64_t value, bool showDecimal);

/// "John Smith" becomes "John S."; the words before the last are run together.
std::string SplitFirstLastNameInitial(const std::string& fullName);

/// Another player's text, kept from stretching a label over the screen: breaks become spaces, and ".." replaces what
/// lies beyond that many letters (`Wire::Text`).
std::string ToOneLine(std::string text, std::size_t maxLetters);

} // namespace Quorvex::FormatUtil
