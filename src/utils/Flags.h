#pragma once

#include <string>
#include <string_view>

/// Names and flags of countries by their upper-case two-letter code.
namespace Quorvex::Flags {

/// The English name, or "Unknown".
std::string GetCountry(std::string_view countryCode);

/// The name of the flag's picture: "Flags/DE", or "Flags/_Unknown". The code may come from another player.
std::string GetFlag(std::string_view countryId);

} // namespace Quorvex::Flags
