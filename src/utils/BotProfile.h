#pragma once

#include "utils/DateTime.h"

#include <string>

namespace Quorvex {

/// A believable public face for a bot opponent, drawn at random around the player's own standing.
struct BotProfile {
    BotProfile(int playerElo, int playerTrophies, int playerLeague, bool isOnboardingMatch, int totalPlayerGames,
               std::int64_t playerEarnings, std::int64_t serverTimestamp);

    /// The strength, from 0.2 to 1, at which the computer plays someone of this rating.
    static float DifficultyFor(int playerElo);

    std::string name;
    std::string countryId;
    int eloScore = 0;
    int gamesWon = 0;
    int gamesLost = 0;
    int gamesDrawn = 0;
    bool dailyEventRing = false;
    std::string avatarBgColor;
    std::string avatarId;
    int trophies2 = 0;
    DateTime creationDate;
    DateTime lastSeen;
    int league = 0;
    float difficulty = 0;
    int socialStars = 0;
    std::int64_t totalEarnings = 0;
    int emojiId = 0;
};

} // namespace Quorvex
