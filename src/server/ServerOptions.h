#pragma once

#include "server/IChessRules.h"

#include <filesystem>
#include <functional>
#include <memory>

namespace Quorvex::Server {

/// The folder "content" beside the one that holds the running program.
std::filesystem::path DefaultContentFolder();

struct ServerOptions {
    /// Holds the database, and may hold patches for the files of assets/server and a "content" folder of its own.
    /// When it is empty, nothing outlives the server.
    std::filesystem::path dataFolder;
    /// Holds "bundles/<short code>" and "videos/<lesson id>.mp4".
    std::filesystem::path contentFolder = DefaultContentFolder();
    /// With these, the reported end of a match between two people is checked against its moves.
    std::function<std::unique_ptr<IChessRules>()> newChessRules;
    /// With this, the moves of a bot or of the computer are checked against what it could have chosen.
    std::function<std::unique_ptr<IComputerPlayer>()> newComputerPlayer;
};

} // namespace Quorvex::Server
