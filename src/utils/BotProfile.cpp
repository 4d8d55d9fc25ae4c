/*
 * Makes up the public profile of a bot from the numbers of the player it will face. The
 * constructor draws each visible value on its own, mostly within limits set by the player's
 * rating, games, trophies and earnings, while the strength of play follows from the player's
 * rating without chance. Dates are counted back from the server's time rather than the device's.
 */
#include "utils/BotProfile.h"

#include "core/Random.h"
#include "utils/BotNames.h"
#include "utils/TimeUtil.h"
#include "wire/Bots.h"

#include <algorithm>
#include <cmath>

namespace Quorvex {
namespace {

constexpr int ELO_SPREAD = 200;
constexpr int LOWEST_ELO = 100;
constexpr int HIGHEST_ELO = 4000;
// A bot with this many games or fewer in all does not show the ring, whatever was drawn for it.
constexpr int GAMES_BEFORE_RING = 32;
constexpr std::int64_t EARNINGS_STEP = 2000;

// These follow the art: the pictures "Avatar1" and onwards, and one for each mood.
constexpr int AVATAR_COUNT = 12;
constexpr int ONBOARDING_AVATAR_COUNT = 4;
constexpr int MOOD_COUNT = 9;

constexpr std::string_view AVATAR_BG_COLORS[] = {"#a38852", "#893434", "#5f456e", "#46708e",
                                                 "#8e8846", "#a35276", "#7f8c4a"};

struct WeightedCountry {
    std::string_view code;
    float weight;
};

// The weights are relative and need not add up to 100; here they come to about 76.8, so "DE" is
// drawn in about 15 of 100 cases. Each code is also in the table of Flags.cpp, where a missing one
// would be shown as an unknown country.
constexpr WeightedCountry POPULAR_COUNTRIES[] = {
    {"DE", 11.6f}, {"RU", 10.8f}, {"ES", 9.0f}, {"FR", 7.6f}, {"IN", 6.0f}, {"PL", 4.1f}, {"IT", 3.5f},
    {"HU", 3.2f},  {"CZ", 3.0f},  {"RS", 2.3f}, {"US", 2.0f}, {"GR", 1.8f}, {"GB", 1.8f}, {"NL", 1.6f},
    {"AT", 1.5f},  {"RO", 1.4f},  {"BR", 1.4f}, {"HR", 1.4f}, {"SK", 1.4f}, {"CN", 1.4f},
};

std::string GenerateName() {
    std::string name(Random::Pick(BotNames::NOUNS));
    return name.append(Random::Pick(BotNames::ADJECTIVES));
}

std::string_view SelectCountry() {
    float total = 0;
    for (const auto& country : POPULAR_COUNTRIES)
        total += country.weight;

    float remaining = Random::Range(0.f, total);
    // Each weight is taken off the draw until nothing is left: a draw of 20 leaves 8.4 after "DE"
    // and falls below zero at "RU", which is returned.
    for (const auto& [code, weight] : POPULAR_COUNTRIES) {
        remaining -= weight;
        if (remaining <= 0) return code;
    }
    // Reached only when rounding of the floats leaves a trace above zero after the last entry.
    return POPULAR_COUNTRIES[0].code;
}

std::string GetAvatarId(bool isOnboardingMatch) {
    // The numbering relies on a draw that leaves out its upper end: 0 to 11 become "Avatar1" to
    // "Avatar12".
    return "Avatar" + std::to_string(1 + Random::Range(0, isOnboardingMatch ? ONBOARDING_AVATAR_COUNT : AVATAR_COUNT));
}

DateTime GenerateCreationDate(DateTime now) {
    const DateTime earliest = DateTime::FromDate(2017, 1, 1, DateTimeKind::Utc);
    // Just under seven days ago. The bot was last seen at most about 1000 minutes ago, so it
    // cannot have been seen before it was created.
    const DateTime latest = now - TimeSpan::FromMinutes(10'000);
    return earliest + TimeSpan::FromDays(Random::Range(0, (latest - earliest).Days()));
}

std::int64_t GetTotalEarnings(std::int64_t playerEarnings) {
    const auto drawn = static_cast<std::int64_t>(Random::Value() * static_cast<double>(playerEarnings + 1));
    // Rounds down to a whole step: 7350 becomes 6000, and anything under 2000 becomes 0.
    return drawn - drawn % EARNINGS_STEP;
}

} // namespace

BotProfile::BotProfile(int playerElo, int playerTrophies, int playerLeague, bool isOnboardingMatch,
                       int totalPlayerGames, std::int64_t playerEarnings, std::int64_t serverTimestamp) {
    const DateTime now = TimeUtil::ToDateTime(serverTimestamp);
    name = GenerateName();
    countryId = SelectCountry();
    // The clamp matters near the ends: a player at 150 could otherwise meet a bot with a negative
    // rating.
    eloScore = std::clamp(Random::Range(playerElo - ELO_SPREAD, playerElo + ELO_SPREAD), LOWEST_ELO, HIGHEST_ELO);
    gamesWon = Random::Range(0, totalPlayerGames);
    gamesLost = Random::Range(0, totalPlayerGames);
    gamesDrawn = Random::Range(0, totalPlayerGames);
    dailyEventRing = Random::Range(0, 10) >= 8 && gamesWon + gamesLost + gamesDrawn > GAMES_BEFORE_RING;
    avatarBgColor = Random::Pick(AVATAR_BG_COLORS);
    // Taken from the player's rating and not from the `eloScore` drawn above, so the rating shown
    // does not tell how well the bot plays.
    difficulty = DifficultyFor(playerElo);
    avatarId = GetAvatarId(isOnboardingMatch);
    trophies2 = Random::Range(0, playerTrophies);
    league = playerLeague;
    creationDate = GenerateCreationDate(now);
    lastSeen = now - TimeSpan::FromMinutes(Random::Range(10, 1000));
    totalEarnings = GetTotalEarnings(playerEarnings);
    emojiId = Random::Range(0, MOOD_COUNT);
}

float BotProfile::DifficultyFor(int playerElo) {
    return Quorvex::Wire::Bots::DifficultyFor(playerElo);
}

} // namespace Quorvex
