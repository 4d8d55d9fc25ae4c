#pragma once

#include "platform/scene/Context.h"

#include <filesystem>
#include <optional>

namespace Quorvex::Wire {
class IServer;
}

namespace Quorvex {

class AppFrameworkRoot;

struct GameOptions {
    std::filesystem::path profile;
    /// Without one the settings choose, and by default that is the embedded server.
    std::optional<std::string> serverUrl;
    /// Takes the place of the embedded server.
    std::shared_ptr<Quorvex::Wire::IServer> server;
};

/// The whole game, as the window, `drive` and the journey tests run it.
class Game {
public:
    explicit Game(GameOptions gameOptions);
    ~Game();

    /// False at first, while the game's views are being made, and while a restart of the launch waits for the network.
    bool IsLoaded() const;
    /// The game's context once it is loaded; until then the process's own.
    Context& CurrentContext();

private:
    const GameOptions options;
    Context process;
    std::unique_ptr<AppFrameworkRoot> root;
};

} // namespace Quorvex
