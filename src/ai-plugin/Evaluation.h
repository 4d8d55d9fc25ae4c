#pragma once

#include "ai-plugin/Position.h"

namespace Quorvex::Ai {

/// Rough worth in centipawns by `Kind`, for judging exchanges.
inline constexpr int PIECE_VALUES[] = {100, 320, 330, 500, 950, 10'000, 0};

/// What `Evaluate` gives: the learned net's score (`Network`, the default in a build with a net), or the hand-written
/// terms of `EvaluationWeights`, which their fitting and its explanations look at.
enum class Evaluator : std::uint8_t { Network, HandWritten };
/// Throws `std::invalid_argument` for the net in a build without one.
void UseEvaluator(Evaluator evaluator);
Evaluator CurrentEvaluator();

/// The position's worth to the side to move, in centipawns, without looking ahead.
int Evaluate(const Position& position);
/// The same, for a caller that has the position's `Key` at hand.
int Evaluate(const Position& position, std::uint64_t key);

/// The evaluations and pawn structures of recent positions, each thread's own, dropped when the weights change.
class EvaluationCaches;
/// The calling thread's caches, made at its first call. In the plug-in, a library loaded by name, each look-up of a
/// thread's own object is a call into the loader, so a caller that evaluates many positions on one thread asks once.
EvaluationCaches& ThisThreadsCaches();
/// `Evaluate` with this thread's `caches` at hand.
int Evaluate(const Position& position, std::uint64_t key, EvaluationCaches& caches);

/// Starts bringing in what `Evaluate` with `caches` will look at first for the position of `key`.
void PrefetchEvaluation(std::uint64_t key, const EvaluationCaches& caches);

/// Whether nothing is left but the kings and at most one bishop or knight.
bool IsDeadDraw(const Position& position);

} // namespace Quorvex::Ai
