#pragma once

#include "server/storage/Database.h"
#include "server/storage/Player.h"

#include <map>
#include <string>

namespace Quorvex::Server {

/// The players that the running operation has touched. References stay valid until it ends.
class Players {
public:
    explicit Players(Database& database) : database(database) {}

    Player* Find(const std::string& id);
    /// Throws `CallError` when there is no such player.
    Player& Get(const std::string& id);
    Player& Add(const std::string& id);

    /// Writes those that have changed.
    void Save();
    void Forget();

private:
    struct Loaded {
        Player player;
        std::string document;
    };

    Database& database;
    std::map<std::string, Loaded> loaded;
};

} // namespace Quorvex::Server
