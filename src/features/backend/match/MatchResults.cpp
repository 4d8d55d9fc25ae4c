/*
 * Copies the end data of a finished match into the match record, the player model and the rating
 * shown for the opponent, then counts the game for preferences and analytics. Apply is the way in
 * and runs the helpers in a fixed order. The player's standing goes in before the opponent's,
 * because the rating signal carries both ratings, and before the counting, which reports the new
 * one. The board hears GAME_ENDED last, when the records are filled.
 */
#include "features/backend/match/MatchResults.h"

#include "contracts/match/TimeControl.h"
#include "features/backend/records/DailyEventRecords.h"

#include <algorithm>

namespace Quorvex {
namespace {

constexpr int INSTALL_DAY_GAMES_REPORTED = 10;
constexpr int GAMES_FOR_SETTLED_RATING = 15;
constexpr int LOWEST_REPORTED_ELO = 500;
constexpr int HIGHEST_REPORTED_ELO = 1400;

} // namespace

// Needs an active match with its opponent's profile, and a winnerId that is already decided, since
// the bonus depends on it. A standing missing from the data is skipped, and the game still counts.
void MatchResults::Apply(const VeltriaSDK::ChallengeEndDataModel& endData) {
    const MatchInfoPtr match = matchInfoModel->activeMatch;
    const std::string opponentId = match->opponentPublicProfile->playerId;
    match->gameDurationMs = static_cast<double>(serverClock->currentTimestamp() - match->gameStartTimeMilliseconds);
    if (match->winnerId == playerModel->id) match->bonusRewards = endData.winnerBonusRewards;
    match->followUps = endData.followUps.value_or(false);

    if (const auto& players = endData.playersData) {
        if (const auto* standing = players->TryGetValue(playerModel->id)) UpdatePlayerMatchEndData(*match, *standing);
        if (const auto* standing = players->TryGetValue(opponentId)) UpdateOpponentMatchEndData(opponentId, *standing);
    }
    if (match->isTournamentMatch) HandleTournamentMatchEnd();
    CountFinishedGame(*match);
    chessboardEventSignal->Dispatch(Multiplayer::ChessboardEvent::GAME_ENDED);
}

void MatchResults::UpdatePlayerMatchEndData(MatchInfo& match, const VeltriaSDK::ChallengeEndPlayerModel& standing) {
    match.playerEloScoreDelta = standing.eloChange;
    match.piggyBankReward = standing.piggyBankReward;

    IPlayerModel& player = *playerModel;
    player.eloScore = standing.eloScore;
    player.totalGamesWon = standing.totalGamesWon;
    player.totalGamesLost = standing.totalGamesLost;
    player.totalGamesDrawn = standing.totalGamesDrawn;
    // The exchange stores the new count and hands back the old one: trophies going from 40 to 46
    // leave trophiesPrev at 40.
    player.trophiesPrev = std::exchange(player.trophies, standing.trophies);
    player.piggyBankExpiryTimeStamp = standing.piggyBankExipryTimestamp;
    // Needs the league held before this result, hence the exchange; any difference from the new
    // one sets the flag.
    player.leaguePromoted = std::exchange(player.league, standing.league) != standing.league;
    player.dailyStarsReceived = standing.dailyStarsReceived;
    const int oldStarLevel = std::exchange(player.lifeTimeStarsReceivedLevel, standing.lifeTimeStarsReceivedLevel);
    // The inbox is asked for only after a change of league or star level, not after every match.
    if (player.leaguePromoted || oldStarLevel != player.lifeTimeStarsReceivedLevel) backendService->InBoxOpGet();

    if (standing.friendData) UpdateFriend(match.opponentPublicProfile->playerId, *standing.friendData);
    if (standing.dailyEventData) {
        // The cached title data gets the same events as the player model, so that the two agree.
        if (auto& cached = veltria->TitleContext.player.value().playerData) cached->events = *standing.dailyEventData;
        FillDailyEventData(player, *standing.dailyEventData);
    }
}

void MatchResults::UpdateFriend(const std::string& friendId, const VeltriaSDK::FriendData& record) {
    const FriendPtr known = playerModel->friends.GetOr(friendId, nullptr);
    // An opponent who is not among the friends is skipped, not added.
    if (!known) return;
    known->flagMask = record.flagMask;
    known->friendType = record.friendType;
    known->gamesWon = record.gamesWon;
    known->gamesLost = record.gamesLost;
    known->gamesDrawn = record.gamesDrawn;
    known->lastMatchTimestamp = record.lastMatchTimestamp;
    updateFriendBarSignal->Dispatch(known, friendId);
}

void MatchResults::UpdateOpponentMatchEndData(const std::string& opponentId,
                                              const VeltriaSDK::ChallengeEndPlayerModel& standing) {
    int elo = standing.eloScore;
    // A rating listed in this map is shown in place of the server's and moves by the change alone:
    // 1200 with a change of -8 becomes 1192, whatever eloScore says. The sum stays in the map for
    // the next lookup.
    if (const auto shown = PublicProfile::fakeEloScores.find(opponentId); shown != PublicProfile::fakeEloScores.end())
        elo = shown->second += standing.eloChange;
    updateEloScoresSignal->Dispatch({opponentId, elo, playerModel->eloScore});
}

void MatchResults::HandleTournamentMatchEnd() {
    const JoinedTournamentPtr tournament = tournamentsModel->GetJoinedTournament();
    if (!tournament) return;
    getTournamentLeaderboardSignal->Dispatch(tournament->id, true);
    tournamentOperations->RegisterChampionshipNotifications(*tournament);
}

void MatchResults::CountFinishedGame(const MatchInfo& match) {
    // The server tells its count of the day's games only at a sign-in; the lobby's figure takes in this one, as the
    // wheel's does.
    ++appInfoModel->gamesPlayedCount;
    IPreferencesModel& preferences = *preferencesModel;
    const int count = ++preferences.gameFinishedCount;
    attributionService->TrackLimitedEvent(AnalyticsEventId::game_finished, count);
    // The limit is inclusive: the tenth game still sends its event, the eleventh does not.
    if (!preferences.isInstallDayOver && count <= INSTALL_DAY_GAMES_REPORTED)
        attributionService->TrackRichEvent("install_day_game_finished_" + std::to_string(count));

    if (match.isRanked) {
        // The && leaves the flag untouched before the fifteenth ranked game, so earlier games do
        // not use it up. While the flag is set, neither rating event is sent.
        if (++preferences.rankedMatchesFinishedCount >= GAMES_FOR_SETTLED_RATING &&
            !std::exchange(preferences.isFirstRankedGameOfTheDayFinished, true)) {
            const int elo = playerModel->eloScore;
            analyticsService->Event(AnalyticsEventId::elo, AnalyticsParameter::elo, std::int64_t{elo});
            // The event above carries the rating as it is; this one keeps it in range, so 1650
            // goes out as 1400 and 320 as 500.
            analyticsService->Event(AnalyticsEventId::internal_matchmaking_elo,
                                    AnalyticsParameter::internal_matchmaking_elo,
                                    std::int64_t{std::clamp(elo, LOWEST_REPORTED_ELO, HIGHEST_REPORTED_ELO)});
        }
        analyticsService->Event(AnalyticsEventId::career_game_ended, TimeControl::Of(match.gameTimeMode).Context());
    }
    gameModesAnalyticsService->ProcessGameCount(&match);
}

} // namespace Quorvex
