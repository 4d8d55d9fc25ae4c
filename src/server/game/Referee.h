#pragma once

#include "server/game/Matches.h"

namespace Quorvex::Server {

/// Whether the events of the match's room bear out the result that a player reports. An empty `winnerId` is a draw.
///
/// A player is believed who reports their own loss, or whose opponent has left an undecided game, since the rest of
/// that is played against a bot on the device. A server that was given no rules of chess believes every report.
bool IsBorneOut(World& world, Match& match, const std::string& reporterId, const std::string& winnerId);

} // namespace Quorvex::Server
