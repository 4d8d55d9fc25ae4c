#include "server/net/Cores.h"

#include <sched.h>

namespace Quorvex::Server::Net {

/// The cores that the process may run on.
std::vector<int> AllowedCores() {
    cpu_set_t allowed;
    CPU_ZERO(&allowed);
    std::vector<int> cores;
    if (sched_getaffinity(0, sizeof allowed, &allowed) != 0) return cores;
    for (int core = 0; core < CPU_SETSIZE; ++core) {
        if (CPU_ISSET(core, &allowed)) cores.push_back(core);
    }
    return cores;
}

/// Keeps the calling socket thread on one core. A socket thread that wakes another's, as a relayed move does, would
/// otherwise draw it to its own core, and on a busy machine the threads pile up on a few cores and wait for each other
/// there while others are free.
void KeepTo(int core) {
    if (core < 0) return;
    cpu_set_t one;
    CPU_ZERO(&one);
    CPU_SET(core, &one);
    sched_setaffinity(0, sizeof one, &one);
}

} // namespace Quorvex::Server::Net
