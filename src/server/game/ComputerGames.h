#pragma once

#include "server/World.h"

/// The games against the computer, which the device plays and the server opens and pays.
namespace Quorvex::Server {

/// The rewards of a level that is open to the player. Throws `Refusal` for a level that the title data does not know,
/// or one that the player has not unlocked yet.
const ComputerLevelReward& OpenLevel(const World& world, const Player& player, std::int64_t level);

/// Opens a game at an open level, in place of any that the player left unfinished, and returns its id.
std::string OpenComputerGame(World& world, Player& player, std::int64_t level, const std::string& playerColor);

/// Accepts the end of the player's open game, which `end` names by "gameId" and "level", once its "moves" bear out
/// its "gameEndReason" and "playerWins". A win at the highest open level opens the next. Throws `Refusal` for another
/// game, an end that is not borne out, a game too soon after the last that paid, or one more of the games that end
/// before the player's first move than an hour allows, and does nothing for a game that is over already.
void EndComputerGame(World& world, Player& player, const Fields& end);

} // namespace Quorvex::Server
