#include "server/game/Bans.h"

#include "server/storage/Players.h"

#include <SQLiteCpp/Transaction.h>

namespace Quorvex::Server {

std::optional<std::string> BanPlayer(Database& database, const std::string& tag, std::int64_t until) {
    // Taken for writing at once, so that a server that writes meanwhile waits instead of failing the ban.
    SQLite::Transaction transaction(database.connection, SQLite::TransactionBehavior::IMMEDIATE);
    const auto id = database.Text("SELECT id FROM players WHERE lower(tag) = lower(?)", tag);
    if (!id) return std::nullopt;
    Players players(database);
    Player& player = players.Get(*id);
    player.bannedUntil = until;
    players.Save();
    transaction.commit();
    return player.name;
}

} // namespace Quorvex::Server
