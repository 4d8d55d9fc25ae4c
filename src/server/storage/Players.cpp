/*
 * Caches players by id over the players table, where each row's JSON document is what counts. Find
 * loads a player or revives a kept copy, callers change the object in place, Save writes the
 * differences, and Forget marks the entries so that the next Find compares them with the table
 * again. Changes that Save has not written by then are dropped.
 */
#include "server/storage/Players.h"

#include "server/support/CallError.h"
#include "server/support/Fields.h"

#include <nlohmann/json.hpp>

namespace Quorvex::Server {
namespace {

/// Those kept between operations, beyond which they are all read again.
constexpr std::size_t MostKept = 64;

} // namespace

Player* Players::Find(const std::string& id) {
    auto found = loaded.find(id);
    if (found != loaded.end() && found->second.current) return &found->second.player;

    // Another process (a ban) may have written it since, and a rolled-back operation left its changes here.
    const auto document = database.Text("SELECT document FROM players WHERE id = ?", id);
    // The row is gone, or an added player was never committed, so the kept entry must not outlive
    // it.
    if (!document) {
        if (found != loaded.end()) loaded.erase(found);
        return nullptr;
    }
    // An equal document spares the parse. Changes never saved show as a difference from `stored`
    // and are undone. After a save that was rolled back, the newer document is held here, so this
    // comparison fails and the row is parsed again.
    if (found != loaded.end() && found->second.document == *document) {
        Loaded& kept = found->second;
        if (kept.player != kept.stored) kept.player = kept.stored;
        kept.current = true;
        return &kept.player;
    }
    Player player = Json::parse(*document).get<Player>();
    Player stored = player;
    // Map nodes do not move, so this pointer survives later inserts of other players.
    Loaded& entry = loaded.insert_or_assign(id, Loaded{std::move(player), std::move(stored), *document}).first->second;
    return &entry.player;
}

Player& Players::Get(const std::string& id) {
    if (Player* player = Find(id)) {
        return *player;
    }
    throw NotFound("There is no such player");
}

Player& Players::Add(const std::string& id) {
    // An entry already held under this id is overwritten in place, so earlier pointers to it now
    // see the blank player.
    Player& player = (loaded[id] = Loaded{}).player;
    player.id = id;
    return player;
}

void Players::Save() {
    for (auto& [id, entry] : loaded) {
        const Player& player = entry.player;
        // Changes in an entry that is not current belong to an earlier operation and must not be
        // written.
        if (!entry.current || player == entry.stored) continue;
        std::string document = ToText(player);
        if (document != entry.document) {
            // An update in place, which keeps the row and so the index of names.
            database.Run("INSERT INTO players VALUES (?, ?, ?, ?, ?, ?) ON CONFLICT (id) DO UPDATE SET "
                         "name = excluded.name, tag = excluded.tag, earnings = excluded.earnings, "
                         "last_login = excluded.last_login, document = excluded.document",
                         id, player.name, player.info.tag, player.info.earnings, player.lastLogin, document);
            entry.document = std::move(document);
        }
        entry.stored = player;
    }
}

void Players::Forget() {
    // Clearing destroys the players, so pointers from Find, Get and Add end here: 64 entries are
    // kept, 65 are all dropped.
    if (loaded.size() > MostKept) return loaded.clear();
    for (auto& [id, entry] : loaded)
        entry.current = false;
}

} // namespace Quorvex::Server
