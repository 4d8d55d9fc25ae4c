#pragma once

#include "server/IChessRules.h"

#include <memory>

namespace Quorvex {

/// The game's own rules library in the shape that the server's referee asks for.
std::unique_ptr<Server::IChessRules> NewChessRules();

} // namespace Quorvex
