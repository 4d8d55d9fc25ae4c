/*
 * Fetches leaderboards and tournament state from the backend and copies them into the shared
 * models. Each request passes its reply to a private handler; the tournament handlers return false
 * for an incomplete or failed reply before they touch any model. The leaderboard of a single
 * tournament refreshes or creates one joined tournament, while the general update covers the
 * player's league, trophies, joined tournaments and inbox. Championship reminders are registered
 * separately, from a tournament the caller supplies.
 */
#include "features/backend/operations/TournamentOperations.h"

#include "core/Clock.h"
#include "features/backend/Request.h"

#include <algorithm>

namespace Quorvex {
namespace {

constexpr char CHAMPIONSHIP_SENDER[] = "championship";
constexpr std::int64_t HOUR_MS = 3'600'000;

} // namespace

Promise<BackendResult> TournamentOperations::GetAllStarLeaderboard() {
    const Request request(*this, BackendResult::GET_LEADERBOARD_FAILED);
    veltria->Game.GetLeaderboard(request.OnSuccess([this](const auto& reply) { OnGetLeaderboardSuccess(reply); }),
                                 request.OnFailure());
    return request.promise;
}

Promise<BackendResult> TournamentOperations::GetLeaderboard(const std::string& tournamentId) {
    const Request request(*this, BackendResult::TOURNAMENTS_OP_FAILED);
    veltria->Game.GetTournamentLeaderboard(
        request.OnSuccess([this](const Reply& reply) { return OnTournamentLeaderboard(reply); }), request.OnFailure(),
        tournamentId);
    return request.promise;
}

// Without an ended tournament, an empty id is sent.
Promise<BackendResult> TournamentOperations::UpdateTournaments(const std::optional<std::string>& endedTournamentId) {
    const Request request(*this, BackendResult::TOURNAMENTS_OP_FAILED);
    veltria->Game.UpdateTournaments(
        request.OnSuccess([this](const Reply& reply) { return OnTournamentsUpdated(reply); }), request.OnFailure(),
        endedTournamentId.value_or(""));
    return request.promise;
}

void TournamentOperations::RegisterChampionshipNotifications(const JoinedTournamentData& tournament) {
    // The check is by sender and not by tournament, so while any championship reminder is
    // registered, another championship adds none.
    if (notificationsModel->IsNotificationRegistered(CHAMPIONSHIP_SENDER)) return;

    // The end is given in seconds and notifications take milliseconds. An end of 10,000 s gives
    // reminders at 6,400,000, 10,000,000 and 13,600,000 ms.
    const std::int64_t end = tournament.endTimeUTCSeconds * 1000;
    for (const std::int64_t timestamp : {end - HOUR_MS, end, end + HOUR_MS}) {
        notificationsModel->RegisterNotification({.title = tournament.name,
                                                  .body = "",
                                                  .timestamp = timestamp,
                                                  .sender = CHAMPIONSHIP_SENDER,
                                                  .showInGame = false});
    }
}

void TournamentOperations::OnGetLeaderboardSuccess(const VeltriaSDK::LeaderboardModel& leaderboard) {
    // The list is rebuilt from the reply, so without this a second fetch would repeat the entries.
    leaderboardModel->allStarLeaderboardEntries.clear();
    // Positions count from 0 and ranks from 1, so position 0 becomes rank 1.
    for (const auto& entry : leaderboard.entries) {
        leaderboardModel->allStarLeaderboardEntries.push_back({
            .playerId = entry.playerId,
            .score = entry.statisticValue,
            .rank = entry.position + 1,
            .publicProfile = friendRecords.LoadPublicProfile(entry.playerId, entry.publicProfile),
            .name = entry.publicProfile.displayName,
        });
    }
}

bool TournamentOperations::OnTournamentLeaderboard(const Reply& reply) {
    if (!reply.status || !reply.tournamentId || !reply.tournamentData) return false;

    JoinedTournamentPtr tournament = tournamentsModel->GetJoinedTournament(*reply.tournamentId);
    // A tournament the model does not know is added as an ended one, so its leaderboard has
    // somewhere to live. The pointer is shared with the model's list, so the assignments below
    // also fill the stored entry.
    if (!tournament) {
        tournament = tournamentsModel->joinedTournaments.emplace_back(std::make_shared<JoinedTournamentData>());
        tournament->id = *reply.tournamentId;
        tournament->ended = true;
    }

    const VeltriaSDK::TournamentData& data = *reply.tournamentData;
    tournament->shortCode = data.shortCode;
    tournament->name = data.name;
    tournament->type = data.type;
    tournament->score = data.score;
    tournament->rewardsDict = tournamentRecords.ParseRewards(data.rewards);
    // Milliseconds are cut down to whole seconds to match the field's unit.
    tournament->lastFetchedTimeUTCSeconds = Clock::UtcMilliseconds() / 1000;

    tournament->entries = TournamentRecords::ParseLeaderboardEntries(
        reply.leaderboardEntries.value_or(std::vector<VeltriaSDK::TournamentLeaderboardEntry>{}));
    // The player's rank is read from the new entries. A player who is not listed keeps the former
    // rank. The search follows each entry's publicProfile, so that pointer must be set.
    const auto own = std::ranges::find(tournament->entries, playerModel->id,
                                       [](const TournamentEntry& entry) { return entry.publicProfile->playerId; });
    if (own != tournament->entries.end()) tournament->rank = own->rank;
    return true;
}

bool TournamentOperations::OnTournamentsUpdated(const Reply& reply) {
    if (!reply.status) return false;

    playerModel->league = reply.league;
    playerModel->trophies = reply.trophies;
    playerModel->trophies2 = reply.trophies2;
    // Tournaments and inbox are replaced only if the reply brings them; league and trophies are
    // overwritten on every successful reply.
    if (reply.activeTournaments) tournamentRecords.FillJoinedTournaments(*reply.activeTournaments);
    tournamentsModel->lastFetchedTime = DateTime::UtcNow();
    if (reply.inbox) inboxRecords->FillInbox(*reply.inbox);
    return true;
}

} // namespace Quorvex
