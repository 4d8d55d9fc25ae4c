#include "app/shared-server/ChessRules.h"
#include "app/shared-server/ComputerPlayer.h"
#include "server/GameServer.h"
#include "server/net/SocketFront.h"

#include <fmt/format.h>
#include <sys/resource.h>

#include <charconv>
#include <cstdio>
#include <vector>

namespace {

using namespace Quorvex::Server;

constexpr char Usage[] = R"(Usage: quorvex-server [--listen HOST:PORT] [--data DIR] [--content DIR]

  --listen HOST:PORT  where to listen (default 127.0.0.1:8470; port 0 takes any free port)
  --data DIR          the database, and patches for the built-in title data (default ./quorvex-data)
  --content DIR       bundles and lesson videos (default: those of the build)
)";

struct Arguments {
    std::string host = "127.0.0.1";
    std::uint16_t port = 8470;
    ServerOptions options{.dataFolder = "quorvex-data",
                          .newChessRules = Quorvex::NewChessRules,
                          .newComputerPlayer = [] { return Quorvex::NewComputerPlayer(); }};
};

bool ReadAddress(std::string_view address, Arguments& arguments) {
    const std::size_t colon = address.rfind(':');
    if (colon == std::string_view::npos) return false;

    arguments.host = address.substr(0, colon);
    std::erase_if(arguments.host, [](char c) { return c == '[' || c == ']'; });
    const char* end = address.data() + address.size();
    const auto [stop, error] = std::from_chars(address.data() + colon + 1, end, arguments.port);
    return error == std::errc() && stop == end;
}

bool ReadArguments(const std::vector<std::string_view>& words, Arguments& arguments) {
    for (std::size_t i = 0; i + 1 < words.size(); i += 2) {
        if (words[i] == "--data") {
            arguments.options.dataFolder = words[i + 1];
        } else if (words[i] == "--content") {
            arguments.options.contentFolder = words[i + 1];
        } else if (words[i] != "--listen" || !ReadAddress(words[i + 1], arguments)) {
            return false;
        }
    }
    return words.size() % 2 == 0;
}

/// Every player holds up to three connections, and the usual soft limit is 1024.
void AllowManyConnections() {
    rlimit limit{};
    if (getrlimit(RLIMIT_NOFILE, &limit) != 0) return;
    limit.rlim_cur = limit.rlim_max;
    setrlimit(RLIMIT_NOFILE, &limit);
}

} // namespace

int main(int argc, char** argv) {
    const std::vector<std::string_view> words(argv + 1, argv + argc);
    Arguments arguments;
    if (!ReadArguments(words, arguments)) {
        const bool asked = words.size() == 1 && words.front() == "--help";
        std::fputs(Usage, asked ? stdout : stderr);
        return asked ? 0 : 2;
    }

    try {
        AllowManyConnections();
        GameServer server(arguments.options);
        SocketFront front(server, arguments.host, arguments.port);
        fmt::print("Listening on http://{}:{}\n", arguments.host, front.Port());
        std::fflush(stdout);
        front.Run();
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "quorvex-server: {}\n", error.what());
        return 1;
    }
}
