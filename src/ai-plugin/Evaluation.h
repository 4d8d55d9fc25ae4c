#pragma once

#include "ai-plugin/Position.h"

namespace Quorvex::Ai {

/// Rough worth in centipawns by `Kind`, for judging exchanges.
inline constexpr int PIECE_VALUES[] = {100, 320, 330, 500, 950, 10'000, 0};

/// The position's worth to the side to move, in centipawns, without looking ahead.
int Evaluate(const Position& position);
/// The same, for a caller that has the position's `Key` at hand.
int Evaluate(const Position& position, std::uint64_t key);

/// Whether nothing is left but the kings and at most one bishop or knight.
bool IsDeadDraw(const Position& position);

} // namespace Quorvex::Ai
