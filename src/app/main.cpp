#include "app/Game.h"
#include "core/Log.h"
#include "platform/Application.h"

int main(int argc, char** argv) try {
    using namespace Quorvex;

    GameOptions options{.profile = Application::DefaultProfileFolder()};
    for (int i = 1; i < argc; i += 2) {
        const std::string_view option = argv[i];
        if (option == "--profile" && i + 1 < argc) {
            options.profile = argv[i + 1];
        } else if (option == "--server" && i + 1 < argc) {
            options.serverUrl = argv[i + 1];
        } else {
            fmt::print(stderr, "usage: quorvex-chess [--profile DIR] [--server URL]\n");
            return option == "--help" ? 0 : 2;
        }
    }

    Log::enabled = DEBUG_BUILD;
    Application::OpenWindow();
    const Game game(options);
    return Application::Run();
} catch (const std::exception& error) {
    fmt::print(stderr, "quorvex-chess: {}\n", error.what());
    return 1;
}
