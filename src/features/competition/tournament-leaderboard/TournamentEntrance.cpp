/*
 * Takes the player from a tournament into a match and ties the entry to that match. Enter has no
 * entry yet, so it waits for the game to start, has the tournaments fetched and locks the entry
 * found; PlayAgain locks the one it is given at once. Both use StartTournament, which asks for the
 * match and listens for the lobby, where Unlock drops the listeners and marks the fetched data as
 * out of date.
 */
#include "features/competition/tournament-leaderboard/TournamentEntrance.h"

#include "platform/Strings.h"

#include <algorithm>

namespace Quorvex {
namespace {

struct TimeControl {
    std::string_view type;
    ActionCode actionCode;
    const char* context;
};

/// The first also serves any other type.
constexpr TimeControl TIME_CONTROLS[] = {
    {TournamentConstants::TournamentType::MIN_5, ActionCode::Random, "5_min_blitz"},
    {TournamentConstants::TournamentType::MIN_1, ActionCode::Random1, "1_min_bullet"},
    {TournamentConstants::TournamentType::MIN_3, ActionCode::Random3, "3_min_bullet"},
    {TournamentConstants::TournamentType::MIN_10, ActionCode::Random10, "10_min_rapid"},
};

const TimeControl& TimeControlOf(std::string_view type) {
    const auto found = std::ranges::find(TIME_CONTROLS, type, &TimeControl::type);
    return found == std::end(TIME_CONTROLS) ? TIME_CONTROLS[0] : *found;
}

} // namespace

void TournamentEntrance::Enter(LiveTournamentPtr tournament) {
    // Notifications are filed under the tournament's type, so the new one replaces an earlier one
    // of that type.
    notificationsModel->UnregisterNotifications(tournament->type);
    notificationsModel->RegisterNotification({.title = tournament->name,
                                              .body = Tr("TournamentsTable", "overMessage"),
                                              .timestamp = tournament->endTimeUTCSeconds * 1000,
                                              .sender = tournament->type,
                                              .showInGame = false});
    analyticsService->Event(AnalyticsEventId::tournament_first_game_start_location,
                            navigatorModel->previousState == NS::Lobby ? AnalyticsContext::lobby
                                                                       : AnalyticsContext::tournaments_tab);
    // The server makes the entry when the match starts; a search that is given up enters nothing.
    ListenOnce(startGameSignal, [this, tournament] { FetchNewEntry(tournament); });
    // With no entry yet, the short code names the tournament; PlayAgain passes the entry's id.
    StartTournament(*tournament, tournament->shortCode, "free",
                    tournamentsModel->CalculateTournamentTimeLeftSeconds(*tournament));
}

void TournamentEntrance::PlayAgain(JoinedTournamentPtr tournament, const std::string& currency) {
    Lock(tournament);
    StartTournament(*tournament, tournament->id, currency,
                    tournamentsModel->CalculateTournamentTimeLeftSeconds(*tournament));
}

void TournamentEntrance::StartTournament(const TournamentData& tournament, const std::string& tournamentId,
                                         const std::string& currency, std::int64_t secondsLeft) {
    const TimeControl& timeControl = TimeControlOf(tournament.type);
    tournamentsModel->currentMatchTournamentType = tournament.type;
    analyticsService->Event(AnalyticsEventId::tournament_start_location, AnalyticsContext::main);
    analyticsService->Event(fmt::format("{}_{}", ToString(AnalyticsEventId::start_tournament), currency),
                            AnalyticsParameter::context, std::string(timeControl.context));
    // With a limit of 300, having 299 seconds left leaves `adContext` as it was, while 300 sets
    // it.
    if (adsSettingsModel->showPregameTournament && secondsLeft >= adsSettingsModel->secondsLeftDisableTournamentPregame)
        playerModel->adContext = AnalyticsContext::interstitial_tournament_pregame;

    // Stays until Unlock, so that a search given up is cleaned up as well as a finished match.
    Listen(showViewSignal, [this](NavigatorViewId shown) {
        if (shown == NavigatorViewId::LOBBY) Unlock();
    });
    findMatchAction->Random(
        {.actionCode = std::string(ToString(timeControl.actionCode)), .tournamentId = tournamentId});
}

void TournamentEntrance::FetchNewEntry(const LiveTournamentPtr& tournament) {
    tournament->joined = true;
    // Listens before the dispatch below, so the answer can't be missed. UpdateTournamentsCommand
    // sends this signal after a failure too, and the loop then goes over the entries as they
    // stand.
    ListenOnce(updateTournamentsViewSignal, [this, tournament] {
        for (const JoinedTournamentPtr& joined : tournamentsModel->joinedTournaments) {
            if (joined->shortCode != tournament->shortCode || joined->ended) continue;
            joined->rewardsDict = tournament->rewardsDict;
            Lock(joined);
        }
    });
    updateTournamentsSignal->Dispatch();
}

void TournamentEntrance::Lock(const JoinedTournamentPtr& tournament) {
    tournament->locked = true;
    tournamentsModel->currentMatchTournament = tournament;
}

void TournamentEntrance::Unlock() {
    // Without this, the start listener of a search given up would fetch an entry when some later
    // match starts.
    CancelAll();
    // Null when Enter's search was given up, as nothing was locked; the fetch times then stay as
    // they are.
    const JoinedTournamentPtr tournament = std::exchange(tournamentsModel->currentMatchTournament, nullptr);
    if (!tournament) return;
    tournament->locked = false;
    // The match has changed the ranks.
    tournament->lastFetchedTimeUTCSeconds = 0;
    // Makes LoadArenaCommand ask again even within its 60 seconds.
    tournamentsModel->lastFetchedTime = {};
}

} // namespace Quorvex
