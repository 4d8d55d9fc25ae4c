/*
 * Runs the chess server, or one administrative command on its database. The command line is read
 * into one Arguments value, and that decides the path in main. With a command, ban, unban or
 * revoke opens the existing database itself and the process ends, with no server built. Without
 * one, a GameServer is made from the options and a SocketFront runs over it. The exit code is 0 on
 * success, 1 when the work fails and 2 when the words given can't be used.
 */
#include "app/shared-server/ChessRules.h"
#include "app/shared-server/ComputerPlayer.h"
#include "core/Clock.h"
#include "server/GameServer.h"
#include "server/World.h"
#include "server/calls/Identity.h"
#include "server/game/Bans.h"
#include "server/net/SocketFront.h"
#include "server/support/Heaps.h"
#include "server/support/Time.h"

#include <fmt/chrono.h>
#include <fmt/format.h>
#include <sys/resource.h>

#include <charconv>
#include <chrono>
#include <cstdio>
#include <optional>
#include <vector>

namespace {

using namespace Quorvex::Server;

// The defaults named here are written by hand and repeat those in Arguments, so a change to one
// needs the same change in the other.
constexpr char Usage[] = R"(Usage: quorvex-server [--listen HOST:PORT] [--data DIR] [--content DIR] [--threads N]
       quorvex-server ban TAG DAYS [--data DIR]
       quorvex-server unban TAG [--data DIR]
       quorvex-server revoke NAME [--data DIR]

  --listen HOST:PORT  where to listen (default 127.0.0.1:8470; port 0 takes any free port)
  --data DIR          the database, and patches for the built-in title data (default ./quorvex-data)
  --content DIR       bundles and lesson videos (default: those of the build)
  --threads N         threads for the sockets, over which the rooms are spread (default: one a core)
  ban TAG DAYS        keeps the player with that tag (it is on their profile) out for so many days; the server may
                      be running meanwhile
  unban TAG           lets them back in
  revoke NAME         ends the marks of the devices that have signed in to that social sign-in name, so that each
                      of them meets the name's limits on wrong passwords until it signs in again
)";

struct Arguments {
    std::string host = "127.0.0.1";
    std::uint16_t port = 8470;
    int threads = SocketFront::DefaultThreads();
    // The lambda is there because NewComputerPlayer has default arguments, which a pointer to the
    // function would not carry.
    ServerOptions options{.dataFolder = "quorvex-data",
                          .newChessRules = Quorvex::NewChessRules,
                          .newComputerPlayer = [] { return Quorvex::NewComputerPlayer(); }};
    /// "ban" or "unban", with the tag and for a ban the days, or "revoke" with a name.
    std::vector<std::string> command;
};

// Splits at the last colon, since an IPv6 host has colons of its own: [::1]:8080 gives the host
// ::1 and the port 8080. The host is already overwritten when the port turns out to be bad, so the
// arguments must not be used after false.
bool ReadAddress(std::string_view address, Arguments& arguments) {
    const std::size_t colon = address.rfind(':');
    if (colon == std::string_view::npos) return false;

    arguments.host = address.substr(0, colon);
    std::erase_if(arguments.host, [](char c) { return c == '[' || c == ']'; });
    const char* end = address.data() + address.size();
    const auto [stop, error] = std::from_chars(address.data() + colon + 1, end, arguments.port);
    // The first test refuses an empty port or one above 65535, the second refuses digits with
    // something after them, such as 80x.
    return error == std::errc() && stop == end;
}

/// What is wrong with the command line, if anything.
std::optional<std::string> ReadArguments(std::vector<std::string_view> words, Arguments& arguments) {
    if (!words.empty() && (words.front() == "ban" || words.front() == "unban" || words.front() == "revoke")) {
        // The count includes the command word itself. With "ban TAG 7 --data DIR", three words
        // move to the command and the loop below starts at --data.
        const std::size_t count = words.front() == "ban" ? 3 : 2;
        const char* needs = count == 3 ? "TAG DAYS" : words.front() == "revoke" ? "NAME" : "TAG";
        if (words.size() < count) return fmt::format("{} needs {}", words.front(), needs);
        arguments.command.assign(words.begin(), words.begin() + count);
        words.erase(words.begin(), words.begin() + count);
    }
    for (std::size_t i = 0; i < words.size(); i += 2) {
        const std::string_view option = words[i];
        // The name is tested before its value is looked for, so a lone unknown word is reported as
        // unknown and not as lacking a value.
        if (option != "--data" && option != "--content" && option != "--listen" && option != "--threads") {
            return fmt::format("unknown option {}", option);
        }
        if (i + 1 == words.size()) return fmt::format("{} needs a value", option);
        if (option == "--data") {
            arguments.options.dataFolder = words[i + 1];
        } else if (option == "--content") {
            arguments.options.contentFolder = words[i + 1];
        } else if (option == "--threads") {
            const std::string_view text = words[i + 1];
            const auto [stop, error] = std::from_chars(text.data(), text.data() + text.size(), arguments.threads);
            if (error != std::errc() || stop != text.data() + text.size() || arguments.threads < 1 ||
                arguments.threads > 1024) {
                return fmt::format("--threads takes 1 to 1024, not {}", text);
            }
        } else if (!arguments.command.empty() || !ReadAddress(words[i + 1], arguments)) {
            return fmt::format("--listen takes HOST:PORT, not {}", words[i + 1]);
        }
    }
    return std::nullopt;
}

/// Every player holds up to two connections, and the usual soft limit is 1024: the soft limit is raised to the hard
/// one. The front says so if the limit then turns a connection away.
void AllowManyConnections() {
    rlimit limit{};
    if (getrlimit(RLIMIT_NOFILE, &limit) != 0) return;
    limit.rlim_cur = limit.rlim_max;
    setrlimit(RLIMIT_NOFILE, &limit);
}

// Tests for the file first, so that a mistyped folder is reported and Database is never given a
// path that doesn't exist.
std::optional<Database> OpenData(const Arguments& arguments) {
    const auto file = arguments.options.dataFolder / "server.db";
    if (!std::filesystem::exists(file)) {
        fmt::print(stderr, "quorvex-server: {} holds no server's data\n", arguments.options.dataFolder.string());
        return std::nullopt;
    }
    return std::optional<Database>(std::in_place, file);
}

int Revoke(const Arguments& arguments) {
    const std::string& name = arguments.command[1];
    auto database = OpenData(arguments);
    if (!database) return 1;
    const auto count = RevokeDeviceMarks(*database, name);
    // Empty means an unknown name. A count of zero is still a success and is printed as 0.
    if (!count) {
        fmt::print(stderr, "quorvex-server: nobody signs in with the name {}\n", name);
        return 1;
    }
    fmt::print("{}: device marks revoked: {}\n", name, *count);
    return 0;
}

// Serves both ban and unban. Unban has no third word, so days stays 0, and an end time of 0 is
// what lifts the ban.
int Ban(const Arguments& arguments) {
    const std::string& tag = arguments.command[1];
    int days = 0;
    if (arguments.command.size() == 3) {
        const std::string& text = arguments.command[2];
        const auto [stop, error] = std::from_chars(text.data(), text.data() + text.size(), days);
        // Refusing 0 here matters beyond the range: a ban of 0 days would otherwise be carried out
        // as an unban.
        if (error != std::errc() || stop != text.data() + text.size() || days < 1 || days > 100'000) {
            fmt::print(stderr, "quorvex-server: a ban lasts 1 to 100000 days, not {}\n", text);
            return 2;
        }
    }
    auto database = OpenData(arguments);
    if (!database) return 1;
    const std::int64_t until = days == 0 ? 0 : Quorvex::Clock::UtcMilliseconds() + days * DayMs;
    const auto name = BanPlayer(*database, tag, until);
    if (!name) {
        fmt::print(stderr, "quorvex-server: no player has the tag {}\n", tag);
        return 1;
    }
    if (until == 0) {
        fmt::print("{} ({}) may play again\n", *name, tag);
    } else {
        // The end is cut down to the whole minute for printing only; the stored ban can last up to
        // a minute longer than shown.
        const std::chrono::sys_time<std::chrono::milliseconds> end{std::chrono::milliseconds(until)};
        fmt::print("{} ({}) is banned until {:%Y-%m-%d %H:%M} UTC\n", *name, tag,
                   std::chrono::floor<std::chrono::minutes>(end));
    }
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    const std::vector<std::string_view> words(argv + 1, argv + argc);
    // Help is recognised only as the sole word; next to others it is refused as an unknown option.
    if (words.size() == 1 && (words.front() == "--help" || words.front() == "-h")) {
        std::fputs(Usage, stdout);
        return 0;
    }
    Arguments arguments;
    if (const auto fault = ReadArguments(words, arguments)) {
        fmt::print(stderr, "quorvex-server: {}\n{}", *fault, Usage);
        return 2;
    }

    try {
        if (!arguments.command.empty())
            return arguments.command.front() == "revoke" ? Revoke(arguments) : Ban(arguments);
        Heaps::KeepSteady();
        // The server is declared before the front that uses it, so the front is destroyed first.
        GameServer server(arguments.options);
        AllowManyConnections();
        SocketFront front(server, arguments.host, arguments.port, arguments.threads);
        // The port is asked of the front, because with --listen HOST:0 the real number is known
        // only once it listens.
        fmt::print("Listening on http://{}:{}\n", arguments.host, front.Port());
        // Output to a pipe or file is buffered, and without the flush the line could stay unseen
        // for as long as Run lasts.
        std::fflush(stdout);
        front.Run();
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "quorvex-server: {}\n", error.what());
        return 1;
    }
}
