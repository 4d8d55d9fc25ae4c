#pragma once

#include "server/World.h"
#include "server/game/Accounts.h"

/// The local stand-in for the Facebook and Apple sign-in services: user names with hashed passwords.
namespace Quorvex::Server {

/// The first use of a user name registers it.
Wire::HttpResponse LogInIdentity(World& world, const Fields& args);
Wire::HttpResponse DescribeIdentity(World& world, const std::string& token);

/// Throws `CallError` unless that provider issued the token.
Login LoginOfToken(World& world, const std::string& provider, const std::string& token);

} // namespace Quorvex::Server
