#pragma once

#include "backend-client/wire/Http.h"
#include "server/World.h"

namespace Quorvex::Server {

inline constexpr std::size_t MaxBodyBytes = 2 * 1024 * 1024;

/// Answers an HTTP request in one transaction. Does not throw.
Wire::HttpResponse Route(World& world, const Wire::HttpRequest& request);

} // namespace Quorvex::Server
