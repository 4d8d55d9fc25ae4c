#pragma once

#include "platform/Strings.h"

#include <cstddef>
#include <cstdint>
#include <string>

/// Numbers and names as the player reads them, whatever the device's locale. A number is written with the separators
/// of the chosen language at the time it is read, so that a label given one changes with the language by itself.
namespace Quorvex::FormatUtil {

/// "1,234,567" in English, "1.234.567" in Turkish, "1 234 567" in Russian.
LocalizedText WithThousandsSeparators(std::int64_t value);
/// "50%" in English, "50 %" in Russian, "%50" in Turkish.
LocalizedText Percent(std::int64_t value);
/// What is won: "+1,234"; "-50" for a loss.
LocalizedText Gain(std::int64_t value);

/// "9,999", then "12.35K" or "12K", and likewise with M and B.
LocalizedText AbbreviateNumber(std::int64_t value, bool showDecimal);

/// "John Smith" becomes "John S."; the words before the last are run together.
std::string SplitFirstLastNameInitial(const std::string& fullName);

/// Another player's text, kept from stretching a label over the screen: breaks become spaces, and ".." replaces what
/// lies beyond that many letters (`Wire::Text`).
std::string ToOneLine(std::string text, std::size_t maxLetters);

} // namespace Quorvex::FormatUtil
