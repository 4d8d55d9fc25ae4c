#include "server/storage/Players.h"

#include "server/support/CallError.h"
#include "server/support/Fields.h"

#include <nlohmann/json.hpp>

namespace Quorvex::Server {

Player* Players::Find(const std::string& id) {
    auto found = loaded.find(id);
    if (found == loaded.end()) {
        const auto document = database.Text("SELECT document FROM players WHERE id = ?", id);
        if (!document) {
            return nullptr;
        }
        found = loaded.emplace(id, Loaded{Json::parse(*document).get<Player>(), *document}).first;
    }
    return &found->second.player;
}

Player& Players::Get(const std::string& id) {
    if (Player* player = Find(id)) {
        return *player;
    }
    throw NotFound("There is no such player");
}

Player& Players::Add(const std::string& id) {
    Player& player = loaded[id].player;
    player.id = id;
    return player;
}

void Players::Save() {
    for (auto& [id, entry] : loaded) {
        const Player& player = entry.player;
        std::string document = ToText(player);
        if (document != entry.document) {
            // An update in place, which keeps the row and so the index of names.
            database.Run("INSERT INTO players VALUES (?, ?, ?, ?, ?, ?) ON CONFLICT (id) DO UPDATE SET "
                         "name = excluded.name, tag = excluded.tag, earnings = excluded.earnings, "
                         "last_login = excluded.last_login, document = excluded.document",
                         id, player.name, player.info.tag, player.info.earnings, player.lastLogin, document);
            entry.document = std::move(document);
        }
    }
}

void Players::Forget() {
    loaded.clear();
}

} // namespace Quorvex::Server
