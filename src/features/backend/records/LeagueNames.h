#pragma once

#include <cctype>
#include <string>
#include <string_view>

namespace Quorvex {

/// A league's name as analytics spell it: "Gold Jr. League" is "gold_jr_league".
inline std::string LeagueNameForAnalytics(std::string_view name) {
    std::string spelled;
    for (const unsigned char letter : name) {
        if (letter != '.') spelled += letter == ' ' ? '_' : static_cast<char>(std::tolower(letter));
    }
    return spelled;
}

} // namespace Quorvex
