/*
 * Records that carry tournament data between the backend's JSON and the game, with no behaviour of
 * their own. The definition, the leaderboard's view and the player data's view are separate types
 * that share a core of code, name, type, start and duration, so a change to one of those members
 * usually concerns all three. Each record names its members a second time in VELTRIA_FIELDS, and a
 * new member has to be added to that list as well.
 */
#pragma once

#include "backend-client/models/MiniProfile.h"
#include "utils/DateTime.h"

namespace VeltriaSDK {

// The rank bounds and amounts start at 0, while chestType can be absent, so having no chest
// differs from having one with an empty name.
struct TournamentReward {
    int minRank = 0;
    int maxRank = 0;
    int trophies = 0;
    OptionalText chestType;
    int gems = 0;
    int hints = 0;
    int ratingBoosters = 0;
    VELTRIA_FIELDS(minRank, maxRank, trophies, chestType, gems, hints, ratingBoosters)
};

struct TournamentSlot {
    int min = 0;
    int max = 0;
    VELTRIA_FIELDS(min, max)
};

/// The definition of a live tournament.
struct TournamentLiveData {
    std::string shortCode;
    bool active = false;
    std::string name;
    std::string type;
    // Optional, so that having no grand prize differs from a prize whose amounts are all 0.
    // ActiveTournament declares the same name as a list, so code for one does not fit the other.
    std::optional<TournamentReward> grandPrize;
    // Each key leads to a list of rewards. The map itself can be absent, which differs from a map
    // without keys.
    OptionalMap<std::vector<TournamentReward>> rewards;
    std::int64_t startTime = 0;
    std::int64_t duration = 0;
    std::int64_t waitTime = 0;
    int league = 0;
    int maxElo = 0;
    int minElo = 0;
    OptionalList<TournamentSlot> slotsData;
    int maxPlayers = 0;
    std::string collectionPrefix;
    int noOfCollections = 0;
    int timeZoneMin = 0;
    int timeZoneMax = 0;
    std::string rules;
    // A member of its own beside duration; nothing here derives one from the other.
    std::int64_t durationMinutes = 0;
    std::int64_t waitTimeMinutes = 0;
    bool repeat = false;
    int matchWonTrophies = 0;
    int matchLostTrophies = 0;
    int entryCurrency = 0;
    int entryCost = 0;
    int matchCurrency = 0;
    int matchCost = 0;
    VELTRIA_FIELDS(shortCode, active, name, type, grandPrize, rewards, startTime, duration, waitTime, league, maxElo,
                   minElo, slotsData, maxPlayers, collectionPrefix, noOfCollections, timeZoneMin, timeZoneMax, rules,
                   durationMinutes, waitTimeMinutes, repeat, matchWonTrophies, matchLostTrophies, entryCurrency,
                   entryCost, matchCurrency, matchCost)
};

/// A joined tournament as its leaderboard reply describes it.
struct TournamentData {
    std::string shortCode;
    std::string name;
    std::string type;
    std::int64_t startTime = 0;
    std::int64_t joinedTime = 0;
    std::int64_t lastUpdateTimeSeconds = 0;
    std::int64_t secondsLeftNextUpdate = 0;
    std::int64_t duration = 0;
    OptionalMap<std::vector<TournamentReward>> rewards;
    bool concluded = false;
    OptionalList<std::string> entryIds;
    int score = 0;
    // A DateTime, unlike the integer times above, so comparing them needs a conversion first.
    Quorvex::DateTime expireAt;
    int tournamentCollectionIndex = 0;
    int tournamentSlot = 0;
    VELTRIA_FIELDS(shortCode, name, type, startTime, joinedTime, lastUpdateTimeSeconds, secondsLeftNextUpdate, duration,
                   rewards, concluded, entryIds, score, expireAt, tournamentCollectionIndex, tournamentSlot)
};

/// A joined tournament as the player data holds it.
struct ActiveTournament {
    std::string shortCode;
    std::string type;
    std::string name;
    int rank = 0;
    std::int64_t startTime = 0;
    std::int64_t duration = 0;
    int score = 0;
    int matchesPlayedCount = 0;
    OptionalList<TournamentReward> grandPrize;
    VELTRIA_FIELDS(shortCode, type, name, rank, startTime, duration, score, matchesPlayedCount, grandPrize)
};

struct TournamentLeaderboardEntry {
    std::string playerId;
    std::string displayName;
    std::string country;
    OptionalText fbId;
    int score = 0;
    // A row can come without a profile, so test it before reading.
    std::optional<PlayerLeaderboardMiniProfileData> playerMiniProfile;
    VELTRIA_FIELDS(playerId, displayName, country, fbId, score, playerMiniProfile)
};

} // namespace VeltriaSDK
