/*
 * Turns the command line into `GameOptions`, checks that the game can start, then opens the window
 * and runs it. The checks go from cheap to costly, and each ends with a message and an exit code:
 * 2 for a wrong command line, 1 for a failure to start.
 */
#include "app/Game.h"
#include "backend-client/transport/SocketTransport.h"
#include "core/FolderLock.h"
#include "core/Log.h"
#include "platform/Application.h"

#include <cstdlib>

namespace {

constexpr char USAGE[] = "usage: quorvex-chess [--profile DIR] [--server URL]\n";

bool HasDisplay() {
    for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
        // A variable that is set but empty counts as unset.
        if (const char* value = std::getenv(variable); value && *value) return true;
    }
    return false;
}

} // namespace

int main(int argc, char** argv) try {
    using namespace Quorvex;

    GameOptions options{.profile = Application::DefaultProfileFolder()};
    // Options come as a name and a value, hence the step of two. A lone `--profile` at the end has
    // no value and so gets the usage text and exit code 2.
    for (int i = 1; i < argc; i += 2) {
        const std::string_view option = argv[i];
        if (option == "--profile" && i + 1 < argc) {
            options.profile = argv[i + 1];
        } else if (option == "--server" && i + 1 < argc) {
            options.serverUrl = argv[i + 1];
        } else {
            fmt::print(option == "--help" ? stdout : stderr, USAGE);
            return option == "--help" ? 0 : 2;
        }
    }
    if (options.serverUrl && !VeltriaSDK::SocketTransport::IsServerAddress(*options.serverUrl)) {
        fmt::print(stderr, "quorvex-chess: the server's address must look like http://host:port, not \"{}\"\n{}",
                   *options.serverUrl, USAGE);
        return 2;
    }
    // Declared before the game, so that it is destroyed after it and the profile stays locked
    // until the game is gone.
    const FolderLock lock(options.profile);
    if (!lock.IsHeld()) {
        fmt::print(stderr, "quorvex-chess: another game is running on the profile {}\n", options.profile.string());
        return 1;
    }
    if (!HasDisplay()) {
        fmt::print(stderr, "quorvex-chess needs a display: start it in a desktop session, or under xvfb-run.\n");
        return 1;
    }

    Log::enabled = DEBUG_BUILD;
    Application::OpenWindow(options.profile / "window.json");
    const Game game(options);
    return Application::Run();
} catch (const std::exception& error) {
    fmt::print(stderr, "quorvex-chess: {}\n", error.what());
    return 1;
}
