/*
 * Splits the static evaluation of positions, read from standard input one FEN a line, into shares
 * by taking groups of weights away. Evaluate works with the set that UseWeights last installed, so
 * each measurement is a round of installing a reduced set, evaluating and putting the full set
 * back. That order matters: a set left in place would distort the next group and the next
 * position.
 */
#include "benchmarks/versus/Versus.h"

#include "ai-plugin/Engine.h"
#include "ai-plugin/Evaluation.h"
#include "ai-plugin/EvaluationWeights.h"
#include "ai-plugin/MoveGeneration.h"
#include "ai-plugin/MovePicker.h"
#include "benchmarks/EngineProcess.h"
#include "nnue/Records.h"

#include <fmt/format.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <mutex>
#include <numeric>
#include <optional>
#include <random>
#include <set>
#include <thread>

namespace Quorvex::Versus {

using namespace Ai;

/// The evaluation of each position read, and what each group of terms adds: the score with all weights, less the
/// score with the group's weights at nought (the winning chances then scale what is left).
int RunExplain() {
    using Clear = void (*)(EvaluationWeights&);
    // Each function clears its group in a copy of the weights. Material belongs to no group, so
    // the shares are not meant to add up to the whole score.
    const std::pair<const char*, Clear> groups[] = {
        {"passed",
         [](EvaluationWeights& w) {
             std::ranges::fill(w.passedPawnByRank, Tapered{});
             w.passedTheirKing = w.passedOurKing = w.passedBlocked = w.rookBehindPassed = w.passedFree = {};
         }},
        {"structure",
         [](EvaluationWeights& w) {
             w.doubledPawn = w.isolatedPawn = w.backwardPawn = w.connectedPawn = w.centrePawn = {};
         }},
        {"pawn squares",
         [](EvaluationWeights& w) {
             Placement& pawn = w.placements[Pawn];
             // Keeps the material value and resets the rest of the placement to its defaults, so a
             // pawn still counts as a pawn here.
             pawn = {.material = pawn.material};
         }},
        {"king",
         [](EvaluationWeights& w) {
             w.kingDangerCap = 0;
             w.shieldPawnAdvanced = w.shieldPawnMissing = w.kingPawnDistance = {};
             std::ranges::fill(w.pawnStorm, Tapered{});
             Placement& king = w.placements[King];
             king = {.material = king.material};
         }},
        {"mobility",
         [](EvaluationWeights& w) {
             std::ranges::fill(w.mobilityStep, Tapered{});
             for (auto& row : w.mobilityByCount)
                 std::ranges::fill(row, Tapered{});
         }},
        {"threats",
         [](EvaluationWeights& w) {
             w.attackedByMinor = w.queenAttackedByRook = w.hanging = w.pawnPushThreat = w.threatBySafePawn = {};
             w.officerAttackedByPawn = {};
         }},
        {"officers",
         [](EvaluationWeights& w) {
             w.bishopPair = w.rookOnOpenFile = w.rookOnHalfOpenFile = w.rookOnSeventh = w.knightOutpost = {};
             for (const Kind kind : {Knight, Bishop, Rook, Queen})
                 w.placements[kind] = {.material = w.placements[kind].material};
         }},
        {"space", [](EvaluationWeights& w) { w.space = {}; }},
    };
    // Held by value, since UseWeights changes the installed set while this one must stay the full
    // one.
    const EvaluationWeights all = Weights();
    for (std::string fen; std::getline(std::cin, fen);) {
        const std::optional<Position> position = Position::FromFen(fen);
        if (!position) {
            fmt::print("{}: not a position\n", fen);
            continue;
        }
        const int whole = Evaluate(*position);
        std::string parts;
        for (const auto& [name, clear] : groups) {
            // A fresh copy for each group, so that only one group is missing at a time.
            EvaluationWeights without = all;
            clear(without);
            UseWeights(without);
            // With a whole score of 85 and 60 without the group, it shows +25; a minus sign means
            // that the group lowers the score.
            parts += fmt::format(" {} {:+}", name, whole - Evaluate(*position));
            UseWeights(all);
        }
        EvaluationWeights material{};
        for (int kind = Pawn; kind <= King; ++kind)
            material.placements[kind].material = all.placements[kind].material;
        UseWeights(material);
        const int materialOnly = Evaluate(*position);
        UseWeights(all);
        fmt::print("{}: {:+} (material alone {:+}):{}\n", fen, whole, materialOnly, parts);
    }
    return 0;
}

} // namespace Quorvex::Versus
