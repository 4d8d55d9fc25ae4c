/*
 * Answers the calls for the leaderboards, the tournaments, the inbox and the daily event.
 * TournamentsOp and InboxOp pick a handler by operation, while GetLeaderboard and GetDailyEvent
 * answer by themselves. Replies that carry an inbox count read the inbox after the call's own
 * changes, so the client sees the state that results from them.
 */
#include "server/calls/Handlers.h"
#include "server/game/Inbox.h"
#include "server/game/Profiles.h"
#include "server/game/Progress.h"
#include "server/game/Tournaments.h"
#include "server/support/CallError.h"

#include <nlohmann/json.hpp>

namespace Quorvex::Server::Handlers {
namespace {

constexpr int MostLeaderboardRows = 100;

Json GetTournamentLeaderboard(Call& call) {
    if (auto leaderboard = TournamentLeaderboard(call.world, call.player, call.args.Text("tournamentId"))) {
        return *leaderboard;
    }
    throw Refusal("You are not in that tournament");
}

Json RefreshTournaments(Call& call) {
    // Comes first, since the league, the trophies and the inbox in the reply are read after it and
    // must show its effects.
    UpdateTournaments(call.world, call.player);
    const auto inbox = InboxOf(call.world, call.player);
    const PlayerInfo& info = call.player.info;
    return {{"activeTournaments", ActiveTournaments(call.world, call.player)},
            {"league", info.league},
            {"trophies", info.trophies},
            {"trophies2", info.trophies2},
            {"inbox", ToText(ById(inbox))},
            {"inboxCount", CountDue(call.world, inbox)}};
}

Json GetInbox(Call& call) {
    const auto inbox = InboxOf(call.world, call.player);
    // The messages go out as a JSON text within the reply, not as a nested object, just as in
    // RefreshTournaments.
    return {{"count", CountDue(call.world, inbox)}, {"inbox", ToText(ById(inbox))}};
}

Json CollectMessage(Call& call) {
    const std::string messageId = call.args.Text("messageId");
    if (const auto paid = Collect(call.world, call.player, messageId)) {
        // The inbox is read again after the payment, so the count reflects the message just
        // collected.
        return {{"count", CountDue(call.world, InboxOf(call.world, call.player))},
                {"collect", *paid},
                {"messageId", messageId}};
    }
    // The true inbox goes with the refusal, so that the client stops offering the message.
    Json reply = GetInbox(call);
    // A refusal here is a normal reply with a false status, as an exception could not carry the
    // inbox along.
    reply.update({{"status", false}, {"error", "There is no such message to collect"}});
    return reply;
}

} // namespace

Json GetLeaderboard(Call& call) {
    if (call.args.Text("statisticName") != "score") throw NotFound("There is no such statistic");

    const std::int64_t start = call.args.Integer("startPosition");
    // The id settles ties. Without it, players with equal earnings could change places between two
    // pages, and one might show up twice or not at all.
    const auto ids = call.world.database.Texts("SELECT id FROM players ORDER BY earnings DESC, id LIMIT ? OFFSET ?",
                                               call.args.Integer("maxResultCount", 1, MostLeaderboardRows), start);
    Json entries = Json::array();
    for (const std::string& id : ids) {
        const Player& player = call.world.players.Get(id);
        // Positions count from 0 across pages: with a start of 100, the first row is 100 and the
        // next 101, as the array's size is read before the row is added.
        entries.push_back({{"playerId", id},
                           {"position", start + std::ssize(entries)},
                           {"value", player.info.earnings},
                           {"profile", Profile(call.world, player)}});
    }
    return {{"entries", entries}};
}

Json TournamentsOp(Call& call) {
    static const Operations operations = {{"getTournamentLeaderboard", GetTournamentLeaderboard},
                                          {"updateTournaments", RefreshTournaments}};
    return RunOperation(operations, call);
}

Json InboxOp(Call& call) {
    static const Operations operations = {{"get", GetInbox}, {"collect", CollectMessage}};
    return RunOperation(operations, call);
}

Json GetDailyEvent(Call& call) {
    // ClaimReward begins the same way, so the event shown here and the one it pays from are
    // brought up to date alike.
    BeginDay(call.world, call.player);
    return call.player.events;
}

} // namespace Quorvex::Server::Handlers
