#pragma once

#include "platform/scene/Context.h"

#include <filesystem>
#include <optional>

namespace Quorvex {

class AppFrameworkRoot;

struct GameOptions {
    std::filesystem::path profile;
    /// Without one the settings choose, and by default that is the embedded server.
    std::optional<std::string> serverUrl;
};

/// The whole game, as the window, `drive` and the journey tests run it.
class Game {
public:
    explicit Game(GameOptions options);
    ~Game();

    /// False at first, and while a restart of the launch waits for the network.
    bool IsLoaded() const;
    /// The game's context once it is loaded; until then the process's own.
    Context& CurrentContext();

private:
    Context process;
    std::unique_ptr<AppFrameworkRoot> root;
};

} // namespace Quorvex
