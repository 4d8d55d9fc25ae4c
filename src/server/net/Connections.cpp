#include "server/net/Connections.h"

#include <sys/resource.h>

#include <fmt/format.h>

namespace Quorvex::Server::Net {
namespace {

/// Descriptors kept for the database, the listener and whatever else the process opens.
constexpr rlim_t SpareDescriptors = 64;

/// What the descriptors allow, with room to spare.
std::size_t MostConnections() {
    rlimit limit{};
    if (getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY) return 1 << 20;
    return limit.rlim_cur > 2 * SpareDescriptors ? limit.rlim_cur - SpareDescriptors : limit.rlim_cur / 2;
}

} // namespace

Connections MakeConnections(const Rules::Limits& limits) {
    const std::size_t configured = static_cast<std::size_t>(limits.connections);
    const std::size_t possible = MostConnections();
    if (possible >= configured) return {limits.connectionsPerAddress, configured, std::nullopt};
    rlimit files{};
    getrlimit(RLIMIT_NOFILE, &files);
    return {limits.connectionsPerAddress, possible,
            fmt::format("quorvex-server: turning connections away: this process may open only {} files, too few "
                        "for the {} connections that limits.connections allows. Raise the limit (ulimit -n) before "
                        "starting the server.",
                        files.rlim_cur, configured)};
}

} // namespace Quorvex::Server::Net
