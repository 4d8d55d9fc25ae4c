/*
 * Turns the backend's tournaments into the lists of the tournaments model and its leaderboard
 * entries into rows. The Fill methods parse into new lists, sort them by end time and then replace
 * the model's lists. While parsing, they look up tournaments the model already has and update
 * those objects in place, so pointers held elsewhere see the new data.
 */
#include "features/backend/records/TournamentRecords.h"

#include "features/backend/records/FriendRecords.h"

#include <algorithm>

namespace Quorvex {
namespace {

/// No leaderboard is longer, so a band that claims to be cannot exhaust the memory.
constexpr int LAST_PRIZED_RANK = 10'000;

TournamentReward ParseTournamentReward(const VeltriaSDK::TournamentReward& data) {
    TournamentReward reward;
    reward.trophies = data.trophies;
    reward.chestType = data.chestType.value_or("");
    reward.gems = data.gems;
    reward.hints = data.hints;
    reward.ratingBoosters = data.ratingBoosters;
    reward.minRank = data.minRank;
    reward.maxRank = data.maxRank;
    return reward;
}

// Puts the earliest end first, for live and joined tournaments alike. The stable sort keeps
// tournaments that end together in the order in which they arrived.
template <class Tournament>
void SortByEnd(std::vector<std::shared_ptr<Tournament>>& tournaments) {
    std::ranges::stable_sort(tournaments, {}, [](const auto& tournament) { return tournament->endTimeUTCSeconds; });
}

} // namespace

void TournamentRecords::FillLiveTournaments(const VeltriaSDK::Map<VeltriaSDK::TournamentLiveData>& tournaments) {
    std::vector<LiveTournamentPtr> open;
    std::vector<LiveTournamentPtr> upcoming;
    for (const auto& [key, data] : tournaments) {
        // Parsing has to come first, because it sets the times and schedules the window before the
        // model is asked whether the tournament is open.
        const LiveTournamentPtr tournament = ParseLiveTournament(data);
        (tournamentsModel->isTournamentOpen(*tournament) ? open : upcoming).push_back(tournament);
    }
    SortByEnd(open);
    SortByEnd(upcoming);
    // The lists are replaced only after parsing, since ParseLiveTournament searches the model's
    // present tournaments; clearing them earlier would leave it nothing to reuse.
    tournamentsModel->openTournaments = std::move(open);
    tournamentsModel->upcomingTournaments = std::move(upcoming);
}

void TournamentRecords::FillJoinedTournaments(const VeltriaSDK::Map<VeltriaSDK::ActiveTournament>& tournaments) {
    std::vector<JoinedTournamentPtr> joined;
    for (const auto& [id, data] : tournaments)
        joined.push_back(ParseJoinedTournament(id, data));
    SortByEnd(joined);
    tournamentsModel->joinedTournaments = std::move(joined);
}

// Expands the bands of the player's own league into one entry per rank, so a prize can be looked
// up by rank directly. It reads the league from the player model, which must therefore be filled
// beforehand. No bands for that league means an empty map.
std::map<int, TournamentReward> TournamentRecords::ParseRewards(
    const VeltriaSDK::OptionalMap<std::vector<VeltriaSDK::TournamentReward>>& bandsByLeague) const {
    std::map<int, TournamentReward> rewards;
    if (!bandsByLeague) return rewards;
    for (const auto& band : bandsByLeague->GetOr(std::to_string(playerModel->league), {})) {
        // Ranks are held between 1 and LAST_PRIZED_RANK. A band from 4 to 10 gives seven entries,
        // one from 0 to 3 gives ranks 1 to 3, and one that ends at 50,000 stops at 10,000. Where
        // bands overlap, the later one wins.
        for (int rank = std::max(band.minRank, 1); rank <= std::min(band.maxRank, LAST_PRIZED_RANK); ++rank)
            rewards[rank] = ParseTournamentReward(band);
    }
    return rewards;
}

std::vector<TournamentEntry>
TournamentRecords::ParseLeaderboardEntries(const std::vector<VeltriaSDK::TournamentLeaderboardEntry>& entries) {
    std::vector<TournamentEntry> rows;
    for (const auto& entry : entries) {
        TournamentEntry& row = rows.emplace_back();
        // The rank is the position in the list, not a field of the entry: the third entry gets 3.
        // The entries must therefore arrive in ranking order.
        row.rank = static_cast<int>(rows.size());
        row.score = entry.score;

        // Relies on a new TournamentEntry bringing its own profile, as none is created here.
        PublicProfile& profile = *row.publicProfile;
        profile.playerId = entry.playerId;
        profile.name = entry.displayName;
        profile.countryId = entry.country;
        profile.facebookUserId = entry.fbId.value_or("");
        if (entry.playerMiniProfile) ApplyMiniProfile(profile, *entry.playerMiniProfile);
    }
    return rows;
}

LiveTournamentPtr TournamentRecords::ParseLiveTournament(const VeltriaSDK::TournamentLiveData& data) const {
    // A tournament found by its short code is updated in place; otherwise a new one is made.
    LiveTournamentPtr tournament = tournamentsModel->GetOpenTournament(data.shortCode);
    if (!tournament) tournament = std::make_shared<LiveTournamentData>();

    tournament->shortCode = data.shortCode;
    tournament->name = data.name;
    tournament->type = data.type;
    tournament->active = data.active;
    tournament->firstStartTimeUTC = data.startTime;
    tournament->durationMinutes = static_cast<int>(data.durationMinutes);
    tournament->waitTimeMinutes = static_cast<int>(data.waitTimeMinutes);
    // When the record has no grand prize or rewards, a reused tournament keeps those it had. The
    // other fields are overwritten each time.
    if (data.grandPrize) tournament->grandPrize = ParseTournamentReward(*data.grandPrize);
    if (data.rewards) tournament->rewardsDict = ParseRewards(data.rewards);
    // Comes after the start, duration and waiting time are set, as it receives nothing but the
    // tournament to work from.
    tournamentsModel->ScheduleWindow(*tournament);
    tournament->joined = false;
    return tournament;
}

JoinedTournamentPtr TournamentRecords::ParseJoinedTournament(const std::string& id,
                                                             const VeltriaSDK::ActiveTournament& data) const {
    // Joined tournaments are matched by id, where live ones go by short code.
    JoinedTournamentPtr tournament = tournamentsModel->GetJoinedTournament(id);
    if (!tournament) tournament = std::make_shared<JoinedTournamentData>();

    tournament->id = id;
    tournament->shortCode = data.shortCode;
    tournament->type = data.type;
    tournament->name = data.name;
    tournament->rank = data.rank;
    // Reset on each fill, so a reused object that was marked as ended counts as running again
    // while the backend still lists it.
    tournament->ended = false;
    tournament->matchesPlayedCount = data.matchesPlayedCount;
    tournament->score = data.score;
    tournament->SetWindow(data.startTime, static_cast<int>(data.duration));
    return tournament;
}

} // namespace Quorvex
