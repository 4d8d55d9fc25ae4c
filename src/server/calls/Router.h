#pragma once

#include "server/World.h"
#include "server/support/Workers.h"
#include "wire/Http.h"

namespace Quorvex::Server {

inline constexpr std::size_t MaxBodyBytes = 2 * 1024 * 1024;

/// Answers an HTTP request in one transaction. Does not throw. An empty address is the device's own, which is not
/// held to the limits of `Rules::Limits` that count by address.
Wire::HttpResponse Route(World& world, const Wire::HttpRequest& request, const std::string& address = {});

/// Answers as `Route` does, but hashes passwords on `hashers` and runs the slow checks (`World::checks`) on
/// `checkers`; then `reply` is called from their `Workers::Finish`.
void Route(World& world, Workers& hashers, Workers& checkers, const Wire::HttpRequest& request,
           const std::string& address, std::function<void(Wire::HttpResponse)> reply);

} // namespace Quorvex::Server
