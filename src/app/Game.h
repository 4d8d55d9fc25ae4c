#pragma once

#include "platform/scene/Context.h"

#include <filesystem>
#include <optional>

namespace Quorvex {

struct GameOptions {
    std::filesystem::path profile;
    /// Without one the game plays on its embedded server.
    std::optional<std::string> serverUrl;
};

/// The whole game, as the window, `drive` and the journey tests run it.
class Game {
public:
    explicit Game(GameOptions options);

    Context& CurrentContext() { return *context; }

private:
    std::unique_ptr<Context> context;
};

} // namespace Quorvex
