#pragma once

#include "server/storage/Database.h"

#include <cstdint>
#include <optional>
#include <string>

namespace Quorvex::Server {

/// Bans the player with that tag until the time (in milliseconds), or lets them back in with 0, and returns the
/// player's name; nothing when no player has the tag. It may run beside the server on the same database, which
/// refuses the player's next call.
std::optional<std::string> BanPlayer(Database& database, const std::string& tag, std::int64_t until);

} // namespace Quorvex::Server
