#pragma once

#include <vector>

namespace Quorvex::Server::Net {

/// The cores that the process may run on.
std::vector<int> AllowedCores();

/// Keeps the calling socket thread on one core (none for a negative one).
void KeepTo(int core);

} // namespace Quorvex::Server::Net
