#pragma once

#include "server/World.h"

#include <optional>

namespace Quorvex::Server {

/// Posts the prizes of the player's tournaments that have ended, and enters the player into the championship.
void UpdateTournaments(World& world, Player& player);

/// Counts a rated match in the championship, and in the arena tournament that `tournamentId` names by its short code
/// or by the id of a window.
void ScoreMatch(World& world, Player& player, const std::string& tournamentId, int points);

/// Enters the player into the open arena tournament that `tournamentId` names, if it names one.
void EnterTournament(World& world, const Player& player, const std::string& tournamentId);

Json LiveTournaments(const World& world);
Json ActiveTournaments(World& world, const Player& player);

/// The keys "tournamentId", "leaderboardEntries" and "tournamentData" of a reply, for a window that the player is in.
std::optional<Json> TournamentLeaderboard(World& world, const Player& player, const std::string& tournamentId);

} // namespace Quorvex::Server
