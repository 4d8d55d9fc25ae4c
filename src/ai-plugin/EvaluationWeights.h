#pragma once

#include "ai-plugin/Bitboards.h"

#include <span>

namespace Quorvex::Ai {

/// Centipawns in the middle game and in the ending; the material on the board blends the two.
struct Tapered {
    int middle = 0;
    int end = 0;

    constexpr Tapered operator+(Tapered other) const { return {middle + other.middle, end + other.end}; }
    constexpr Tapered operator*(int factor) const { return {middle * factor, end * factor}; }
    constexpr void operator+=(Tapered other) { *this = *this + other; }
};

/// What a kind of piece is worth, and what its file (from the nearer edge) and its rank (from home) add.
struct Placement {
    Tapered material;
    Tapered byFile[4];
    Tapered byRank[8];
    /// What a square adds beyond its file and its rank, by rank from home and file from the nearer edge.
    Tapered bySquare[8][4];
};

/// The weights of the evaluation's terms, one place for them all, so that a fit to game results can move them.
struct EvaluationWeights {
    Placement placements[KIND_COUNT];
    Tapered centrePawn;
    Tapered doubledPawn;
    Tapered isolatedPawn;
    Tapered backwardPawn;
    Tapered connectedPawn;
    Tapered passedPawnByRank[8];
    /// For each rank of a passed pawn from the fourth on, by the distance of the enemy king and of ours to its stop.
    Tapered passedTheirKing;
    Tapered passedOurKing;
    Tapered passedBlocked;
    Tapered bishopPair;
    Tapered rookOnOpenFile;
    Tapered rookOnHalfOpenFile;
    Tapered rookOnSeventh;
    Tapered knightOutpost;
    Tapered officerAttackedByPawn;
    /// An officer or a queen attacked by a knight or a bishop, and a queen attacked by a rook.
    Tapered attackedByMinor;
    Tapered queenAttackedByRook;
    /// A piece of the side not to move that is attacked and not defended.
    Tapered hanging;
    /// An officer or a queen that a pawn could attack by a safe step forward.
    Tapered pawnPushThreat;
    Tapered shieldPawnAdvanced;
    Tapered shieldPawnMissing;
    /// By `Kind`, for each safe square beyond the usual number.
    Tapered mobilityStep[5];
    /// The danger to a king, in units that count for more the more there are of them: by `Kind`, each officer that
    /// attacks the squares around the king, each attack on its ring, each ring square defended by nothing or by the
    /// king or queen alone, and each kind of officer that can give a safe check.
    int kingAttackerUnits[5];
    int kingRingAttackUnits;
    int kingWeakSquareUnits;
    int kingSafeCheckUnits[5];
    int kingNoQueenUnits;
    /// The middle-game score is units² / `kingDangerDivisor`, up to `kingDangerCap`.
    int kingDangerDivisor;
    int kingDangerCap;

    /// The weights one by one, middle and ending, for a fit that treats them all alike.
    std::span<int> Values() { return {&placements[0].material.middle, sizeof(*this) / sizeof(int)}; }
};

// clang-format off
inline constexpr EvaluationWeights DEFAULT_WEIGHTS{
    .placements = {
        {{88, 110},   {{-8, 2}, {-2, 0}, {2, -2}, {6, -2}},
                      {{}, {0, 0}, {2, -2}, {4, 2}, {10, 10}, {22, 26}, {45, 50}, {}}},
        {{325, 310},  {{-26, -20}, {-8, -6}, {4, 4}, {8, 10}},
                      {{-20, -20}, {-8, -8}, {4, 2}, {10, 10}, {18, 10}, {18, 4}, {2, -8}, {-30, -20}}},
        {{335, 325},  {{-6, -8}, {3, -2}, {1, 2}, {2, 5}},
                      {{-12, -8}, {2, -3}, {6, 2}, {7, 5}, {7, 5}, {6, 2}, {-2, -3}, {-12, -8}}},
        {{470, 540},  {{-5, 0}, {-3, 0}, {3, 0}, {8, 0}},
                      {{0, -2}, {-8, -2}, {-8, -2}, {-6, 0}, {0, 4}, {6, 4}, {16, 12}, {10, 6}}},
        {{960, 990},  {{-5, -12}, {-1, -3}, {1, 4}, {2, 9}},
                      {{2, -16}, {3, -9}, {0, 0}, {-3, 8}, {-4, 10}, {-3, 8}, {-6, 4}, {-4, 0}}},
        {{0, 0},      {{20, -26}, {34, -6}, {4, 8}, {-12, 13}},
                      {{10, -30}, {-14, -8}, {-42, 6}, {-62, 15}, {-72, 19}, {-76, 18}, {-80, 2}, {-80, -24}}},
    },
    .centrePawn = {16, 0},
    .doubledPawn = {-10, -22},
    .isolatedPawn = {-10, -12},
    .backwardPawn = {-8, -6},
    .connectedPawn = {6, 6},
    .passedPawnByRank = {{}, {0, 6}, {2, 10}, {8, 24}, {22, 46}, {44, 84}, {70, 130}, {}},
    .passedTheirKing = {0, 4},
    .passedOurKing = {0, -2},
    .passedBlocked = {0, 0},
    .bishopPair = {28, 48},
    .rookOnOpenFile = {26, 8},
    .rookOnHalfOpenFile = {12, 6},
    .rookOnSeventh = {10, 20},
    .knightOutpost = {20, 12},
    .officerAttackedByPawn = {-38, -28},
    .attackedByMinor = {20, 15},
    .queenAttackedByRook = {20, 10},
    .hanging = {15, 25},
    .pawnPushThreat = {16, 12},
    .shieldPawnAdvanced = {-9, 0},
    .shieldPawnMissing = {-24, 0},
    .mobilityStep = {{}, {5, 4}, {5, 5}, {2, 4}, {1, 3}},
    .kingAttackerUnits = {0, 20, 20, 40, 80},
    .kingRingAttackUnits = 8,
    .kingWeakSquareUnits = 12,
    .kingSafeCheckUnits = {0, 50, 35, 60, 45},
    .kingNoQueenUnits = 120,
    .kingDangerDivisor = 256,
    .kingDangerCap = 500,
};
// clang-format on

/// The weights that `Evaluate` uses.
const EvaluationWeights& Weights();
/// Only for fitting the weights: no search may run while they change.
void UseWeights(const EvaluationWeights& weights);

} // namespace Quorvex::Ai
