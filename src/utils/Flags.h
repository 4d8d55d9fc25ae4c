#pragma once

#include "platform/Strings.h"

#include <string>
#include <string_view>

/// Names and flags of countries by their upper-case two-letter code.
namespace Quorvex::Flags {

/// The name in the chosen language, where the build found one, else in English; or "Unknown".
LocalizedText GetCountry(std::string_view countryCode);

/// The name of the flag's picture: "Flags/DE", or "Flags/_Unknown". The code may come from another player.
std::string GetFlag(std::string_view countryId);

} // namespace Quorvex::Flags
