#pragma once

#include "server/IChessRules.h"

#include <optional>
#include <string>
#include <vector>

namespace Quorvex::Server {

/// One move of the computer's side of a game, as its referee weighed it.
struct WeighedMove {
    std::size_t ply = 0; ///< From 0.
    std::string move;
    IComputerPlayer::Weighed weighed;
};

/// Why the computer's moves of a game are not what its level plays, or nothing. Each move must be one that the level
/// could have chosen; over the positions that were not yet decided, the moves together may lose no more against the
/// level's reach than an honest game of the level does, no more of them may fall short of it at all, and none may
/// lose more than a piece's worth on its own. A move's loss is the referee's, which searches less than a device and
/// sees some honest moves as slightly worse; the bounds leave room for that, and not for a random move in every few.
std::optional<std::string> LevelObjection(const std::vector<WeighedMove>& moves, const char* noun);

/// The computer's moves of `moves` on the side `isWhite`, weighed by `player` at `strength`, up to the first that
/// it could not have chosen.
std::vector<WeighedMove> WeighGame(IComputerPlayer& player, const std::vector<std::string>& moves, bool isWhite,
                                   float strength, bool isBot, bool isShortOfTime);

} // namespace Quorvex::Server
