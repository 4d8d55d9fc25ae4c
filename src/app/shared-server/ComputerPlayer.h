#pragma once

#include "server/IChessRules.h"

#include <cstdint>
#include <memory>

namespace Quorvex {

/// Searches of the referee stop after this many nodes, so that a game's check costs a bounded time.
inline constexpr std::uint64_t REFEREE_NODES_PER_SEARCH = 10'000;

/// How much worse, in hundredths of a pawn, than the worst that its level's choice reaches a candidate may score in
/// the referee's search and still be one that the device's search, deeper or with its table, ranked within reach.
inline constexpr int REFEREE_SCORE_TOLERANCE = 800;

/// The game's own engine and levels, in the shape that the server's referee asks for.
std::unique_ptr<Server::IComputerPlayer> NewComputerPlayer(std::uint64_t nodesPerSearch = REFEREE_NODES_PER_SEARCH,
                                                           int scoreTolerance = REFEREE_SCORE_TOLERANCE);

} // namespace Quorvex
