#pragma once

#include "contracts/models/TournamentData.h"

namespace Quorvex {

struct LeagueAsset;

/// The joined, open and upcoming tournaments, rolled through their windows by the device's clock.
/// A lookup that finds nothing gives null.
class ITournamentsModel {
public:
    virtual ~ITournamentsModel() = default;

    std::vector<JoinedTournamentPtr> joinedTournaments;
    std::vector<LiveTournamentPtr> openTournaments;
    std::vector<LiveTournamentPtr> upcomingTournaments;
    DateTime lastFetchedTime;
    bool updating = false; ///< An update has been asked for; the schedule stands still meanwhile.
    std::string currentMatchTournamentType;
    JoinedTournamentPtr currentMatchTournament;

    // The schedule
    /// The one-second tick.
    virtual void UpdateSchedule() = 0;
    /// Sets the record's start, conclude and end times to those of its running or next window.
    virtual void ScheduleWindow(LiveTournamentData& tournament) const = 0;
    /// The start of the running window, or else of the next one.
    virtual std::int64_t CalculateCurrentStartTime(std::int64_t waitTimeSeconds, std::int64_t durationSeconds,
                                                   std::int64_t firstStartTimeSeconds) const = 0;
    /// Negative once the window is over.
    virtual std::int64_t CalculateTournamentTimeLeftSeconds(const JoinedTournamentData& tournament) const = 0;
    /// The time to the end of the running window, or else to the next start.
    virtual std::int64_t CalculateTournamentTimeLeftSeconds(const LiveTournamentData& tournament) const = 0;
    /// Whether entries have closed.
    virtual bool HasTournamentEnded(const TournamentData& tournament) const = 0;
    virtual bool isTournamentOpen(const LiveTournamentData& tournament) const = 0;

    // Live tournaments
    virtual LiveTournamentPtr GetOpenTournament() const = 0;
    virtual LiveTournamentPtr GetOpenTournament(const std::string& shortCode) const = 0;
    virtual LiveTournamentPtr GetUpcomingTournament(const std::string& shortCode) const = 0;
    /// Replaces the open records of the same short code; adds nothing.
    virtual void SetOpenTournament(LiveTournamentPtr tournament) = 0;
    virtual bool RemoveFromOpenTournament(const std::string& shortCode) = 0;

    // Joined tournaments
    /// The first one that is not flagged as ended. The championship goes before entries into the arena.
    virtual JoinedTournamentPtr GetJoinedTournament() const = 0;
    virtual JoinedTournamentPtr GetJoinedTournament(const std::string& tournamentId) const = 0;
    virtual std::optional<std::string> GetEndedTournamentId() const = 0;
    /// Replaces the joined records of the same id; adds nothing.
    virtual void SetJoinedTournament(JoinedTournamentPtr tournament) = 0;
    virtual bool RemoveFromJoinedTournament(const std::string& tournamentId) = 0;

    /// Takes the id of a joined tournament or the short code of a live one.
    virtual std::optional<TournamentReward> GetTournamentGrandPrize(const std::string& id) const = 0;
    /// The art of a league, by its number as decimal text.
    virtual const LeagueAsset* GetLeagueSprites(const std::string& leagueType) const = 0;
    /// Names a finishing rank for analytics.
    virtual std::string GetRankContext(int rank) const = 0;
};

} // namespace Quorvex
