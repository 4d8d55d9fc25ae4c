/*
 * Derives a joined tournament's closing times and its shortened display name.
 */
#include "contracts/models/TournamentData.h"

#include <algorithm>
#include <cctype>
#include <string_view>

namespace Quorvex {

void JoinedTournamentData::SetWindow(std::int64_t startTimeMs, int minutes) {
    constexpr std::int64_t MILLISECONDS_PER_MINUTE = 60'000;
    startTimeUTC = startTimeMs;
    durationMinutes = minutes;
    // Rounds down to whole seconds: a start of 1500 ms and 2 minutes give 121500 / 1000 = 121.
    endTimeUTCSeconds = (startTimeMs + minutes * MILLISECONDS_PER_MINUTE) / 1000;
    concludeTimeUTCSeconds = endTimeUTCSeconds;
}

std::string JoinedTournamentData::DisplayName() const {
    // Only the name is lowered, so the sought word must stay in lower case.
    const auto word = std::ranges::search(name, std::string_view("championship"),
                                          [](unsigned char a, char b) { return std::tolower(a) == b; });
    return {name.begin(), word.begin()};
}

} // namespace Quorvex
