#pragma once

#include "server/storage/Database.h"
#include "server/storage/Player.h"

#include <map>
#include <string>

namespace Quorvex::Server {

/// The players that the running operation has touched. References stay valid until it ends. Those read lately are
/// kept as they were stored, so that the next operation on one reads only its document, to learn that it is the same.
class Players {
public:
    explicit Players(Database& database) : database(database) {}

    Player* Find(const std::string& id);
    /// Throws `CallError` when there is no such player.
    Player& Get(const std::string& id);
    Player& Add(const std::string& id);

    /// Writes those that have changed.
    void Save();
    /// Ends the operation's hold on its players: the next one reads each again, and keeps what it changed only where
    /// it is saved.
    void Forget();

private:
    struct Loaded {
        Player player;
        Player stored; ///< As `document` says.
        std::string document;
        bool current = true; ///< Read by the running operation.
    };

    Database& database;
    std::map<std::string, Loaded> loaded;
};

} // namespace Quorvex::Server
