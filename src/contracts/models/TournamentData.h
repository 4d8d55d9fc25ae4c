#pragma once

#include "contracts/models/PublicProfile.h"

#include <optional>
#include <vector>

namespace Quorvex {

namespace TournamentConstants {
/// Entries close this long before a window ends.
inline constexpr int BUFFER_TIME_MINS = 2;

namespace ChestType {
inline constexpr char EPIC[] = "epic";
inline constexpr char RARE[] = "rare";
inline constexpr char COMMON[] = "common";
} // namespace ChestType

namespace TournamentType {
inline constexpr char MIN_1[] = "1Min";
inline constexpr char MIN_3[] = "3Min";
inline constexpr char MIN_5[] = "5Min";
inline constexpr char MIN_10[] = "10Min";
} // namespace TournamentType

namespace TournamentName {
inline constexpr char MIN_1[] = "1 Min Bullet";
inline constexpr char MIN_3[] = "3 Min Bullet";
inline constexpr char MIN_5[] = "5 Min Blitz";
inline constexpr char MIN_10[] = "10 Min Rapid";
} // namespace TournamentName

namespace LeagueType {
inline constexpr char DIAMOND[] = "diamond";
inline constexpr char SAPPHIRE[] = "sapphire";
inline constexpr char EMERALD[] = "emerald";
inline constexpr char PLATINUM[] = "platinum";
inline constexpr char GOLD[] = "gold";
inline constexpr char SILVER[] = "silver";
inline constexpr char BRONZE[] = "bronze";
} // namespace LeagueType
} // namespace TournamentConstants

/// The prize of the ranks from minRank to maxRank, both included.
struct TournamentReward {
    std::string type;
    int quantity = 0;
    int trophies = 0;
    std::string chestType; ///< Empty without a chest.
    int gems = 0;
    int hints = 0;
    int ratingBoosters = 0;
    int minRank = 0;
    int maxRank = 0;
};

/// One row of a tournament's leaderboard.
struct TournamentEntry {
    int score = 0;
    int rank = 0; ///< From 1.
    int matchesPlayedCount = 0;
    PublicProfilePtr publicProfile = std::make_shared<PublicProfile>();
};

/// What a tournament's definition and the player's entry into it have in common.
struct TournamentData {
    std::string shortCode;
    std::string name;
    std::string type; ///< A TournamentConstants::TournamentType.
    std::optional<TournamentReward> grandPrize;
    std::map<int, TournamentReward> rewardsDict; ///< The prize of each rank in the player's league.
    int durationMinutes = 0;
    std::int64_t lastFetchedTimeUTCSeconds = 0;
    std::int64_t concludeTimeUTCSeconds = 0; ///< Entries close.
    std::int64_t endTimeUTCSeconds = 0;
};

/// A recurring tournament with its current window. While it is upcoming, its conclude and end times are its next start.
struct LiveTournamentData : TournamentData {
    bool active = false;
    std::int64_t firstStartTimeUTC = 0; ///< Milliseconds.
    int waitTimeMinutes = 0;
    std::int64_t currentStartTimeUTCSeconds = 0;
    bool concluded = false;
    bool joined = false; ///< The player entered this window from this device.
};

/// The player's entry into one window of a tournament.
struct JoinedTournamentData : TournamentData {
    std::string id;
    int rank = 0;
    int score = 0;
    int matchesPlayedCount = 0;
    std::int64_t startTimeUTC = 0; ///< Milliseconds.
    std::vector<TournamentEntry> entries;
    bool locked = false; ///< One of its matches is under way, so it must not be ended yet.
    bool ended = false;  ///< The player has been told that it is over.

    /// Sets the start and the duration, and from them the conclude and end times.
    void SetWindow(std::int64_t startTimeMs, int minutes);
    /// The name up to the word "championship"; the whole name when it has no such word.
    std::string DisplayName() const;
};

using LiveTournamentPtr = std::shared_ptr<LiveTournamentData>;
using JoinedTournamentPtr = std::shared_ptr<JoinedTournamentData>;

} // namespace Quorvex
