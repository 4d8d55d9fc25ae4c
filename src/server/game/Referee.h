#pragma once

#include "server/game/Matches.h"

namespace Quorvex::Server {

/// Whether the events of the match's room bear out the result that a player reports. An empty `winnerId` is a draw.
///
/// A player is believed who reports their own loss, or whose opponent has left an undecided game, since the rest of
/// that is played against a bot on the device. A server that was given no rules of chess believes every report.
bool IsBorneOut(World& world, Match& match, const std::string& reporterId, const std::string& winnerId);

/// Whether the moves of a match against a bot, "e2e4" or "e7e8q" from the usual start, end the way that the player
/// reports, at a pace that the bot's think times and the clocks allow. The player's own loss is believed.
///
/// The bot plays on the device, so its choices (its moves, a resignation, a draw that it accepts) are taken as they
/// come; what is checked is that they are legal and could have been made in the time. A server that was given no
/// rules of chess believes every report.
bool IsBorneOutAgainstBot(const World& world, const Match& match, const std::string& reason,
                          const std::string& winnerId, const Json& moves);

} // namespace Quorvex::Server
